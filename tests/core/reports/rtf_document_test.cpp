/*
 * Pins down, byte for byte, what the RTF writer produces: the header from RTFBegin, the closing
 * brace from RTFFinish, the three text appends that differ only in which code-page bytes they
 * hex-escape, paragraph frames, tables, the program note, part buffers and RtfEscapeUserText for
 * typed names. Most cases build a fresh RtfDocument, often through Written, and compare Bytes()
 * with a literal, so any formatting change fails a test. BracesBalanced and Count check structure
 * where one literal would be too long. The last tests hold the appends against ConvertedOneByOne,
 * a slow per-character reference, over every two-byte sequence and 20000 random texts.
 */
#include "reports/rtf_document.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "common/cp1251.h"

namespace loris {
namespace {

// The document header, written out here once more on purpose: a change to it
// changes every report handed to the authorities.
constexpr std::string_view kExpectedHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204"
    "{\\*\\fname Arial;}Arial CYR;}{\\f1\\froman\\fprq2\\fcharset204{\\*\\fname Times New Roman;}"
    "Times New Roman CYR;}{\\f2\\froman\\fprq2\\fcharset161{\\*\\fname Times New Roman;}"
    "Times New Roman Greek;}{\\f3\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}}\\viewkind4";

// Four cell borders that RTFAddTable writes before every \cellx edge (top, left, bottom, right,
// each a single line of width 10); the table tests splice this literal in front of each expected
// edge.
constexpr std::string_view kBorders =
    "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
    "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";

// The bytes one append call writes into a fresh buffer.
template <typename Append>
std::string Written(Append append) {
  // A document that never saw RTFBegin holds no header, so an expectation built on this lists only
  // the append's own bytes.
  RtfDocument doc;
  append(doc);
  return doc.Bytes();
}

// True when every "{" has its "}" and none closes before it opens. Escaped
// braces ("\{", "\}") and the second character of any other escape are text.
bool BracesBalanced(std::string_view rtf) {
  // Counts groups still open; it is signed so that a closing brace with nothing open shows as a
  // negative depth instead of wrapping.
  long depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    // Skipping the character after a backslash keeps "\{" and "\}" from counting: in "\{x}" the
    // "{" is skipped and the "}" drops depth to -1, giving false.
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      if (--depth < 0) return false;
    }
  }
  // Ending above zero means some group was never closed, as when RTFFinish was not called.
  return depth == 0;
}

