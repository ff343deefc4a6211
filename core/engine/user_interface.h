#pragma once
// What the extension change engine asks of the program's window: questions
// and notices, the status title, the panel's fields and the waits during
// which the window stays responsive. The Win32 layer answers it with the
// program's own windows; tests script it.

#include <string>

namespace kaeru {

// MessageBoxA styles and answers used by the program.
constexpr int styleOk = 0;
constexpr int styleYesNo = 4;
constexpr int answerOk = 1;
constexpr int answerYes = 6;
constexpr int answerNo = 7;

class UserInterface {
  public:
    virtual ~UserInterface() = default;

    // A modal message box; answers answerOk/answerYes/answerNo, 0 when it
    // cannot be shown.
    virtual int messageBox(const std::string& text, const std::string& caption, int style) = 0;
    // Shows a status title as the main window's caption and in the title strip.
    virtual void setStatusTitle(const std::string& title) = 0;
    // A 10-millisecond pause during which window events are dispatched.
    virtual void pause() = 0;
    // Dispatches pending window events; returns once at least 1 ms has passed
    // since the previous short yield ended.
    virtual void shortYield() = 0;
    // Puts the panel's fields back for the next request: the path field shows
    // `pathPrompt`, the extension field is empty, the same-folder box unticked.
    virtual void resetFields(const std::string& pathPrompt) = 0;
    // True once a close request of the window system (or the end of the
    // session) arrived during the run. It is held: the program ends only
    // after the run has written its report and shown its closing notice.
    virtual bool closeRequested() { return false; }
};

// Asks a Yes or No question; true on Yes alone. A box that could not be
// shown (0) is no consent, as No is not.
inline bool agrees(UserInterface& ui, const std::string& question, const std::string& caption) {
    return ui.messageBox(question, caption, styleYesNo) == answerYes;
}

} // namespace kaeru
