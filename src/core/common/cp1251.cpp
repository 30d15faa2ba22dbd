/*
 * Converts between Windows code page 1251 and UTF-8 and supplies the strict UTF-8 decoder and
 * encoder the other text code builds on. Bytes below 0x80 map to themselves, bytes from 0xC0
 * follow the Russian alphabet by offset, and only 0x80..0xBF use the table, searched linearly in
 * the reverse direction. Utf8ToCp1251 stops at the first sequence that is invalid or has no byte
 * in the code page, and ProjectFileCodePageProblem turns that result into a Russian message.
 */
#include "common/cp1251.h"

#include <array>
#include <cstdio>

namespace loris {

namespace {

// Code points of bytes 0x80..0xBF. From 0xC0 on the code page is the Russian
// alphabet in order, А..я = U+0410..U+044F, and needs no table.
// clang-format off
constexpr std::array<char32_t, 64> kHighHalf = {
    // 0x80
    U'\u0402', U'\u0403', U'\u201A', U'\u0453', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u20AC', U'\u2030', U'\u0409', U'\u2039', U'\u040A', U'\u040C', U'\u040B', U'\u040F',
    // 0x90; 0x98 is unassigned in the code page and stands for U+0098 so that
    // a file holding it is written back unchanged.
    U'\u0452', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u0098', U'\u2122', U'\u0459', U'\u203A', U'\u045A', U'\u045C', U'\u045B', U'\u045F',
    // 0xA0
    U'\u00A0', U'\u040E', U'\u045E', U'\u0408', U'\u00A4', U'\u0490', U'\u00A6', U'\u00A7',
    U'\u0401', U'\u00A9', U'\u0404', U'\u00AB', U'\u00AC', U'\u00AD', U'\u00AE', U'\u0407',
    // 0xB0
    U'\u00B0', U'\u00B1', U'\u0406', U'\u0456', U'\u0491', U'\u00B5', U'\u00B6', U'\u00B7',
    U'\u0451', U'\u2116', U'\u0454', U'\u00BB', U'\u0458', U'\u0405', U'\u0455', U'\u0457',
};
// clang-format on

constexpr char32_t kFirstRussianLetter = U'\u0410';  // А, byte 0xC0
constexpr char32_t kLastRussianLetter = U'\u044F';   // я, byte 0xFF

// The highest Unicode code point.
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Bytes 10xxxxxx are UTF-8 continuation bytes.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Example: U+0436 lies in the alphabet range and gives 0xC0 + 0x26 = 0xE6; U+20AC is at table
// index 8 and gives 0x88. A code point with no byte, such as U+00E9, gives none.
std::optional<unsigned char> Cp1251FromCodePoint(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  if (code_point >= kFirstRussianLetter && code_point <= kLastRussianLetter) {
    return static_cast<unsigned char>(0xC0 + (code_point - kFirstRussianLetter));
  }
  // Also maps U+0098 back to 0x98, so that byte round-trips.
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t Cp1251ToCodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  // Bytes 0xC0..0xFF are consecutive letters and 0x80..0xBF go to the table, so every byte has a
  // code point.
  if (byte >= 0xC0) return kFirstRussianLetter + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Russian text doubles in size; Latin text stays as it is.
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // ASCII is copied byte for byte.
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      AppendUtf8(out, Cp1251ToCodePoint(byte));
    }
  }
  return out;
}

// Stops at the first failure with ok false and error_offset at the byte where the bad sequence
// starts. Invalid UTF-8 leaves bad_character empty; a valid character with no CP1251 byte fills it
// and bad_code_point. Bytes converted so far stay in result.bytes.
Cp1251Result Utf8ToCp1251(std::string_view utf8) {
  Cp1251Result result;
  result.bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto first = static_cast<unsigned char>(utf8[pos]);
    // ASCII fast path that skips the decoder.
    if (first < 0x80) {
      result.bytes.push_back(static_cast<char>(first));
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const std::optional<char32_t> code_point = DecodeUtf8(utf8, pos);
    if (!code_point) {
      result.ok = false;
      result.error_offset = start;
      return result;
    }
    const std::optional<unsigned char> byte = Cp1251FromCodePoint(*code_point);
    if (!byte) {
      result.ok = false;
      result.error_offset = start;
      result.bad_code_point = *code_point;
      result.bad_character = std::string(utf8.substr(start, pos - start));
      return result;
    }
    result.bytes.push_back(static_cast<char>(*byte));
  }
  return result;
}

// Decodes one code point at pos and advances pos past it; on any failure it returns none and
// leaves pos unchanged, which callers rely on to skip or report the byte themselves.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto first = static_cast<unsigned char>(text[pos]);
  if (first < 0x80) {
    ++pos;
    return first;
  }

  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;  // below this the sequence is an overlong form
  // The lead byte fixes the length and its payload bits: 110xxxxx two bytes, 1110xxxx three,
  // 11110xxx four.
  if ((first & 0xE0) == 0xC0) {
    length = 2;
    code_point = first & 0x1F;
    smallest = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    code_point = first & 0x0F;
    smallest = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    code_point = first & 0x07;
    smallest = 0x10000;
  } else {
    // A continuation byte without a lead, or 0xF8..0xFF.
    return std::nullopt;
  }

  // A sequence cut off by the end of the text is rejected.
  if (text.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return std::nullopt;
    code_point = (code_point << 6) | (byte & 0x3F);
  }

  // Example: C0 80 decodes to 0, below 0x80, and is rejected as overlong; ED A0 80 gives U+D800
  // and is rejected as a surrogate; F4 90 80 80 gives 0x110000, beyond the maximum.
  if (code_point < smallest) return std::nullopt;
  if (code_point > kMaxCodePoint) return std::nullopt;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return std::nullopt;

  pos += length;
  return code_point;
}

// Example: U+0436 is below 0x800 and gives 0xD0 0xB6, that is 0xC0 | 0x10 and 0x80 | 0x36.
void AppendUtf8(std::string& out, char32_t code_point) {
  // A surrogate or a value beyond Unicode has no UTF-8 form; writing its
  // bit pattern anyway would produce text every reader rejects.
  if (code_point > kMaxCodePoint || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    code_point = U'\uFFFD';
  }
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// None when the text converts whole; otherwise a Russian phrase describing the first problem, an
// invalid byte sequence or a character the code page lacks.
std::optional<std::string> ProjectFileCodePageProblem(std::string_view utf8) {
  const Cp1251Result converted = Utf8ToCp1251(utf8);
  if (converted.ok) return std::nullopt;
  if (converted.bad_character.empty()) {
    return std::string("содержит недопустимую последовательность байтов");
  }
  char code[16];
  // The code point in U+XXXX form with at least four hex digits; 16 bytes hold up to eight.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(converted.bad_code_point));
  return "содержит символ «" + converted.bad_character + "» (" + code +
         "), который нельзя сохранить в файле проекта (кодовая страница 1251)";
}

}  // namespace loris
