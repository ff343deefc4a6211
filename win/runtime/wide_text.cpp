/*
 * Converts between the system's wide strings, the program's UTF-8 and code page 932. UTF-8
 * conversions pass through char16_t strings, so the core functions do the actual decoding and
 * encoding, while code page 932 goes through the Windows conversion calls. The command line is
 * split while still wide and converted piece by piece, so one bad argument does not spoil the
 * others.
 */
#include "win/runtime/wide_text.h"

#include "core/intake/command_line.h"
#include "core/text/utf.h"

#include <windows.h>

namespace kaeru::win {

// wideFrom and utf16From copy unit by unit, which keeps surrogate pairs intact only while both
// types have the same size.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide strings are UTF-16");

std::wstring wideFrom(const std::u16string& units) {
    return std::wstring(units.begin(), units.end());
}

std::u16string utf16From(const std::wstring& wide) {
    return std::u16string(wide.begin(), wide.end());
}

std::wstring wideOf(const std::string& text) {
    return wideFrom(utf16Of(text));
}

bool textOf(const std::wstring& wide, std::string& text) {
    text.clear();
    return utf8Of(utf16From(wide), text);
}

std::string shownText(const std::wstring& wide) {
    return shownUtf8Of(utf16From(wide));
}

namespace {

// `wide` with each pair of surrogates made one "?": the code page holds no
// character outside the Basic Multilingual Plane, and Wine's conversion gives
// a "?" for each half. A text without surrogates is not copied.
const std::wstring& pairsAsOneCharacter(const std::wstring& wide, std::wstring& copy) {
    const auto high = [](wchar_t c) { return isHighSurrogate(static_cast<char16_t>(c)); };
    const auto low = [](wchar_t c) { return isLowSurrogate(static_cast<char16_t>(c)); };
    std::size_t at = 0;
    // Stops at the first whole pair. The test is written as at + 1 < size because size - 1 would
    // wrap around for an empty text.
    while (at + 1 < wide.size() && !(high(wide[at]) && low(wide[at + 1])))
        ++at;
    if (at + 1 >= wide.size()) return wide;
    // From here the text is rebuilt: "a", a high and a low surrogate, then "b" stops the search at
    // 1, copies "a", adds one "?" and skips the low half, giving "a?b".
    copy.assign(wide, 0, at);
    for (; at < wide.size(); ++at) {
        const bool pair = at + 1 < wide.size() && high(wide[at]) && low(wide[at + 1]);
        copy += pair ? L'?' : wide[at];
        at += pair ? 1 : 0;
    }
    return copy;
}

} // namespace

std::string codePage932Of(const std::wstring& text) {
    std::wstring copy;
    // `wide` refers either to `text` or to `copy`, so `copy` has to live as long as it is used.
    const std::wstring& wide = pairsAsOneCharacter(text, copy);
    if (wide.empty()) return {};
    const int wideLength = static_cast<int>(wide.size());
    // The explicit length leaves the terminator out of the count, and the flags and default
    // character must match the second call for the measured length to hold.
    const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                           nullptr, 0, "?", nullptr);
    if (length <= 0) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, &bytes[0], length, "?",
                        nullptr);
    return bytes;
}

bool wideFromCodePage932(const std::string& bytes, std::wstring& wide) {
    wide.clear();
    // The conversion call fails on a zero length, so empty input is answered here as valid.
    if (bytes.empty()) return true;
    const int byteLength = static_cast<int>(bytes.size());
    const int length =
        MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), byteLength, nullptr, 0);
    if (length <= 0) return false;
    wide.resize(static_cast<std::size_t>(length));
    return MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), byteLength, &wide[0],
                               length) == length;
}

// Invalid bytes stop the && before utf8Of, so `text` then keeps what it held.
bool textOfCodePage932(const std::string& bytes, std::string& text) {
    std::wstring wide;
    return wideFromCodePage932(bytes, wide) && utf8Of(utf16From(wide), text);
}

ExactCommandLine exactCommandLine(const std::wstring& commandLine) {
    ExactCommandLine exact;
    const std::wstring arguments = commandLineArguments(commandLine);
    if (!textOf(arguments, exact.whole)) exact.whole.clear();
    // Positions are kept: three arguments with a lone surrogate in the second give three entries,
    // the second empty, and one entry in `refused`.
    for (const std::wstring& wide : splitArguments(arguments)) {
        std::string argument;
        if (!textOf(wide, argument)) exact.refused.push_back(wide);
        exact.arguments.push_back(argument);
    }
    return exact;
}

} // namespace kaeru::win
