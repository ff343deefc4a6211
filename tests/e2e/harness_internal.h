#pragma once
// What the harness's own files share and the tests do not use.

#include "tests/e2e/harness.h"
#include "win/runtime/window_class.h"

namespace e2e {

// The window class of every window of the program.
constexpr const char* programClass = kaeru::win::windowClassName;

// An environment variable as UTF-8; empty when unset.
std::string environment(const char* name);
// The path up to its last backslash, that excluded; empty without one.
std::string parentOf(const std::string& path);
// Dispatches the driver's pending window messages.
void pump();
// SendMessageTimeout with a 5-second limit; `ok` tells whether it was answered.
LRESULT sendTimed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool* ok = nullptr);
// Starts a Unix program (Wine runs one from CreateProcess). Its handle
// cannot be waited for, so callers watch for its effects instead.
bool runUnix(const std::wstring& commandLine);
// Runs a shell command line (no double quotes in it) and waits until it has
// ended; its standard output in `output`. False when it did not end in time.
bool runShell(const std::string& command, std::string* output = nullptr);
// Top-level windows of a process with the given class.
std::vector<HWND> topLevels(DWORD pid, const std::string& className);

// Time the program needs to see an input: it dispatches window events in a
// pause at least every few milliseconds and samples the button on every pass.
constexpr DWORD inputGap = 40;

} // namespace e2e
