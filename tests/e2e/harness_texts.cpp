// Texts between UTF-8, UTF-16 and code page 932, and the program's own lines.

#include "tests/e2e/harness_internal.h"

namespace e2e {

namespace {

// The first call only measures and the second fills a string of exactly that size. The length is
// passed explicitly, so no terminator is counted and embedded zeros survive. Empty input returns
// early because the API treats a length of zero as an error.
std::wstring wideFrom(UINT codePage, const std::string& bytes) {
    if (bytes.empty()) return {};
    const int n =
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

// The reverse of wideFrom, measured and filled the same way. With CP_UTF8 a lone surrogate would
// come out as U+FFFD, which is why utf8FromWide cuts those out before calling this.
std::string bytesFrom(UINT codePage, const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

} // namespace

std::string cp932FromUtf8(const std::string& utf8) {
    // One character at a time, so that one the code page lacks becomes one
    // "?" (a surrogate pair too) and never its best fit.
    const std::wstring wide = wideFrom(CP_UTF8, utf8);
    std::string out;
    for (std::size_t at = 0; at < wide.size();) {
        const std::size_t units =
            IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1])
                ? 2
                : 1;
        char bytes[8];
        BOOL lacking = FALSE;
        const int n =
            WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data() + at,
                                static_cast<int>(units), bytes, sizeof bytes, nullptr, &lacking);
        // A failed conversion counts as a lacking character, so each pass adds something for its
        // character and the report text keeps its place.
        if (n <= 0 || lacking)
            out += '?';
        else
            out.append(bytes, static_cast<std::size_t>(n));
        at += units;
    }
    return out;
}
std::string utf8FromCp932(const std::string& cp932) {
    return bytesFrom(CP_UTF8, wideFrom(932, cp932));
}
// The system's UTF-8 decoder rejects the three-byte form of a surrogate, so the text is cut at
// each one: the stretch before it goes through wideFrom and the surrogate is assembled by hand.
// `from` marks where the unconverted stretch begins.
std::wstring wideFromUtf8(const std::string& utf8) {
    std::wstring wide;
    std::size_t from = 0;
    // Written as a sum because size() - 2 would wrap around for texts shorter than two bytes.
    for (std::size_t at = 0; at + 2 < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const auto second = static_cast<unsigned char>(utf8[at + 1]);
        const auto third = static_cast<unsigned char>(utf8[at + 2]);
        // ED followed by 80 to 9F is an ordinary character below U+D800 and stays in the stretch;
        // only A0 to BF encodes a surrogate.
        if (lead != 0xED || second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) continue;
        wide += wideFrom(CP_UTF8, utf8.substr(from, at - from));
        // For ED A0 80 the second byte gives 0x20 << 6 = 0x800 and the third gives 0, so the unit
        // is 0xD800.
        wide += static_cast<wchar_t>(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
        // Together with the loop's own ++at this steps over all three bytes.
        at += 2;
        from = at + 1;
    }
    return wide + wideFrom(CP_UTF8, utf8.substr(from));
}
// Mirrors wideFromUtf8: proper pairs stay in the stretch and become four-byte characters, while a
// surrogate without its partner is written out by hand.
std::string utf8FromWide(const std::wstring& wide) {
    std::string utf8;
    std::size_t from = 0;
    for (std::size_t at = 0; at < wide.size(); ++at) {
        const bool paired =
            IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1]);
        if (paired) {
            ++at;
            continue;
        }
        if (!IS_HIGH_SURROGATE(wide[at]) && !IS_LOW_SURROGATE(wide[at])) continue;
        utf8 += bytesFrom(CP_UTF8, wide.substr(from, at - from));
        const unsigned unit = wide[at];
        // 0xD800 gives 0xE0 | 0xD = ED, then 0x80 | 0x20 = A0, then 80, the bytes of
        // loneSurrogate.
        utf8 += static_cast<char>(0xE0 | (unit >> 12));
        utf8 += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        from = at + 1;
    }
    return utf8 + bytesFrom(CP_UTF8, wide.substr(from));
}

// Lines count from zero, and the file is read anew on each call. A line past the end gives an
// empty string.
std::string messageLine(std::size_t line) {
    const std::string text = readFile(sourceFile("resources/messages.txt"));
    std::size_t start = 0;
    for (std::size_t n = 0; n < line && start != std::string::npos; ++n) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    // On a last line without a newline the find gives npos, and the huge count that results makes
    // substr run to the end.
    std::string result = text.substr(start, text.find('\n', start) - start);
    if (!result.empty() && result.back() == '\r') result.pop_back();
    return result;
}

// Replaces the first occurrence of each mark and passes over marks the text lacks. countsLine
// depends on that, since the parts it drops take their marks with them.
std::string filled(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// Cuts the message at its commas into parts for renamed, unchanged and failed, in that order. For
// 3, 0 and 1 the first and third parts are kept and joined, then filled with all three values by
// number, so the third part still gets its own count.
std::string countsLine(std::size_t renamed, std::size_t unchanged, std::size_t failed) {
    const std::string line = messageLine(text::sameFolderCounts);
    const std::string comma = "、";
    const std::size_t counts[3] = {renamed, unchanged, failed};
    std::string kept;
    std::size_t at = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = line.find(comma, at);
        const std::string part = line.substr(at, end == std::string::npos ? end : end - at);
        if (counts[i] > 0) kept += (kept.empty() ? "" : comma) + part;
        // After the last comma `at` rests on the end of the line, where substr gives an empty part
        // instead of throwing.
        at = end == std::string::npos ? line.size() : end + comma.size();
    }
    // With all counts zero the first part is kept, so the notice still says that 0 were renamed.
    if (kept.empty()) kept = line.substr(0, line.find(comma));
    return filled(kept,
                  {std::to_string(renamed), std::to_string(unchanged), std::to_string(failed)});
}

std::string quoted(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& p : paths)
        text += (text.empty() ? "\"" : " \"") + p + "\"";
    return text;
}

} // namespace e2e
