#pragma once
// Where the program's own files are: its folder, the running program file,
// the report and the journal. Built once at start-up.

#include "core/app/text_catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kaeru {

// A folder as the file system tells entries apart: its volume serial and its
// index there.
struct FolderIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
};

struct OwnFiles {
    // The folder of the program file; no trailing backslash except at a
    // drive root.
    std::string folder;
    // The full path of the running program file; empty where none is known.
    std::string programFile;
    // The report of the last run, the journal of its renames, and the mark
    // that stands beside a journal known to be outdated, all in `folder`.
    std::string report;
    std::string journal;
    std::string outdatedMark;
    // The identity of the program file (volume serial and file index), read
    // at start-up: its user may rename it while it runs, and it stays the
    // program's own.
    bool programIdKnown = false;
    std::uint32_t programVolume = 0;
    std::uint64_t programIndex = 0;
    // The program folder and every folder that holds it, read at start-up:
    // renaming one of them would move the program's files from under it.
    std::vector<FolderIdentity> programFolders;
};

// The own files of a program in `folder`, by the names `texts` gives them.
OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const TextCatalogue& texts);

} // namespace kaeru
