#include "win/runtime/resource_texts.h"

#include "core/app/unscramble.h"
#include "resources/resources.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

std::string resourceTexts() {
    const std::vector<unsigned char> bytes = unscramble(textResource);
    std::string text;
    return textOfCodePage932(std::string(bytes.begin(), bytes.end()), text) ? text : std::string();
}

} // namespace kaeru::win
