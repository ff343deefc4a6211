#pragma once
// Texts: the harness speaks UTF-8; the program's report is code page 932.

#include "core/app/texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

namespace text = kaeru::text;

// Code page 932 as the report holds it: one "?" for each character the code
// page lacks.
std::string cp932FromUtf8(const std::string& utf8);
std::string utf8FromCp932(const std::string& cp932);
// A lone surrogate, which no UTF-16 text holds and NTFS allows in a name,
// is written in UTF-8 texts of the harness in its three-byte form (as WTF-8
// does), so that a test can give one and read one back.
std::wstring wideFromUtf8(const std::string& utf8);
std::string utf8FromWide(const std::wstring& wide);
constexpr const char* loneSurrogate = "\xED\xA0\x80"; // U+D800

// A line of resources/messages.txt, named by its constant in kaeru::text.
std::string messageLine(std::size_t line);

// `text` with "%1", "%2", ... replaced by `values`.
std::string filled(std::string text, const std::vector<std::string>& values);

// `paths` as a selection is typed into the path field: each in double
// quotes, a blank between them.
std::string quoted(const std::vector<std::string>& paths);

// The counts line of a run's closing notice, counts of zero left out:
// "変更3件、失敗1件".
std::string countsLine(std::size_t renamed, std::size_t unchanged, std::size_t failed);

} // namespace e2e
