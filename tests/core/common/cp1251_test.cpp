/*
 * Tests the code page 1251 conversion against itself, against a table of known letters and, where
 * iconv exists, against the system converter. Conversion to 1251 reports the first character it
 * cannot map, with the byte offset where it starts. Invalid UTF-8 is refused with its offset but
 * with no character. The same invalid inputs go to the bare decoder, which must leave its position
 * where it was. The UTF-8 encoder and decoder are checked at each sequence-length boundary, and
 * surrogates and values above U+10FFFF encode to U+FFFD.
 */
#include "common/cp1251.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#if __has_include(<iconv.h>)
#include <iconv.h>
// Set only when the iconv header exists, so the oracle test is compiled only where it can run.
#define LORIS_HAVE_ICONV 1
#endif

namespace loris {
namespace {

// Builds a byte string from int values, each cast to char, so bytes above 0x7F can be written as
// plain numbers.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

TEST(Cp1251, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // All 256 bytes, 0x98 included, must come back unchanged, so the mapping has to be one-to-one in
  // both directions.
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::string utf8 = Cp1251ToUtf8(byte);
    const Cp1251Result back = Utf8ToCp1251(utf8);
    ASSERT_TRUE(back.ok) << "byte " << value;
    EXPECT_EQ(back.bytes, byte) << "byte " << value;
    all += byte;
  }
  // The same as one text: the conversion keeps no state between characters.
  const Cp1251Result back = Utf8ToCp1251(Cp1251ToUtf8(all));
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251, TableHoldsTheLettersEngineersType) {
  struct Case {
    unsigned char byte;
    char32_t code_point;
  };
  const Case cases[] = {
      {0x41, U'A'},      {0x7F, U'\u007F'}, {0x80, U'\u0402'},  // Ђ
      {0x88, U'\u20AC'},                                        // €
      {0x96, U'\u2013'}, {0x97, U'\u2014'},                     // – —
      {0x98, U'\u0098'},  // unassigned, kept as the C1 control
      {0xA0, U'\u00A0'}, {0xA8, U'\u0401'}, {0xB8, U'\u0451'},  // NBSP Ё ё
      {0xAB, U'\u00AB'}, {0xBB, U'\u00BB'},                     // « »
      {0xB0, U'\u00B0'}, {0xB9, U'\u2116'},                     // ° №
      {0xA5, U'\u0490'}, {0xB4, U'\u0491'},                     // Ґ ґ
      {0xC0, U'\u0410'}, {0xDF, U'\u042F'}, {0xE0, U'\u0430'}, {0xFF, U'\u044F'},
  };
  // Each pair is checked both ways: the byte to its code point, and the code point back to the
  // same byte.
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1251ToCodePoint(c.byte), c.code_point) << "byte " << int{c.byte};
    EXPECT_EQ(Cp1251FromCodePoint(c.code_point), c.byte) << "byte " << int{c.byte};
  }
}

TEST(Cp1251, CharactersOutsideTheCodePageHaveNoByte) {
  const char32_t outside[] = {
      U'\u0080',  // C1 control other than U+0098
      U'\u0099',  //
      U'\u00E9',  // é: Latin-1, but not in 1251
      U'\u03A8',  // Ψ
      U'\u0400',  // Ѐ: Cyrillic, yet not in 1251
      U'\u0450',  // ѐ
      U'\u2015',  // horizontal bar, next to the dashes
      U'\uFFFD',
      U'\U0001F600',  // 😀
  };
  // Each must yield no byte at all, not a substitute character.
  for (char32_t code_point : outside) {
    EXPECT_FALSE(Cp1251FromCodePoint(code_point).has_value())
        << "U+" << std::hex << static_cast<unsigned>(code_point);
  }
}

#ifdef LORIS_HAVE_ICONV
// The system's converter as an independent oracle for the whole upper half.
std::string IconvCp1251ToUtf8(iconv_t converter, unsigned char byte, bool& ok) {
  char in_buffer[1] = {static_cast<char>(byte)};
  char out_buffer[8] = {};
  char* in = in_buffer;
  char* out = out_buffer;
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out_buffer;
  // A call with null buffers resets the converter's shift state, so each byte converts as if it
  // were the first.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // iconv returns size_t(-1) on failure; the output length is the buffer size minus the space left
  // over.
  ok = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
  return std::string(out_buffer, sizeof out_buffer - out_left);
}

TEST(Cp1251, TableAgreesWithTheSystemConverter) {
  iconv_t converter = iconv_open("UTF-8", "CP1251");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP1251";
  for (int value = 1; value < 256; ++value) {
    if (value == 0x98) continue;  // unassigned: iconv refuses it, we keep it as U+0098
    bool ok = false;
    const std::string expected =
        IconvCp1251ToUtf8(converter, static_cast<unsigned char>(value), ok);
    ASSERT_TRUE(ok) << "iconv failed on byte " << value;
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(value))), expected)
        << "byte 0x" << std::hex << value;
  }
  iconv_close(converter);
}
#endif

TEST(Cp1251, RussianSentenceConvertsBothWays) {
  const std::string utf8 = "Дымоудаление коридора №3 — «проверено», Ёж";
  const std::string cp1251 =
      Bytes({0xC4, 0xFB, 0xEC, 0xEE, 0xF3, 0xE4, 0xE0, 0xEB, 0xE5, 0xED, 0xE8, 0xE5, 0x20, 0xEA,
             0xEE, 0xF0, 0xE8, 0xE4, 0xEE, 0xF0, 0xE0, 0x20, 0xB9, 0x33, 0x20, 0x97, 0x20, 0xAB,
             0xEF, 0xF0, 0xEE, 0xE2, 0xE5, 0xF0, 0xE5, 0xED, 0xEE, 0xBB, 0x2C, 0x20, 0xA8, 0xE6});
  const Cp1251Result to_bytes = Utf8ToCp1251(utf8);
  ASSERT_TRUE(to_bytes.ok);
  EXPECT_EQ(to_bytes.bytes, cp1251);
  EXPECT_EQ(Cp1251ToUtf8(cp1251), utf8);
}

