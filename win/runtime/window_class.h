#pragma once
// The window class of every window the program makes. The end-to-end tests
// and the benchmarks find the program's windows by it.

namespace kaeru::win {

constexpr char windowClassName[] = "KaeruWindow";

} // namespace kaeru::win
