// The main loop's rest on a real message queue: input for the thread ends it
// at once, input already waiting keeps it from starting, and it dispatches
// nothing. The waits are long, so a rest that missed its input would show as
// a timed-out wait, not as a slow test.

#include "win/runtime/idle_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kaeru::win;

namespace {

constexpr DWORD longWait = 10000;
constexpr UINT probeMessage = WM_APP + 7;

bool handled = false;

LRESULT CALLBACK probeProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == probeMessage) {
        handled = true;
        return 42;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Runs `work` on a thread of its own after 50 ms; joined by the destructor.
class OtherThread {
  public:
    explicit OtherThread(std::function<void()> work) : work_(std::move(work)) {
        thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
    }
    ~OtherThread() { join(); }
    void join() {
        if (!thread_) return;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }

  private:
    static DWORD WINAPI run(void* self) {
        Sleep(50);
        static_cast<OtherThread*>(self)->work_();
        return 0;
    }
    std::function<void()> work_;
    HANDLE thread_;
};

struct IdleWait : testing::Test {
    HWND window = nullptr;
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = probeProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "IdleWaitProbe";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        drain();
        handled = false;
    }
    void TearDown() override {
        DestroyWindow(window);
        drain();
    }
    static void drain() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    static bool probeQueued() {
        MSG msg;
        return PeekMessageA(&msg, nullptr, probeMessage, probeMessage, PM_NOREMOVE) != 0;
    }
};

} // namespace

TEST_F(IdleWait, AMessagePostedFromAnotherThreadEndsTheWait) {
    OtherThread other([this] { PostMessageA(window, probeMessage, 0, 0); });
    EXPECT_TRUE(waitForInput(longWait));
    other.join();
    EXPECT_FALSE(handled); // the wait dispatched nothing
    EXPECT_TRUE(probeQueued());
}

TEST_F(IdleWait, AMessageSentFromAnotherThreadEndsTheWaitUnhandled) {
    LRESULT answer = 0;
    OtherThread other([&] { answer = SendMessageA(window, probeMessage, 0, 0); });
    EXPECT_TRUE(waitForInput(longWait));
    EXPECT_FALSE(handled);
    // The sender is answered when the queue is next looked at.
    MSG msg;
    while (!handled)
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    other.join();
    EXPECT_EQ(answer, 42);
}

TEST_F(IdleWait, InputAlreadySeenStillCountsAsWaiting) {
    PostMessageA(window, probeMessage, 0, 0);
    ASSERT_TRUE(probeQueued()); // seen, left in the queue
    EXPECT_TRUE(waitForInput(longWait));
    EXPECT_TRUE(probeQueued());
}

TEST_F(IdleWait, APassWithInputWaitingDoesNotRest) {
    PostMessageA(window, probeMessage, 0, 0);
    kaeru::IdleRest rest;
    for (bool paused : {false, true})
        EXPECT_FALSE(restAfterPass(rest, paused, window)) << paused;
    EXPECT_TRUE(probeQueued());
    EXPECT_FALSE(handled);
}

// A rest has no time bound of its own: it lasts until input comes, however
// long that takes.
TEST_F(IdleWait, ARestLastsUntilInputComes) {
    kaeru::IdleRest rest;
    OtherThread other([this] {
        Sleep(700);
        PostMessageA(window, probeMessage, 0, 0);
    });
    const ULONGLONG t0 = GetTickCount64();
    EXPECT_FALSE(restAfterPass(rest, false, nullptr)); // input ended it
    EXPECT_GE(GetTickCount64() - t0, 700u);
    other.join();
    EXPECT_TRUE(probeQueued()); // ended by the message, which waits for the next pass
    EXPECT_TRUE(dispatchDue(rest));
}

namespace {

// The common controls the program uses (version 6, as its manifest asks),
// through an activation context made for the test.
class CommonControls6 {
  public:
    CommonControls6() {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        path_ = std::string(folder) + "kaeru-idle-wait-" + std::to_string(GetCurrentProcessId()) +
                ".manifest";
        const char manifest[] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
            "<dependency><dependentAssembly><assemblyIdentity type=\"win32\" "
            "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
            "processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
            "</dependentAssembly></dependency></assembly>";
        HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, manifest, sizeof manifest - 1, &written, nullptr);
        CloseHandle(file);
        ACTCTXA context{};
        context.cbSize = sizeof context;
        context.lpSource = path_.c_str();
        context_ = CreateActCtxA(&context);
        if (context_ != INVALID_HANDLE_VALUE) ActivateActCtx(context_, &cookie_);
    }
    ~CommonControls6() {
        if (context_ != INVALID_HANDLE_VALUE) {
            DeactivateActCtx(0, cookie_);
            ReleaseActCtx(context_);
        }
        DeleteFileA(path_.c_str());
    }

  private:
    std::string path_;
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
};

// Dispatches what arrives for `ms` milliseconds: the control under the
// pointer sees it arrive and starts tracking it.
void serve(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, 0);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

} // namespace

// Each kind of control the pointer can rest on: a latching push button, a
// checkbox, a text field. With the pointer still on it the rest lasts its
// whole interval (the control's hover tracking does not cut it short), and a
// move of the pointer ends it at once.
TEST(IdleWaitOnControls, TheRestLastsUnderAStillPointerAndEndsOnItsMove) {
    CommonControls6 controls;
    const HWND window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 100,
                                        100, 280, 125, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    struct Kind {
        const char* name;
        const char* cls;
        DWORD style;
    } kinds[] = {
        {"latching push button", "BUTTON", BS_PUSHLIKE | BS_AUTORADIOBUTTON},
        {"checkbox", "BUTTON", BS_AUTOCHECKBOX},
        {"text field", "EDIT", ES_AUTOHSCROLL},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const HWND control = CreateWindowExA(0, kind.cls, "x", WS_CHILD | WS_VISIBLE | kind.style,
                                             40, 40, 120, 30, window, nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        serve(100);
        SetCursorPos(100 + 100, 100 + 55);
        serve(300);
        // A rest may end at once on what the arrival left in the queue; the
        // pass after it dispatches that, and the next rest is a full one.
        kaeru::IdleRest rest;
        {
            // The rest waits for input alone: a message from another thread ends it.
            OtherThread poster([&] { PostMessageA(control, WM_NULL, 0, 0); });
            restAfterPass(rest, false, nullptr);
        }
        serve(50);
        ULONGLONG t0 = GetTickCount64();
        EXPECT_FALSE(waitForInput(300)) << "the rest ended without input";
        EXPECT_GE(GetTickCount64() - t0, 250u);

        OtherThread mover([] { SetCursorPos(100 + 101, 100 + 55); });
        t0 = GetTickCount64();
        EXPECT_TRUE(waitForInput(longWait)) << "the pointer's move did not end the rest";
        EXPECT_LT(GetTickCount64() - t0, 1000u);
        mover.join();
        DestroyWindow(control);
        SetCursorPos(2, 2);
        serve(100);
    }
    DestroyWindow(window);
}
