// Reaction times of the running program as a user sees them on the screen:
//   kaeru_reactions --gtest_brief=1
// It runs on the end-to-end harness and its start-up (KAERU_E2E_EXE names the
// kaeru.exe to start); KAERU_BENCH_TRIALS sets the trials (10). It only
// prints figures: no timing passes or fails.
// Each figure is the time from the input (or the other program's change) to
// the first screen picture that shows the result, median and worst over the
// trials. The pauses between trials vary, so that the input falls at
// different moments of the program's loop.

#include "bench/clock.h"
#include "tests/e2e/harness.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

using namespace e2e;

namespace {

using kaeru::bench::nowMs;

void sendMouse(DWORD flags, POINT p = {}) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        in.mi.dx = (p.x * 65536 + w - 1) / w;
        in.mi.dy = (p.y * 65536 + h - 1) / h;
    }
    SendInput(1, &in, sizeof in);
}

void moveTo(POINT p) {
    sendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, p);
}

void sendKey(WORD vk) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// Milliseconds from `since` until `done` holds, polling about every
// millisecond (a busier poll would load the wineserver that the program
// under test needs as well); -1 after `timeoutMs`.
double timeUntil(double since, const std::function<bool()>& done, double timeoutMs = 3000) {
    for (;;) {
        if (done()) return nowMs() - since;
        if (nowMs() - since > timeoutMs) return -1;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(1);
    }
}

// A pause of 80 to 200 ms that differs from trial to trial.
void restBetween(int trial) {
    settle(80 + (trial * 37) % 120);
}

struct Figures {
    const char* what;
    double target;
    std::vector<double> ms{};
    int missed = 0;
    void add(double t) {
        if (t < 0)
            ++missed;
        else
            ms.push_back(t);
    }
    void print() const {
        if (ms.empty()) {
            std::printf("  %-52s  no reaction seen\n", what);
            return;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted.size() % 2
                                  ? sorted[sorted.size() / 2]
                                  : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
        std::printf("  %-52s  median %6.1f ms, worst %6.1f ms (target %3.0f ms), %zu trials", what,
                    median, sorted.back(), target, sorted.size());
        if (missed) std::printf(", %d without reaction in 3 s", missed);
        std::printf("\n");
    }
};

// Columns of the field's inner area holding a dark pixel: a typed letter
// fills several, the caret one.
int inkColumns(HWND field) {
    RECT r = rectOf(field);
    InflateRect(&r, -3, -3);
    const Picture shown = Picture::screen(r);
    int columns = 0;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if ((shown.at(x, y) & 0xFF) < 0x80) {
                ++columns;
                break;
            }
    return columns;
}

// A box of the program on the screen with its text drawn: the text's static
// holds a dark pixel where the screen shows it.
bool boxWithTextShown(const Kaeru& app) {
    const std::vector<HWND> boxes = app.dialogs();
    if (boxes.empty()) return false;
    const std::vector<HWND> texts = descendants(boxes.front(), 0xFFFF, "Static");
    if (texts.empty()) return false;
    const Picture shown = Picture::screen(rectOf(texts.front()));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.at(x, y) & 0xFF) < 0x80) return true;
    return false;
}

void clickChangeButton(Kaeru& app, Figures& f, int trials) {
    const POINT button = app.controlCentre(changeButton);
    for (int i = 0; i < trials; ++i) {
        moveTo(button);
        restBetween(i);
        const double t0 = nowMs();
        sendMouse(MOUSEEVENTF_LEFTDOWN);
        sendMouse(MOUSEEVENTF_LEFTUP);
        f.add(timeUntil(t0, [&] { return boxWithTextShown(app); }));
        // No to the confirmation, OK to any notice that follows.
        for (int n = 0; n < 3; ++n) {
            const std::vector<HWND> boxes = app.dialogs();
            if (boxes.empty()) break;
            Box box(boxes.front());
            box.answer(box.hasButton(idNo) ? idNo : idOk);
            settle(150);
        }
    }
}

void typeKey(Kaeru& app, Figures& f, int trials) {
    HWND field = app.control(extField);
    click(centreOf(field));
    pressKeys({VK_CONTROL, 'A'});
    pressKey(VK_DELETE);
    settle(200);
    for (int i = 0; i < trials; ++i) {
        restBetween(i);
        const double t0 = nowMs();
        sendKey('W');
        f.add(timeUntil(t0, [&] { return inkColumns(field) >= 4; }));
        sendKey(VK_BACK);
        timeUntil(nowMs(), [&] { return inkColumns(field) <= 2; });
    }
}

