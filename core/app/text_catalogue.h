#pragma once
// Every text a user reads, by its name in text:: (core/app/texts.h): the
// lines of the decoded text resource, and the texts the program holds itself.

#include "core/app/texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

class TextCatalogue {
  public:
    explicit TextCatalogue(const std::string& decodedText = {});
    // Empty for a line the resource does not hold.
    const std::string& operator[](std::size_t name) const;

  private:
    std::vector<std::string> texts_;
};

// A text the program holds itself, for the few callers that need one before
// the resource is decoded (the error stop); empty for a line of the resource
// and for the question put together from two of them.
const char* heldText(std::size_t name);

} // namespace kaeru
