#pragma once
// One copy of the program per program folder. Two copies from one folder
// would share one journal and one report: a second copy's run would delete
// the journal the first still writes. So a copy started while another runs
// from the same folder (a second drop on the icon, 「送る」 while the window
// is open) hands its paths to that one and ends without a window. The folder
// is known by its identity (volume and file index), not by its text, so two
// spellings of one folder are one folder; copies from different folders stay
// independent.

#include "core/app/app_state.h"
#include "win/runtime/scoped_win.h"

#include <windows.h>

#include <string>
#include <vector>

namespace kaeru::win {

// The program folder as this copy holds it: the named record later copies
// find, kept open as long as the claim stands, and this copy's view of it.
struct FolderClaim {
    ScopedMapping mapping;
    ScopedView view;
};

// True when no other copy runs from `programFolder`: this copy then holds it
// in `claim` until it ends. Otherwise hands `paths` and the count of the
// `refused` names to the copy that runs, lets it come to the front, and
// answers false. A copy that is ending takes no hand-over: this one then
// waits for its end and runs on its own.
bool claimProgramFolder(FolderClaim& claim, const std::string& programFolder,
                        const std::vector<std::wstring>& paths, std::size_t refused);

// When this copy's process started, and the time now, in milliseconds of
// the system's clock.
long long thisCopyStartedMs();
long long systemClockMs();

// Lets later copies find `mainWindow`; called once it takes messages.
void publishMainWindow(const FolderClaim& claim, HWND mainWindow);

// Notes what a later copy sent as a drop for the next pass; false, taking
// nothing, when `data` is not a well-formed hand-over, or this copy is
// ending.
bool noteHandOver(AppState& state, const COPYDATASTRUCT& data);

// Shows `window` and makes it the foreground window.
void bringToFront(HWND window);

} // namespace kaeru::win
