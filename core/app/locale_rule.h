#pragma once
// The locale gate: the program runs only where every locale value is Japanese.

#include <string>

namespace kaeru {

struct LocaleValues {
    std::string systemLanguageText; // LOCALE_ILANGUAGE of the system default locale
    unsigned userLcid;
    unsigned userLangId;
    unsigned systemLcid;
    unsigned userUiLanguage;
};

// Reads a text as a decimal number: leading zeros skipped, reading stops at
// the first character that is not a digit ("0411" gives 411).
long long leadingDecimal(const std::string& text);

bool isJapaneseLocale(const LocaleValues& values);

} // namespace kaeru
