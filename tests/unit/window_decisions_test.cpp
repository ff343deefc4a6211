/*
 * Checks the decisions behind the window as plain function calls, with no window opened: where
 * things are placed, what the close button shows and does, whose window is in front, when the loop
 * pauses and which picture data is accepted. Most tests feed fixed inputs and compare results
 * worked out by hand. The pacer test is the exception, as its calls share one counter and their
 * order matters. The picture tests start from data that decodes, then spoil one thing at a time.
 */
#include "core/app/app_state.h"
#include "core/loop/pacer.h"
#include "core/ui/bmp_picture.h"
#include "core/ui/close_button.h"
#include "core/ui/layout.h"
#include "core/ui/skin_layout.h"
#include "core/ui/window_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace kaeru;

TEST(Layout, CentresWithTruncatingDivision) {
    struct Case {
        int screenW, screenH, x, y;
    } cases[] = {
        {1920, 1080, 820, 477}, {1024, 768, 372, 321}, {201, 100, -39, -12}, {280, 125, 0, 0}};
    for (const Case& c : cases) {
        Point p = centredWindowOrigin(c.screenW, c.screenH, 280, 125);
        EXPECT_EQ(p.x, c.x) << c.screenW;
        EXPECT_EQ(p.y, c.y) << c.screenH;
    }
}

TEST(Layout, RowsFollowTheLineHeights) {
    struct Case {
        int line10, line12, first, second, box;
    } cases[] = {{10, 12, 18, 56, 79}, {11, 13, 19, 58, 81}, {13, 16, 21, 63, 86}};
    for (const Case& c : cases) {
        PanelRows rows = panelRows(c.line10, c.line12);
        EXPECT_EQ(rows.firstRow, c.first);
        EXPECT_EQ(rows.secondRow, c.second);
        EXPECT_EQ(rows.boxRow, c.box);
    }
}

TEST(CloseButton, HitAreaIncludesOneColumnAndRowPastTheButton) {
    EXPECT_TRUE(insideCloseArea(100, 50, 112, 62, 100, 50));
    // Both far edges count as inside, so a button 12 pixels wide answers on 13 columns, 100 to
    // 112.
    EXPECT_TRUE(insideCloseArea(100, 50, 112, 62, 112, 62));
    EXPECT_FALSE(insideCloseArea(100, 50, 112, 62, 113, 55));
    EXPECT_FALSE(insideCloseArea(100, 50, 112, 62, 99, 55));
    EXPECT_FALSE(insideCloseArea(100, 50, 112, 62, 105, 63));
}

// The looks are compared in order, so a press must give hover first and pressed after it, not just
// the same two looks.
struct CloseCase {
    const char* name;
    CloseInput in;
    std::vector<CloseLook> looks;
    bool pressed;
    bool end;
};

class CloseDecisions : public testing::TestWithParam<CloseCase> {};

// In the table the program ends only on a release over the button after a press, with our window
// both in front and under the pointer. A button already held when the pointer arrives still counts
// as pressed, while moving off drops the press even if the button stays down.
TEST_P(CloseDecisions, LookAndAction) {
    const CloseCase& c = GetParam();
    CloseDecision d = decideClose(c.in);
    EXPECT_EQ(d.looks, c.looks);
    EXPECT_EQ(d.pressed, c.pressed);
    EXPECT_EQ(d.endProgram, c.end);
}

