#pragma once
// The pieces the questions and notices are made of: a count, an extension in
// brackets, the first few names of a list.

#include "core/app/text_catalogue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

// The count of entries as the notices write it: "3件".
std::string countText(const TextCatalogue& texts, std::size_t count);

// `text` in the brackets of box titles and questions: "［.txt］".
std::string bracketed(const TextCatalogue& texts, const std::string& text);

// "［old］→［new］", the caption of the questions about the extension.
std::string extChangeCaption(const TextCatalogue& texts, const std::string& oldExt,
                             const std::string& newExt);

// How many names a question shows before "and N more".
constexpr std::size_t namesShown = 5;

// The first few of `paths`, a line each (their last components alone with
// `namesOnly`), then "and N more" when there are more; each line starts with
// CR LF.
std::string firstNames(const TextCatalogue& texts, const std::vector<std::string>& paths,
                       bool namesOnly = true);

} // namespace kaeru