std::size_t Count(std::string_view text, std::string_view piece) {
  // Each search restarts one byte after the previous hit, so overlapping matches count: "aaa"
  // holds "aa" twice.
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// The header length is checked twice: the buffer size after RTFBegin and the literal's own size
// must both be 325, so the literal cannot silently drift from the count.
TEST(RtfDocument, BeginWritesExactlyTheHeader) {
  RtfDocument doc;
  EXPECT_EQ(doc.Size(), 0u);
  RTFBegin(doc);
  EXPECT_EQ(doc.Size(), 325u);
  EXPECT_EQ(doc.Bytes(), kExpectedHeader);
  EXPECT_EQ(kExpectedHeader.size(), 325u);
}

// RTFBegin resets the buffer: whatever was written before, longer or shorter than the header, is
// replaced by exactly the header.
TEST(RtfDocument, BeginOnAUsedBufferDropsEverythingBefore) {
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddTitle(doc, "РАСЧЕТ");
  RTFAddText(doc, "\\par длинный текст, который длиннее заголовка документа\\par ");
  RTFFinish(doc);
  // Begin after Finish replaces the whole finished report rather than appending a second header.
  RTFBegin(doc);
  EXPECT_EQ(doc.Bytes(), kExpectedHeader);

  // A buffer shorter than the header grows to it as well.
  RtfDocument small;
  RTFAddRaw(small, "x");
  RTFBegin(small);
  EXPECT_EQ(small.Bytes(), kExpectedHeader);
}

// Three appends and Finish land one after another at the end of the buffer, with no separators
// added between them.
TEST(RtfDocument, AppendsGoToTheEndInCallOrderAndFinishClosesTheGroup) {
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddRaw(doc, "\\par ");
  RTFAddText(doc, "Па");
  RTFAddHexText(doc, "a");
  RTFFinish(doc);
  // The two Cyrillic letters from RTFAddText become two hex escapes, the ASCII "a" from
  // RTFAddHexText becomes \'61 because that append escapes every byte, and Finish adds a single
  // "}" that closes the "{\rtf1" group opened in the header.
  EXPECT_EQ(doc.Bytes(), std::string(kExpectedHeader) + "\\par \\'cf\\'e0\\'61}");
  EXPECT_TRUE(BracesBalanced(doc.Bytes()));

  // Clear empties the buffer completely, header included, leaving size 0.
  doc.Clear();
  EXPECT_EQ(doc.Size(), 0u);
  EXPECT_EQ(doc.Bytes(), "");
}

// None of the three appends writes anything for empty input, not even a separator or a frame.
TEST(RtfDocument, EmptyStringsAppendNothing) {
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddRaw(doc, "");
  RTFAddText(doc, "");
  RTFAddHexText(doc, "");
  EXPECT_EQ(doc.Bytes(), kExpectedHeader);
}

struct TextCase {
  const char* name;
  std::string_view utf8;
  std::string_view raw;   // RTFAddRaw
  std::string_view text;  // RTFAddText
  std::string_view hex;   // RTFAddHexText
};

// Characters the code page holds become one byte each; the others \uN? with N
// the signed 16-bit UTF-16 unit; invalid UTF-8 one U+FFFD (\u-3?) per bad byte.
const TextCase kTextCases[] = {
    {"unit Па", "Па", "\xCF\xE0", "\\'cf\\'e0", "\\'cf\\'e0"},
    {"letter ж", "ж", "\xE6", "\\'e6", "\\'e6"},
    {"blank", " ", " ", " ", "\\'20"},
    {"control words", "\\par\\b P\\sub r\\nosupersub  \\{1\\}\\b0\\par ",
     "\\par\\b P\\sub r\\nosupersub  \\{1\\}\\b0\\par ",
     "\\par\\b P\\sub r\\nosupersub  \\{1\\}\\b0\\par ",
     "\\'5c\\'70\\'61\\'72\\'5c\\'62\\'20\\'50\\'5c\\'73\\'75\\'62\\'20\\'72\\'5c\\'6e\\'6f\\'73"
     "\\'75\\'70\\'65\\'72\\'73\\'75\\'62\\'20\\'20\\'5c\\'7b\\'31\\'5c\\'7d\\'5c\\'62\\'30\\'5c"
     "\\'70\\'61\\'72\\'20"},
    {"signs of the code page", "Ё№°«»", "\xA8\xB9\xB0\xAB\xBB", "\\'a8\\'b9\\'b0\\'ab\\'bb",
     "\\'a8\\'b9\\'b0\\'ab\\'bb"},
    {"Greek Psi", "Ψ", "\\u936?", "\\u936?", "\\u936?"},
    {"Greek within text", "aΔb", "a\\u916?b", "a\\u916?b", "\\'61\\u916?\\'62"},
    {"multiplication dot", "м\xE2\x88\x99ч", "\xEC\\u8729?\xF7", "\\'ec\\u8729?\\'f7",
     "\\'ec\\u8729?\\'f7"},
    {"last positive unit", "\xE7\xBF\xBF", "\\u32767?", "\\u32767?", "\\u32767?"},
    {"first negative unit", "\xE8\x80\x80", "\\u-32768?", "\\u-32768?", "\\u-32768?"},
    {"emoji as surrogate pair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?", "\\u-10179?\\u-8704?",
     "\\u-10179?\\u-8704?"},
    {"last code point", "\xF4\x8F\xBF\xBF", "\\u-9217?\\u-8193?", "\\u-9217?\\u-8193?",
     "\\u-9217?\\u-8193?"},
    {"replacement character itself", "\xEF\xBF\xBD", "\\u-3?", "\\u-3?", "\\u-3?"},
    // \x62 is "b", \x31 is "1": a hex escape would swallow the letter.
    {"stray byte", "a\xFF\x62", "a\\u-3?b", "a\\u-3?b", "\\'61\\u-3?\\'62"},
    {"truncated letter at the end", "П\xD0", "\xCF\\u-3?", "\\'cf\\u-3?", "\\'cf\\u-3?"},
    {"lead byte before ASCII", "\xE2\x88\x31", "\\u-3?\\u-3?1", "\\u-3?\\u-3?1",
     "\\u-3?\\u-3?\\'31"},
};

TEST(RtfText, EachAppendEncodesAsDocumented) {
  // Every case goes through all three appends, each into its own fresh buffer; the trace names the
  // failing case.
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddRaw(d, c.utf8); }), c.raw);
    EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddText(d, c.utf8); }), c.text);
    EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddHexText(d, c.utf8); }), c.hex);
  }
}

