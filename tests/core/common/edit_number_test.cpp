#include "common/edit_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/numeric_input.h"

namespace loris {
namespace {

struct EditNumberCase {
  double value;
  const char* comma;  // with ',' as separator
};

// Values that FormatShortest writes in scientific notation come out in fixed
// notation, and every text reads back through the edit filter as the value.
TEST(FormatEditNumber, FixedNotationThatReadsBackThroughTheFilter) {
  const EditNumberCase cases[] = {
      {3.9, "3,9"},
      {500, "500"},
      {0, "0"},
      {-3.5, "-3,5"},
      {0.00001, "0,00001"},
      {0.000001, "0,000001"},
      {-1.5e-7, "-0,00000015"},
      {1.25e-10, "0,000000000125"},
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {-2.5e16, "-25000000000000000"},
      {1.23456789012345e17, "123456789012345000"},
  };
  for (const EditNumberCase& c : cases) {
    SCOPED_TRACE(c.comma);
    EXPECT_EQ(FormatEditNumber(c.value, ','), c.comma);
    std::string point = c.comma;
    for (char& ch : point) {
      if (ch == ',') ch = '.';
    }
    EXPECT_EQ(FormatEditNumber(c.value, '.'), point);
    const std::optional<double> back = ReadDecimal(FormatEditNumber(c.value, ','), ',');
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.value);
  }
}

TEST(CelsiusFromKelvin, GivesBackTheEnteredDegreesWithoutBinaryNoise) {
  const double entered[] = {20, 26, 0.1, 20.1, -0.3, -40.7, 36.6, 1234.5678, -273, 0.001, 1e-9};
  for (double celsius : entered) {
    SCOPED_TRACE(celsius);
    EXPECT_EQ(CelsiusFromKelvin(KelvinFromCelsius(celsius)), celsius);
  }
  // The plain difference keeps the noise of the sum.
  EXPECT_NE(KelvinFromCelsius(0.1) - kKelvinOffset, 0.1);
}

TEST(CelsiusFromKelvin, KeepsEveryDigitTheKelvinValueHolds) {
  // 12 decimals are all that 273.xxx can hold; they survive.
  EXPECT_EQ(CelsiusFromKelvin(273.123456789012), 0.123456789012);
  EXPECT_EQ(CelsiusFromKelvin(1e6), 1e6 - 273);
  EXPECT_EQ(CelsiusFromKelvin(0), -273);
}

}  // namespace
}  // namespace loris
