/*
 * Builds the complete hex text before cutting it, so a chunk can end inside a byte's pair: with
 * chunkLength 3, 0A1B becomes 0A1 and B.
 */
#include "tools/scramble.h"

namespace kaeru {

std::vector<std::string> scramble(const std::vector<unsigned char>& bytes, int chunkLength,
                                  unsigned char key) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        unsigned char v = b ^ key;
        hex.push_back(digits[v >> 4]);
        hex.push_back(digits[v & 15]);
    }
    std::vector<std::string> chunks;
    // chunkLength must be positive, because i advances by it.
    for (std::size_t i = 0; i < hex.size(); i += static_cast<std::size_t>(chunkLength))
        chunks.push_back(hex.substr(i, static_cast<std::size_t>(chunkLength)));
    return chunks;
}

} // namespace kaeru
