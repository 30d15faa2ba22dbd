#pragma once
// The text that names a fan size everywhere: lists, chart titles, look-ups
// in the work tables, drawing files.
#include <cstddef>
#include <string>
#include <string_view>

namespace loris {

// The text before the first blank; the whole text when it has none.
std::string_view FirstWord(std::string_view name);

// At most `count` characters (code points) of a UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// Series names are kept to this many characters, as are designations in the
// work tables.
inline constexpr std::size_t kNameChars = 25;

// First word of the series, a blank, D/100 in its shortest decimal form with
// a comma, "ДУ-" and the poles: ("ВИХРЬ-ДУ", 315, 4) gives "ВИХРЬ-ДУ 3,15ДУ-4".
std::string FanDesignation(std::string_view series_name, int diameter_mm, int poles);

}  // namespace loris