// Covers the whole contiguous range: both upper and lower case letters, so every code-page byte
// from 0xC0 to 0xFF must come out as a lower-case hex escape.
TEST(RtfText, EscapedOutputIsPlainAscii) {
  // Every Russian letter, upper and lower case, escaped by RTFAddText.
  std::string letters;
  std::string expected;
  const char* const kHex = "0123456789abcdef";
  // Byte 0xC0 pairs with U+0410 and each following byte with the next code point, up to 0xFF with
  // U+044F.
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    const char32_t code_point = U'\u0410' + static_cast<char32_t>(byte - 0xC0);
    // Builds the two-byte UTF-8 form by hand: for U+0410, bits above the low six are 0x10, so the
    // lead is 0xD0, and the trail is 0x80 | 0x10 = 0x90; U+0440 gives lead 0xD1 and trail 0x80.
    letters.push_back(static_cast<char>(0xD0 | ((code_point >> 6) & 0x01)));
    letters.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    expected += "\\'";
    expected.push_back(kHex[byte >> 4]);
    expected.push_back(kHex[byte & 0x0F]);
  }
  const std::string written = Written([&](RtfDocument& d) { RTFAddText(d, letters); });
  EXPECT_EQ(written, expected);
  // All escaped output must stay below 0x80, so the RTF holds no raw high bytes whatever code page
  // later reads it.
  for (char c : written) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// The title frame centres its text with \qc and the section frame indents it with \fi708; both
// start bold at font 0, size 20, and end by resetting the paragraph to \fi118 and switching bold
// off.
TEST(RtfTitleAndSection, WriteTheirParagraphFrames) {
  // The default text mode hex-escapes only the high bytes, so blanks and the embedded \par stay
  // literal.
  EXPECT_EQ(Written([](RtfDocument& d) {
              RTFAddTitle(d, "РАСЧЕТ СИСТЕМЫ ВЫТЯЖНОЙ\\par ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ");
            }),
            "\\pard\\b\\f0\\fs20\\par\\qc "
            "\\'d0\\'c0\\'d1\\'d7\\'c5\\'d2 \\'d1\\'c8\\'d1\\'d2\\'c5\\'cc\\'db "
            "\\'c2\\'db\\'d2\\'df\\'c6\\'cd\\'ce\\'c9\\par "
            "\\'cf\\'d0\\'ce\\'d2\\'c8\\'c2\\'ce\\'c4\\'db\\'cc\\'cd\\'ce\\'c9 "
            "\\'c2\\'c5\\'cd\\'d2\\'c8\\'cb\\'df\\'d6\\'c8\\'c8"
            "\\par\\pard\\fi118\\b0");

  EXPECT_EQ(Written([](RtfDocument& d) { RTFAddSection(d, "ИСХОДНЫЕ ДАННЫЕ"); }),
            "\\pard\\fi708\\b\\f0\\fs20\\par "
            "\\'c8\\'d1\\'d5\\'ce\\'c4\\'cd\\'db\\'c5 \\'c4\\'c0\\'cd\\'cd\\'db\\'c5"
            "\\par\\pard\\fi118\\b0");

  // With RtfSectionText::kHex the heading goes through hex escaping, so even the blank becomes
  // \'20.
  EXPECT_EQ(
      Written([](RtfDocument& d) { RTFAddSection(d, "ИСХОДНЫЕ ДАННЫЕ", RtfSectionText::kHex); }),
      "\\pard\\fi708\\b\\f0\\fs20\\par "
      "\\'c8\\'d1\\'d5\\'ce\\'c4\\'cd\\'db\\'c5\\'20\\'c4\\'c0\\'cd\\'cd\\'db\\'c5"
      "\\par\\pard\\fi118\\b0");

  // An empty heading still gives its frame.
  EXPECT_EQ(Written([](RtfDocument& d) { RTFAddTitle(d, ""); }),
            "\\pard\\b\\f0\\fs20\\par\\qc \\par\\pard\\fi118\\b0");
}