void hoverClose(Kaeru& app, Figures& onto, Figures& offToOther, int trials) {
    app.activate();
    const RECT close = app.closeRect();
    const POINT centre = centreOf(close);
    // Another program's window just above the strip: the pointer leaves the
    // close button straight onto it, which sends the program no input.
    const RECT strip = rectOf(app.strip());
    OtherWindow above(RECT{strip.left, strip.top - 40, strip.right, strip.top - 2}, false);
    app.activate();
    for (int i = 0; i < trials; ++i) {
        moveTo(POINT{strip.left + 150, strip.top + 8});
        timeUntil(nowMs(), [&] { return app.closeLook() == CloseLook::normal; });
        restBetween(i);
        double t0 = nowMs();
        moveTo(centre);
        onto.add(timeUntil(t0, [&] { return app.closeLook() == CloseLook::hover; }));
        restBetween(i + 1);
        t0 = nowMs();
        moveTo(POINT{centre.x, strip.top - 20});
        offToOther.add(timeUntil(t0, [&] { return app.closeLook() == CloseLook::normal; }));
    }
}

void foregroundChange(Kaeru& app, Figures& f, int trials) {
    const RECT main = rectOf(app.main());
    OtherWindow other(RECT{main.left, main.bottom + 20, main.right, main.bottom + 80}, false);
    for (int i = 0; i < trials; ++i) {
        app.activate();
        timeUntil(nowMs(), [&] { return app.stripLook() == StripLook::active; });
        moveTo(centreOf(other.hwnd()));
        restBetween(i);
        const double t0 = nowMs();
        sendMouse(MOUSEEVENTF_LEFTDOWN);
        sendMouse(MOUSEEVENTF_LEFTUP);
        f.add(timeUntil(t0, [&] { return app.stripLook() == StripLook::inactive; }));
    }
}

} // namespace

class Reactions : public KaeruTest {};

TEST_F(Reactions, SeenOnTheScreen) {
    const char* given = std::getenv("KAERU_BENCH_TRIALS");
    const int trials = given ? std::max(1, std::atoi(given)) : 10;
    Kaeru& app = start();
    Figures refusal{"click on the change button -> refusal notice", 100};
    Figures click{"click on the change button -> the request's question", 100};
    Figures key{"key typed into the extension field -> character", 50};
    Figures onto{"pointer onto the close button -> hover look", 30};
    Figures off{"pointer off the close button to another window", 100};
    Figures front{"another program to the front -> strip inactive", 100};
    // Empty fields: the request is refused with a notice. A file and an
    // extension: the request asks its question.
    clickChangeButton(app, refusal, trials);
    TempFolder data{"bench-click"};
    app.typeInto(pathField, data.file("photo.txt"));
    app.typeInto(extField, ".log");
    clickChangeButton(app, click, trials);
    app.typeInto(pathField, "");
    typeKey(app, key, trials);
    hoverClose(app, onto, off, trials);
    foregroundChange(app, front, trials);
    std::printf("reaction times, seen on the screen:\n");
    for (const Figures* f : {&refusal, &click, &key, &onto, &off, &front})
        f->print();
}

// The question of a same-folder run over 10,000 files, with its list of
// every entry: from the click on the change button to the window on the
// screen with its list, three times; and a click on the tick box of a row,
// until the row and the summary above the list follow (the plan of the
// other 9,999 made again), twice a question.
TEST_F(Reactions, TheQuestionOfTenThousandEntries) {
    const int total = 10000;
    TempFolder data{"bench-question"};
    for (int i = 0; i < total; ++i)
        data.file("f" + std::to_string(i) + ".txt");
    Kaeru& app = start();
    app.clickControl(sameFolderBox);
    timeUntil(nowMs(), [&] { return checkState(app.control(sameFolderBox)) == 1; });
    app.typeInto(pathField, data.path() + "\\f0.txt");
    app.typeInto(extField, ".log");
    Figures shown{"click -> the question with its list of 10,000 entries", 300};
    Figures ticked{"click on a tick box -> the row and the summary follow", 100};
    for (int trial = 0; trial < 3; ++trial) {
        restBetween(trial);
        const POINT button = app.controlCentre(changeButton);
        moveTo(button);
        settle(40);
        const double t0 = nowMs();
        sendMouse(MOUSEEVENTF_LEFTDOWN);
        sendMouse(MOUSEEVENTF_LEFTUP);
        Box question;
        shown.add(timeUntil(
            t0,
            [&] {
                const std::vector<HWND> boxes = app.dialogs();
                if (boxes.empty()) return false;
                question = Box(boxes.front());
                return question.list() && IsWindowVisible(question.list());
            },
            30000));
        if (!question) break;
        for (int turn = 0; turn < 2; ++turn) {
            const std::string before = question.text();
            const RowTick was = turn == 0 ? RowTick::ticked : RowTick::unticked;
            settle(200);
            const double t1 = nowMs();
            question.clickTick(0);
            ticked.add(timeUntil(
                t1, [&] { return question.text() != before && question.tickAt(0) != was; }));
        }
        question.answer(idNo);
        Box cancelled = app.waitForBox();
        if (cancelled) cancelled.answer(idOk);
    }
    std::printf("the question of a plan, seen on the screen:\n");
    shown.print();
    ticked.print();
}
