#include "win/ui/win_user_interface.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/question_window.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_ids.h"
#include "win/ui/window_move.h"

namespace kaeru::win {

// The engine's box styles and answers go to MessageBoxA as they are.
static_assert(styleOk == MB_OK && styleYesNo == MB_YESNO && styleWarningIcon == MB_ICONWARNING &&
                  styleDefaultNo == MB_DEFBUTTON2,
              "the engine's box styles");
static_assert(answerOk == IDOK && answerYes == IDYES && answerNo == IDNO, "the engine's answers");

int WinUserInterface::messageBox(const std::string& text, const std::string& caption, int style) {
    // Every box carries the program title; what a caption would have said is
    // in the text.
    (void)caption;
    return win::messageBox(text, style);
}

int WinUserInterface::askWithList(const std::string& text, const QuestionRows& rows,
                                  bool defaultNo) {
    const TextCatalogue& texts = state_.texts;
    const QuestionWords words{
        texts[text::programTitle],
        texts[text::yesButton],
        texts[text::noButton],
        {texts[text::currentNameColumn], texts[text::newNameColumn], texts[text::folderColumn]}};
    return win::askWithList(words, text, rows, defaultNo);
}

std::size_t WinUserInterface::questionLines() {
    return questionLinesOnScreen();
}

void WinUserInterface::setStatusTitle(const std::string& title) {
    win::setStatusTitle(state_, title);
}

// The yield dispatches the window's events; a press on the strip among them
// moves the window, as it would between runs.
void WinUserInterface::shortYield() {
    win::shortYield(state_.lastYieldEnd);
    moveIfStripHeld(state_);
}

void WinUserInterface::resetFields(const std::string& pathPrompt) {
    useSurface(surface::panel);
    setControlText(control::pathField, pathPrompt);
    setControlText(control::extField, "");
    setControlCheck(control::sameFolderBox, 0);
}

bool WinUserInterface::closeRequested() {
    return closeRequestedDuringRun(state_.closeWait);
}

} // namespace kaeru::win
