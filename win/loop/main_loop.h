#pragma once
// The polling main loop and the push-button poll.

#include "core/app/app_state.h"

namespace kaeru {
class FileSystem;
class UserInterface;
} // namespace kaeru

namespace kaeru::win {

// How a pass ends: on to the next pass, or back to the loop's entry (a
// request finished or was refused, whatever it left behind is dropped).
enum class PassEnd { next, reenter };

// Enters the loop and never returns. A re-entry unwinds to the top of the
// loop instead of calling it again, so nothing accumulates on the stack
// however many requests one run handles.
[[noreturn]] void enterMainLoop(AppState& state, FileSystem& files, UserInterface& ui);

// One pass: sample the button and the foreground, poll the close button and
// the push buttons, pace.
PassEnd runPass(AppState& state, FileSystem& files, UserInterface& ui);
// Takes the latch of the browse button and opens the file dialog.
void pollBrowseButton(AppState& state);
// Takes the latch of the change button and asks to confirm the change, which
// then runs.
PassEnd pollChangeButton(AppState& state, FileSystem& files, UserInterface& ui);

} // namespace kaeru::win
