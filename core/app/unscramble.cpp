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

    // The digits run on from one chunk to the next, a pair may straddle two
    // chunks. Every chunk but the last holds chunkLength digits (a shorter
    // one ends early and what is missing reads as 0); the last holds all it
    // has.
    std::vector<unsigned char> raw(static_cast<std::size_t>(byteCount), 0);
    std::size_t digit = 0;
    for (std::size_t chunk = 0; chunk < set.chunkCount; ++chunk) {
        const char* text = set.chunks[chunk];
        const std::size_t available = std::strlen(text);
        const std::size_t length =
            chunk == last ? available : static_cast<std::size_t>(set.chunkLength);
        for (std::size_t i = 0; i < length && digit / 2 < raw.size(); ++i, ++digit) {
            const int value = hexDigit(i < available ? text[i] : '0');
            raw[digit / 2] =
                static_cast<unsigned char>(digit % 2 ? raw[digit / 2] | value : value << 4);
        }
    }

    std::vector<unsigned char> plain(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        plain[i] = raw[i] ^ set.resourceKey;
    return plain;
}

} // namespace kaeru
