// The window set as it comes up: placement, caption, the surfaces inside the
// main window, the panel's border and skin pictures, and the five controls.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class Window : public KaeruTest {};

const Colour border = rgb(107, 118, 119);
const Colour white = rgb(255, 255, 255);

TEST_F(Window, ComesUpCentredWithTheTitleAndItsSurfacesInPlace) {
    auto& k = start();
    EXPECT_EQ(k.topLevelWindows().size(), 1u);
    EXPECT_TRUE(k.ownsForeground());
    EXPECT_EQ(windowText(k.main()), messageLine(text::programTitle));

    // The full size of the primary screen, taskbar included, with the halves rounded down. At 1920
    // by 1080 the window must start at 820 across and, from 955 / 2, at 477 down.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const RECT r = rectOf(k.main());
    EXPECT_EQ(r.left, (screenWidth - 280) / 2);
    EXPECT_EQ(r.top, (screenHeight - 125) / 2);

    struct Expected {
        const char* name;
        HWND window, parent;
        POINT at;
        SIZE size;
    };
    // Positions are counted from the parent's corner, except the main window's. The strip's 17
    // rows and the panel's 108 add up to the main window's 125, so these heights can only change
    // together.
    const Expected surfaces[] = {
        {"main window", k.main(), nullptr, {r.left, r.top}, {280, 125}},
        {"title strip", k.strip(), k.main(), {0, 0}, {280, 17}},
        {"close button", k.closeButton(), k.strip(), {265, 3}, {12, 12}},
        {"panel", k.panel(), k.main(), {0, 17}, {280, 108}},
    };
    for (const auto& s : surfaces) {
        SCOPED_TRACE(s.name);
        // The main window has no parent here and is compared with its own position, so only its
        // size is tested in this loop; its place was checked above.
        const POINT at = s.parent ? offsetIn(s.window, s.parent) : POINT{r.left, r.top};
        EXPECT_EQ(at.x, s.at.x);
        EXPECT_EQ(at.y, s.at.y);
        EXPECT_EQ(sizeOf(s.window).cx, s.size.cx);
        EXPECT_EQ(sizeOf(s.window).cy, s.size.cy);
    }

    // A picture of the program as it starts, for people to look at.
    saveShot("kaeru-window", r);
}

// Empty when the panel on the screen shows its border and the four skin
// pictures, else what is wrong.
std::string panelFaults(const Kaeru& k) {
    // Taken from the screen and not from the window, so whatever lies over the panel shows up as
    // faults. The uncovering test below depends on that.
    const Picture shown = Picture::screen(rectOf(k.panel()));
    std::string faults;
    // Steps n pixels from (x0, y0) by (dx, dy) and counts the wrong ones, so a bad line gives one
    // entry with a number.
    auto line = [&](const char* what, int x0, int y0, int dx, int dy, int n, Colour c) {
        int wrong = 0;
        for (int i = 0; i < n; ++i)
            if (shown.at(x0 + dx * i, y0 + dy * i) != c) ++wrong;
        if (wrong)
            faults += std::string(what) + ": " + std::to_string(wrong) + " pixels not " +
                      describe(c) + "; ";
    };
    line("left column", 0, 0, 0, 1, 108, border);
    line("right column", 279, 0, 0, 1, 108, border);
    line("bottom row", 0, 107, 1, 0, 280, border);
    // Runs from x = 1 to x = 278 only: the corners at 0 and 279 belong to the side columns and
    // have the border colour.
    line("top row", 1, 0, 1, 0, 278, white);

    struct SkinPicture {
        const char* name;
        int sx, sy, w, h, dx, dy;
    };
    // Each row gives the place in the skin, the size, then the place in the panel. The footer, 115
    // by 10 from (82, 95), ends at x = 196 and y = 104, clear of the border.
    const SkinPicture pictures[] = {{"top picture", 69, 60, 134, 10, 10, 5},
                                    {"middle picture", 69, 71, 168, 10, 10, 41},
                                    {"divider", 0, 93, 22, 20, 70, 54},
                                    {"footer", 0, 49, 115, 10, 82, 95}};
    for (const auto& p : pictures) {
        const int wrong = mismatches(shown, p.dx, p.dy, skin(), p.sx, p.sy, p.w, p.h);
        if (wrong) faults += std::string(p.name) + ": " + std::to_string(wrong) + " pixels; ";
    }
    return faults;
}

