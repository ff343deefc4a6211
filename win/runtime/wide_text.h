#pragma once
// The one place where the program's text meets the system's wide (UTF-16)
// strings. The program holds its text as UTF-8; names and texts arrive wide:
// the command line, the open-file dialog, a drop onto the window, a field's
// text. Every name Windows can hold is taken as it is, whatever its
// characters; only a name with a surrogate without its pair (which NTFS
// allows) has no UTF-8 form and is not taken.

#include <string>
#include <vector>

namespace kaeru::win {

// `wide` in the program's text, exactly. False, with `text` emptied, when it
// holds a character that is not taken (above).
bool textOf(const std::wstring& wide, std::string& text);

// The same UTF-16 text as the system's wide strings hold it, and back: the
// portable core keeps UTF-16 in char16_t.
std::wstring wideFrom(const std::u16string& units);
std::u16string utf16From(const std::wstring& wide);

// `wide` in the program's text as a reader would recognise it: U+FFFD for
// each surrogate without its pair, never a look-alike. For names that
// cannot be used, only shown.
std::string shownText(const std::wstring& wide);

// The program's `text` in its wide form.
std::wstring wideOf(const std::string& text);

// The files that are code page 932 whatever the system's code page is (the
// report, the journal of an earlier release) and the stored texts are
// converted with it here.
// `wide` in code page 932: one "?" for each character it lacks, a pair of
// surrogates being one character, never a look-alike.
std::string codePage932Of(const std::wstring& wide);
// Code page 932 `bytes` in their wide form; false when they are not valid in
// the code page.
bool wideFromCodePage932(const std::string& bytes, std::wstring& wide);
// Code page 932 `bytes` as the program's text; false when they are not valid
// in the code page.
bool textOfCodePage932(const std::string& bytes, std::string& text);

// The paths a command line holds after the program's name and the single
// blank after it, read wide: the whole text, and the arguments split as
// Windows splits them, each converted exactly. An argument that does not
// convert is given empty and kept, wide, in `refused`; the whole text then is
// empty too, so that such a path is ignored like any other that names nothing.
struct ExactCommandLine {
    std::string whole;
    std::vector<std::string> arguments;
    std::vector<std::wstring> refused;
};
ExactCommandLine exactCommandLine(const std::wstring& commandLine);

} // namespace kaeru::win
