#pragma once
// Last stage of a run: the report of renamed and failed names, the final
// notice and the reset of the request.

#include "core/app/app_state.h"
#include "core/engine/closing_notice.h"
#include "core/engine/run_log.h"

#include <string>

namespace kaeru {

class FileSystem;
class UserInterface;

// The success lines, then the failure lines, then the names left as they are
// (a line that counts them and a line for each name), each block followed by
// one empty line; a block without lines is left out.
std::string buildReportText(const AppState& state, RunLogs logs);

// Shows the notice's status title, writes the report to its path in the program folder and shows
// the notice; when the report cannot be written, says so and where it should
// have been instead. Every run and every undo ends here; the logs go into
// the report.
void reportAndTell(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs,
                   const ClosingNotice& notice);

// Reports and tells with the notice that the counts call for, then clears
// the request and the panel's fields for the next one.
void finishRun(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs);

// The same with a closing notice of the caller's.
void finishRunWith(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs,
                   const ClosingNotice& notice);

} // namespace kaeru
