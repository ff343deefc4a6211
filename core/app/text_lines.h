#pragma once
// A decoded text read by line number. A line ends at a carriage return; a line
// feed right after it belongs to the separator, a lone line feed does not end
// a line. Lines past the end read as empty texts.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace kaeru {

class TextLines {
  public:
    explicit TextLines(const std::string& text);
    std::string line(std::size_t index) const;

  private:
    std::vector<std::string> lines_;
};

// The end of a line in every text the program writes or shows: CR LF.
constexpr char lineEnd[] = "\r\n";
constexpr std::size_t lineEndSize = sizeof lineEnd - 1;

// `text` with "%1" replaced by the first value, "%2" by the second, ...
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

} // namespace kaeru
