#include "core/engine/notice_parts.h"

#include "core/app/texts.h"
#include "core/engine/path_parts.h"

namespace kaeru {

std::string countText(const AppState& state, std::size_t count) {
    return std::to_string(count) + state.resourceLines.line(text::countUnit);
}

std::string bracketed(const MessageTable& m, const std::string& text) {
    return m[msg::openBracket] + text + m[msg::closeBracket];
}

std::string extChangeCaption(const MessageTable& m, const std::string& oldExt,
                             const std::string& newExt) {
    return bracketed(m, oldExt) + m[msg::arrow] + bracketed(m, newExt);
}

std::string firstNames(const AppState& state, const std::vector<std::string>& paths,
                       bool namesOnly) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < namesShown; ++i)
        text += "\r\n" + (namesOnly ? pathName(paths[i]) : paths[i]);
    if (paths.size() > namesShown)
        text += "\r\n" + fillIn(state.resourceLines.line(text::moreNames),
                                {std::to_string(paths.size() - namesShown)});
    return text;
}

} // namespace kaeru
