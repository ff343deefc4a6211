#pragma once
// Splitting paths and searching texts by characters of code page 932. The
// second byte of a double-byte character may equal a backslash (表 is 95 5C,
// ソ is 83 5C), so every scan walks whole characters and never looks at a
// trail byte on its own.

#include <string>
#include <vector>

namespace kaeru {

// True for the first byte of a double-byte character (81-9F and E0-FC).
bool isLeadByte(unsigned char c);

// Length in bytes of the character that starts at `pos`: 2 for a lead byte
// followed by another byte, else 1.
std::size_t charLength(const std::string& text, std::size_t pos);

// `text` with its letters upper-cased as Windows folds names: ASCII, and the
// full-width Latin, Greek and Cyrillic letters of code page 932 (ａ to Ａ);
// other double-byte characters are left whole. Names as a file system that
// ignores letter case compares them.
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

// Position of the first match of `needle` that starts at a character boundary
// at or after `from` (itself a boundary); npos when there is none.
std::size_t findAtCharBoundary(const std::string& text, const std::string& needle,
                               std::size_t from = 0);

// The pieces of `text` between separators found at character boundaries.
std::vector<std::string> splitAtCharBoundary(const std::string& text, char separator);

} // namespace kaeru
