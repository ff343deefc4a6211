#include "core/text/path_parts.h"

#include "core/text/letter_case.h"
#include "core/text/utf.h"

namespace kaeru {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool hasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && static_cast<unsigned char>(path[0]) < 0x80;
}

// Start of the last component.
std::size_t nameStart(const std::string& path) {
    const std::size_t from = hasDrive(path) ? 2 : 0;
    const std::size_t separator = path.find_last_of("\\/");
    return separator != std::string::npos && separator >= from ? separator + 1 : from;
}

// Start of the extension, or the path's length when there is none.
std::size_t extensionStart(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < nameStart(path) ? path.size() : dot;
}

char asciiCapital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The character at `pos` with `pos` moved past it, `whole` false for a byte
// that is no whole character.
char32_t characterAt(const std::string& text, std::size_t& pos, bool& whole) {
    const std::size_t start = pos;
    const char32_t c = nextCharacter(text, pos);
    whole = c != replacementCharacter || pos - start == 3;
    return c;
}

} // namespace

std::string foldCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size();) {
        if (static_cast<unsigned char>(out[i]) < 0x80) {
            out[i] = asciiCapital(out[i]);
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool whole = false;
        const char32_t c = characterAt(out, i, whole);
        const char32_t capital = upperCaseOf(c);
        // A capital is as long as its letter: written over it in place.
        if (whole && capital != c) out.replace(start, i - start, utf8Of(capital));
    }
    return out;
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        if (static_cast<unsigned char>(a[i]) < 0x80 && static_cast<unsigned char>(b[i]) < 0x80) {
            if (asciiCapital(a[i]) != asciiCapital(b[i])) return false;
            ++i;
            continue;
        }
        std::size_t endA = i, endB = i;
        bool wholeA = false, wholeB = false;
        const char32_t ca = characterAt(a, endA, wholeA);
        const char32_t cb = characterAt(b, endB, wholeB);
        if (endA != endB || wholeA != wholeB) return false;
        if (wholeA ? upperCaseOf(ca) != upperCaseOf(cb)
                   : a.compare(i, endA - i, b, i, endA - i) != 0)
            return false;
        i = endA;
    }
    return true;
}

std::string pathExtension(const std::string& path) {
    return path.substr(extensionStart(path));
}

std::string pathWithoutExtension(const std::string& path) {
    return path.substr(0, extensionStart(path));
}

std::string pathName(const std::string& path) {
    return path.substr(nameStart(path));
}

std::string pathFolder(const std::string& path) {
    return path.substr(0, nameStart(path));
}

std::string containingFolder(const std::string& path) {
    std::string folder = pathFolder(path);
    const bool driveRoot = folder.size() == 3 && hasDrive(folder);
    if (!folder.empty() && !driveRoot && isSeparator(folder.back())) folder.pop_back();
    return folder;
}

bool isShareRoot(const std::string& path) {
    if (path.size() < 2 || !isSeparator(path[0]) || !isSeparator(path[1])) return false;
    // The server and the share, each a non-empty component, and at most one
    // separator after them.
    std::size_t parts = 0;
    bool inPart = false;
    for (std::size_t i = 2; i < path.size(); ++i) {
        if (isSeparator(path[i])) {
            if (!inPart) return false;
            inPart = false;
        } else if (!inPart) {
            if (++parts > 2) return false;
            inPart = true;
        }
    }
    return parts == 2;
}

std::u16string programPathRead(const std::u16string& given) {
    const std::u16string unc = u"UNC\\";
    if (given.size() <= unc.size()) return given;
    for (std::size_t i = 0; i < unc.size(); ++i) {
        char16_t c = given[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c != unc[i]) return given;
    }
    return u"\\\\" + given.substr(unc.size());
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // A folder whose last component is empty ends in its separator, or is a
    // bare drive.
    if (folder.empty() || pathName(folder).empty()) return folder + name;
    return folder + "\\" + name;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace kaeru
