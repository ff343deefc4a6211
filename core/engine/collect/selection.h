#pragma once
// A selection: several entries named at once, the change running over them
// all as one run (the path field's text of it: core/intake/field_paths.h).

#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"
#include "core/engine/collect/collected.h"
#include "core/engine/rename/taken_names.h"

#include <string>
#include <vector>

namespace kaeru {

// The entries of a selection the run renames, and those it leaves.
struct SelectionList {
    std::vector<std::string> toChange;  // full paths, stored spelling, each entry once
    std::vector<std::string> missing;   // paths that name no entry now
    std::vector<std::string> tooLong;   // paths past the limit of the program's calls
    std::vector<std::string> unchanged; // full paths of those that carry the new extension
    bool ownFile = false; // the journal, the program file or the program folder is among them
    bool folders = false; // a folder, or an entry not examined, is among those to change
};

// How many entries of one folder a selection names before that folder is
// read from one listing rather than asked name by name: a few entries of a
// large folder cost what they are, many cost one listing.
constexpr std::size_t listedFrom = 32;

// Resolves and checks every path: missing ones, ones too long, the
// program's own files,
// one entry named twice (by its identity) taken once. A folder that holds
// listedFrom of the paths or more is listed once, its listing becoming the
// folder's in `known`; the entries of other folders are probed, and what the
// probes show of each file to change is made `known`. Each path is let go
// once it is checked.
SelectionList collectSelection(const EngineContext& cx, std::vector<std::string> paths,
                               const std::string& newExt, ListedNames* known = nullptr);

// A selection's entries: the new extension checked once, the entries
// checked, innermost first. Refused with the same-folder box ticked, with a
// path that names nothing, with one of the program's own files among them,
// or with nothing to change. `leftOut` names the code page cannot hold were
// left out of the selection before it reached the field; the question and
// the notice count them.
Refused selectionEntries(const EngineContext& cx, std::vector<std::string> paths,
                         const std::string& newExt, bool sameFolder, std::size_t leftOut,
                         Collected& run);

} // namespace kaeru