using L = CloseLook;
// in: over, down, pressedBefore, foregroundOurs, pointerOnOurWindow
INSTANTIATE_TEST_SUITE_P(
    Table, CloseDecisions,
    testing::Values(
        CloseCase{"HoverWithoutPress", {true, false, false, true, true}, {L::hover}, false, false},
        CloseCase{"HoverWithOtherProgramInFront",
                  {true, false, false, false, true},
                  {L::hover},
                  false,
                  false},
        CloseCase{"Press", {true, true, false, true, true}, {L::hover, L::pressed}, true, false},
        CloseCase{"HeldFromElsewhere",
                  {true, true, false, false, true},
                  {L::hover, L::pressed},
                  true,
                  false},
        CloseCase{
            "ReleaseOnButton", {true, false, true, true, true}, {L::hover, L::normal}, false, true},
        CloseCase{"ReleaseWithAnotherWindowOverTheButton",
                  {true, false, true, false, false},
                  {L::hover, L::normal},
                  false,
                  false},
        CloseCase{"OffButtonOurs", {false, true, true, true, false}, {L::normal}, false, false},
        CloseCase{"OffButtonOtherInFront",
                  {false, false, true, false, false},
                  {L::inactive},
                  false,
                  false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST(TitleStrip, ActiveOnlyForTheProgramsOwnWindows) {
    const auto handles = {std::intptr_t{11}, std::intptr_t{12}, std::intptr_t{13},
                          std::intptr_t{14}};
    for (std::intptr_t own : handles)
        EXPECT_TRUE(isOwnWindow(own, handles));
    EXPECT_FALSE(isOwnWindow(-1, handles)); // before the first pass
    EXPECT_FALSE(isOwnWindow(99, handles));
    EXPECT_FALSE(isOwnWindow(0, handles)); // no foreground window at all
    // Here 0 is in the list, so a plain search would find it; a zero handle has to be refused
    // whatever the list holds.
    EXPECT_FALSE(isOwnWindow(0, {0, 12})); // a window not made yet
}

TEST(SkinLayout, SizesAndPlaces) {
    EXPECT_EQ(skin::mainWindow.width, 280);
    EXPECT_EQ(skin::mainWindow.height, 125);
    EXPECT_EQ(skin::strip.width, 280);
    EXPECT_EQ(skin::strip.height, 17);
    EXPECT_EQ(skin::closeButton.width, 12);
    EXPECT_EQ(skin::closeButton.height, 12);
    EXPECT_EQ(skin::footer.width, 115);
    EXPECT_EQ(skin::footer.height, 10);
    EXPECT_EQ(skin::footerPiece.x, 0);
    EXPECT_EQ(skin::footerPiece.y, 49);
    // The title text 3 pixels in from the strip's corner, the close button
    // 3 pixels in from its right end.
    EXPECT_EQ(skin::titleText.x, 3);
    EXPECT_EQ(skin::titleText.y, 3);
    // 280 - 12 - 3 = 265, so a change to the strip or button width has to move this place too.
    EXPECT_EQ(skin::closeButtonPlace.x, 265);
    EXPECT_EQ(skin::closeButtonPlace.y, 3);
    EXPECT_EQ(skin::panelBorder.red, 107);
    EXPECT_EQ(skin::panelBorder.green, 118);
    EXPECT_EQ(skin::panelBorder.blue, 119);
    EXPECT_EQ(skin::whiteLevel, 255);
    EXPECT_EQ(skin::blackLevel, 0);
    EXPECT_EQ(windowOption::hidden | windowOption::toolWindow, 6);
}

TEST(Pacer, PausesEverySixtiethPassAcrossReEntries) {
    // The count belongs to the caller and is handed to each call, which is how it survives leaving
    // the loop and coming back.
    int passesSincePause = 0;
    int pauses = 0;
    for (int pass = 1; pass <= 30; ++pass)
        pauses += countPass(passesSincePause);
    EXPECT_EQ(pauses, 0);
    // A run of the engine and a re-entry do not reset the count.
    for (int pass = 1; pass <= 29; ++pass)
        EXPECT_FALSE(countPass(passesSincePause));
    EXPECT_TRUE(countPass(passesSincePause)); // the 60th pass
    EXPECT_EQ(passesSincePause, 0);
    // The pause on the 60th pass was checked directly and not added, so pauses is still 0 here and
    // two full rounds of 60 bring it to 2.
    for (int pass = 1; pass <= 120; ++pass)
        pauses += countPass(passesSincePause);
    EXPECT_EQ(pauses, 2);
}

// The pixel check ties the two row orders together: offset 124 * 280 * 4 is the blue byte at the
// left of the bottom row in the decoded picture, and byte 54 is the first pixel byte in the file.
TEST(Picture, DecodesTheSkin) {
    std::ifstream in(KAERU_SKIN_BMP, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto picture = decodePicture(bytes.data(), bytes.size());
    // Must stop the test on failure, since the lines below read through picture.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 280);
    EXPECT_EQ(picture->height, 125);
    // The bottom-up file's last row comes first in the file after the header.
    EXPECT_EQ(picture->bgrx[(124 * 280) * 4 + 0], bytes[54]);
}

TEST(Picture, RejectsDataThatIsNotAPicture) {
    // A row of 2 pixels takes 6 bytes and is padded to 8, so two rows need 16 bytes after the
    // 54-byte header, 70 in all. Header numbers are little-endian, so setting the low byte is
    // enough for these small values.
    std::vector<std::uint8_t> bmp(54 + 4 * 4, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[10] = 54;
    bmp[14] = 40;
    bmp[18] = 2;  // width 2
    bmp[22] = 2;  // height 2
    bmp[26] = 1;  // planes
    bmp[28] = 24; // bits
    // Proves the unchanged data is accepted, so each refusal below comes from its own change.
    ASSERT_TRUE(decodePicture(bmp.data(), bmp.size()));

    // Works on a copy, so changes don't add up from one check to the next, and returns true when
    // the picture is refused.
    auto broken = [&](auto change) {
        auto copy = bmp;
        change(copy);
        return !decodePicture(copy.data(), copy.size());
    };
    EXPECT_TRUE(broken([](auto& b) { b[0] = 'P'; }));   // not a BMP
    EXPECT_TRUE(broken([](auto& b) { b[28] = 8; }));    // palette picture
    EXPECT_TRUE(broken([](auto& b) { b[30] = 1; }));    // compressed
    EXPECT_TRUE(broken([](auto& b) { b.resize(60); })); // cut short
    // The pixel start becomes 65535, far beyond the 70 bytes present.
    EXPECT_TRUE(broken([](auto& b) {
        b[10] = 0xFF;
        b[11] = 0xFF;
    }));                                             // pixels past the end
    EXPECT_TRUE(broken([](auto& b) { b[18] = 0; })); // no width
    EXPECT_FALSE(decodePicture(nullptr, 0));
    // At 62 bytes with its ending zero the text is longer than a 54-byte header, so it isn't
    // refused merely for being too short to hold one.
    const char text[] = "hello, this is not a picture at all, just some text bytes....";
    EXPECT_FALSE(decodePicture(reinterpret_cast<const std::uint8_t*>(text), sizeof text));
}
