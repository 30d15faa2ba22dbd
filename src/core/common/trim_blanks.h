#pragma once
// Texts of edits and table cells are compared and converted without the
// blanks around them.
#include <string_view>

namespace loris {

// `text` without leading and trailing blanks, tabs and line ends.
constexpr std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace loris
