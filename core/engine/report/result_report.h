#pragma once
// Last stage of a run: the report of renamed and failed names and the
// closing notice.

#include "core/engine/report/closing_notice.h"
#include "core/engine/report/run_log.h"

#include <string>

namespace kaeru {

// The success lines, then the failure lines, each block followed by one
// empty line; a block without lines is left out.
std::string buildReportText(RunLogs logs);

// Shows the notice's status title, writes the report to its path in the program folder and shows
// the notice; when the report cannot be written, says so and where it should
// have been instead. Every run and every undo ends here; the logs go into
// the report.
void reportAndTell(const EngineContext& cx, RunLogs&& logs, const ClosingNotice& notice);

} // namespace kaeru
