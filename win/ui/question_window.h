#pragma once
// The question that shows what a change will do: a dialog like a Yes/No
// message box (class #32770, the text in a static with id 65535, Yes id 6 the
// default, No id 7; Y, N and Enter answer it) that can also carry a list of
// every entry, old name, new name and folder. The list is virtual: the window
// asks for the rows it shows, so ten thousand entries cost no more to show
// than ten.

#include "core/engine/user_interface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru::win {

// The window's own words, in code page 932.
struct QuestionWords {
    std::string caption;
    std::string yes;        // with its mnemonic: "はい(&Y)"
    std::string no;         // "いいえ(&N)"
    std::string columns[3]; // old name, new name, folder
};

// Asks `text` with Yes and No, owned by the window of the current surface;
// a list of `rows` below the text when there are any. Escape and the close
// box answer No; so does Enter with `defaultNo`. Answers answerYes or
// answerNo, 0 when it cannot be shown.
int askWithList(const QuestionWords& words, const std::string& text, const QuestionRows& rows,
                bool defaultNo = false);

// How many lines of the question's font fit on the screen beside the list and
// the buttons.
std::size_t questionLinesOnScreen();

} // namespace kaeru::win
