#include "win/ui/win_user_interface.h"

#include "core/app/texts.h"
#include "core/engine/report/closing_notice.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/question_window.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_ids.h"
#include "win/ui/window_move.h"

namespace kaeru::win {

// The engine's box styles and answers go to MessageBoxW as they are.
static_assert(styleOk == MB_OK && styleYesNo == MB_YESNO && styleWarningIcon == MB_ICONWARNING &&
                  styleDefaultNo == MB_DEFBUTTON2,
              "the engine's box styles");
static_assert(answerOk == IDOK && answerYes == IDYES && answerNo == IDNO, "the engine's answers");

// A press on the close button while a box or a question is on the screen
// is no click on it: the box is what the user answers.
int WinUserInterface::messageBox(const std::string& text, const std::string& caption, int style) {
    // Every box carries the program title; what a caption would have said is
    // in the text.
    (void)caption;
    const int answer = win::messageBox(text, style);
    state_.closePressed = false;
    return answer;
}

int WinUserInterface::askWithList(const std::string& text, QuestionRows& rows, bool defaultNo) {
    const TextCatalogue& texts = state_.texts;
    const QuestionWords words{texts[text::programTitle],
                              texts[text::yesButton],
                              texts[text::noButton],
                              {texts[text::currentNameColumn], texts[text::newNameColumn],
                               texts[text::stateColumn], texts[text::folderColumn]}};
    const int answer = win::askWithList(words, text, rows, defaultNo);
    state_.closePressed = false;
    return answer;
}

void WinUserInterface::setStatusTitle(const std::string& title) {
    win::setStatusTitle(state_, title);
}

// The yield dispatches the window's events; a press on the strip among them
// moves the window, as it would between runs, and a click on the close button
// is a close request, held until the run has written its report.
void WinUserInterface::shortYield() {
    win::shortYield(state_.lastYieldEnd);
    moveIfStripHeld(state_);
    if (takeCloseClickDuringRun(state_)) holdCloseForRun(&state_.closeWait);
}

// A field typed into during the run is left alone: its text, caret and
// selection are the user's.
void WinUserInterface::resetFields(const std::string& pathPrompt, KeptFields kept) {
    useSurface(surface::panel);
    if (!kept.path) setControlText(control::pathField, pathPrompt);
    if (!kept.ext) setControlText(control::extField, "");
    setControlCheck(control::sameFolderBox, 0);
}

void WinUserInterface::selectRefusedField(bool newExtension) {
    useSurface(surface::panel);
    focusControl(newExtension ? control::extField : control::pathField);
}

bool WinUserInterface::closeRequested() {
    return closeRequestedDuringRun(state_.closeWait);
}

} // namespace kaeru::win
