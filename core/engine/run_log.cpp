#include "core/engine/run_log.h"

#include "core/engine/path_parts.h"

namespace kaeru {

void appendToLog(const MessageTable& m, RunLogs& logs, const std::string& source, bool renamed,
                 const std::string& name, const std::string& reason) {
    ++(renamed ? logs.counts.renamed : logs.counts.failed);
    if (renamed) logs.lastRenamedTo = name;
    std::string& log = renamed ? logs.successLog : logs.failureLog;
    log += (renamed ? m[msg::renamedMark] : m[msg::failedMark]) + pathName(source) + "\r\n";
    log += m[msg::newNameIndent] + pathName(name) + "\r\n";
    if (!reason.empty()) log += m[msg::newNameIndent] + reason + "\r\n";
}

} // namespace kaeru
