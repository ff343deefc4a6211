#pragma once
// What the extension change engine asks of the program's window: questions
// and notices, the status title, the panel's fields and the waits during
// which the window stays responsive. The Win32 layer answers it with the
// program's own windows; tests script it.

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

// MessageBoxA styles and answers used by the program.
constexpr int styleOk = 0;
constexpr int styleYesNo = 4;
constexpr int styleDefaultNo = 0x100; // No is the default button
constexpr int answerOk = 1;
constexpr int answerYes = 6;
constexpr int answerNo = 7;

// Whether a row of a question's list carries a tick box, and how it stands.
enum class Tick { none, ticked, unticked };

// One entry of a question's list: the name it has, the name it will get, the
// folder that holds it, what becomes of it (empty for a plain rename) and
// its tick.
struct QuestionRow {
    std::string oldName;
    std::string newName;
    std::string folder;
    std::string state;
    Tick tick = Tick::none;
    bool operator==(const QuestionRow& o) const {
        return oldName == o.oldName && newName == o.newName && folder == o.folder &&
               state == o.state && tick == o.tick;
    }
};

// The entries a question's window lists. A row is made when the list shows
// it, so that a run over many entries holds their names once, not a second
// time for the list. Rows with a tick box can be ticked and unticked while
// the question is open: what the rows say and the text above them follow.
class QuestionRows {
  public:
    virtual ~QuestionRows() = default;
    virtual std::size_t size() const = 0;
    virtual QuestionRow row(std::size_t index) const = 0;
    bool empty() const { return size() == 0; }
    // Ticks (`on`) or unticks the rows `indices` that carry a tick box.
    virtual void setTicks(const std::vector<std::size_t>& indices, bool on) {
        (void)indices;
        (void)on;
    }
    // The text above the list as the ticks leave it; empty: the text the
    // question was asked with.
    virtual std::string text() const { return {}; }
    // False while a Yes would change nothing: every row unticked.
    virtual bool anyToDo() const { return true; }
};

// A question without a list.
class NoQuestionRows : public QuestionRows {
  public:
    std::size_t size() const override { return 0; }
    QuestionRow row(std::size_t) const override { return {}; }
};

// The fields that keep their text when a run puts the panel back.
struct KeptFields {
    bool path = false;
    bool ext = false;
};

class UserInterface {
  public:
    virtual ~UserInterface() = default;

    // A modal message box; answers answerOk/answerYes/answerNo, 0 when it
    // cannot be shown.
    virtual int messageBox(const std::string& text, const std::string& caption, int style) = 0;
    // A Yes/No question whose window also lists `rows` (none: no list), for
    // a question about several entries: the user may untick rows while it is
    // open. Yes is the default, No with `defaultNo`. Answers
    // answerYes/answerNo, 0 when it cannot be shown.
    virtual int askWithList(const std::string& text, QuestionRows& rows, bool defaultNo = false) {
        (void)rows;
        return messageBox(text, "", styleYesNo | (defaultNo ? styleDefaultNo : 0));
    }
    // Shows a status title as the main window's caption and in the title strip.
    virtual void setStatusTitle(const std::string& title) = 0;
    // Dispatches pending window events; returns once at least 1 ms has passed
    // since the previous short yield ended.
    virtual void shortYield() = 0;
    // Puts the panel's fields back for the next request: the path field shows
    // `pathPrompt`, the extension field is empty, the same-folder box unticked.
    // A field in `kept` (typed into while the run worked) keeps its text.
    virtual void resetFields(const std::string& pathPrompt, KeptFields kept) = 0;
    // After a refusal: the field at fault gets the focus with its text
    // selected, so that what is typed next replaces it.
    virtual void selectRefusedField(bool newExtension) { (void)newExtension; }
    // True once a close request of the window system (or the end of the
    // session) arrived during the run. It is held: the program ends only
    // after the run has written its report and shown its closing notice.
    virtual bool closeRequested() { return false; }
};

// Only a Yes goes on: a No, and a question that could not be shown (0), are
// no consent.
constexpr bool consents(int answer) {
    return answer == answerYes;
}

// Asks a Yes or No question; true on Yes alone.
inline bool agrees(UserInterface& ui, const std::string& question, const std::string& caption) {
    return consents(ui.messageBox(question, caption, styleYesNo));
}

} // namespace kaeru
