#pragma once
// Texts held as UTF-8 and the UTF-16 that Windows names are made of. A name
// that Windows holds may carry a surrogate without its pair (NTFS takes any
// sequence of code units): such a name has no UTF-8 form and is refused by
// utf8Of, never turned into a look-alike.

#include <cstddef>
#include <string>

namespace kaeru {

inline bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

inline bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Stands for a code unit or a byte that is no whole character.
constexpr char32_t replacementCharacter = 0xFFFD;

// The character that starts at `pos` in the UTF-8 `text`, with `pos` moved
// past it. A byte that starts no well-formed sequence (a stray continuation
// byte, an overlong form, a surrogate, a cut sequence) is taken alone, as
// replacementCharacter. `pos` must be below the text's size.
char32_t nextCharacter(const std::string& text, std::size_t& pos);

// The UTF-8 bytes of the character `c` (a code point, no surrogate).
std::string utf8Of(char32_t c);

// The UTF-8 form of `text`. False, with `utf8` untouched, when `text` holds
// a surrogate without its pair.
bool utf8Of(const std::u16string& text, std::string& utf8);

// The UTF-8 form of `text` for showing it: each surrogate without its pair is
// replacementCharacter.
std::string shownUtf8Of(const std::u16string& text);

// The UTF-16 form of the UTF-8 `text`; a byte that starts no well-formed
// sequence gives replacementCharacter.
std::u16string utf16Of(const std::string& text);

// The count of UTF-16 code units of `text`, as Windows counts a name's
// length: one for each character, two for one beyond U+FFFF.
// utf16Units(t) == utf16Of(t).size().
std::size_t utf16Units(const std::string& text);

} // namespace kaeru
