#pragma once
// The path field's text: one path, or a selection of several entries
// (dropped on the icon or the window, sent to the program, picked in the
// dialog, typed or pasted). The field holds a selection as full paths, each
// in double quotes, separated by one blank, the form the open-file dialog
// uses for several names:
//   "C:\a\x.txt" "C:\b\y.csv"
// A path text with two or more quoted parts is a selection; one quoted part
// is a single path.

#include <string>
#include <vector>

namespace kaeru {

// The paths of a selection, in order; false when `text` is not one (fewer
// than two quoted parts, or anything outside the quotes but blanks). Empty
// quoted parts are passed over.
bool parseSelection(const std::string& text, std::vector<std::string>& paths);

// The paths the path field's `text` names: a selection's, one path in
// double quotes without them (Explorer's 「パスとしてコピー」 gives that),
// or else the text itself as one path; none for an empty text.
std::vector<std::string> fieldPaths(const std::string& text);

// What the path field takes for a pasted `text` of paths one a line (each
// as it is or in double quotes), as for a drop: two or more as a selection,
// one as it is, empty for none. A text without a line end is pasted as it is.
std::string pastedLinesText(const std::string& text);

// The text the path field shows for `paths` as a selection.
std::string selectionText(const std::vector<std::string>& paths);

// The text the path field shows for the entries of a drop or of the dialog:
// one path as it is, two or more as a selection, empty for none.
std::string fieldTextFor(const std::vector<std::string>& paths);

} // namespace kaeru
