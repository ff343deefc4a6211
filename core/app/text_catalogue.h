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
    // Without a decoded text the lines read as empty; the texts the program
    // holds itself are there all the same, for what is shown before the
    // resource is decoded (the error stop).
    explicit TextCatalogue(const std::string& decodedText = {});
    // Empty for a line the resource does not hold.
    const std::string& operator[](std::size_t name) const;

  private:
    std::vector<std::string> texts_;
};

} // namespace kaeru
