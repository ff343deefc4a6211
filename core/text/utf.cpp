#include "core/text/utf.h"

namespace kaeru {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The size of `c` picks the length: U+00E9 takes two bytes, C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Appends the UTF-8 of `text`, each surrogate without its pair given as
// `lone`; false as soon as one is met when `lone` is 0.
bool appendUtf8Of(const std::u16string& text, std::string& out, char32_t lone) {
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            appendUtf8(out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            if (lone == 0) return false;
            appendUtf8(out, lone);
        } else {
            appendUtf8(out, c);
        }
    }
    return true;
}

} // namespace

std::string utf8Of(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

char32_t nextCharacter(const std::string& text, std::size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards only values past U+10FFFF, so they
    // leave `length` at 0 just as a stray continuation byte does.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    // Must come before the loop, which reads up to `length` bytes without checking the end.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return replacementCharacter;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[pos + k]);
        if (!isContinuation(next)) {
            // Moves one byte only, so the byte that broke the sequence is read again as a possible
            // start: E3 81 41 gives two replacement characters, then "A".
            ++pos;
            return replacementCharacter;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone cannot show: E0 80 80 decodes to 0, below `least`; ED A0 80
    // to D800; F4 90 80 80 to 0x110000.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return replacementCharacter;
    }
    pos += length;
    return c;
}

bool utf8Of(const std::u16string& text, std::string& utf8) {
    // Built apart because the loop may have appended text before it meets a lone surrogate.
    std::string out;
    if (!appendUtf8Of(text, out, 0)) return false;
    utf8 = std::move(out);
    return true;
}

std::string shownUtf8Of(const std::u16string& text) {
    std::string out;
    appendUtf8Of(text, out, replacementCharacter);
    return out;
}

std::u16string utf16Of(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = nextCharacter(text, pos);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600: the top bits 0x3D give D83D, the low ten 0x200 give
            // DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::size_t utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
            continue;
        }
        // A replacement character counts as one unit, which keeps the count in step with utf16Of
        // on malformed bytes.
        units += nextCharacter(text, pos) < 0x10000 ? 1 : 2;
    }
    return units;
}

} // namespace kaeru
