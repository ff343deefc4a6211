/*
 * Gates the program on Japanese locale values, reading the textual one through a tolerant decimal
 * parser.
 */
#include "core/app/locale_rule.h"

namespace kaeru {

long long leadingDecimal(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Stopping here keeps the next multiplication from overflowing on a long run of digits.
        if (value > 1000000000LL) break; // far past any identifier
    }
    return value;
}

bool isJapaneseLocale(const LocaleValues& v) {
    constexpr unsigned japanese = 1041; // 0x0411
    // The text holds hexadecimal digits read as decimal, so "0411" gives 411, while the numeric
    // values hold 0x0411, which is 1041.
    return leadingDecimal(v.systemLanguageText) == 411 && v.userLcid == japanese &&
           v.userLangId == japanese && v.systemLcid == japanese && v.userUiLanguage == japanese;
}

} // namespace kaeru
