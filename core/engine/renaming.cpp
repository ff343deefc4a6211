#include "core/engine/renaming.h"

#include "core/engine/file_system.h"
#include "core/engine/own_paths.h"
#include "core/engine/path_parts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

constexpr int stepsPerPause = 10;

struct Outcome {
    bool renamed;
    std::string name; // the path given, or the one tried
};

void countStep(AppState& state, UserInterface& ui) {
    if (++state.progressCount >= stepsPerPause) {
        ui.pause();
        state.progressCount = 0;
    }
}

// A name in the source's folder that no entry holds.
std::string freeTemporaryPath(FileSystem& files, const std::string& source) {
    for (long long k = 1;; ++k) {
        std::string temp = source + "~kaeru" + std::to_string(k);
        if (!files.exists(temp)) return temp;
    }
}

// `target` names the source itself in another spelling (a case-only change on
// a file system that ignores case). Some file systems accept such a rename
// and keep the old spelling; the entry then goes through a free name.
Outcome renameInPlace(FileSystem& files, const std::string& source, const std::string& target) {
    if (!files.rename(source, target)) return {false, target};
    if (files.storedName(target) == pathName(target)) return {true, target};

    const std::string temp = freeTemporaryPath(files, source);
    if (!files.rename(source, temp)) return {false, target};
    if (files.rename(temp, target)) return {true, target};
    if (files.rename(temp, source)) return {false, target};
    // The entry is left under the temporary name: report that name.
    return {false, temp};
}

// Searches the first numbered alternative whose name is not taken. Every try
// yields first, the skipped 0 and 1 included.
std::string freeNumberedPath(AppState& state, FileSystem& files, UserInterface& ui,
                             const std::string& source, const std::string& newExt) {
    for (long long n = 0;; ++n) {
        ui.shortYield();
        if (n < 2) continue;
        std::string numbered = numberedPath(state.messageTable, source, n, newExt);
        if (!nameTaken(state, files, numbered)) return numbered;
        countStep(state, ui);
    }
}

} // namespace

std::string targetPath(const std::string& source, const std::string& newExt) {
    return pathWithoutExtension(source) + newExt;
}

std::string numberedPath(const MessageTable& m, const std::string& source, long long n,
                         const std::string& newExt) {
    return pathWithoutExtension(source) + m[msg::numberOpen] + std::to_string(n) +
           m[msg::numberClose] + newExt;
}

void appendToLog(const MessageTable& m, RunLogs& logs, const std::string& source, bool renamed,
                 const std::string& name) {
    ++(renamed ? logs.counts.renamed : logs.counts.failed);
    std::string& log = renamed ? logs.successLog : logs.failureLog;
    log += (renamed ? m[msg::renamedMark] : m[msg::failedMark]) + pathName(source) + "\r\n";
    log += m[msg::newNameIndent] + pathName(name) + "\r\n";
}

bool renameSpelling(FileSystem& files, const std::string& source, const std::string& target,
                    std::string& nameLeft) {
    const Outcome outcome = renameInPlace(files, source, target);
    nameLeft = outcome.name;
    return outcome.renamed;
}

bool renameCandidate(AppState& state, FileSystem& files, UserInterface& ui,
                     const std::string& source, const std::string& newExt, RunLogs& logs,
                     RunJournal& journal) {
    const MessageTable& m = state.messageTable;
    const std::string target = targetPath(source, newExt);

    const bool inPlace = files.sameEntry(source, target);
    std::string destination = target;
    if (!inPlace && nameTaken(state, files, target)) {
        destination = freeNumberedPath(state, files, ui, source, newExt);
        state.progressCount = 0;
    }
    if (!journalRename(state, files, ui, journal, source, destination)) return false;
    const Outcome outcome = inPlace ? renameInPlace(files, source, target)
                                    : Outcome{files.rename(source, destination), destination};
    if (!outcome.renamed) journalFailedRename(state, files, journal, source, destination);

    appendToLog(m, logs, source, outcome.renamed, outcome.name);

    countStep(state, ui);
    return true;
}

} // namespace kaeru