// The note is a fixed block of seven lines written at font size 16 and centred, each line ending
// in \par.
TEST(RtfProgramNote, WritesTheSevenCentredLines) {
  // Line 1 by hand: П cf, р f0, о ee, г e3, р f0, а e0, м ec, м ec, а e0 ...
  const std::string line1 =
      "\\'cf\\'f0\\'ee\\'e3\\'f0\\'e0\\'ec\\'ec\\'e0 "
      "\"\\'cb\\'ce\\'d0\\'c8\\'d1-\\'c4\\'fb\\'ec\" "
      "\\'f0\\'e0\\'e7\\'f0\\'e0\\'e1\\'ee\\'f2\\'e0\\'ed\\'e0 \\'ed\\'e0 "
      "\\'ee\\'f1\\'ed\\'ee\\'e2\\'e0\\'ed\\'e8\\'e8\\par ";
  // The expected text is assembled line by line, each preceded by a comment with its plain
  // wording, so a one-letter change in the note shows where it sits.
  const std::string expected =
      "\\pard\\f0\\fs16\\par\\qc " + line1 +
      // Методических рекомендаций к СП 7.13130.2013 (Расчётное определение
      "\\'cc\\'e5\\'f2\\'ee\\'e4\\'e8\\'f7\\'e5\\'f1\\'ea\\'e8\\'f5 "
      "\\'f0\\'e5\\'ea\\'ee\\'ec\\'e5\\'ed\\'e4\\'e0\\'f6\\'e8\\'e9 \\'ea \\'d1\\'cf "
      "7.13130.2013 (\\'d0\\'e0\\'f1\\'f7\\'b8\\'f2\\'ed\\'ee\\'e5 "
      "\\'ee\\'ef\\'f0\\'e5\\'e4\\'e5\\'eb\\'e5\\'ed\\'e8\\'e5\\par "
      // основных параметров противодымной вентиляции зданий, ВНИИПО, 2013).
      "\\'ee\\'f1\\'ed\\'ee\\'e2\\'ed\\'fb\\'f5 \\'ef\\'e0\\'f0\\'e0\\'ec\\'e5\\'f2\\'f0\\'ee\\'e2 "
      "\\'ef\\'f0\\'ee\\'f2\\'e8\\'e2\\'ee\\'e4\\'fb\\'ec\\'ed\\'ee\\'e9 "
      "\\'e2\\'e5\\'ed\\'f2\\'e8\\'eb\\'ff\\'f6\\'e8\\'e8 \\'e7\\'e4\\'e0\\'ed\\'e8\\'e9, "
      "\\'c2\\'cd\\'c8\\'c8\\'cf\\'ce, 2013).\\par "
      // Разработчик программы: команда разработчиков ЛОРИС-Дым
      "\\'d0\\'e0\\'e7\\'f0\\'e0\\'e1\\'ee\\'f2\\'f7\\'e8\\'ea "
      "\\'ef\\'f0\\'ee\\'e3\\'f0\\'e0\\'ec\\'ec\\'fb: \\'ea\\'ee\\'ec\\'e0\\'ed\\'e4\\'e0 "
      "\\'f0\\'e0\\'e7\\'f0\\'e0\\'e1\\'ee\\'f2\\'f7\\'e8\\'ea\\'ee\\'e2 "
      "\\'cb\\'ce\\'d0\\'c8\\'d1-\\'c4\\'fb\\'ec\\par "
      // Программа предназначена для расчёта основных параметров противодымной вентиляции
      "\\'cf\\'f0\\'ee\\'e3\\'f0\\'e0\\'ec\\'ec\\'e0 "
      "\\'ef\\'f0\\'e5\\'e4\\'ed\\'e0\\'e7\\'ed\\'e0\\'f7\\'e5\\'ed\\'e0 \\'e4\\'eb\\'ff "
      "\\'f0\\'e0\\'f1\\'f7\\'b8\\'f2\\'e0 \\'ee\\'f1\\'ed\\'ee\\'e2\\'ed\\'fb\\'f5 "
      "\\'ef\\'e0\\'f0\\'e0\\'ec\\'e5\\'f2\\'f0\\'ee\\'e2 "
      "\\'ef\\'f0\\'ee\\'f2\\'e8\\'e2\\'ee\\'e4\\'fb\\'ec\\'ed\\'ee\\'e9 "
      "\\'e2\\'e5\\'ed\\'f2\\'e8\\'eb\\'ff\\'f6\\'e8\\'e8\\par "
      // зданий различного назначения - жилых и общественных, производственных и складских, а также
      "\\'e7\\'e4\\'e0\\'ed\\'e8\\'e9 \\'f0\\'e0\\'e7\\'eb\\'e8\\'f7\\'ed\\'ee\\'e3\\'ee "
      "\\'ed\\'e0\\'e7\\'ed\\'e0\\'f7\\'e5\\'ed\\'e8\\'ff - \\'e6\\'e8\\'eb\\'fb\\'f5 \\'e8 "
      "\\'ee\\'e1\\'f9\\'e5\\'f1\\'f2\\'e2\\'e5\\'ed\\'ed\\'fb\\'f5, "
      "\\'ef\\'f0\\'ee\\'e8\\'e7\\'e2\\'ee\\'e4\\'f1\\'f2\\'e2\\'e5\\'ed\\'ed\\'fb\\'f5 \\'e8 "
      "\\'f1\\'ea\\'eb\\'e0\\'e4\\'f1\\'ea\\'e8\\'f5, \\'e0 \\'f2\\'e0\\'ea\\'e6\\'e5\\par "
      // многофункциональных зданий и комплексов, закрытых подземных и надземных автостоянок.
      "\\'ec\\'ed\\'ee\\'e3\\'ee\\'f4\\'f3\\'ed\\'ea\\'f6\\'e8\\'ee\\'ed\\'e0\\'eb\\'fc\\'ed\\'fb"
      "\\'f5 \\'e7\\'e4\\'e0\\'ed\\'e8\\'e9 \\'e8 \\'ea\\'ee\\'ec\\'ef\\'eb\\'e5\\'ea\\'f1\\'ee"
      "\\'e2, \\'e7\\'e0\\'ea\\'f0\\'fb\\'f2\\'fb\\'f5 \\'ef\\'ee\\'e4\\'e7\\'e5\\'ec\\'ed\\'fb"
      "\\'f5 \\'e8 \\'ed\\'e0\\'e4\\'e7\\'e5\\'ec\\'ed\\'fb\\'f5 "
      "\\'e0\\'e2\\'f2\\'ee\\'f1\\'f2\\'ee\\'ff\\'ed\\'ee\\'ea.\\par ";

  // Compared whole, so an added or lost blank anywhere in the seven lines fails the test.
  EXPECT_EQ(Written([](RtfDocument& d) { RTFAddProgramNote(d); }), expected);
}

