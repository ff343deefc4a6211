#pragma once
// Wide names from the system turned into the program's ANSI bytes.

#include <string>

namespace kaeru::win {

// `wide` in the ANSI code page, character for character; false when the code
// page lacks one of its characters (no best-fit stand-in is taken, so a yen
// sign never turns into a backslash).
bool toAnsiExactly(const std::wstring& wide, std::string& ansi);

} // namespace kaeru::win
