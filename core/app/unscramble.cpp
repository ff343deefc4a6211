#include "core/app/unscramble.h"

#include <cstring>

namespace kaeru {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

} // namespace

std::vector<unsigned char> unscramble(const HexChunkSet& set) {
    if (set.chunkCount == 0 || set.chunkLength <= 0) return {};
    const std::size_t last = set.chunkCount - 1;
    const long long total = static_cast<long long>(set.chunkCount) * set.chunkLength;
    const long long lastLength = static_cast<long long>(std::strlen(set.chunks[last]));
    const long long byteCount = (total - (set.chunkLength - lastLength)) / 2;
    if (byteCount <= 0) return {};

    std::vector<unsigned char> raw(static_cast<std::size_t>(byteCount), 0);
    std::size_t out = 0;
    for (std::size_t chunk = 0; chunk < set.chunkCount; ++chunk) {
        const char* text = set.chunks[chunk];
        // A chunk shorter than chunkLength ends early; what is missing reads as 0.
        const std::size_t available = std::strlen(text);
        std::size_t offset = 0;
        for (int pair = 0; pair < set.chunkLength / 2; ++pair) {
            if (out == raw.size()) break;
            char hi = offset < available ? text[offset] : '0';
            char lo = offset + 1 < available ? text[offset + 1] : '0';
            offset += 2;
            raw[out++] = static_cast<unsigned char>(hexDigit(hi) * 16 + hexDigit(lo));
        }
    }

    std::vector<unsigned char> plain(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        plain[i] = raw[i] ^ set.resourceKey;
    return plain;
}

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
    for (std::size_t i = 0; i < hex.size(); i += static_cast<std::size_t>(chunkLength))
        chunks.push_back(hex.substr(i, static_cast<std::size_t>(chunkLength)));
    return chunks;
}

} // namespace kaeru