TEST(RtfTable, WritesRowsCellsAndBordersExactly) {
  // Each cell gives its width, its text and whether it is bold; the first row here is the bold
  // header row.
  const TRTFTable table = {
      {{1200, "Этаж", true}, {1500, "P\\sub r\\nosupersub  (Па)", true}},
      {{1200, "9", false}, {1500, "-33,42", false}},
  };
  // Edges add up from the row's left offset of 500: 500 + 1200 = 1700, then 1700 + 1500 = 3200.
  // Bold cell text is wrapped in "\b " and "\b0 " before "\cell ", plain text runs straight into
  // "\cell", and cell text is escaped like RTFAddText, so control words survive and Cyrillic is
  // hex-escaped. The table ends with "\pard ".
  EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddTable(d, table); }),
            "\\trowd\\trgaph108\\trleft500" + std::string(kBorders) + "\\cellx1700 " +
                std::string(kBorders) + "\\cellx3200 " +
                "\\pard\\intbl \\b \\'dd\\'f2\\'e0\\'e6\\b0 \\cell "
                "\\b P\\sub r\\nosupersub  (\\'cf\\'e0)\\b0 \\cell \\row "
                "\\trowd\\trgaph108\\trleft500" +
                std::string(kBorders) + "\\cellx1700 " + std::string(kBorders) + "\\cellx3200 " +
                "\\pard\\intbl 9\\cell -33,42\\cell \\row "
                "\\pard ");
}

// The column count is the smallest row length, here 2, and the extra third cells of the first two
// rows are dropped entirely, text included.
TEST(RtfTable, ColumnCountIsTheShortestRow) {
  const TRTFTable table = {
      {{1000, "a1", false}, {1000, "a2", false}, {1000, "a3", false}},
      {{1000, "b1", false}, {1000, "b2", false}, {1000, "b3", false}},
      {{1000, "c1", false}, {1000, "c2", false}},
  };
  const std::string written = Written([&](RtfDocument& d) { RTFAddTable(d, table); });
  // Three rows of two cells: three \row, six edges and six cell ends; "\cell " does not match
  // "\cellx", so the two counts stay apart.
  EXPECT_EQ(Count(written, "\\row "), 3u);
  EXPECT_EQ(Count(written, "\\cellx"), 6u);
  EXPECT_EQ(Count(written, "\\cell "), 6u);
  // The second edge is 500 + 1000 + 1000 = 2500; a third edge at 3500 would mean a third column
  // was written.
  EXPECT_EQ(Count(written, "\\cellx2500"), 3u);  // second column of every row
  EXPECT_EQ(Count(written, "\\cellx3500"), 0u);  // no third column anywhere
  EXPECT_EQ(written.find("a3"), std::string::npos);
  EXPECT_EQ(written.find("b3"), std::string::npos);
  EXPECT_NE(written.find("\\pard\\intbl a1\\cell a2\\cell \\row "), std::string::npos);
  EXPECT_NE(written.find("\\pard\\intbl b1\\cell b2\\cell \\row "), std::string::npos);
}

