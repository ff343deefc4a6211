#include "core/engine/report/notice_parts.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/text/path_parts.h"

namespace kaeru {

std::string countText(const TextCatalogue& texts, std::size_t count) {
    return std::to_string(count) + texts[text::countUnit];
}

std::string bracketed(const TextCatalogue& texts, const std::string& text) {
    return texts[text::openBracket] + text + texts[text::closeBracket];
}

std::string extChangeCaption(const TextCatalogue& texts, const std::string& oldExt,
                             const std::string& newExt) {
    return bracketed(texts, oldExt) + texts[text::arrow] + bracketed(texts, newExt);
}

std::string firstNames(const TextCatalogue& texts, const std::vector<std::string>& paths,
                       bool namesOnly) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < namesShown; ++i)
        text += lineEnd + (namesOnly ? pathName(paths[i]) : paths[i]);
    if (paths.size() > namesShown)
        text +=
            lineEnd + fillIn(texts[text::moreNames], {std::to_string(paths.size() - namesShown)});
    return text;
}

} // namespace kaeru
