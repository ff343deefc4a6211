#pragma once
// Where the program's own files are: its folder, the running program file,
// the report and the journal. Built once at start-up.

#include "core/app/text_catalogue.h"

#include <cstdint>
#include <string>

namespace kaeru {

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
};

// The own files of a program in `folder`, by the names `texts` gives them.
OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const TextCatalogue& texts);

} // namespace kaeru
