#include "core/app/text_catalogue.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"

namespace kaeru {

namespace {

constexpr std::size_t heldCount = text::textCount - text::lineCount;

// The texts the program holds itself, in the order of their names, as code
// page 932 bytes.
constexpr const char* heldTexts[heldCount] = {
    ">",
    "\x81\x6D", // FULLWIDTH LEFT SQUARE BRACKET
    "\x81\x6E", // FULLWIDTH RIGHT SQUARE BRACKET
    "\x81\xA8", // RIGHTWARDS ARROW
    "\x81\x9B", // WHITE CIRCLE
    "\x81\x7E", // MULTIPLICATION SIGN
    "\x81\x40", // IDEOGRAPHIC SPACE
    "\x81\x40", // IDEOGRAPHIC SPACE, as before a new name
    "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e",                   // ＭＳ ゴシック
    "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b (*.*)", // すべてのファイル
                                                                              // (*.*)
    "\x8e\xc0\x8d\x73\x8e\x9e\x83\x47\x83\x89\x81\x5b", // 実行時エラー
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
