#pragma once
// Third stage of a run: renaming one candidate, with a numbered name when the
// new name is taken, and logging the outcome.

#include "core/app/app_state.h"
#include "core/engine/closing_notice.h"
#include "core/engine/journal.h"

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

// Counts one attempt and appends its two lines to the success or the failure
// log: `name` is the path given, or the one tried.
void appendToLog(const MessageTable& messages, RunLogs& logs, const std::string& source,
                 bool renamed, const std::string& name);

// Renames `source` to its target, or to the first numbered alternative whose
// name is not taken (no entry of any kind, none of the program's own paths),
// and appends the outcome to `logs`. Pauses after every tenth step counted in
// `progressCount`. The rename is recorded in `journal` first; false when the
// journal could not take it and the user chose to stop: nothing was renamed
// then.
bool renameCandidate(AppState& state, FileSystem& files, UserInterface& ui,
                     const std::string& source, const std::string& newExt, RunLogs& logs,
                     RunJournal& journal);

// Gives an entry the spelling of `target` where both paths name the entry
// itself (a change of letter case only). `nameLeft` is the path it is left
// under: `target`, or a temporary name when it could be put back neither way.
bool renameSpelling(FileSystem& files, const std::string& source, const std::string& target,
                    std::string& nameLeft);

} // namespace kaeru
