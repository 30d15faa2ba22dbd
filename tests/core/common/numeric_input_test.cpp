/*
 * Checks the text helpers behind the numeric edit boxes. The filters clean what the user typed,
 * ParseDecimal and ParseInteger read strict text, ReadDecimal filters and then parses,
 * ConversionErrorText and ShortenedForMessage build the error shown when reading fails, and
 * FormatFixed2 writes a value back. Most tests are tables run in a loop with SCOPED_TRACE, so a
 * failure names its input. Tests that depend on the decimal separator run once for each entry of
 * kSeparators, and their expected text is rewritten by WithSeparator.
 */
#include "common/numeric_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace loris {
namespace {

// Each test that depends on the separator runs once per entry, so every expectation must hold for
// a comma and for a point.
constexpr char kSeparators[] = {',', '.'};

// Expectations are written with a comma; this gives the text for `separator`.
std::string WithSeparator(std::string text, char separator) {
  // Each comma is replaced, so expected text may contain a comma only where the separator goes;
  // for example "1,23457E+7" becomes "1.23457E+7" for '.'.
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

// Both members point at string literals; expected text is written with a comma as the separator.
struct FilterCase {
  const char* input;
  const char* expected;
};

// ---------------------------------------------------------------- filters

TEST(NumericInputFilter, DigitsOnly) {
  // FilterDigits keeps only the bytes '0' to '9', in order and with leading zeros, and gives "0"
  // when none remain; multibyte digits from other scripts are dropped byte by byte.
  const FilterCase cases[] = {
      {"", "0"},
      {"abc", "0"},
      {"1 2 3", "123"},
      {"-12.5", "125"},
      {"0042", "0042"},
      {"\xD0\xBC"
       "3/\xD1\x87 45",
       "345"},                // "м3/ч 45": the 3 of the unit counts
      {"\xD9\xA3", "0"},      // Arabic-Indic three is not an ASCII digit
      {"\xEF\xBC\x91", "0"},  // fullwidth one neither
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(FilterDigits(c.input), c.expected);
  }
}

TEST(NumericInputFilter, IntegerKeepsOnlyALeadingMinus) {
  // A minus is kept only as the first byte of the input, so " -12" loses it; a kept minus with no
  // digits gives "-0".
  const FilterCase cases[] =
      {
          {"-12", "-12"}, {"12", "12"},    {" -12", "12"},   {"1-2", "12"},
          {"--5", "-5"},  {"-", "-0"},     {"-abc", "-0"},   {"", "0"},
          {"abc", "0"},   {"12.7", "127"}, {"\u22125", "5"},  // U+2212 MINUS SIGN is not '-'
      };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(FilterInteger(c.input), c.expected);
  }
}

TEST(NumericInputFilter, DecimalKeepsTheFirstSeparator) {
  // The first point or comma becomes the chosen separator and any later ones are dropped, so
  // "1,5.2" gives "1,52"; a separator with no digit on either side collapses to "0", keeping a
  // leading minus.
  const FilterCase cases[] = {
      {"12.5", "12,5"},
      {"12,5", "12,5"},
      {"1 20,5 \xD0\xBC", "120,5"},  // "1 20,5 м"
      {"1.2.3", "1,23"},
      {"1,5.2", "1,52"},
      {"-3.5", "-3,5"},
      {" -3", "3"},
      {"3-4", "34"},
      {"1e5", "15"},  // the exponent letter is not kept
      {"5.", "5,"},
      {".5", ",5"},
      {"-.5", "-,5"},
      {"abc", "0"},
      {"", "0"},
      {"-", "-0"},
      // A separator with no digit reads as zero.
      {".", "0"},
      {",", "0"},
      {"-.", "-0"},
      {"-,", "-0"},
      {"abc.", "0"},
      {"..", "0"},
  };
  for (char separator : kSeparators) {
    for (const FilterCase& c : cases) {
      SCOPED_TRACE(std::string(c.input) + " separator " + separator);
      // For '.', the input "12,5" expects "12.5": the filter writes the chosen separator whichever
      // one was typed.
      EXPECT_EQ(FilterDecimal(c.input, separator), WithSeparator(c.expected, separator));
    }
  }
}

// ------------------------------------------------------------ ParseDecimal

TEST(NumericInputParseDecimal, AcceptsEitherSeparatorAndAnExponent) {
  struct Case {
    const char* text;
    double expected;
  };
  // ParseDecimal accepts surrounding whitespace, a plus or minus sign, either separator and an
  // exponent with an optional sign, and digits may sit on only one side of the separator.
  const Case cases[] = {
      {"12.5", 12.5},
      {"12,5", 12.5},
      {"  12,5 ", 12.5},
      {"\t42\r\n", 42.0},
      {"+3", 3.0},
      {"-3,5", -3.5},
      {"5,", 5.0},
      {",5", 0.5},
      {"-.5", -0.5},
      {"0", 0.0},
      {"007", 7.0},
      {"0.1", 0.1},
      {"0,3", 0.3},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"1,5E2", 150.0},
      {"1.23457E+7", 12345700.0},
      {"-1,5E20", -1.5e20},
      // Correctly rounded, however many digits.
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"0.30000000000000004", 0.30000000000000004},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9406564584124654e-324", 5e-324},
      // Long mantissas against the exponent.
      {"1000000000000000000000000000000000000000000000e-45", 1.0},
      {"0.0000000000000000000000000000000000000000000001e46", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = ParseDecimal(c.text);
    ASSERT_TRUE(value.has_value());
    // The comparison is exact, so every case must give the correctly rounded double, including the
    // long mantissas balanced by their exponents.
    EXPECT_EQ(*value, c.expected);
  }
}

