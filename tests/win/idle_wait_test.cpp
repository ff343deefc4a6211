// The main loop's rest on a real message queue: input for the thread ends it
// at once, input already waiting keeps it from starting, and it dispatches
// nothing. The waits are long, so a rest that missed its input would show as
// a timed-out wait, not as a slow test.

#include "win/runtime/idle_wait.h"

#include <gtest/gtest.h>

#include <functional>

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
