#pragma once
// The open-file dialog's answer when several files may be picked: for one
// file its full path; for several the folder, then each name. Each part is
// ended by a NUL, and one more NUL ends the answer.

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

// The full paths of the files picked, from the answer in the `units` code
// units at `buffer`. None when the answer is empty or is not ended within
// the buffer: a cut answer cannot be trusted whole. A folder that ends in
// its separator (a drive root, "C:\") gets no second one.
std::vector<std::u16string> pickedPaths(const char16_t* buffer, std::size_t units);

} // namespace kaeru
