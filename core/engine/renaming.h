#pragma once
// Third stage of a run: renaming one candidate, with a numbered name when the
// new name is taken, and logging the outcome.

#include "core/app/app_state.h"
#include "core/engine/closing_notice.h"

#include <string>

namespace kaeru {

class FileSystem;
class UserInterface;

// Two lines per candidate, each ended by CR LF: the mark and the old name,
// then a full-width space and the name given or tried.
struct RunLogs {
    std::string successLog;
    std::string failureLog;
    RunCounts counts;
};

// `source` with its extension replaced by `newExt`.
std::string targetPath(const std::string& source, const std::string& newExt);

// The numbered alternative of the target: "a.txt" to ".log" with n = 2 gives
// "a(2).log".
std::string numberedPath(const MessageTable& messages, const std::string& source, long long n,
                         const std::string& newExt);

// Renames `source` to its target, or to the first numbered alternative whose
// name is not taken (no entry of any kind, none of the program's own paths),
// and appends the outcome to `logs`. Pauses after
// every tenth step counted in `progressCount`.
void renameCandidate(AppState& state, FileSystem& files, UserInterface& ui,
                     const std::string& source, const std::string& newExt, RunLogs& logs);

} // namespace kaeru
