#pragma once
// The table of user-interface texts and fixed characters, cited by index.

#include <array>
#include <string>

namespace kaeru {

class TextLines;

using MessageTable = std::array<std::string, 50>;

// Line of the text resource that holds the report-failure notice.
constexpr std::size_t reportFailureLine = 22;

// Builds entries 0-43 from the literals and the decoded text's lines.
// `programFolder` has no trailing backslash except at a drive root.
MessageTable buildMessageTable(const TextLines& lines, const std::string& programFolder);

} // namespace kaeru
