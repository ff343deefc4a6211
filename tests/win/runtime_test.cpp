// The GUI runtime's surfaces, picture load and bound controls, on real GDI
// and user32 objects.

#include "core/app/unscramble.h"
#include "resources/resources.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/runtime/window_bindings.h"
#include "win/ui/panel_controls.h"
#include "core/ui/bmp_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru::win;

namespace {

constexpr int scratch = 7; // a surface id the program itself never uses

std::uint32_t rgb(int r, int g, int b) {
    return (r << 16) | (g << 8) | b;
}

// The control's top edge in its surface's window.
int topInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r.top;
}

struct Runtime : testing::Test {
    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) initPlatform(GetModuleHandleW(nullptr));
        registered = true;
    }
};

} // namespace

TEST_F(Runtime, LoadsTheSkinFromMemoryAtItsOwnSize) {
    auto bytes = kaeru::unscramble(kaeru::imageResource);
    createImage(scratch, 1, 1);
    setMemoryFile(bytes.data(), bytes.size());
    ASSERT_TRUE(loadPicture("mem:a.bmp", 0));
    EXPECT_EQ(surfaceWidth(scratch), 280);
    EXPECT_EQ(surfaceHeight(scratch), 125);
    auto picture = kaeru::decodePicture(bytes.data(), bytes.size());
    ASSERT_TRUE(picture);
    for (auto [x, y] : {std::pair{0, 0}, {279, 124}, {70, 60}, {5, 40}}) {
        const std::uint8_t* p = &picture->bgrx[(y * 280 + x) * 4];
        EXPECT_EQ(surfacePixel(scratch, x, y), rgb(p[2], p[1], p[0])) << x << "," << y;
    }
    setMemoryFile(nullptr, 0);
}