// Results too large for a double give nullopt; results too small give zero instead of failing,
// even when the exponent text has more digits than any integer type holds.
TEST(NumericInputParseDecimal, OverflowFailsUnderflowIsZero) {
  const std::string four_hundred_digits(400, '9');
  EXPECT_EQ(ParseDecimal("1e400"), std::nullopt);
  EXPECT_EQ(ParseDecimal("-1e400"), std::nullopt);
  EXPECT_EQ(ParseDecimal("1.8e308"), std::nullopt);
  // Four hundred nines is about 1e400, beyond the largest double near 1.8e308.
  EXPECT_EQ(ParseDecimal(four_hundred_digits), std::nullopt);
  EXPECT_EQ(ParseDecimal("1e99999999999999999999999"), std::nullopt);

  EXPECT_EQ(ParseDecimal("1e-400"), 0.0);
  EXPECT_EQ(ParseDecimal("-1e-400"), 0.0);
  EXPECT_EQ(ParseDecimal("2e-324"), 0.0);
  EXPECT_EQ(ParseDecimal("1e-99999999999999999999999"), 0.0);
  EXPECT_EQ(ParseDecimal("0e99999999999999999999999"), 0.0);
  // Hundreds of digits that still make a small number are fine.
  EXPECT_EQ(ParseDecimal(four_hundred_digits + "e-400"), 1.0);
  // A subnormal is a value, not an underflow.
  EXPECT_EQ(ParseDecimal("1e-320"), 1e-320);
}

TEST(NumericInputParseDecimal, RejectsAnythingElse) {
  // Rejected are an empty or whitespace-only text, a sign or separator alone, two separators, an
  // exponent with no digits, spaces inside the number, the words inf and nan, hex, suffix letters,
  // trailing units, and digits or minus signs from outside ASCII.
  const char* const texts[] = {
      "",         "   ",      "+",     "-",    ".",     ",",     "+.",  "1.2.3",
      "1,2.3",    "1e",       "1e+",   "1E-",  "e5",    ".e5",   "--1", "+-1",
      "- 1",      "1 2",      "1e5.5", "1e 5", "inf",   "-inf",  "nan", "INF",
      "NAN",      "infinity", "0x10",  "1.5f", "12abc", "1_000", "1d5", "1,5 \xD0\xBC",
      "\xD9\xA3", "\u22125",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseDecimal(text), std::nullopt);
  }
}

TEST(NumericInputReadDecimal, WhatABoxOfRealsHolds) {
  struct Case {
    const char* text;
    double expected;
  };
  // ReadDecimal runs FilterDecimal and then ParseDecimal, so "1e5" becomes "15" and reads 15, and
  // text with no digits becomes "0" and reads zero.
  const Case cases[] = {
      {"12,5 \xD0\xBC", 12.5},  // "12,5 м"
      {"1 20.5", 120.5},
      {"1.2.3", 1.23},
      {"-3.5", -3.5},
      {"abc", 0.0},
      {"", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"5.", 5.0},
      {"1e5", 15.0},
  };
  for (char separator : kSeparators) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " separator " + separator);
      EXPECT_EQ(ReadDecimal(c.text, separator), c.expected);
    }
    // Only an absurd number of digits fails.
    EXPECT_EQ(ReadDecimal(std::string(400, '9'), separator), std::nullopt);
  }
}

// ----------------------------------------------------- ConversionErrorText

