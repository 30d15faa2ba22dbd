/*
 * Tests the helpers that build fan names, file names and curve colours. FanDesignation joins the
 * first word of a series name, the diameter in decimetres with a comma, and the pole count.
 * Utf8Prefix cuts a text by characters, and FirstWord cuts it at the first space. CurveColours is
 * a fixed table indexed from 1 that wraps after 36 entries. IsSafeDataFileName refuses names that
 * could lead out of the data folder.
 */
#include "fan_selection/fan_designation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fan_selection/catalogue_location.h"
#include "fan_selection/curve_colours.h"

namespace loris {
namespace {

TEST(FanDesignation, DiameterInDecimetresWithAComma) {
  struct Case {
    const char* name;
    int d;
    int poles;
    const char* expected;
  };
  for (const Case& c : {
           Case{"ВИХРЬ-ДУ", 315, 4, "ВИХРЬ-ДУ 3,15ДУ-4"},
           Case{"ВИХРЬ-ДУ", 500, 4, "ВИХРЬ-ДУ 5ДУ-4"},
           Case{"ВИХРЬ-ДУ", 1000, 6, "ВИХРЬ-ДУ 10ДУ-6"},
           Case{"ВИХРЬ-ДУ", 1250, 12, "ВИХРЬ-ДУ 12,5ДУ-12"},
           Case{"ВИХРЬ-ДУ", 250, 2, "ВИХРЬ-ДУ 2,5ДУ-2"},
           Case{"ВИХРЬ-ДУ", 355, 8, "ВИХРЬ-ДУ 3,55ДУ-8"},
           Case{"ГАРТ дымовой 400", 315, 4, "ГАРТ 3,15ДУ-4"},
           Case{"Крыша", 560, 4, "Крыша 5,6ДУ-4"},
       }) {
    // The diameter is divided by 100 and trailing zeros are dropped: 315 → 3,15, 500 → 5, 1250 →
    // 12,5. Only the first word of "ГАРТ дымовой 400" is used, while "ВИХРЬ-ДУ" has no space and
    // is kept whole.
    EXPECT_EQ(FanDesignation(c.name, c.d, c.poles), c.expected) << c.name << ' ' << c.d;
  }
}

TEST(Utf8Prefix, CountsCharactersNotBytes) {
  const std::string name = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩ";  // 26 letters
  EXPECT_EQ(Utf8Prefix(name, 25), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ");
  EXPECT_EQ(Utf8Prefix("ab", 25), "ab");
  // Ж takes two bytes in UTF-8, so "aЖ" is two characters but three bytes.
  EXPECT_EQ(Utf8Prefix("aЖb", 2), "aЖ");
  EXPECT_EQ(FirstWord("ГАРТ ДУ"), "ГАРТ");
  // A name without a space comes back whole.
  EXPECT_EQ(FirstWord("ГАРТ"), "ГАРТ");
}

TEST(CurveColours, FixedTableThatWraps) {
  EXPECT_EQ(CurveColours(1), 0x00648Cu);
  EXPECT_EQ(CurveColours(8), 0xF0AA0Fu);
  EXPECT_EQ(CurveColours(12), 0x0A8044u);
  EXPECT_EQ(CurveColours(25), 0x008080u);
  EXPECT_EQ(CurveColours(30), 0x288256u);
  EXPECT_EQ(CurveColours(36), 0x772156u);
  // Index 37 wraps around to index 1.
  EXPECT_EQ(CurveColours(37), CurveColours(1));
  // ColourToRgb swaps the first and third bytes, so 0x0A8044 becomes 0x44800A.
  EXPECT_EQ(ColourToRgb(0x0A8044), 0x44800Au);
}

// Relative luminance of a 0xRRGGBB colour (sRGB), for the contrast ratio.
double Luminance(std::uint32_t rgb) {
  // Each channel is scaled to 0–1 and linearised, with a straight segment at or below 0.03928.
  const auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

// The yellow and white entries were all but invisible on the grey plot;
// their replacements stand out at least 3:1 against it.
TEST(CurveColours, TheReplacedEntriesStandOutOnThePlot) {
  const double plot = Luminance(kCurvePlotBackground);
  for (int k : {1, 6, 19, 24}) {
    const double curve = Luminance(ColourToRgb(CurveColours(k)));
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05.
    EXPECT_GE((std::max(plot, curve) + 0.05) / (std::min(plot, curve) + 0.05), 3.0) << k;
  }
}

TEST(DataFileNames, RefusePathsOutOfTheFolder) {
  EXPECT_TRUE(IsSafeDataFileName("ВИХРЬ-ДУ 5ДУ-4.bmp"));
  EXPECT_TRUE(IsSafeDataFileName("ГАРТb.bmp"));
  // Refused: the empty name, any slash or backslash, any "..", even inside a name, and an absolute
  // path.
  for (const char* name : {"", "a/b.bmp", "..", "..\\x.bmp", "x..bmp", "/etc/passwd"}) {
    EXPECT_FALSE(IsSafeDataFileName(name)) << name;
  }
}

}  // namespace
}  // namespace loris
