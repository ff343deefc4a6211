// Nothing of the window or of its boxes is cut off at the screen's DPI. The
// program declares itself DPI-unaware (Windows scales it, with GDI scaling
// for sharp text), so its controls keep their pixel sizes, while the boxes
// take the system's message font at the screen's DPI. Each caption is
// measured in the font it is drawn in against the control that holds it, and
// a picture of the window with the question goes to build/e2e-shots
// (high-dpi-<DPI>.png). scripts/high-dpi.sh runs this at 144 DPI.

#include "tests/e2e/harness.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace e2e {
namespace {

int screenDpi() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

// The client rectangle of a window of another process.
SIZE clientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The height `text` takes, wrapped at `width`, in the boxes' font.
SIZE wrappedInMessageFont(const std::string& text, int width, bool wrap) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT r{0, 0, width, 0};
    std::wstring wide = wideFromUtf8(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r,
              DT_CALCRECT | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The box's text and its buttons' captions fit where they are drawn.
void expectBoxUnclipped(const Box& box) {
    for (HWND part : descendants(box.hwnd(), -1, "Static")) {
        const std::string text = windowText(part);
        if (text.empty()) continue; // the icon
        const SIZE room = clientSize(part);
        const SIZE needed = wrappedInMessageFont(text, room.cx, true);
        EXPECT_LE(needed.cy, room.cy) << "the text is cut off at the bottom: " << text;
        EXPECT_LE(needed.cx, room.cx) << "the text is cut off at the right: " << text;
    }
    for (HWND button : descendants(box.hwnd(), -1, "Button")) {
        if (!IsWindowVisible(button)) continue;
        std::string caption = windowText(button);
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        const SIZE room = clientSize(button);
        const SIZE needed = wrappedInMessageFont(caption, room.cx, false);
        EXPECT_LE(needed.cx + 4, room.cx) << "the button's caption is cut off: " << caption;
        EXPECT_LE(needed.cy + 2, room.cy) << "the button's caption is cut off: " << caption;
    }
}

RECT unionOf(RECT a, const RECT& b) {
    UnionRect(&a, &a, &b);
    return a;
}

class HighDpi : public KaeruTest {};

TEST_F(HighDpi, NothingIsClippedAndAPictureIsTaken) {
    const int dpi = screenDpi();
    std::printf("screen: %d DPI\n", dpi);
    TempFolder data;
    const std::string file = data.file("写真 2026年12月.jpeg", "x");
    auto& k = start("\"" + file + "\"");
    k.typeInto(extField, ".jpg");

    // The captions in the controls' own fonts (ＭＳ ゴシック, 10 pixels); a
    // checkbox's caption starts right of its square, which grows with the
    // DPI, and buttons keep a few pixels of edge on each side.
    const int square = MulDiv(13, dpi, 96) + 4;
    for (int control : {browseButton, changeButton, sameFolderBox}) {
        const std::string caption = windowText(k.control(control));
        const SIZE needed = textExtent(programFont, 10, caption);
        const SIZE room = clientSize(k.control(control));
        const int edges = control == sameFolderBox ? square : 4;
        EXPECT_LE(needed.cx + edges, room.cx) << "cut off: " << caption;
        EXPECT_LE(needed.cy, room.cy) << "cut off: " << caption;
    }
    // The fields' text at 12 pixels, inside the sunken edge.
    for (int field : {pathField, extField}) {
        const SIZE room = clientSize(k.control(field));
        EXPECT_LE(textExtent(programFont, 12, "Ag").cy, room.cy) << "a field cuts its text";
    }

    k.clickControl(changeButton);
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    expectBoxUnclipped(question);
    // For the picture, the question below the window rather than over it,
    // once it has drawn itself there.
    const RECT window = rectOf(k.main());
    const POINT below{window.left, window.bottom + 8};
    question.moveTo(below);
    EXPECT_TRUE(waitUntil([&] {
        const RECT r = rectOf(question.hwnd());
        if (r.left != below.x || r.top != below.y) return false;
        const Picture drawn = Picture::screen(r);
        for (int y = drawn.height() / 4; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.at(x, y) == rgb(0, 0, 0)) return true;
        return false;
    })) << "the question did not move below the window";
    saveShot("high-dpi-" + std::to_string(dpi), unionOf(window, rectOf(question.hwnd())));
    ASSERT_TRUE(question.answer(idNo));
    Box stopped = k.waitForBox();
    ASSERT_TRUE(stopped) << "no notice after No";
    expectBoxUnclipped(stopped);
    ASSERT_TRUE(stopped.answer(idOk));
}

// The list of a question of several entries: every column is as wide as
// its title and its longest text need in the list's font, so that no name
// is cut, and the window keeps within three quarters of the screen.
TEST_F(HighDpi, TheListsColumnsFitTheirNames) {
    TempFolder data;
    const std::string a = data.file("写真 2026年12月 家族旅行の記録.jpeg", "x");
    const std::string b = data.file("b.jpeg", "x");
    data.file("b.jpg", "taken"); // b gets a numbered name: its state says so
    auto& k = start("\"" + a + "\" \"" + b + "\"");
    k.typeInto(extField, ".jpg");
    k.clickControl(changeButton);
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(waitUntil([&] { return question.list() && IsWindowVisible(question.list()); }))
        << "the question has no list";
    expectBoxUnclipped(question);
    const std::vector<ListRow> rows = question.listRows();
    ASSERT_EQ(rows.size(), 2u);
    for (int c = 0; c < 4; ++c) {
        const int width = static_cast<int>(SendMessageW(question.list(), LVM_GETCOLUMNWIDTH, c, 0));
        for (const ListRow& r : rows) {
            const std::string& cell = c == 0   ? r.oldName
                                      : c == 1 ? r.newName
                                      : c == 2 ? r.state
                                               : r.folder;
            // The list draws a cell's text a few pixels in from each side;
            // the first column's tick box stands before it.
            const int before = c == 0 ? GetSystemMetrics(SM_CXSMICON) : 0;
            EXPECT_LE(wrappedInMessageFont(cell, 4000, false).cx + before + 8, width)
                << "column " << c << " cuts " << cell;
        }
    }
    const RECT r = rectOf(question.hwnd());
    EXPECT_LE(r.bottom - r.top, GetSystemMetrics(SM_CYSCREEN) * 3 / 4);
    saveShot("high-dpi-list-" + std::to_string(screenDpi()), r);
    ASSERT_TRUE(question.answer(idNo));
    Box stopped = k.waitForBox();
    ASSERT_TRUE(stopped) << "no notice after No";
    ASSERT_TRUE(stopped.answer(idOk));
}

} // namespace
} // namespace e2e