// Edges come from the widths in each row, not from the header row, so two rows with equal widths
// give two identical row definitions.
TEST(RtfTable, EveryRowTakesItsEdgesFromItsOwnWidths) {
  TRTFTable floors;
  floors.push_back({{1200, "Этаж", true}, {1200, "P", true}, {1200, "Psv", true}});
  floors.push_back({{1200, "1", false}, {1200, "2", false}, {1200, "3", false}});
  const std::string edges = std::string(kBorders) + "\\cellx1700 " + std::string(kBorders) +
                            "\\cellx2900 " + std::string(kBorders) + "\\cellx4100 ";
  const std::string written = Written([&](RtfDocument& d) { RTFAddTable(d, floors); });
  // The same definition, followed directly by the start of cell text, must occur once for the
  // header row and once for the data row.
  EXPECT_EQ(Count(written, "\\trowd\\trgaph108\\trleft500" + edges + "\\pard\\intbl "), 2u);

  // Rows of different widths: each row runs from 500 on its own.
  const TRTFTable uneven = {
      {{100, "x", false}, {200, "y", false}},
      {{3000, "z", false}, {0, "w", false}},
  };
  // The first row gives 500 + 100 = 600 and 600 + 200 = 800; the second gives 500 + 3000 = 3500,
  // and its zero width repeats 3500 as the next edge.
  const std::string written2 = Written([&](RtfDocument& d) { RTFAddTable(d, uneven); });
  EXPECT_NE(written2.find("\\cellx600 " + std::string(kBorders) + "\\cellx800 \\pard"),
            std::string::npos);
  EXPECT_NE(written2.find("\\cellx3500 " + std::string(kBorders) + "\\cellx3500 \\pard"),
            std::string::npos);

  // Widths near the 32-bit limit add up without wrapping.
  const TRTFTable wide = {{{2147483647, "x", false}, {2147483647, "y", false}}};
  // 500 + 2147483647 = 2147484147, and adding 2147483647 again gives 4294967794, which is above
  // the largest 32-bit unsigned value, so the edge sum needs a wider type.
  const std::string written3 = Written([&](RtfDocument& d) { RTFAddTable(d, wide); });
  EXPECT_NE(written3.find("\\cellx2147484147 "), std::string::npos);
  EXPECT_NE(written3.find("\\cellx4294967794 "), std::string::npos);
}

// A table with no rows, or with an empty row anywhere, has zero columns by the shortest-row rule
// and adds nothing after the header.
TEST(RtfTable, WritesNothingWithoutRowsOrColumns) {
  const TRTFTable no_rows;
  const TRTFTable empty_first_row = {{}, {{1200, "a", false}}};
  const TRTFTable empty_last_row = {{{1200, "a", false}}, {}};
  for (const TRTFTable* table : {&no_rows, &empty_first_row, &empty_last_row}) {
    RtfDocument doc;
    RTFBegin(doc);
    RTFAddTable(doc, *table);
    EXPECT_EQ(doc.Bytes(), kExpectedHeader);
  }
}

// Only backslash and braces get a backslash in front; Cyrillic, Greek, quotes, percent and
// semicolons pass through as UTF-8, left for RTFAddText to convert later.
TEST(RtfEscapeUserText, EscapesOnlyTheCharactersThatSteerRtf) {
  const struct {
    std::string_view typed;
    std::string_view escaped;
  } cases[] = {
      {"", ""},
      {"Корпус 1", "Корпус 1"},
      {"Корпус 1}", "Корпус 1\\}"},
      {"{A}\\B", "\\{A\\}\\\\B"},
      {"\\par", "\\\\par"},
      {"Ψ 5%; \"x\" '", "Ψ 5%; \"x\" '"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfEscapeUserText(c.typed), c.escaped) << c.typed;
  }
}

TEST(RtfEscapeUserText, TypedNameKeepsTheDocumentWhole) {
  RtfDocument doc;
  RTFBegin(doc);
  // The escaped name yields "\}", which RTFAddText passes through unchanged because it is ASCII,
  // so the brace written by RTFFinish still closes the header group.
  RTFAddText(doc,
             "\\par\\b Наименование проекта:  " + RtfEscapeUserText("Корпус 1}") + "\\b0\\par ");
  RTFFinish(doc);
  EXPECT_EQ(doc.Bytes(),
            std::string(kExpectedHeader) +
                "\\par\\b \\'cd\\'e0\\'e8\\'ec\\'e5\\'ed\\'ee\\'e2\\'e0\\'ed\\'e8\\'e5 "
                "\\'ef\\'f0\\'ee\\'e5\\'ea\\'f2\\'e0:  \\'ca\\'ee\\'f0\\'ef\\'f3\\'f1 1\\}"
                "\\b0\\par }");
  EXPECT_TRUE(BracesBalanced(doc.Bytes()));

  // The same name unescaped closes the outer group before the end.
  RtfDocument broken;
  RTFBegin(broken);
  RTFAddText(broken, "\\par\\b Наименование проекта:  Корпус 1}\\b0\\par ");
  RTFFinish(broken);
  // Here the typed "}" closes the "{\rtf1" group early, and the brace from RTFFinish drives the
  // depth below zero.
  EXPECT_FALSE(BracesBalanced(broken.Bytes()));
}

