#pragma once
// Lines of the decoded text resource (state.resourceLines) for the notices
// that have no entry in the message table.

#include <cstddef>

namespace kaeru {

// The closing notice of a run in which some entries could not be renamed:
// the lead, the two count labels with the unit after a count, and the lead of
// the report's path.
constexpr std::size_t someFailedNoticeLine = 23;
constexpr std::size_t renamedCountLine = 24;
constexpr std::size_t failedCountLine = 25;
constexpr std::size_t reportWrittenToLine = 26;
// The status title's text after such a run.
constexpr std::size_t someFailedStatusLine = 27;
constexpr std::size_t countUnitLine = 32;

// Refusals of a new extension the file system would change or refuse.
constexpr std::size_t trailingDotOrBlankLine = 28;
constexpr std::size_t controlCharacterLine = 29;

// A chosen name that code page 932 cannot hold exactly.
constexpr std::size_t unhandledNameLine = 30;

// Why the program holds up the end of the session while a run is under way.
constexpr std::size_t finishingRunLine = 31;

} // namespace kaeru
