#pragma once
// The path that may arrive on the command line (a file dropped on the icon).

#include "core/app/message_table.h"

#include <string>

namespace kaeru {

class FileSystem;

// What follows the program's name and the single blank after it; a blank
// inside double quotes does not end the name.
std::string commandLineArguments(const std::string& commandLine);
std::wstring commandLineArguments(const std::wstring& commandLine);

// Accepts a path naming a file that can be opened for reading, or exactly one
// folder that can be entered (the current folder then becomes its parent).
// Returns the accepted path (a folder's as its full path, resolved before the
// current folder moves), or an empty text when the command line is ignored.
std::string takeCommandLinePath(const std::string& arguments, const MessageTable& messages,
                                FileSystem& files);

} // namespace kaeru
