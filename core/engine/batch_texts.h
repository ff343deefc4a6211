#pragma once
// The texts of the same-folder mode, by their line in the decoded text
// resource (state.resourceLines). "%1", "%2", ... in a text stand for the
// values that fillIn puts there.

#include <cstddef>
#include <initializer_list>
#include <string>

namespace kaeru {

constexpr std::size_t batchCountLine = 34;    // "%1 entries from %2 to %3"
constexpr std::size_t batchMoreLine = 35;     // "and %1 more"
constexpr std::size_t batchQuestionLine = 36; // "change them?"
constexpr std::size_t batchProgressLine = 37; // "%1 / %2" while renaming
constexpr std::size_t batchFinishedLine = 38; // the run is over
constexpr std::size_t batchStoppedLine = 39;  // the run was stopped by a close request
constexpr std::size_t batchCountsLine = 40;   // renamed %1, unchanged %2, failed %3
constexpr std::size_t batchReportLine = 41;   // where the report was written

// `text` with "%1" replaced by the first value, "%2" by the second, ...
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

} // namespace kaeru
