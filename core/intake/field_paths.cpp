#include "core/intake/field_paths.h"

#include <utility>

namespace kaeru {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string withoutBlanksAround(const std::string& text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

} // namespace

bool parseSelection(const std::string& text, std::vector<std::string>& paths) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i == text.size()) break;
        if (text[i] != '"') return false;
        const std::size_t close = text.find('"', i + 1);
        if (close == std::string::npos) return false;
        if (close > i + 1) parts.push_back(text.substr(i + 1, close - i - 1));
        i = close + 1;
        if (i < text.size() && !isBlank(text[i])) return false;
    }
    if (parts.size() < 2) return false;
    paths = std::move(parts);
    return true;
}

std::vector<std::string> fieldPaths(const std::string& text) {
    std::vector<std::string> paths;
    if (parseSelection(text, paths)) return paths;
    if (text.empty()) return {};
    // One quoted part and nothing else: the quotes are no part of the name.
    const std::string part = withoutBlanksAround(text);
    if (part.size() >= 2 && part.front() == '"' && part.find('"', 1) == part.size() - 1)
        return {part.substr(1, part.size() - 2)};
    return {text};
}

std::string pastedLinesText(const std::string& text) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        // Blanks around a line are the list's, not the name's.
        for (const std::string& path :
             fieldPaths(withoutBlanksAround(text.substr(start, end - start))))
            if (!path.empty()) paths.push_back(path);
        start = end + 1;
    }
    return fieldTextFor(paths);
}

std::string selectionText(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "\"" : " \"") + path + "\"";
    return text;
}

std::string fieldTextFor(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths.front();
    return paths.empty() ? std::string() : selectionText(paths);
}

} // namespace kaeru
