#pragma once
// A run over a list of entries: each renamed in turn on the one road, with
// the window kept alive and the progress shown by time instead of by a count
// of entries, and a close request that stops the run after the entry under
// way.

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/rename_road.h"
#include "core/engine/request.h"

#include <string>
#include <vector>

namespace kaeru {

// Milliseconds from some fixed moment; the default is the steady clock.
using MsClock = long long (*)();
long long steadyMs();

// The longest stretch of renaming between two dispatches of window events
// (and updates of the progress title), short of the entry under way.
constexpr long long dispatchEveryMs = 25;

// The progress of a run in the status title ("3 / 10"): shown when the run
// starts, then after an entry whenever dispatchEveryMs have passed, each
// time with a short yield that dispatches window events.
class RunProgress {
  public:
    // `line`: the text line of the title, with the count done and the total.
    RunProgress(const AppState& state, UserInterface& ui, std::size_t total, MsClock clock,
                std::size_t line = text::progress);
    // Called after each entry with the count done so far.
    void entryDone(std::size_t done);

  private:
    void show(std::size_t done);

    const AppState& state_;
    UserInterface& ui_;
    std::string total_;
    std::size_t line_;
    MsClock clock_;
    long long lastShown_;
};

// Renames `entries` (full paths) in order, each to its target with `newExt`
// or to a free numbered name. Stops before the next entry once a close
// request has arrived (counted as stopped), or when the journal could not
// take a rename and the user chose to stop. False when that happened before
// anything was renamed.
bool renameList(RenamePass& pass, const std::vector<std::string>& entries,
                const std::string& newExt, MsClock clock = steadyMs);

// The renames of a run over `entries` (full paths) once the user agreed: the
// journal, each entry on the one road with the names its folder's listing
// shows taken, the progress, the report and the closing notice with the
// counts, starting from `counted` (the entries left out before the run).
// Refused when the user would rather not rename without a way back, or chose
// to stop before the first rename: nothing was changed.
Refused runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                    const std::vector<std::string>& entries, const std::string& newExt,
                    const RunCounts& counted, MsClock clock = steadyMs);

} // namespace kaeru
