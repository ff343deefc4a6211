#pragma once
// Where the program's own files are: its folder, the running program file,
// the report and the journal. Built once at start-up.

#include <string>

namespace kaeru {

struct OwnFiles {
    // The folder of the program file; no trailing backslash except at a
    // drive root.
    std::string folder;
    // The full path of the running program file; empty where none is known.
    std::string programFile;
    // The report of the last run, and the journal of its renames, both in
    // `folder`.
    std::string report;
    std::string journal;
};

// The own files of a program in `folder` whose report and journal are named
// `reportName` and `journalName`.
OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const std::string& reportName, const std::string& journalName);

} // namespace kaeru