TEST(Cp1251, FirstCharacterTheCodePageLacksIsNamedWithItsOffset) {
  struct Case {
    std::string_view text;
    std::size_t offset;
    char32_t code_point;
    std::string_view character;
  };
  // Offsets count UTF-8 bytes, not characters: Ψ starts at 3 after three ASCII letters, and the
  // emoji at 6 after three two-byte Cyrillic letters. The euro takes bytes 0 to 2, so é starts at
  // 3.
  const Case cases[] = {
      {"abcΨdef", 3, U'\u03A8', "Ψ"},
      {"Дым😀", 6, U'\U0001F600', "😀"},
      // The first one is reported, not the last; the euro before it is fine.
      {"€é ü", 3, U'\u00E9', "é"},
      {"\u0099", 0, U'\u0099', "\u0099"},
  };
  for (const Case& c : cases) {
    const Cp1251Result result = Utf8ToCp1251(c.text);
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_EQ(result.error_offset, c.offset) << c.text;
    EXPECT_EQ(result.bad_code_point, c.code_point) << c.text;
    EXPECT_EQ(result.bad_character, c.character) << c.text;
  }
}

// The offset is where the bad sequence begins, and also where the decoder test places its starting
// position.
struct InvalidUtf8 {
  const char* what;
  std::string text;
  std::size_t offset;  // of the bad sequence
};

// Covers lone and truncated sequences, overlong forms, surrogates, values above U+10FFFF and lead
// bytes that can start no sequence; the last case has a valid two-byte letter before the bad byte
// at offset 2.
const InvalidUtf8 kInvalidUtf8[] = {
    {"lone continuation byte", "a\x80", 1},
    {"truncated two-byte sequence at the end", "ab\xD0", 2},
    {"truncated three-byte sequence", "\xE2\x82", 0},
    {"lead byte followed by ASCII",
     "\xD0"
     "A",
     0},
    {"overlong slash", "\xC0\xAF", 0},
    {"overlong two-byte", "\xC1\xBF", 0},
    {"overlong three-byte", "\xE0\x80\xAF", 0},
    {"overlong four-byte euro", "\xF0\x82\x82\xAC", 0},
    {"high surrogate", "x\xED\xA0\x80", 1},
    {"low surrogate", "\xED\xBF\xBF", 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"five-byte form", "\xF8\x88\x80\x80\x80", 0},
    {"byte 0xFF", "\xFF", 0},
    {"valid Cyrillic then garbage", "\xD0\x94\xD1", 2},
};

TEST(Cp1251, InvalidUtf8IsRefusedWithItsOffset) {
  for (const InvalidUtf8& c : kInvalidUtf8) {
    const Cp1251Result result = Utf8ToCp1251(c.text);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_EQ(result.error_offset, c.offset) << c.what;
    // A zero code point and an empty character mark a decoding failure, as opposed to a character
    // that decodes but has no 1251 byte.
    EXPECT_EQ(result.bad_code_point, 0u) << c.what;
    EXPECT_TRUE(result.bad_character.empty()) << c.what;
  }
}

TEST(Cp1251, DecoderRejectsInvalidSequencesWithoutMoving) {
  for (const InvalidUtf8& c : kInvalidUtf8) {
    // The decoder starts at the bad sequence itself and must leave pos untouched when it fails.
    std::size_t pos = c.offset;
    EXPECT_FALSE(DecodeUtf8(c.text, pos).has_value()) << c.what;
    EXPECT_EQ(pos, c.offset) << c.what;
  }
  std::size_t pos = 0;
  // At the end of the text there is nothing to decode, so the result is empty.
  EXPECT_FALSE(DecodeUtf8("", pos).has_value());
}

TEST(Cp1251, DecoderAndEncoderAgreeAtEveryLengthBoundary) {
  struct Case {
    std::string utf8;
    char32_t code_point;
  };
  const Case cases[] = {
      {"\x7F", U'\u007F'},
      {"\xC2\x80", U'\u0080'},
      {"\xDF\xBF", U'\u07FF'},
      {"\xE0\xA0\x80", U'\u0800'},
      {"\xED\x9F\xBF", U'\uD7FF'},
      {"\xEE\x80\x80", U'\uE000'},
      {"\xEF\xBF\xBF", U'\uFFFF'},
      {"\xF0\x90\x80\x80", U'\U00010000'},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
  };
  for (const Case& c : cases) {
    // The angle brackets on both sides check that decoding from position 1 consumes exactly the
    // sequence and no neighbouring byte.
    const std::string text = "<" + c.utf8 + ">";
    std::size_t pos = 1;
    EXPECT_EQ(DecodeUtf8(text, pos), c.code_point) << text;
    EXPECT_EQ(pos, 1 + c.utf8.size()) << text;
    std::string encoded;
    AppendUtf8(encoded, c.code_point);
    EXPECT_EQ(encoded, c.utf8);
  }
}

TEST(Cp1251, EncoderWritesTheReplacementCharacterForNonCharacters) {
  // Two surrogates and the first value past U+10FFFF each become EF BF BD, the UTF-8 form of
  // U+FFFD.
  for (char32_t code_point : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string encoded;
    AppendUtf8(encoded, code_point);
    EXPECT_EQ(encoded, "\xEF\xBF\xBD");
  }
}

}  // namespace
}  // namespace loris
