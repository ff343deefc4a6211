#pragma once
// Texts: the harness speaks UTF-8; the program's texts are code page 932.

#include <string>

namespace e2e {

std::string cp932FromUtf8(const std::string& utf8);
std::string utf8FromCp932(const std::string& cp932);
std::wstring wideFromUtf8(const std::string& utf8);
std::string utf8FromWide(const std::wstring& wide);

// Line `line` (0-based) of resources/messages.txt: the title is line 0,
// message 2 line 1, message 4 line 2, message 5 line 3, message 7 line 4,
// message 8 line 5.
std::string messageLine(int line);

} // namespace e2e
