#pragma once
// Third stage of a run: renaming one candidate, with a numbered name when the
// new name is taken, and logging the outcome.

#include "core/app/app_state.h"

#include <string>

namespace kaeru {

class FileSystem;
class UserInterface;

// Two lines per candidate, each ended by CR LF: the mark and the old name,
// then a full-width space and the name given or tried.
struct RunLogs {
    std::string successLog;
    std::string failureLog;
};

// The result of one attempt: renamed or not, and the path given or tried.
struct Outcome {
    bool renamed;
    std::string name;
};

// Renames `source` to `target`, which names the source itself in another
// spelling (a case-only change on a file system that ignores case).
Outcome renameInPlace(FileSystem& files, const std::string& source, const std::string& target);

// `source` with its extension replaced by `newExt`.
std::string targetPath(const std::string& source, const std::string& newExt);

// The numbered alternative of the target: "a.txt" to ".log" with n = 2 gives
// "a(2).log".
std::string numberedPath(const MessageTable& messages, const std::string& source, long long n,
                         const std::string& newExt);

// Appends the two lines of one attempt to the success or the failure log.
void appendToLog(const MessageTable& messages, RunLogs& logs, const std::string& source,
                 const Outcome& outcome);

// Renames `source` to its target, or to the first numbered alternative that
// no openable file holds, and appends the outcome to `logs`. Pauses after
// every tenth step counted in `progressCount`.
void renameCandidate(AppState& state, FileSystem& files, UserInterface& ui,
                     const std::string& source, const std::string& newExt, RunLogs& logs);

} // namespace kaeru
