#include "core/app/text_lines.h"

#include <vector>

namespace kaeru {

TextLines::TextLines(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t cr = text.find('\r', start);
        if (cr == std::string::npos) {
            lines_.push_back(text.substr(start));
            break;
        }
        lines_.push_back(text.substr(start, cr - start));
        start = cr + 1;
        // The bounds check covers a text ending in a carriage return; that ending adds no empty
        // last line.
        if (start < text.size() && text[start] == '\n') ++start;
    }
}

std::string TextLines::line(std::size_t index) const {
    return index < lines_.size() ? lines_[index] : std::string();
}

std::string fillIn(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    // "%" is below every trail byte of code page 932, so a byte-wise scan
    // never takes half a character for it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            // A number without a value stays as written: with two values, "%3" is copied through.
            // Inserted values are not scanned again, so a "%1" inside a file name survives.
            if (k < v.size()) {
                out += v[k];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace kaeru
