/*
 * Cuts the answer into its NUL-ended parts and, when there are two or more, puts the first as
 * folder in front of each other one.
 */
#include "core/intake/picked_paths.h"

namespace kaeru {

std::vector<std::u16string> pickedPaths(const char16_t* buffer, std::size_t units) {
    std::vector<std::u16string> parts;
    std::size_t i = 0;
    for (;;) {
        if (i == units) return {}; // the answer's last NUL is missing
        // A NUL where a part would start is the closing one; at index 0 the answer is empty.
        if (buffer[i] == u'\0') break;
        const std::size_t start = i;
        while (i < units && buffer[i] != u'\0')
            ++i;
        if (i == units) return {};
        parts.emplace_back(buffer + start, i - start);
        ++i;
    }
    if (parts.size() < 2) return parts;
    std::u16string folder = parts.front();
    if (folder.back() != u'\\' && folder.back() != u'/') folder += u'\\';
    std::vector<std::u16string> paths;
    for (std::size_t k = 1; k < parts.size(); ++k)
        paths.push_back(folder + parts[k]);
    return paths;
}

} // namespace kaeru
