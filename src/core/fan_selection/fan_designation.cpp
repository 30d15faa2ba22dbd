#include "fan_selection/fan_designation.h"

#include "common/number_format.h"

namespace loris {

std::string_view FirstWord(std::string_view name) {
  const std::size_t blank = name.find(' ');
  return blank == std::string_view::npos ? name : name.substr(0, blank);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A continuation byte (10xxxxxx) belongs to the character before it.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == count) return text.substr(0, i);
    ++chars;
  }
  return text;
}

std::string FanDesignation(std::string_view series_name, int diameter_mm, int poles) {
  std::string text(FirstWord(series_name));
  text += ' ';
  // The comma is part of the name, whatever the user's separator.
  text += FormatShortest(diameter_mm / 100.0, ',');
  text += "ДУ-";
  text += std::to_string(poles);
  return text;
}

}  // namespace loris
