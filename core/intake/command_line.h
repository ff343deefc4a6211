#pragma once
// The path that may arrive on the command line (a file dropped on the icon).

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;

// What follows the program's name and the single blank after it; a blank
// inside double quotes does not end the name.
std::string commandLineArguments(const std::string& commandLine);
std::wstring commandLineArguments(const std::wstring& commandLine);

// Accepts a path naming a file that can be opened for reading, or exactly one
// folder that can be entered (the current folder then becomes its parent).
// Returns the accepted path (a folder's, and a relative file path, as its full
// path, resolved before the current folder moves), or an empty text when the
// command line is ignored.
std::string takeCommandLinePath(const std::string& arguments, FileSystem& files);

// The arguments after the program's name, split as Windows splits a command
// line: blanks and tabs separate them outside double quotes; 2n backslashes
// before a quote give n backslashes and the quote opens or closes, 2n+1 give
// n and a quote of the text; other backslashes are kept. One difference: a
// quote after 2n+1 backslashes inside quotes gives n+1 backslashes and
// closes, since no name holds a double quote and Explorer quotes a path
// that ends in a backslash as it is ("Z:\"). Explorer quotes only the paths
// that hold blanks.
std::vector<std::wstring> splitArguments(const std::wstring& arguments);
std::vector<std::string> splitArguments(const std::string& arguments);

// What the command line puts in the path field. When the whole text after
// the program's name names an entry, that one path (as takeCommandLinePath
// takes it, an unquoted path with blanks too). Otherwise the `arguments`
// that name an entry: two or more are a selection, one is taken as a single
// path; those that name nothing are left out. An argument the caller could
// not take (a name the code page cannot hold) is passed empty: it counts as
// an argument and names nothing. Empty when nothing is named.
std::string takeCommandLineText(const std::string& whole, const std::vector<std::string>& arguments,
                                FileSystem& files);

} // namespace kaeru
