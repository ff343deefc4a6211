#include "core/engine/report/run_log.h"

#include "core/app/text_lines.h"
#include "core/text/path_parts.h"

namespace kaeru {

void reserveSuccessLines(const TextCatalogue& texts, RunLogs& logs, std::size_t entries,
                         std::size_t nameBytes) {
    const std::size_t perEntry =
        texts[text::renamedMark].size() + texts[text::newNameIndent].size() + 4; // two CR LF
    // The report takes the log over with the empty line after it.
    logs.successLog.reserve(logs.successLog.size() + entries * perEntry + nameBytes + 2);
}

void appendToLog(const TextCatalogue& texts, RunLogs& logs, const std::string& source, bool renamed,
                 const std::string& name, const std::string& reason) {
    ++(renamed ? logs.counts.renamed : logs.counts.failed);
    if (renamed) logs.lastRenamedTo = name;
    std::string& log = renamed ? logs.successLog : logs.failureLog;
    const auto shown = [&](const std::string& path) {
        return logs.fullPaths ? path : pathName(path);
    };
    log += (renamed ? texts[text::renamedMark] : texts[text::failedMark]) + shown(source) + lineEnd;
    log += texts[text::newNameIndent] + shown(name) + lineEnd;
    if (!reason.empty()) log += texts[text::newNameIndent] + reason + lineEnd;
}

void FolderSpread::add(const std::string& path) {
    if (many_) return;
    const std::string folder = pathFolder(path);
    if (!any_) {
        first_ = folder;
        any_ = true;
    } else if (!sameName(folder, first_)) {
        many_ = true;
    }
}

} // namespace kaeru
