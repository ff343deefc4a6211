#include "core/engine/renaming.h"

#include "core/engine/host.h"
#include "core/engine/own_paths.h"
#include "core/engine/path_parts.h"

namespace kaeru {

namespace {

constexpr int stepsPerPause = 10;

struct Outcome {
    bool renamed;
    std::string name; // the path given, or the one tried
};

void countStep(AppState& state, Host& host) {
    if (++state.progressCount >= stepsPerPause) {
        host.pause();
        state.progressCount = 0;
    }
}

// A name in the source's folder that no entry holds.
std::string freeTemporaryPath(Host& host, const std::string& source) {
    for (long long k = 1;; ++k) {
        std::string temp = source + "~kaeru" + std::to_string(k);
        if (!host.exists(temp)) return temp;
    }
}

// `target` names the source itself in another spelling (a case-only change on
// a file system that ignores case). Some file systems accept such a rename
// and keep the old spelling; the entry then goes through a free name.
Outcome renameInPlace(Host& host, const std::string& source, const std::string& target) {
    if (!host.rename(source, target)) return {false, target};
    if (host.storedName(target) == pathName(target)) return {true, target};

    const std::string temp = freeTemporaryPath(host, source);
    if (!host.rename(source, temp)) return {false, target};
    if (host.rename(temp, target)) return {true, target};
    if (host.rename(temp, source)) return {false, target};
    // The entry is left under the temporary name: report that name.
    return {false, temp};
}

// Searches the first numbered alternative whose name is not taken. Every try
// yields first, the skipped 0 and 1 included.
std::string freeNumberedPath(AppState& state, Host& host, const std::string& source,
                             const std::string& newExt) {
    for (long long n = 0;; ++n) {
        host.shortYield();
        if (n < 2) continue;
        std::string numbered = numberedPath(state.messageTable, source, n, newExt);
        if (!nameTaken(state, host, numbered)) return numbered;
        countStep(state, host);
    }
}

} // namespace

std::string targetPath(const std::string& source, const std::string& newExt) {
    return pathWithoutExtension(source) + newExt;
}

std::string numberedPath(const MessageTable& m, const std::string& source, long long n,
                         const std::string& newExt) {
    return pathWithoutExtension(source) + m[msg::numberOpen] + std::to_string(n) + m[msg::numberClose] + newExt;
}

void renameCandidate(AppState& state, Host& host, const std::string& source,
                     const std::string& newExt, RunLogs& logs) {
    const MessageTable& m = state.messageTable;
    const std::string target = targetPath(source, newExt);

    Outcome outcome;
    if (host.sameEntry(source, target)) {
        outcome = renameInPlace(host, source, target);
    } else if (!nameTaken(state, host, target)) {
        outcome = {host.rename(source, target), target};
    } else {
        const std::string numbered = freeNumberedPath(state, host, source, newExt);
        state.progressCount = 0;
        outcome = {host.rename(source, numbered), numbered};
    }

    ++(outcome.renamed ? logs.counts.renamed : logs.counts.failed);
    std::string& log = outcome.renamed ? logs.successLog : logs.failureLog;
    log += (outcome.renamed ? m[msg::renamedMark] : m[msg::failedMark]) + pathName(source) + "\r\n";
    log += m[msg::newNameIndent] + pathName(outcome.name) + "\r\n";

    countStep(state, host);
}

} // namespace kaeru