TEST_F(Window, PanelKeepsItsBorderAndPicturesWhenUncovered) {
    auto& k = start();
    EXPECT_EQ(panelFaults(k), "");
    {
        OtherWindow cover(rectOf(k.main()), true, rgb(200, 30, 30));
        // Without this proof that the cover reached the screen, the checks after the block would
        // also pass if nothing had been covered.
        ASSERT_TRUE(waitUntil([&] { return panelFaults(k) != ""; })) << "the cover did not show";
    }
    // The result is not used: the check below takes a new picture and, on failure, prints which
    // parts are wrong.
    waitUntil([&] { return panelFaults(k).empty(); });
    EXPECT_EQ(panelFaults(k), "");
}

TEST_F(Window, ControlsSitInRowsOfTheFontsLineHeights) {
    auto& k = start();
    // The rows move with the line heights of the 10- and 12-pixel fonts.
    const int l10 = lineHeight(programFont, 10), l12 = lineHeight(programFont, 12);
    SCOPED_TRACE("line heights " + std::to_string(l10) + " and " + std::to_string(l12));
    // Counted from the panel's top. With line heights of 10 and 12 the rows start at 18, 56 and
    // 79. The tick box stays 23 below the second row whatever the fonts: a control of 20 and a gap
    // of 3.
    const int firstRow = 8 + l10, secondRow = 34 + l10 + l12, boxRow = 57 + l10 + l12;
    struct Expected {
        int index;
        POINT at;
        SIZE size;
        std::string text;
    };
    const Expected controls[] = {
        {browseButton, {10, firstRow}, {20, 20}, ">"},
        {pathField, {35, firstRow}, {235, 20}, messageLine(text::pathPrompt)},
        {extField, {10, secondRow}, {60, 20}, ""},
        {changeButton, {92, secondRow}, {115, 20}, messageLine(text::changeCaption)},
        {sameFolderBox, {10, boxRow}, {260, 16}, messageLine(text::sameFolderCaption)},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE("control " + std::to_string(c.index));
        const HWND h = k.control(c.index);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(offsetIn(h, k.panel()).x, c.at.x);
        EXPECT_EQ(offsetIn(h, k.panel()).y, c.at.y);
        EXPECT_EQ(sizeOf(h).cx, c.size.cx);
        EXPECT_EQ(sizeOf(h).cy, c.size.cy);
        EXPECT_EQ(windowText(h), c.text);
        EXPECT_TRUE(IsWindowVisible(h));
    }
}

TEST_F(Window, SameFolderBoxFollowsClicks) {
    auto& k = start();
    const HWND box = k.control(sameFolderBox);
    EXPECT_TRUE(IsWindowEnabled(box));
    EXPECT_EQ(checkState(box), 0);
    k.clickControl(sameFolderBox);
    EXPECT_TRUE(waitUntil([&] { return checkState(box) == 1; })) << "not ticked by a click";
    settle(200); // the main loop's passes leave it as the user set it
    EXPECT_TRUE(IsWindowEnabled(box));
    EXPECT_EQ(checkState(box), 1);
    k.clickControl(sameFolderBox);
    EXPECT_TRUE(waitUntil([&] { return checkState(box) == 0; })) << "not unticked by a click";
}

TEST_F(Window, PathFieldShowsThePathFromTheCommandLine) {
    TempFolder data;
    const std::string plain = data.file("plain.txt", "x");
    const std::string spaced = data.file("かえる の 歌.txt", "x");
    struct Case {
        std::string commandLine, shown;
    };
    // A path with spaces comes in quotes, and the field must show it without them.
    const Case cases[] = {{plain, plain}, {"\"" + spaced + "\"", spaced}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        auto& k = start(c.commandLine);
        EXPECT_EQ(k.text(pathField), c.shown);
    }
}

} // namespace
} // namespace e2e
