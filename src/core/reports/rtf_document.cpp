#include "reports/rtf_document.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp1251.h"

namespace loris {
namespace {

// Code page 1251, default font f0, Russian; fonts f0..f3. 325 bytes, the outer
// group left open.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
    "{\\fonttbl"
    "{\\f0\\fswiss\\fprq2\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
    "{\\f1\\froman\\fprq2\\fcharset204{\\*\\fname Times New Roman;}Times New Roman CYR;}"
    "{\\f2\\froman\\fprq2\\fcharset161{\\*\\fname Times New Roman;}Times New Roman Greek;}"
    "{\\f3\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
    "}\\viewkind4";
static_assert(kHeader.size() == 325);

// What happens to the code page 1251 byte of a character.
enum class ByteEscaping {
  kNone,       // every byte as it is
  kHighBytes,  // bytes of 128 and more as \'xx, the others as they are
  kAllBytes,   // every byte as \'xx
};

constexpr char32_t kReplacementCharacter = U'\uFFFD';

void AppendHexEscape(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  const char escape[4] = {'\\', '\'', kDigits[byte >> 4], kDigits[byte & 0x0F]};
  out.append(escape, sizeof escape);
}

// \uN? for one UTF-16 code unit. RTF takes N as a signed 16-bit number, so
// units above 32767 are written minus 65536.
void AppendUnicodeUnit(std::string& out, char16_t unit) {
  out += "\\u";
  out += std::to_string(static_cast<int16_t>(unit));
  out.push_back('?');
}

// A character outside code page 1251; beyond U+FFFF as its surrogate pair.
void AppendUnicodeEscape(std::string& out, char32_t code_point) {
  if (code_point < 0x10000) {
    AppendUnicodeUnit(out, static_cast<char16_t>(code_point));
    return;
  }
  const char32_t offset = code_point - 0x10000;
  AppendUnicodeUnit(out, static_cast<char16_t>(0xD800 + (offset >> 10)));
  AppendUnicodeUnit(out, static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

// One character through the general path: decoded, looked up in the code
// page, escaped as `escaping` asks. Returns the position after it.
std::size_t AppendOneConverted(std::string& out, std::string_view text, std::size_t pos,
                               ByteEscaping escaping) {
  const std::optional<char32_t> code_point = DecodeUtf8(text, pos);
  if (!code_point) {
    // DecodeUtf8 leaves `pos` on the bad byte: replace that byte alone and
    // read on from the next one.
    AppendUnicodeEscape(out, kReplacementCharacter);
    return pos + 1;
  }
  const std::optional<unsigned char> byte = Cp1251FromCodePoint(*code_point);
  if (!byte) {
    AppendUnicodeEscape(out, *code_point);
    return pos;
  }
  const bool escape = escaping == ByteEscaping::kAllBytes ||
                      (escaping == ByteEscaping::kHighBytes && *byte >= 0x80);
  if (escape) {
    AppendHexEscape(out, *byte);
  } else {
    out.push_back(static_cast<char>(*byte));
  }
  return pos;
}

// Code page 1251 byte of a two-byte UTF-8 sequence `lead`, `next` when it is
// a Russian letter (U+0410..U+044F, Ё U+0401, ё U+0451), otherwise 0.
unsigned char RussianLetterByte(unsigned char lead, unsigned char next) {
  if (lead == 0xD0) {
    if (next >= 0x90 && next <= 0xBF) return static_cast<unsigned char>(next + 0x30);  // А..п
    if (next == 0x81) return 0xA8;                                                     // Ё
  } else if (lead == 0xD1) {
    if (next >= 0x80 && next <= 0x8F) return static_cast<unsigned char>(next + 0x70);  // р..я
    if (next == 0x91) return 0xB8;                                                     // ё
  }
  return 0;
}

// The bytes before the first one that is not ASCII, eight at a time.
std::size_t AsciiRunLength(const char* begin, const char* end) {
  const char* p = begin;
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if ((word & 0x8080808080808080ULL) != 0) break;
    p += 8;
  }
  while (p != end && static_cast<unsigned char>(*p) < 0x80) ++p;
  return static_cast<std::size_t>(p - begin);
}

// UTF-8 `text` as code page 1251 RTF appended to `out`. Runs of ASCII and
// Russian letters, nearly all of a report, are handled here directly, a run
// gathered and appended at once; every other character goes through
// AppendOneConverted.
void AppendConverted(std::string& out, std::string_view text, ByteEscaping escaping) {
  constexpr char kDigits[] = "0123456789abcdef";
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    if (escaping != ByteEscaping::kAllBytes && static_cast<unsigned char>(data[pos]) < 0x80) {
      // ASCII maps to itself and is not escaped: copy the whole run.
      const std::size_t run = AsciiRunLength(data + pos, data + size);
      out.append(data + pos, run);
      pos += run;
      continue;
    }
    // Escaped ASCII and Russian letters, one byte or one \'xx escape each.
    char gathered[256];
    std::size_t length = 0;
    while (pos < size && length + 4 <= sizeof gathered) {
      const auto first = static_cast<unsigned char>(data[pos]);
      unsigned char byte = 0;
      std::size_t used = 1;
      if (first < 0x80) {
        if (escaping != ByteEscaping::kAllBytes) break;
        byte = first;
      } else {
        if (pos + 1 >= size) break;
        byte = RussianLetterByte(first, static_cast<unsigned char>(data[pos + 1]));
        if (byte == 0) break;
        used = 2;
      }
      if (escaping == ByteEscaping::kNone) {
        gathered[length++] = static_cast<char>(byte);
      } else {
        gathered[length++] = '\\';
        gathered[length++] = '\'';
        gathered[length++] = kDigits[byte >> 4];
        gathered[length++] = kDigits[byte & 0x0F];
      }
      pos += used;
    }
    if (length > 0) {
      out.append(gathered, length);
      continue;
    }
    pos = AppendOneConverted(out, text, pos, escaping);
  }
}

// The program note, one line per entry, each ending in a paragraph mark.
constexpr std::string_view kProgramNoteLines[] = {
    "Программа \"ЛОРИС-Дым\" разработана на основании\\par ",
    "Методических рекомендаций к СП 7.13130.2013 (Расчётное определение\\par ",
    "основных параметров противодымной вентиляции зданий, ВНИИПО, 2013).\\par ",
    "Разработчик программы: команда разработчиков ЛОРИС-Дым\\par ",
    "Программа предназначена для расчёта основных параметров противодымной вентиляции\\par ",
    "зданий различного назначения - жилых и общественных, производственных и складских, а "
    "также\\par ",
    "многофункциональных зданий и комплексов, закрытых подземных и надземных автостоянок.\\par ",
};

// Single borders of 10 twips on the top, left, bottom and right of a cell.
constexpr std::string_view kCellBorders =
    "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
    "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";

constexpr int64_t kTableLeft = 500;  // twips from the left margin

}  // namespace

void RTFBegin(RtfDocument& doc) { doc.bytes_.assign(kHeader); }

void RTFAddRaw(RtfDocument& doc, std::string_view text) {
  AppendConverted(doc.bytes_, text, ByteEscaping::kNone);
}

void RTFAddText(RtfDocument& doc, std::string_view text) {
  AppendConverted(doc.bytes_, text, ByteEscaping::kHighBytes);
}

void RTFAddHexText(RtfDocument& doc, std::string_view text) {
  AppendConverted(doc.bytes_, text, ByteEscaping::kAllBytes);
}

void RTFAddBuffer(RtfDocument& doc, const RtfDocument& part) { doc.bytes_ += part.bytes_; }

void RTFAddTitle(RtfDocument& doc, std::string_view text) {
  RTFAddRaw(doc, "\\pard\\b\\f0\\fs20\\par\\qc ");
  RTFAddText(doc, text);
  RTFAddRaw(doc, "\\par\\pard\\fi118\\b0");
}

void RTFAddSection(RtfDocument& doc, std::string_view text, RtfSectionText escaping) {
  RTFAddRaw(doc, "\\pard\\fi708\\b\\f0\\fs20\\par ");
  if (escaping == RtfSectionText::kHex) {
    RTFAddHexText(doc, text);
  } else {
    RTFAddText(doc, text);
  }
  RTFAddRaw(doc, "\\par\\pard\\fi118\\b0");
}

void RTFAddProgramNote(RtfDocument& doc) {
  RTFAddRaw(doc, "\\pard\\f0\\fs16\\par\\qc ");
  for (std::string_view line : kProgramNoteLines) RTFAddText(doc, line);
}

void RTFAddTable(RtfDocument& doc, const TRTFTable& table) {
  if (table.empty()) return;
  std::size_t columns = table.front().size();
  for (const TRTFTableRow& row : table) columns = std::min(columns, row.size());
  if (columns < 1) return;

  std::string rtf;
  for (const TRTFTableRow& row : table) {
    rtf += "\\trowd\\trgaph108\\trleft500";
    // 64 bits: a sum of 32-bit widths cannot overflow, whatever a caller passes.
    int64_t right_edge = kTableLeft;
    for (std::size_t c = 0; c < columns; ++c) {
      right_edge += row[c].Width;
      rtf += kCellBorders;
      rtf += "\\cellx";
      rtf += std::to_string(right_edge);
      rtf += ' ';
    }
    rtf += "\\pard\\intbl ";
    for (std::size_t c = 0; c < columns; ++c) {
      const TRTFTableCell& cell = row[c];
      if (cell.Bold) rtf += "\\b ";
      rtf += cell.Text;
      if (cell.Bold) rtf += "\\b0 ";
      rtf += "\\cell ";
    }
    rtf += "\\row ";
  }
  rtf += "\\pard ";
  RTFAddText(doc, rtf);
}

void RTFFinish(RtfDocument& doc) { doc.bytes_.push_back('}'); }

std::string RtfEscapeUserText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // A control character has no glyph, and raw in the RTF a reader may end
    // the document at it (NUL) or show garbage; it is left out.
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) continue;
    if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace loris
