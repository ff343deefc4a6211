#pragma once
// The creation options of a window surface, as bits that combine.

namespace kaeru::windowOption {

constexpr int hidden = 2;     // starts hidden
constexpr int toolWindow = 4; // no caption bar, no frame, not in the task bar

} // namespace kaeru::windowOption