// A control character has no glyph and may end or garble the document when
// it stands raw in the RTF: it is left out. Tab and line ends stay, as does
// everything from the blank up, Cyrillic and characters outside the code page.
TEST(RtfEscapeUserText, LeavesOutControlCharacters) {
  using namespace std::string_view_literals;
  // The sv literals keep the embedded NUL, which a plain C string would end at. The ESC byte goes
  // but the printable "[31m" after it stays; tab, CR, LF, blank, tilde, the two-byte U+0080 and
  // the no-break space pass unchanged.
  const struct {
    std::string_view typed;
    std::string_view escaped;
  } cases[] = {
      {"Корпус\0 1"sv, "Корпус 1"},
      {"\x1b[31mКрасный\x1b[0m", "[31mКрасный[0m"},
      {"Звонок\a\b\f\v", "Звонок"},
      {"Удалить\x7f", "Удалить"},
      {"\x01\x02\x1f{x}\x7f", "\\{x\\}"},
      {"Зал\t1\r\n2", "Зал\t1\r\n2"},
      {"\x20~\xc2\x80\u00a0Ψ", "\x20~\xc2\x80\u00a0Ψ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfEscapeUserText(c.typed), c.escaped) << c.typed;
  }

  // In a document: not one control byte.
  RtfDocument doc;
  RTFBegin(doc);
  // Of the typed bytes only "A" and the Cyrillic letter remain; RTFAddText then hex-escapes the
  // letter, which the ends_with check below shows.
  RTFAddText(doc, "\\par\\b Наименование проекта:  " + RtfEscapeUserText("A\0\x1b\a\x7f\x05Б"sv) +
                      "\\b0\\par ");
  RTFFinish(doc);
  EXPECT_TRUE(doc.Bytes().ends_with("\\'e0:  A\\'c1\\b0\\par }")) << doc.Bytes();
  // Every byte of the finished document must be at least 0x20 and not DEL; this input has no tab
  // or line end, so none may appear.
  for (const char c : doc.Bytes()) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << static_cast<int>(byte);
  }
}

// Part buffers are written without RTFBegin, so they carry no header, and RTFAddBuffer copies
// their bytes verbatim into the outer document, which alone gets the header and the closing brace.
TEST(RtfDocument, PartBuffersAssembleIntoTheDocument) {
  RtfDocument text;
  RTFAddProgramNote(text);
  RTFAddRaw(text, "\\b ");
  RtfDocument formulas;
  // The formula text goes through RTFAddText, so only its Cyrillic unit letters turn into hex
  // escapes in the expected result.
  RTFAddText(formulas, "G = 3,39 кг/с\\par ");

  RtfDocument doc;
  RTFBegin(doc);
  RTFAddBuffer(doc, text);
  RTFAddRaw(doc, "\\par ");
  RTFAddBuffer(doc, formulas);
  RTFFinish(doc);
  EXPECT_EQ(doc.Bytes(), std::string(kExpectedHeader) + text.Bytes() + "\\par " +
                             "G = 3,39 \\'ea\\'e3/\\'f1\\par }");
  EXPECT_TRUE(BracesBalanced(doc.Bytes()));
}

// ------------------------------------------- conversion, character by character

// What the three appends write, decoded one character at a time with
// DecodeUtf8 and Cp1251FromCodePoint: the reference for the quick handling of
// ASCII runs and Russian letters. `escape_all` is RTFAddHexText,
// `escape_high` RTFAddText.
std::string ConvertedOneByOne(std::string_view text, bool escape_high, bool escape_all) {
  const char* const kHex = "0123456789abcdef";
  std::string out;
  // Writes a UTF-16 unit as a signed 16-bit number: U+FFFD is 65533, which as int16_t is 65533 -
  // 65536 = -3.
  const auto unit = [&](char16_t u) {
    out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
  };
  // A code point above U+FFFF becomes a surrogate pair: for U+1F600, 0x1F600 - 0x10000 = 0xF600;
  // 0xF600 >> 10 = 0x3D gives 0xD83D, which prints as -10179; 0xF600 & 0x3FF = 0x200 gives 0xDE00,
  // which prints as -8704.
  const auto unicode = [&](char32_t cp) {
    if (cp < 0x10000) {
      unit(static_cast<char16_t>(cp));
    } else {
      unit(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      unit(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Only the failure branch below moves pos, so a successful decode must leave pos past the
    // bytes it read.
    const std::optional<char32_t> cp = DecodeUtf8(text, pos);
    // A byte that starts no valid sequence gives one U+FFFD and moves on by a single byte, so the
    // next byte is tried afresh: "\xE2\x88\x31" gives two replacements, then the "1".
    if (!cp) {
      unicode(U'\uFFFD');
      ++pos;
      continue;
    }
    // A character outside the code page is written as Unicode units in every mode; only code-page
    // bytes differ between the three appends.
    const std::optional<unsigned char> byte = Cp1251FromCodePoint(*cp);
    if (!byte) {
      unicode(*cp);
    } else if (escape_all || (escape_high && *byte >= 0x80)) {
      out += "\\'";
      out.push_back(kHex[*byte >> 4]);
      out.push_back(kHex[*byte & 0x0F]);
    } else {
      out.push_back(static_cast<char>(*byte));
    }
  }
  return out;
}

// The flag pairs are raw (false, false), text (true, false) and hex (false, true), each compared
// with its own append.
void ExpectAllAppendsMatchOneByOne(const std::string& utf8) {
  EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddRaw(d, utf8); }),
            ConvertedOneByOne(utf8, false, false));
  EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddText(d, utf8); }),
            ConvertedOneByOne(utf8, true, false));
  EXPECT_EQ(Written([&](RtfDocument& d) { RTFAddHexText(d, utf8); }),
            ConvertedOneByOne(utf8, false, true));
}

