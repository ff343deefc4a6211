#pragma once
// A request made into a plan before anything is asked: every entry with the
// name it will get as the folders stand now. The plan gives names the way a
// run does: the target when it is free, else the first free numbered name;
// a name an earlier entry of the plan will take counts as taken, and one it
// leaves counts as free. Entries no name can be given are known here too.

#include "core/engine/base/user_interface.h"
#include "core/engine/rename/rename_road.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kaeru {

class FileSystem;
class RunPacing;
class TakenNames;

// An entry that cannot be renamed, and the text line that says why.
struct UnnamedEntry {
    std::string source;
    std::size_t reason;
};

// The renames, in the order of the run. Each entry's new name is held as
// the number of its numbered name, 0 for its plain target: the names
// themselves are made from the source when they are needed.
struct Plan : Renames {
    Plan() = default;
    Plan(std::vector<std::string> s, std::string e, std::vector<std::uint16_t> n,
         std::vector<UnnamedEntry> u)
        : sources(std::move(s)), newExt(std::move(e)), numbers(std::move(n)),
          unnamed(std::move(u)) {}

    std::vector<std::string> sources; // full paths, as they are now
    std::string newExt;
    std::vector<std::uint16_t> numbers; // one a source
    std::vector<UnnamedEntry> unnamed;  // in the order of the run, none among the sources

    std::size_t size() const override { return sources.size(); }
    std::string source(std::size_t i) const override { return sources[i]; }
    // The full path the entry `i` will get.
    std::string target(std::size_t i) const override;
};

// Plans `sources` (full paths, in the order of the run, none of them already
// carrying `newExt`) with the names `names` tells taken, the program's own
// among them. `names` is of the kind the run will use: the plan moves the
// entries in it as the run would, and moves them back once it is made, so
// that the run starts from the folders as they are.
// With `pacing`, the window is kept alive as a run keeps it: after each
// entry and each taken numbered name.
Plan planRenames(FileSystem& files, TakenNames& names, std::vector<std::string> sources,
                 const std::string& newExt, RunPacing* pacing = nullptr);

} // namespace kaeru
