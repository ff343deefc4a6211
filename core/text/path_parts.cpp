#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// Start of the last component.
std::size_t nameStart(const std::string& path) {
    std::size_t start = 0;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':' && charLength(path, 0) == 1) start = i = 2;
    while (i < path.size()) {
        const std::size_t len = charLength(path, i);
        if (len == 1 && (path[i] == '\\' || path[i] == '/')) start = i + 1;
        i += len;
    }
    return start;
}

// Start of the extension, or the path's length when there is none.
std::size_t extensionStart(const std::string& path) {
    std::size_t dot = path.size();
    for (std::size_t i = nameStart(path); i < path.size(); i += charLength(path, i)) {
        if (path[i] == '.') dot = i;
    }
    return dot;
}

} // namespace

bool isLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

std::size_t charLength(const std::string& text, std::size_t pos) {
    return isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

std::string foldCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); i += charLength(out, i)) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        if (charLength(out, i) != 2) continue;
        const unsigned char t = static_cast<unsigned char>(out[i + 1]);
        unsigned char upper = t;
        if (c == 0x82 && t >= 0x81 && t <= 0x9A)
            upper = t - 0x21; // full-width a-z
        else if (c == 0x83 && t >= 0xBF && t <= 0xD6)
            upper = t - 0x20; // Greek
        else if (c == 0x84 && t >= 0x70 && t <= 0x7E)
            upper = t - 0x30; // Cyrillic а-н
        else if (c == 0x84 && t >= 0x80 && t <= 0x91)
            upper = t - 0x31; // Cyrillic о-я
        out[i + 1] = static_cast<char>(upper);
    }
    return out;
}

bool sameName(const std::string& a, const std::string& b) {
    // Folding keeps every character's length.
    return a.size() == b.size() && foldCase(a) == foldCase(b);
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
    // The folder part ends in its separator, a whole character of its own.
    const bool driveRoot = folder.size() == 3 && folder[1] == ':' && charLength(folder, 0) == 1;
    if (!folder.empty() && !driveRoot && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

bool isShareRoot(const std::string& path) {
    const auto separator = [&](std::size_t i) { return path[i] == '\\' || path[i] == '/'; };
    if (path.size() < 2 || !separator(0) || !separator(1)) return false;
    // The server and the share, each a non-empty component, and at most one
    // separator after them.
    std::size_t parts = 0;
    bool inPart = false;
    for (std::size_t i = 2; i < path.size(); i += charLength(path, i)) {
        const bool sep = charLength(path, i) == 1 && separator(i);
        if (sep) {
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
    // A folder whose last component is empty ends in its separator, a whole
    // character of its own, or is a bare drive.
    if (folder.empty() || pathName(folder).empty()) return folder + name;
    return folder + "\\" + name;
}

std::size_t findAtCharBoundary(const std::string& text, const std::string& needle,
                               std::size_t from) {
    for (std::size_t i = from; i < text.size(); i += charLength(text, i)) {
        if (text.compare(i, needle.size(), needle) == 0) return i;
    }
    return needle.empty() && from == text.size() ? from : std::string::npos;
}

std::vector<std::string> splitAtCharBoundary(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    const std::string sep(1, separator);
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = findAtCharBoundary(text, sep, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace kaeru
