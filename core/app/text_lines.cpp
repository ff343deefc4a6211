#include "core/app/text_lines.h"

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
        if (start < text.size() && text[start] == '\n') ++start;
    }
}

std::string TextLines::line(std::size_t index) const {
    return index < lines_.size() ? lines_[index] : std::string();
}

} // namespace kaeru
