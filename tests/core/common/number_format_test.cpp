/*
 * Tests the decimal formatters and readers. FormatGeneral and FormatGeneral6 round to significant
 * digits, and FormatShortest rounds to 15 digits. Cut2/Cut3/Cut4/CutN truncate six-digit text,
 * Fixed6 gives six decimals, and RoundHalfEven with FormatRoundedInteger gives integers.
 * ParseDecimal and ReadDecimal are checked under a comma locale. Expected texts are written with a
 * comma, and WithSeparator rewrites them so each table runs with both separators. The last group
 * checks that every quick-path result equals the number_format_internal reference functions on
 * random bit patterns, short decimals, ties with their neighbours, powers of ten and extremes.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/number_format_reference.h"
#include "common/numeric_input.h"

// The formats computed on the exact decimal expansion alone (number_format.cpp).

namespace loris {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Every table below runs once with each of these separators.
constexpr char kSeparators[] = {',', '.'};

// Expectations are written with a comma; this gives the text for `separator`.
std::string WithSeparator(std::string text, char separator) {
  // Every comma is replaced, so expected texts must hold no comma other than the decimal
  // separator.
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

std::string Describe(double value) {
  char buffer[64];
  // %.17g prints enough digits to tell any two doubles apart in failure output.
  std::snprintf(buffer, sizeof buffer, "value %.17g", value);
  return buffer;
}

// ---------------------------------------------------------------- general

struct GeneralCase {
  double value;
  int precision;
  const char* expected;
};

// Precision counts significant digits, and trailing zeros are dropped. Scientific form starts once
// the integer digits exceed the precision, or below 0.00001. Its exponent is written after E with
// no plus sign and no leading zeros. For example, 1234567 has 7 integer digits against 6, so it
// prints as 1,23457E6, while 999999.4 rounds to 999999 and stays fixed.
TEST(NumberFormatGeneral, FixedAndScientificNotation) {
  const GeneralCase cases[] = {
      {1.0, 6, "1"},
      {100.0, 6, "100"},
      {-42.5, 6, "-42,5"},
      {3.14159265, 6, "3,14159"},
      {123456.0, 6, "123456"},
      {999999.4, 6, "999999"},
      // More integer digits than the precision: scientific.
      {1234567.0, 6, "1,23457E6"},
      {123456789.0, 6, "1,23457E8"},
      {1.5e20, 6, "1,5E20"},
      {1e21, 6, "1E21"},
      {-1.5e20, 6, "-1,5E20"},
      {1e100, 6, "1E100"},
      // The lower limit of fixed notation is 0.00001 itself.
      {0.00001, 6, "0,00001"},
      {0.0000123456789, 6, "0,0000123457"},
      {-0.00001, 6, "-0,00001"},
      {0.0000099999, 6, "9,9999E-6"},
      {1e-7, 6, "1E-7"},
      {-1e-7, 6, "-1E-7"},
      {1.25e-10, 6, "1,25E-10"},
      {5e-324, 6, "4,94066E-324"},
      {1.7976931348623157e308, 15, "1,79769313486232E308"},
      // Precision beyond 17 shows the exact binary value.
      {0.1, 20, "0,10000000000000000555"},
  };
  for (char separator : kSeparators) {
    for (const GeneralCase& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " precision " + std::to_string(c.precision) + " separator " +
                   separator);
      EXPECT_EQ(FormatGeneral(c.value, c.precision, separator),
                WithSeparator(c.expected, separator));
    }
  }
}

// Rounding is decided on the double's exact binary value. A true tie goes away from zero, and
// anything else goes toward the nearer neighbour.
TEST(NumberFormatGeneral, RoundsHalfAwayFromZeroOnTheExactBinaryValue) {
  const GeneralCase cases[] = {
      // Exact binary ties go away from zero (half-even would give 0,12 and 1,23437).
      {0.125, 2, "0,13"},
      {-0.125, 2, "-0,13"},
      {0.375, 2, "0,38"},
      {2.5, 1, "3"},
      {-2.5, 1, "-3"},
      {1.234375, 6, "1,23438"},
      // Decimal ties that the double holds a little below: rounded down.
      {2.675, 3, "2,67"},  // 2.67499999999999982236431605997495353221893310546875
      {1.005, 3, "1"},     // 1.00499999999999989341858963598497211933135986328125
      {0.15, 1, "0,1"},    // 0.1499999999999999944488848768742172978818416595458984375
      {1.015, 3, "1,01"},  // 1.0149999999999999023003738329862244427204132080078125
      // ... and a little above: rounded up.
      {0.45, 1, "0,5"},  // 0.450000000000000011102230246251565404236316680908203125
      // A tie 42 digits deep (2^-60 has 42 significant digits): only the
      // exact expansion sees it.
      {std::ldexp(1.0, -60), 41, "8,6736173798840354720596224069595336914063E-19"},
  };
  for (char separator : kSeparators) {
    for (const GeneralCase& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " precision " + std::to_string(c.precision) + " separator " +
                   separator);
      EXPECT_EQ(FormatGeneral(c.value, c.precision, separator),
                WithSeparator(c.expected, separator));
    }
  }
}

// A carry into a new leading digit can push the value past six integer digits: 999999.5 becomes
// 1000000, which prints as 1E6. 99999.96 becomes 100000, which still fits in six digits and stays
// fixed.
TEST(NumberFormatGeneral, CarryAddsAnIntegerDigit) {
  const GeneralCase cases[] = {
      {999999.7, 6, "1E6"},      {999999.5, 6, "1E6"}, {-999999.5, 6, "-1E6"},
      {99999.95, 6, "99999,9"},  // 99999.949999999997089616954326629638671875
      {99999.96, 6, "100000"},   {9.9999995, 6, "10"}, {0.000099999995, 6, "0,0001"},
      {9.9999996e20, 6, "1E21"},
  };
  for (char separator : kSeparators) {
    for (const GeneralCase& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " separator " + separator);
      EXPECT_EQ(FormatGeneral(c.value, c.precision, separator),
                WithSeparator(c.expected, separator));
    }
  }
}

// Zero of either sign prints as 0 with no separator, and NaN never shows a sign. Infinities keep
// theirs, and precision changes none of these.
TEST(NumberFormatGeneral, ZeroNaNAndInfinities) {
  for (char separator : kSeparators) {
    SCOPED_TRACE(separator);
    for (int precision : {1, 6, 15}) {
      EXPECT_EQ(FormatGeneral(0.0, precision, separator), "0");
      EXPECT_EQ(FormatGeneral(-0.0, precision, separator), "0");
      EXPECT_EQ(FormatGeneral(kNaN, precision, separator), "NAN");
      EXPECT_EQ(FormatGeneral(-kNaN, precision, separator), "NAN");
      EXPECT_EQ(FormatGeneral(kInf, precision, separator), "INF");
      EXPECT_EQ(FormatGeneral(-kInf, precision, separator), "-INF");
    }
  }
}

TEST(NumberFormatGeneral, SixDigitsAgreeWithTheCLibraryOffTies) {
  // The C library rounds half to even, so away from exact ties (which random
  // doubles practically never hit) its six digits must be ours.
  std::mt19937_64 random(20240611);
  // Raw random bits cover every exponent, including subnormals. Non-finite values and zeros are
  // skipped because the C library spells them differently.
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0.0) continue;
    char reference[64];
    // %.5e gives the same six significant digits in another notation, so the two texts are
    // compared as parsed values.
    std::snprintf(reference, sizeof reference, "%.5e", value);
    const std::optional<double> ours = ParseDecimal(FormatGeneral6(value, ','));
    ASSERT_TRUE(ours.has_value()) << Describe(value);
    EXPECT_EQ(*ours, std::strtod(reference, nullptr)) << Describe(value);
  }
}

TEST(NumberFormatGeneral, SixDigitVersion) {
  for (char separator : kSeparators) {
    EXPECT_EQ(FormatGeneral6(3.14159265, separator), WithSeparator("3,14159", separator));
    EXPECT_EQ(FormatGeneral6(1234567.0, separator), WithSeparator("1,23457E6", separator));
    EXPECT_EQ(FormatGeneral6(-0.5, separator), WithSeparator("-0,5", separator));
  }
}

// --------------------------------------------------------------- shortest

TEST(NumberFormatShortest, FifteenDigitsHideBinaryNoise) {
  // FormatShortest rounds to 15 significant digits and drops trailing zeros, so
  // 0.30000000000000004 prints as 0,3. 123456789012345 has 15 digits and stays fixed, while 1e15
  // has 16 and goes scientific, as does 1e-6.
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0.4 * 3, "1,2"},
      {0.1 + 0.2, "0,3"},
      {31.5, "31,5"},
      {0.85, "0,85"},
      {0.1, "0,1"},
      {1.0 / 3.0, "0,333333333333333"},
      {2.0 / 3.0, "0,666666666666667"},
      {-2.0 / 3.0, "-0,666666666666667"},
      {100.0, "100"},
      {1e-6, "1E-6"},
      {-1e-300, "-1E-300"},
      {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1,23456789012346E15"},
      {0.0, "0"},
      {-0.0, "0"},
      {kNaN, "NAN"},
      {-kInf, "-INF"},
  };
  for (char separator : kSeparators) {
    for (const Case& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " separator " + separator);
      EXPECT_EQ(FormatShortest(c.value, separator), WithSeparator(c.expected, separator));
    }
  }
}

TEST(NumberFormatShortest, FifteenDigitDecimalsSurviveARoundTrip) {
  // Any decimal of at most 15 significant digits read into a double comes
  // back as the same text: project files keep what the engineer typed.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> mantissa_digits(1, 999999999999999);
  std::uniform_int_distribution<int> exponent(-25, 20);
  std::uniform_int_distribution<int> sign(0, 1);
  for (int i = 0; i < 5000; ++i) {
    std::int64_t mantissa = mantissa_digits(random);
    while (mantissa % 10 == 0) mantissa /= 10;
    const std::string digits = std::to_string(mantissa);
    // With the value read as 0.digits × 10^point, fixed form holds for -4 ≤ point ≤ 15. Digits
    // "123" give 12,3 at point 2, 0,0123 at point -1 and 1,23E16 at point 17.
    const int point = exponent(random);  // value = 0.digits * 10^point
    std::string text = sign(random) ? "-" : "";
    const int size = static_cast<int>(digits.size());
    if (point > 15 || point < -4) {
      // Outside fixed notation: mantissa and exponent.
      text += digits.substr(0, 1);
      if (size > 1) text += "," + digits.substr(1);
      text += "E" + std::to_string(point - 1);
    } else if (point <= 0) {
      text += "0," + std::string(-point, '0') + digits;
    } else if (point >= size) {
      // A whole number is padded with zeros and has no separator: digits "12" at point 4 give
      // 1200.
      text += digits + std::string(point - size, '0');
    } else {
      text += digits.substr(0, point) + "," + digits.substr(point);
    }
    const std::optional<double> value = ParseDecimal(text);
    ASSERT_TRUE(value.has_value()) << text;
    for (char separator : kSeparators) {
      EXPECT_EQ(FormatShortest(*value, separator), WithSeparator(text, separator));
    }
  }
}

// -------------------------------------------------------------------- Cut

struct CutCase {
  double value;
  int decimals;
  const char* expected;
};

// 2, 3 and 4 go through their own wrappers so those are covered too; any other count goes to CutN.
std::string CallCut(const CutCase& c, char separator) {
  switch (c.decimals) {
    case 2:
      return Cut2(c.value, separator);
    case 3:
      return Cut3(c.value, separator);
    case 4:
      return Cut4(c.value, separator);
    default:
      return CutN(c.value, c.decimals, separator);
  }
}

void CheckCuts(const std::vector<CutCase>& cases) {
  for (char separator : kSeparators) {
    for (const CutCase& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " Cut" + std::to_string(c.decimals) + " separator " +
                   separator);
      EXPECT_EQ(CallCut(c, separator), WithSeparator(c.expected, separator));
    }
  }
}

// The value is rounded once to six significant digits, and that text is truncated at the given
// decimals with no padding and no second rounding. 0,7 stays 0,7, while 0,001 cut to two keeps
// 0,00.
TEST(NumberFormatCut, TruncatesTheSixDigitText) {
  CheckCuts({
      {3.14159, 2, "3,14"},
      {2.999, 2, "2,99"},
      {0.125, 2, "0,12"},  // no second rounding
      {2.675, 2, "2,67"},
      {1.23456789, 4, "1,2345"},  // six digits are 1,23457; the cut drops the 7
      {0.7, 2, "0,7"},
      {20.0, 2, "20"},
      {5.0, 2, "5"},
      {-3.14159, 2, "-3,14"},
      {0.45312, 3, "0,453"},
      {0.0135, 4, "0,0135"},
      {0.001, 2, "0,00"},
      {123456.7, 2, "123457"},
      {3.14159, 5, "3,14159"},
      {3.14159, 9, "3,14159"},
      {3.14159, 0, "3"},  // nothing kept behind the separator: no separator
  });
}

// A carry from the six-digit rounding survives the cut: 1.999999 rounds to 2 before any decimals
// are dropped.
TEST(NumberFormatCut, SixDigitRoundingComesFirst) {
  CheckCuts({
      {1.999999, 2, "2"},
      {9.9999995, 2, "10"},
      {-9.9999995, 2, "-10"},
      {0.99999951, 4, "1"},
      {999999.7, 2, "1000000"},
      {999999.4, 2, "999999"},
  });
}

// Past six integer digits the value is rounded to a whole number with every digit kept, instead of
// the six-digit scientific text; 2^70 is printed exactly.
TEST(NumberFormatCut, LargeValuesKeepEveryIntegerDigit) {
  CheckCuts({
      {1234567.89, 2, "1234568"},
      {-1234567.89, 2, "-1234568"},
      {1234567.89, 4, "1234568"},
      // Whole-number rounding is half away from zero, from the exact value.
      {1234567.5, 2, "1234568"},
      {1234566.5, 3, "1234567"},
      {-1234566.5, 2, "-1234567"},
      {12345678.49, 2, "12345678"},
      {1e20, 2, "100000000000000000000"},
      {std::ldexp(1.0, 70), 3, "1180591620717411303424"},  // no digit replaced by zeros
      {-std::ldexp(1.0, 70), 3, "-1180591620717411303424"},
  });
}

TEST(NumberFormatCut, TinyValuesCutToZeros) {
  CheckCuts({
      {0.0000012, 2, "0,00"},
      {0.00001234, 4, "0,0000"},
      {0.00001, 2, "0,00"},
      {0.00012345678, 4, "0,0001"},
      {1e-300, 4, "0,0000"},
      {5e-324, 3, "0,000"},
      {0.0000012, 9, "0,0000012"},
      {0.00000123456789, 10, "0,0000012345"},  // six digits 1,23457 then the cut
      // Truncation keeps the sign it cut from.
      {-0.0000012, 2, "-0,00"},
  });
}

TEST(NumberFormatCut, ZeroNaNAndInfinities) {
  CheckCuts({
      {0.0, 2, "0"},
      {-0.0, 3, "0"},
      {kNaN, 2, "NAN"},
      {kInf, 3, "INF"},
      {-kInf, 4, "-INF"},
  });
}

// ----------------------------------------------------------------- Fixed6

TEST(NumberFormatFixed6, SixDecimalsAfterOneRounding) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0.0123456789, "0,012346"},
      {3.14159265, "3,141590"},
      {1234.56789, "1234,570000"},
      {123456.7, "123457,000000"},
      {-0.5, "-0,500000"},
      {1.0, "1,000000"},
      // Ties of the exact binary value go away from zero.
      {0.0078125, "0,007813"},
      {-0.0078125, "-0,007813"},
      {1.234375, "1,234380"},
      // 0.0000005 is held as 4.99999999999999977e-7, 0.0000015 as 1.50000000000000004e-6.
      {0.0000005, "0,000000"},
      {0.0000015, "0,000002"},
      {0.00000051, "0,000001"},
      // Zero, and what rounds to it, has no minus.
      {0.0, "0,000000"},
      {-0.0, "0,000000"},
      {-0.0000004, "0,000000"},
      {1e-300, "0,000000"},
      // More than six integer digits: the whole number, every digit kept.
      {12345678.9, "12345679,000000"},
      {-12345678.9, "-12345679,000000"},
      {999999.7, "1000000,000000"},
      {1e20, "100000000000000000000,000000"},
      {kNaN, "NAN"},
      {kInf, "INF"},
      {-kInf, "-INF"},
  };
  for (char separator : kSeparators) {
    for (const Case& c : cases) {
      SCOPED_TRACE(Describe(c.value) + " separator " + separator);
      EXPECT_EQ(Fixed6(c.value, separator), WithSeparator(c.expected, separator));
    }
  }
}

TEST(NumberFormatFixed6, BelowOneAgreesWithTheCLibraryOffTies) {
  // Below 1 the sixth decimal is the coarser position, so the text is what
  // %.6f gives (random values practically never sit on an exact tie).
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> values(-1.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = values(random);
    char reference[64];
    std::snprintf(reference, sizeof reference, "%.6f", value);
    std::string expected = reference;
    // %.6f keeps a minus on negatives that round to zero, while Fixed6 drops it, so the reference
    // text is adjusted before comparing.
    if (expected == "-0.000000") expected = "0.000000";
    EXPECT_EQ(Fixed6(value, '.'), expected) << Describe(value);
  }
}

// ----------------------------------------------------------- RoundHalfEven

TEST(NumberFormatRoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {2.4999, 2},
      {2.5000001, 3},
      {-2.5000001, -3},
      {0.0, 0},
      {-0.0, 0},
      // floor(x + 0.5) gets these two wrong.
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497},
      {1e18 + 0.0, 1000000000000000000},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
      // Out of range: clamped to the ends; NaN reads as 0.
      {9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
      {1e300, std::numeric_limits<std::int64_t>::max()},
      {-1e300, std::numeric_limits<std::int64_t>::min()},
      {kInf, std::numeric_limits<std::int64_t>::max()},
      {-kInf, std::numeric_limits<std::int64_t>::min()},
      {kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.value));
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
}

// The printed value is the clamped integer, so 1e19 prints as the int64 maximum and NaN prints as
// 0.
TEST(NumberFormatRoundHalfEven, FormattedAsPlainDecimal) {
  EXPECT_EQ(FormatRoundedInteger(2.5), "2");
  EXPECT_EQ(FormatRoundedInteger(-3.5), "-4");
  EXPECT_EQ(FormatRoundedInteger(-0.4), "0");
  EXPECT_EQ(FormatRoundedInteger(1234567.5), "1234568");
  EXPECT_EQ(FormatRoundedInteger(1e19), "9223372036854775807");
  EXPECT_EQ(FormatRoundedInteger(kNaN), "0");
}

// ------------------------------------------------------------------ locale

TEST(NumberFormatLocale, CommaLocaleChangesNothing) {
  const char* const candidates[] = {"ru_RU.UTF-8", "ru_RU.utf8",  "de_DE.UTF-8",
                                    "de_DE.utf8",  "fr_FR.UTF-8", "fr_FR.utf8"};
  // Puts the numeric locale back however the test ends.
  struct Restore {
    // The name is copied because the pointer setlocale returns can be overwritten by the next
    // call.
    std::string name = std::setlocale(LC_NUMERIC, nullptr);
    ~Restore() { std::setlocale(LC_NUMERIC, name.c_str()); }
  } restore;
  const char* chosen = nullptr;
  for (const char* name : candidates) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  // The first candidate that setlocale accepts is used; with none installed the test is skipped,
  // not failed.
  if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  SCOPED_TRACE(chosen);
  EXPECT_EQ(FormatShortest(1234.5, '.'), "1234.5");
  EXPECT_EQ(FormatGeneral(1.5e20, 6, '.'), "1.5E20");
  EXPECT_EQ(Cut2(3.14159, '.'), "3.14");
  EXPECT_EQ(Fixed6(0.0123456789, '.'), "0.012346");
  // FormatFixed2 gives 1.23457E+7 here, with a plus in its exponent unlike FormatGeneral, and
  // still follows only the separator argument.
  EXPECT_EQ(FormatFixed2(12345678.0, '.'), "1.23457E+7");
  EXPECT_EQ(ParseDecimal("1.5"), 1.5);
  // ParseDecimal takes either separator, and ReadDecimal with ',' still reads a dot.
  EXPECT_EQ(ParseDecimal("1,5"), 1.5);
  EXPECT_EQ(ReadDecimal("2.25", ','), 2.25);
}

// ------------------------------------------ quick path against the exact one

// Every format of `value` as the exact expansion alone gives it. Returns
// false after the first difference (reported by EXPECT_EQ).
bool SameAsExactExpansion(double value, char separator) {
  namespace ref = number_format_internal;
  // These precisions run from a single digit up to 18, one beyond the 17 digits that identify a
  // double.
  for (int precision : {1, 2, 3, 5, 6, 7, 10, 14, 15, 16, 17, 18}) {
    EXPECT_EQ(FormatGeneral(value, precision, separator),
              ref::ReferenceFormatGeneral(value, precision, separator))
        << Describe(value) << " precision " << precision;
  }
  for (int decimals : {0, 1, 2, 3, 4, 6}) {
    EXPECT_EQ(CutN(value, decimals, separator), ref::ReferenceCutN(value, decimals, separator))
        << Describe(value) << " decimals " << decimals;
  }
  EXPECT_EQ(Fixed6(value, separator), ref::ReferenceFixed6(value, separator)) << Describe(value);
  EXPECT_EQ(FormatFixed2(value, separator), ref::ReferenceFormatFixed2(value, separator))
      << Describe(value);
  // HasFailure covers the whole test so far, so once any value differs every later call also
  // returns false, and the calling ASSERT stops at the first bad value.
  return !testing::Test::HasFailure();
}

// Both signs of `value`, with a comma.
bool BothSignsSameAsExactExpansion(double value) {
  // && checks the negative value only after the positive one has matched.
  return SameAsExactExpansion(value, ',') && SameAsExactExpansion(-value, ',');
}

double FromText(const std::string& text) {
  double value = 0;
  // from_chars reads the C-locale form with its e-exponent regardless of the global locale. If it
  // reads nothing, value keeps its 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Raw bit patterns include NaNs, infinities, subnormals and zeros. The separator alternates with
// the parity of i.
TEST(NumberFormatQuickPath, RandomBitPatternsMatchTheExactExpansion) {
  std::mt19937_64 random(7131302013);
  for (int i = 0; i < 30000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    ASSERT_TRUE(SameAsExactExpansion(value, i % 2 ? ',' : '.'));
  }
}

TEST(NumberFormatQuickPath, RandomMagnitudesMatchTheExactExpansion) {
  // Report-like values: any magnitude from 1e-12 to 1e18.
  std::mt19937_64 random(2013);
  std::uniform_real_distribution<double> exponent(-12.0, 18.0);
  for (int i = 0; i < 40000; ++i) {
    // Drawing the exponent uniformly spreads values evenly across magnitudes rather than bunching
    // them near the top.
    ASSERT_TRUE(BothSignsSameAsExactExpansion(std::pow(10.0, exponent(random))));
  }
}

TEST(NumberFormatQuickPath, ShortDecimalsMatchTheExactExpansion) {
  // Decimals of 1 to 17 digits at many exponents: their shortest text is the
  // decimal itself, so rounding positions fall on ties and near ties often.
  std::mt19937_64 random(1251);
  std::uniform_int_distribution<int> length(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-25, 25);
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) text.push_back(static_cast<char>('0' + digit(random)));
    // A final 5 puts an exact decimal tie at the last digit, which the double then sits just above
    // or below.
    if (i % 2 == 0) text.back() = '5';  // a tie at the last digit
    // Up to six leading nines make rounding carry into a new digit.
    if (i % 7 == 0) text.replace(0, std::min(n, 6), std::min(n, 6), '9');  // carries
    text += "e" + std::to_string(exponent(random));
    const double value = FromText(text);
    ASSERT_TRUE(BothSignsSameAsExactExpansion(value)) << text;
    // The doubles one step each side check that the quick path rounds near-ties the same way as
    // the exact one.
    ASSERT_TRUE(BothSignsSameAsExactExpansion(std::nextafter(value, 0.0))) << text;
    ASSERT_TRUE(BothSignsSameAsExactExpansion(std::nextafter(value, kInf))) << text;
  }
}

TEST(NumberFormatQuickPath, TiesAndTheirNeighboursMatchTheExactExpansion) {
  // d.dd...5 x 10^e for every rounding position a format uses, the doubles
  // next to it, and the halves of whole numbers up to 2^53.
  for (int digits = 1; digits <= 17; ++digits) {
    for (int e = -12; e <= 20; ++e) {
      for (const char* lead : {"1", "2", "4", "9", "12345678901234567", "99999999999999999",
                               "10000000000000000", "49999999999999999"}) {
        // digits - 1 characters of the lead plus a final 5 give a tie of `digits` significant
        // digits: with digits 3 and lead "12…", the text is 125e<e>.
        std::string text(lead, std::min<std::size_t>(std::strlen(lead), digits - 1));
        text += "5e" + std::to_string(e);
        const double value = FromText(text);
        double below = value;
        double above = value;
        for (int step = 0; step < 3; ++step) {
          ASSERT_TRUE(BothSignsSameAsExactExpansion(below)) << text;
          ASSERT_TRUE(BothSignsSameAsExactExpansion(above)) << text;
          below = std::nextafter(below, 0.0);
          above = std::nextafter(above, kInf);
        }
      }
    }
  }
  std::mt19937_64 random(53);
  std::uniform_int_distribution<std::int64_t> whole(0, (std::int64_t{1} << 53) - 1);
  for (int i = 0; i < 5000; ++i) {
    // Shifting by i % 50 varies the size of the whole number before the half is added.
    const double half = static_cast<double>(whole(random) >> (i % 50)) + 0.5;
    ASSERT_TRUE(BothSignsSameAsExactExpansion(half));
  }
}

TEST(NumberFormatQuickPath, PowersOfTenAndExtremesMatchTheExactExpansion) {
  // Each power of ten is followed three steps down and three steps up by nextafter.
  for (int e = -324; e <= 308; ++e) {
    const double value = FromText("1e" + std::to_string(e));
    double below = value;
    double above = value;
    for (int step = 0; step < 3; ++step) {
      ASSERT_TRUE(BothSignsSameAsExactExpansion(below)) << e;
      ASSERT_TRUE(BothSignsSameAsExactExpansion(above)) << e;
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, kInf);
    }
  }
  // Each extreme is checked with both signs, together with its neighbour one step toward 1.0.
  for (double value : {std::numeric_limits<double>::denorm_min(),
                       std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::epsilon(), 1e-300, 1e300, 0.0, kInf, kNaN}) {
    ASSERT_TRUE(BothSignsSameAsExactExpansion(value)) << Describe(value);
    ASSERT_TRUE(BothSignsSameAsExactExpansion(std::nextafter(value, 1.0))) << Describe(value);
  }
}

}  // namespace
}  // namespace loris
