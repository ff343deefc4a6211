#pragma once
// Splitting paths and comparing names, on texts held as UTF-8. No byte of a
// character beyond ASCII is below 0x80, so a byte that reads as a separator,
// a dot or a drive's colon is that character, and byte scans are exact.

#include <string>
#include <vector>

namespace kaeru {

// `text` with each letter its capital (upperCaseOf), every byte that is no
// whole character kept: names as a file system that ignores letter case
// compares them. Of the same length as `text`.
std::string foldCase(const std::string& text);

// True when `a` and `b` (names, or folders) are one to a file system that
// ignores letter case, as Windows compares names.
bool sameName(const std::string& a, const std::string& b);

// From the last "." of the last component to the end, dot included; empty
// when the last component has no dot. ".profile" is all extension.
std::string pathExtension(const std::string& path);
// The path without its extension; the whole path when there is none.
std::string pathWithoutExtension(const std::string& path);
// The last component: after the drive ("C:") and the last "\" or "/".
std::string pathName(const std::string& path);
// Drive and folders in front of the last component, separator included;
// empty for a bare name.
std::string pathFolder(const std::string& path);
// The folder that holds the last component, without a trailing separator
// except at a drive root ("C:\"); empty for a bare name.
std::string containingFolder(const std::string& path);
// `name` in `folder`, with one separator between them: a folder that already
// ends in one (a drive root) takes none more. An empty folder gives the bare
// name.
std::string joinPath(const std::string& folder, const std::string& name);

// True when `path` is the root of a network share ("\\srv\share", with or
// without a separator at its end): a share is renamed no more than a drive
// root is.
bool isShareRoot(const std::string& path);

// The path of the running program as the system gave it, read as a path:
// "UNC\srv\share\..." (the share's leading separators dropped, as Wine gives
// a program started from a share) is "\\srv\share\...".
std::u16string programPathRead(const std::u16string& given);

// The parent of the current folder, as a relative path.
constexpr char parentFolder[] = "..\\";

// The pieces of `text` between the `separator`s.
std::vector<std::string> splitAt(const std::string& text, char separator);

} // namespace kaeru
