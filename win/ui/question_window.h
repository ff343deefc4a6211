#pragma once
// The question that shows what a change will do: a dialog like a Yes/No
// message box (class #32770, the text in a static with id 65535, Yes id 6 the
// default, No id 7; Y, N and Enter answer it) that can also carry a list of
// every entry: old name, new name, state and folder. The list is virtual: the window
// asks for the rows it shows, so ten thousand entries cost no more to show
// than ten.

#include "core/engine/base/user_interface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru::win {

// The window's own words, in code page 932.
struct QuestionWords {
    std::string caption;
    std::string yes;        // with its mnemonic: "はい(&Y)"
    std::string no;         // "いいえ(&N)"
    std::string columns[4]; // old name, new name, state, folder
};

// Asks `text` with Yes and No, owned by the window of the current surface;
// a list of `rows` below the text when there are any, in a window that can be
// resized and keeps within three quarters of the screen's height. A click on
// a column's header sorts the list by it. Rows with a tick box can be
// ticked and unticked (a click on the box; Space for the selected rows;
// Ctrl+A selects every row): the text and the rows follow, and Yes is
// greyed while nothing is left to do. Escape and the close box answer No;
// so does Enter with `defaultNo`. Answers answerYes or answerNo, 0 when it
// cannot be shown.
int askWithList(const QuestionWords& words, const std::string& text, QuestionRows& rows,
                bool defaultNo = false);

} // namespace kaeru::win