TEST(RtfText, EveryTwoByteSequenceMatchesTheOneByOneConversion) {
  // Every lead byte 0xC0..0xDF with every second byte, alone, between ASCII
  // letters, and cut short at the end of the text: the Russian letters, Ё and
  // ё, the other two-byte characters, and invalid pairs.
  for (int lead = 0xC0; lead <= 0xDF; ++lead) {
    // Second bytes run over all 256 values, covering ASCII, valid continuation bytes and new lead
    // bytes; the three texts test the pair alone, inside ASCII, and its lead cut off at the very
    // end.
    for (int next = 0; next <= 0xFF; ++next) {
      std::string pair{static_cast<char>(lead), static_cast<char>(next)};
      SCOPED_TRACE(testing::Message() << "bytes " << lead << " " << next);
      ExpectAllAppendsMatchOneByOne(pair);
      ExpectAllAppendsMatchOneByOne("x" + pair + "y");
      ExpectAllAppendsMatchOneByOne("ab" + pair.substr(0, 1));
    }
  }
}

TEST(RtfText, RandomMixedTextMatchesTheOneByOneConversion) {
  // Pieces a report is made of, and some it should never contain.
  const std::string_view kPieces[] = {"a",
                                      "Z",
                                      " ",
                                      "0",
                                      "\\par ",
                                      "{",
                                      "}",
                                      "\\",
                                      "\t",
                                      std::string_view("\0", 1),
                                      "\x7F",
                                      "А",
                                      "Я",
                                      "а",
                                      "п",
                                      "р",
                                      "я",
                                      "Ё",
                                      "ё",
                                      "Ж",
                                      "щ",
                                      "№",
                                      "°",
                                      "«",
                                      "»",
                                      "—",
                                      "Ђ",
                                      "ђ",
                                      "Ў",
                                      "ў",
                                      "Ї",
                                      "ґ",
                                      "€",
                                      "™",
                                      "Ψ",
                                      "Δ",
                                      "·",
                                      "∙",
                                      "²",
                                      "ä",
                                      "Ӏ",
                                      "ѐ",
                                      "ѝ",
                                      "Ѐ",
                                      "\xE7\xBF\xBF",
                                      "\xF0\x9F\x98\x80",
                                      "\xEF\xBF\xBD",
                                      "\xD0",
                                      "\xD1",
                                      "\x80",
                                      "\xBF",
                                      "\xFF",
                                      "\xC0\x80",
                                      "\xED\xA0\x80",
                                      "\xD0\xD0",
                                      "\xD1\xC0",
                                      "\xE2\x88",
                                      "\xF0\x9F\x98"};
  // The number of pieces follows from the array, so pieces can be added without changing the
  // distribution bounds.
  constexpr std::size_t kPieceCount = sizeof kPieces / sizeof kPieces[0];
  // A fixed seed makes every run build the same 20000 texts, so the case number in a failure trace
  // can be replayed.
  std::mt19937 random(1251);
  std::uniform_int_distribution<std::size_t> piece(0, kPieceCount - 1);
  std::uniform_int_distribution<int> length(0, 40);
  // With r running from run(random) down to 0, each chosen piece is written one to four times.
  std::uniform_int_distribution<int> run(0, 3);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // A text holds up to 40 chosen pieces, and zero gives the empty text.
    const int pieces = length(random);
    for (int p = 0; p < pieces; ++p) {
      // Repeat a piece now and then, so that long ASCII and Russian runs occur.
      const std::string_view chosen = kPieces[piece(random)];
      for (int r = run(random); r >= 0; --r) text += chosen;
    }
    SCOPED_TRACE(testing::Message() << "case " << i);
    ExpectAllAppendsMatchOneByOne(text);
    // Stops at the first failing text so one mismatch does not flood the log with thousands of
    // traces.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace loris
