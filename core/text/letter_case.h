#pragma once
// Letter case as Windows compares names: each character on its own, to its
// one capital, without normalising (e with a combining acute is not é).

namespace kaeru {

// The capital of `c` among the letters that have one of the same UTF-8 length:
// ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic and the full-width Latin
// letters. Every other character is its own capital (ß, ı, ſ, ΐ, a kana, a
// combining mark).
char32_t upperCaseOf(char32_t c);

} // namespace kaeru
