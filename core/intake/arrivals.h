#pragma once
// Paths that later copies of the program hand over. 「プログラムから開く」 on
// several files starts one copy per file at the same moment: the first copy
// runs and the others hand their paths to it. Copies started together give
// one selection; a copy started later replaces what the path field holds, as
// a drop does.
//
// Times are milliseconds of the system's clock: a copy's start is the
// system's record of its process's creation, which a slow start-up does not
// move.

#include "core/intake/intake.h"

#include <string>
#include <vector>

namespace kaeru {

// A copy that started before the paths of another arrived (the running
// copy's own paths arrive when its window takes messages) was started
// together with it: the other was still on its way.
bool startedTogether(long long startedMs, long long otherArrivedMs);

// A hand-over from a copy started at `startedMs` arrives at `arrivedMs`
// while `intake.droppedPaths` may wait for the next pass: one from a copy
// started together joins those, any other replaces them.
void noteArrival(Intake& intake, std::vector<std::wstring> paths, std::size_t refused,
                 long long startedMs, long long arrivedMs);

// Puts the pending paths (`taken`, in the code page) into the path field's
// `pathText`:
// after the paths the field shows when these come from a copy started
// together with the intake that gave those, and the field still holds them
// as they came (the answer is then true); otherwise `taken` alone. Both times
// are 0 for a drop onto the window or a pick in the dialog. Notes the
// field's new intake.
bool takeArrival(Intake& intake, std::string& pathText, const std::vector<std::string>& taken,
                 long long startedMs, long long arrivedMs);

} // namespace kaeru
