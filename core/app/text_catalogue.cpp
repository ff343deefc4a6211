#include "core/app/text_catalogue.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"

namespace kaeru {

namespace {

constexpr std::size_t heldCount = text::textCount - text::lineCount;

// The texts the program holds itself, in the order of their names.
constexpr const char* heldTexts[heldCount] = {
    ">",
    "［",
    "］",
    "→",
    "○",
    "×",
    "　",
    "　", // the status title starts as a new name's line does
    "ＭＳ ゴシック",
    "すべてのファイル (*.*)",
    "実行時エラー",
};

} // namespace

TextCatalogue::TextCatalogue(const std::string& decodedText) {
    const TextLines lines(decodedText);
    texts_.reserve(text::textCount);
    for (std::size_t k = 0; k < text::lineCount; ++k)
        texts_.push_back(lines.line(k));
    for (std::size_t k = 0; k < heldCount; ++k)
        texts_.emplace_back(heldTexts[k]);
}

const std::string& TextCatalogue::operator[](std::size_t name) const {
    static const std::string none;
    return name < texts_.size() ? texts_[name] : none;
}

} // namespace kaeru