TEST(NumericInputConversionErrorText, QuotesTheFilteredTextCutShortInRussian) {
  // The filtered text is quoted in guillemets and followed by one fixed sentence, whatever that
  // text holds.
  EXPECT_EQ(ConversionErrorText("12,5"), "«12,5» - не число: в нем слишком много цифр.");
  const std::string huge = "-" + std::string(400, '9');
  EXPECT_FALSE(ReadDecimal(huge, ','));
  // The filter keeps the minus and all 400 nines; the message cuts them to 24 bytes, the minus and
  // 23 nines, and adds an ellipsis.
  EXPECT_EQ(ConversionErrorText(FilterDecimal(huge, ',')),
            "«-" + std::string(23, '9') + "…» - не число: в нем слишком много цифр.");
  // A cut never splits a letter of two bytes.
  EXPECT_EQ(ShortenedForMessage("  " + std::string(23, 'x') + "яя  "), std::string(23, 'x') + "…");
  // Text that is all whitespace trims to empty and gets no ellipsis.
  EXPECT_EQ(ShortenedForMessage(" \t "), "");
}

// ------------------------------------------------------------ ParseInteger

TEST(NumericInputParseInteger, DecimalAndHexadecimal) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  // ParseInteger reads an int32 in decimal, or in hex after "0x", "0X" or "$"; the sign comes
  // before the prefix, and both ends of the int32 range are accepted exactly.
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"  42\t", 42},
      {"000000000000000000000012", 12},
      {"0x10", 16},
      {"0X1f", 31},
      {"$FF", 255},
      {"-0x10", -16},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"0x7FFFFFFF", 2147483647},
      {"-0x80000000", std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInteger(c.text), c.expected);
  }
}

TEST(NumericInputParseInteger, RejectsAnythingElseAndOutOfRange) {
  // A sign after the hex prefix is refused, and "0x80000000" is out of range rather than read as a
  // negative number; anything past the int32 limits fails.
  const char* const texts[] = {
      "",
      "  ",
      "-",
      "+",
      "12abc",
      "1.5",
      "1,5",
      "1 2",
      "0x",
      "$",
      "0xG",
      "--1",
      "- 1",
      "x10",
      "1e3",
      "0x-10",
      "$-10",
      "0x 10",
      "2147483648",
      "-2147483649",
      "0x80000000",
      "0xFFFFFFFF",
      "99999999999999999999999",
      "-0x80000001",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseInteger(text), std::nullopt);
  }
}

// ------------------------------------------------------------ FormatFixed2

TEST(NumericInputFormatFixed2, TwoDecimalsAfterOneRounding) {
  struct Case {
    double value;
    const char* expected;
  };
  // FormatFixed2 first rounds to six significant digits and then prints two decimals; 12345.678
  // becomes 12345.7, printed as "12345,70". If seven or more integer digits remain, it prints the
  // six-digit value in exponent form instead.
  const Case cases[] = {
      {3.14159, "3,14"},
      {5.0, "5,00"},
      {-2.5, "-2,50"},
      {12345.678, "12345,70"},  // six significant digits are the coarser position
      {123456.7, "123457,00"},
      {999999.4, "999999,00"},
      // Exact binary tie away from zero; decimal ties as the double holds them.
      {0.125, "0,13"},
      {-0.125, "-0,13"},
      {0.005, "0,01"},  // 0.005000000000000000104...
      {-0.005, "-0,01"},
      {0.015, "0,01"},  // 0.01499999999999999944...
      // Zero and what rounds to it has no minus.
      {0.0, "0,00"},
      {-0.0, "0,00"},
      {-0.004, "0,00"},
      {1e-7, "0,00"},
      // Seven integer digits or more: scientific with a signed exponent.
      {12345678.0, "1,23457E+7"},
      {-12345678.0, "-1,23457E+7"},
      {1e7, "1E+7"},
      {999999.5, "1E+6"},  // the carry makes seven digits
      {1.5e300, "1,5E+300"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (char separator : kSeparators) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.value) + " separator " + separator);
      EXPECT_EQ(FormatFixed2(c.value, separator), WithSeparator(c.expected, separator));
    }
  }
}

TEST(NumericInputFormatFixed2, ReadsBackAsTheRoundedValue) {
  // Each rounded value is the value of the printed text; -98765432.1 prints as "-9,87654E+7",
  // which reads back as -98765400.
  const double values[] = {12345678.0, -98765432.1, 1e7, 3.14159, 123456.7, -0.125};
  const double rounded[] = {12345700.0, -98765400.0, 1e7, 3.14, 123457.0, -0.13};
  for (char separator : kSeparators) {
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const std::string text = FormatFixed2(values[i], separator);
      SCOPED_TRACE(text);
      EXPECT_EQ(ParseDecimal(text), rounded[i]);
    }
  }
}

}  // namespace
}  // namespace loris
