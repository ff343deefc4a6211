#pragma once
// A selection: several entries named at once (dropped on the icon or the
// window, sent to the program, picked in the dialog, typed or pasted). The
// path field holds it as full paths, each in double quotes, separated by one
// blank, the form the open-file dialog uses for several names:
//   "C:\a\x.txt" "C:\b\y.csv"
// A path text with two or more quoted parts is a selection; one quoted part
// is a single path. The change runs over the whole selection as one run.

#include "core/app/app_state.h"
#include "core/engine/list_run.h"
#include "core/engine/request.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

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

// The entries of a selection the run renames, and those it leaves.
struct SelectionList {
    std::vector<std::string> toChange;  // full paths, stored spelling, each entry once
    std::vector<std::string> missing;   // paths that name no entry now
    std::vector<std::string> tooLong;   // paths past the limit of the program's calls
    std::vector<std::string> unchanged; // full paths of those that carry the new extension
    bool ownFile = false; // the journal, the program file or the program folder is among them
    bool folders = false; // a folder, or an entry not examined, is among those to change
};

// Resolves and checks every path: missing ones, ones too long, the
// program's own files,
// one entry named twice (by its identity) taken once. What the probes show of
// each file to change is made `known`. Each path is let go once it is
// checked.
SelectionList collectSelection(const AppState& state, FileSystem& files,
                               std::vector<std::string> paths, const std::string& newExt,
                               ListedNames* known = nullptr);

// A change over a selection: the new extension checked once, the entries
// checked, the question, then one run with its journal, report and notice.
// Refused with the same-folder box ticked, and on any answer but Yes: nothing
// changes before Yes. `leftOut` names the code page cannot hold were left out
// of the selection before it reached the field; the question and the notice
// count them.
Refused runSelection(AppState& state, FileSystem& files, UserInterface& ui,
                     std::vector<std::string> paths, const std::string& newExt, bool sameFolder,
                     std::size_t leftOut = 0, MsClock clock = steadyMs);

} // namespace kaeru
