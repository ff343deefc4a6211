#pragma once
// What a run logs of each entry, for its report and its closing notice.

#include "core/app/text_catalogue.h"
#include "core/engine/report/closing_notice.h"

#include <string>
#include <vector>

namespace kaeru {

// Two lines per entry, each ended by CR LF: the mark and the old name, then
// a full-width space and the name given or tried; full paths both, in a run
// whose entries stand in more than one folder. A failure with a known
// reason adds a third line: a full-width space and the reason.
struct RunLogs {
    std::string successLog;
    std::string failureLog;
    RunCounts counts;
    std::string lastRenamedTo; // the path the last renamed entry was given
    // The run's entries stand in more than one folder: each line gives the
    // full path, so that entries of one name in two folders are told apart.
    bool fullPaths = false;
};

// Whether paths added one by one all stand in one folder.
class FolderSpread {
  public:
    void add(const std::string& path);
    bool many() const { return many_; }

  private:
    std::string first_;
    bool any_ = false;
    bool many_ = false;
};

// Room in the success log for `entries` entries whose names, old and new,
// take `nameBytes` in all: a run over many entries that all succeed takes
// its log's room once rather than growing it past a second copy.
void reserveSuccessLines(const TextCatalogue& texts, RunLogs& logs, std::size_t entries,
                         std::size_t nameBytes);

// Counts one entry and appends its lines to the success or the failure log:
// `name` is the path given, or the one tried.
void appendToLog(const TextCatalogue& texts, RunLogs& logs, const std::string& source, bool renamed,
                 const std::string& name, const std::string& reason = {});

} // namespace kaeru
