// The small owners release what they hold exactly once, and an owner that
// takes a new value lets go of the old one first.

#include "win/runtime/scoped_win.h"

#include <gtest/gtest.h>

#include <unknwn.h>

#include <string>

using namespace kaeru::win;

namespace {

// An interface that counts its releases.
struct Counted : IUnknown {
    int releases = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(++releases); }
};

// What a call that hands out an interface does with the owner's `out()`.
void handOut(void** out, Counted& given) {
    *out = static_cast<IUnknown*>(&given);
}

} // namespace

TEST(ComPointer, ReleasesOnceAndLetsGoOfTheOldOneFirst) {
    Counted first;
    Counted second;
    {
        ComPointer<IUnknown> pointer;
        EXPECT_FALSE(pointer);
        handOut(pointer.out(), first);
        EXPECT_TRUE(pointer);
        EXPECT_EQ(first.releases, 0);
        handOut(pointer.out(), second);
        EXPECT_EQ(first.releases, 1);
        EXPECT_EQ(second.releases, 0);
        pointer.reset();
        EXPECT_EQ(second.releases, 1);
        EXPECT_FALSE(pointer);
    }
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 1);
}

// The named mapping lives while its handle or a view of it stands; once both
// owners are gone, nothing of it is left to open.
TEST(ScopedMapping, TheMappingAndItsViewAreGoneWithTheirOwners) {
    const std::wstring name = L"Local\\kaeru.owners-test." + std::to_wstring(GetCurrentProcessId());
    {
        ScopedMapping mapping(
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str()));
        ASSERT_TRUE(mapping);
        ScopedView view(MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, 64));
        ASSERT_TRUE(view);
        static_cast<char*>(view.get())[0] = 'k';
        ScopedMapping again(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()));
        EXPECT_TRUE(again);
    }
    ScopedMapping after(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()));
    EXPECT_FALSE(after);
}

TEST(ScopedMapping, AFailedCallHoldsNothing) {
    // A null handle, as CreateFileMapping gives on failure, is no mapping.
    ScopedMapping failed(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, nullptr));
    EXPECT_FALSE(failed);
}

TEST(ScopedProcess, AFailedOpenHoldsNothing) {
    // OpenProcess gives a null handle on failure, not INVALID_HANDLE_VALUE.
    ScopedProcess none(OpenProcess(SYNCHRONIZE, FALSE, 0));
    EXPECT_FALSE(none);
    ScopedProcess self(OpenProcess(SYNCHRONIZE, FALSE, GetCurrentProcessId()));
    EXPECT_TRUE(self);
}

// Each owner leaves the apartment only when it entered it: one that found the
// thread in an apartment of another kind leaves that one standing.
TEST(ComApartment, LeavesOnlyWhatItEntered) {
    // Whether the thread is in an apartment, without changing that.
    const auto inApartment = [] {
        const HRESULT entered = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (SUCCEEDED(entered)) CoUninitialize();
        return entered == S_FALSE;
    };
    ASSERT_FALSE(inApartment());
    {
        const ComApartment outer;
        EXPECT_TRUE(inApartment());
        { const ComApartment inner; }
        EXPECT_TRUE(inApartment());
        { const ComApartment otherKind(COINIT_MULTITHREADED); }
        EXPECT_TRUE(inApartment());
    }
    EXPECT_FALSE(inApartment());
}
