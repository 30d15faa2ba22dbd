#pragma once
// Code page 1251 at the edges of the program (project files, report bytes).
// Inside, text is UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loris {

// Byte of code page 1251 for a Unicode code point, or nullopt when the code
// page cannot hold it. Code points below 128 map to themselves.
std::optional<unsigned char> Cp1251FromCodePoint(char32_t code_point);

// Unicode code point of a code page 1251 byte. The one unassigned byte, 0x98,
// maps to U+0098 so that any byte sequence survives a round trip.
char32_t Cp1251ToCodePoint(unsigned char byte);

// Any byte sequence in code page 1251 as UTF-8. Never fails.
std::string Cp1251ToUtf8(std::string_view bytes);

struct Cp1251Result {
  std::string bytes;  // the converted text, complete when ok
  bool ok = true;
  std::size_t error_offset = 0;  // byte offset in the UTF-8 input of the first bad character
  char32_t bad_code_point = 0;   // the character the code page cannot hold (0 for invalid UTF-8)
  std::string bad_character;     // that character as UTF-8 (empty for invalid UTF-8)
};

// UTF-8 to code page 1251. Stops at the first character the code page cannot
// hold, or at invalid UTF-8, and says which one: a caller either refuses the
// text with a message naming the character or escapes it itself; nothing is
// silently replaced by "?".
Cp1251Result Utf8ToCp1251(std::string_view utf8);

// Why a text the user typed cannot be saved in a code page 1251 file, as the
// end of a sentence that names the text ("содержит символ «…» (U+…), который
// нельзя сохранить в файле проекта (кодовая страница 1251)"); none when it can.
std::optional<std::string> ProjectFileCodePageProblem(std::string_view utf8);

// Decodes one UTF-8 code point at `pos`, advancing `pos`; nullopt on invalid
// UTF-8 (then `pos` is left unchanged): a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate, a value above U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point. A surrogate or a value above
// U+10FFFF has no UTF-8 form and is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace loris
