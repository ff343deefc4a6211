#include "core/intake/hand_over.h"

#include <cstring>

namespace kaeru {

namespace {

// True when `path` can name an entry: no control character. A surrogate
// without its pair is a name NTFS holds: it is passed on, for the copy
// that runs to refuse it by name.
bool holdsAName(const std::u16string& path) {
    for (const char16_t c : path) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

} // namespace

bool decodeHandOver(std::uintptr_t tag, const void* data, std::size_t size, HandOver& handOver) {
    if (tag != handOverTag || !data || size == 0 || size % sizeof(char16_t) != 0) return false;
    const std::size_t length = size / sizeof(char16_t);
    if (length < handOverHeader || length > longestHandOver) return false;
    // Copied out unit by unit: the bytes need not be aligned for char16_t.
    std::u16string text(length, u'\0');
    std::memcpy(&text[0], data, size);
    // With the header alone the last unit belongs to the start time and may hold anything, so the
    // NUL is asked for only when path units follow.
    if (length > handOverHeader && text.back() != u'\0') return false;

    HandOver decoded;
    decoded.refused = text[0];
    unsigned long long started = 0;
    // Unit 1 goes to bits 0-15 and unit 4 to bits 48-63, mirroring the shifts in encodeHandOver.
    for (std::size_t k = 1; k < handOverHeader; ++k)
        started |= static_cast<unsigned long long>(text[k]) << (16 * (k - 1));
    decoded.startedMs = static_cast<long long>(started);
    std::size_t start = handOverHeader;
    for (std::size_t i = handOverHeader; i < length; ++i) {
        if (text[i] != u'\0') continue;
        if (i > start) {
            std::u16string path = text.substr(start, i - start);
            if (holdsAName(path))
                decoded.paths.push_back(std::move(path));
            else
                ++decoded.refused;
        }
        start = i + 1;
    }
    handOver = std::move(decoded);
    return true;
}

std::u16string encodeHandOver(const std::vector<std::u16string>& paths, std::size_t refused,
                              long long startedMs) {
    // Held at 0xFFFF because a plain cast would wrap: 65536 refused names would be sent as 0.
    std::u16string text(1, static_cast<char16_t>(refused > 0xFFFF ? 0xFFFF : refused));
    const auto started = static_cast<unsigned long long>(startedMs);
    for (std::size_t k = 1; k < handOverHeader; ++k)
        text.push_back(static_cast<char16_t>((started >> (16 * (k - 1))) & 0xFFFF));
    for (const std::u16string& path : paths) {
        text += path;
        text += u'\0';
    }
    return text;
}

} // namespace kaeru
