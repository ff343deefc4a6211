#include "win/ui/win_user_interface.h"

#include "core/app/texts.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/question_window.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_move.h"

namespace kaeru::win {

int WinUserInterface::messageBox(const std::string& text, const std::string& caption, int style) {
    return win::messageBox(text, caption, style);
}

int WinUserInterface::askWithList(const std::string& text, const std::vector<QuestionRow>& rows) {
    const TextLines& lines = state_.resourceLines;
    const QuestionWords words{lines.line(text::programTitle),
                              lines.line(text::yesButton),
                              lines.line(text::noButton),
                              {lines.line(text::currentNameColumn), lines.line(text::newNameColumn),
                               lines.line(text::folderColumn)}};
    return win::askWithList(words, text, rows);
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
    return closeRequestedDuringRun(state_.heldClose);
}

} // namespace kaeru::win