TEST_F(Runtime, RefusesDataThatIsNotAPicture) {
    const std::string text = "this is not a picture, only some text in memory";
    createImage(scratch, 1, 1);
    setMemoryFile(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    EXPECT_FALSE(loadPicture("MEM:a.bmp", 0));
    EXPECT_EQ(surfaceWidth(scratch), 1); // the surface is left as it was
    setMemoryFile(nullptr, 0);
    EXPECT_FALSE(loadPicture("C:\\no such folder\\a.bmp", 0));
}

TEST_F(Runtime, FillIncludesBothEndsAndCopyClipsToTheSource) {
    createImage(scratch, 10, 10);
    setColour(1, 2, 3);
    fillRect(2, 3, 4, 5);
    EXPECT_EQ(surfacePixel(scratch, 2, 3), rgb(1, 2, 3));
    EXPECT_EQ(surfacePixel(scratch, 4, 5), rgb(1, 2, 3));
    EXPECT_EQ(surfacePixel(scratch, 5, 5), rgb(255, 255, 255));
    EXPECT_EQ(surfacePixel(scratch, 4, 6), rgb(255, 255, 255));

    createImage(scratch + 1, 4, 4);
    setColour(9, 9, 9);
    fillRect(0, 0, 3, 3);
    useSurface(scratch);
    moveTo(7, 7);
    copyRect(scratch + 1, 2, 2, 8, 8); // only 2 x 2 of the source and 3 x 3 of the target exist
    EXPECT_EQ(surfacePixel(scratch, 7, 7), rgb(9, 9, 9));
    EXPECT_EQ(surfacePixel(scratch, 8, 8), rgb(9, 9, 9));
    EXPECT_EQ(surfacePixel(scratch, 9, 9), rgb(255, 255, 255));
}

TEST_F(Runtime, FieldsAndCheckboxesKeepTheirBoundValues) {
    createWindow(scratch, 0, 0, 200, 60,
                 kaeru::windowOption::hidden | kaeru::windowOption::toolWindow);
    setFont("MS Gothic", 12, 0);
    setDefaultControlSize(100, 16);
    std::string text = "start";
    int checked = 0;
    const int field = createField(&text, 150, 20, 255);
    const int box = createCheckbox("box", &checked);
    // Each control moves the position down by its height, so the next one
    // lands below both.
    EXPECT_EQ(topInParent(controlHandle(createCheckbox("next", nullptr))), 36);
    HWND edit = controlHandle(field);

    const std::wstring typed = wideOf("表示.txt");
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    EXPECT_EQ(text, "表示.txt");

    // Enter and Tab insert nothing.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, L'a', 0);
    SendMessageW(edit, WM_CHAR, L'\t', 0);
    SendMessageW(edit, WM_CHAR, L'\r', 0);
    EXPECT_EQ(text, "a");

    // A 256th character is refused.
    const std::wstring many(300, L'x');
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(many.c_str()));
    EXPECT_EQ(text.size(), 255u);

    setControlText(field, "set by the program");
    EXPECT_EQ(text, "set by the program");

    SendMessageW(controlHandle(box), BM_CLICK, 0, 0);
    EXPECT_EQ(checked, 1);
    setControlCheck(box, 0);
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(SendMessageW(controlHandle(box), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// A click on a control of the panel, a popup window of its own re-parented
// into the main window, activates the panel; the window manager's focus for
// the main window may activate that one afterwards, while the button is still
// held or while keys are being typed. The focus stays where it is: the press
// still clicks and the keys still reach the field.
TEST_F(Runtime, ActivatingTheMainWindowLeavesTheFocusOnTheControl) {
    constexpr int main = scratch, panel = scratch + 1;
    createWindow(main, 10, 10, 200, 80, kaeru::windowOption::toolWindow);
    createWindow(panel, 0, 20, 200, 60, kaeru::windowOption::toolWindow);
    SetParent(surfaceWindow(panel), surfaceWindow(main));
    setDefaultControlSize(100, 20);
    std::string text;
    const HWND field = controlHandle(createField(&text, 100, 20, 255));
    const HWND button = controlHandle(createCheckbox("change", nullptr));
    SetWindowLongW(button, GWL_STYLE, kaeru::win::latchingButtonStyle);

    SetFocus(field);
    ASSERT_EQ(GetActiveWindow(), surfaceWindow(panel));
    SetActiveWindow(surfaceWindow(main));
    EXPECT_EQ(GetFocus(), field);

    const LPARAM inside = MAKELPARAM(5, 5);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    ASSERT_EQ(GetFocus(), button);
    SetActiveWindow(surfaceWindow(main));
    EXPECT_EQ(GetFocus(), button);
    SendMessageW(button, WM_LBUTTONUP, 0, inside);
    EXPECT_EQ(SendMessageW(button, BM_GETCHECK, 0, 0), BST_CHECKED) << "the press clicked nothing";
    DestroyWindow(surfaceWindow(main));
}

// The windows of the program answer from the bindings on their class: a press
// reaches the bound hook with its surface, a close request during a run is
// held in the bound record, and a field on a window notes its focus and its
// Enter in the bound keys.
TEST_F(Runtime, TheWindowsAndTheirFieldsAnswerFromTheirBindings) {
    createWindow(scratch, 0, 0, 200, 60,
                 kaeru::windowOption::hidden | kaeru::windowOption::toolWindow);
    const HWND window = surfaceWindow(scratch);
    setDefaultControlSize(100, 20);
    std::string text;
    const HWND field = controlHandle(createField(&text, 100, 20, 255));

    kaeru::CloseWait wait;
    kaeru::FieldKeys keys;
    int pressed = -1;
    WindowBindings bindings;
    bindings.closeWait = &wait;
    bindings.fieldKeys = &keys;
    bindings.hooks.press = [&pressed](int surfaceId) { pressed = surfaceId; };
    bindWindows(window, bindings);
    EXPECT_EQ(bindingsOf(field), &bindings);
    EXPECT_EQ(bindingsOf(GetDesktopWindow()), nullptr);

    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(pressed, scratch);

    SendMessageW(field, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(keys.lastFocused, reinterpret_cast<std::intptr_t>(field));
    SendMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(keys.enterPressedIn, reinterpret_cast<std::intptr_t>(field));
    SendMessageW(field, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(keys.enterPressedIn, 0);

    kaeru::beginRun(wait.hold);
    SendMessageW(window, WM_CLOSE, 0, 0); // would end this test program if not held
    EXPECT_TRUE(wait.hold.requested);

    // The class keeps no record of a test that has ended.
    static const WindowBindings none;
    bindWindows(window, none);
    DestroyWindow(window);
}
