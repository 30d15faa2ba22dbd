#include "fan_selection/fan_designation.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(FanDesignation(c.name, c.d, c.poles), c.expected) << c.name << ' ' << c.d;
  }
}

TEST(Utf8Prefix, CountsCharactersNotBytes) {
  const std::string name = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩ";  // 26 letters
  EXPECT_EQ(Utf8Prefix(name, 25), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ");
  EXPECT_EQ(Utf8Prefix("ab", 25), "ab");
  EXPECT_EQ(Utf8Prefix("aЖb", 2), "aЖ");
  EXPECT_EQ(FirstWord("ГАРТ ДУ"), "ГАРТ");
  EXPECT_EQ(FirstWord("ГАРТ"), "ГАРТ");
}

TEST(CurveColours, FixedTableThatWraps) {
  EXPECT_EQ(CurveColours(1), 0x00FFFFu);
  EXPECT_EQ(CurveColours(8), 0xF0AA0Fu);
  EXPECT_EQ(CurveColours(12), 0x0A8044u);
  EXPECT_EQ(CurveColours(25), 0x008080u);
  EXPECT_EQ(CurveColours(30), 0x288256u);
  EXPECT_EQ(CurveColours(36), 0x772156u);
  EXPECT_EQ(CurveColours(37), CurveColours(1));
  EXPECT_EQ(ColourToRgb(0x0A8044), 0x44800Au);
}

TEST(DataFileNames, RefusePathsOutOfTheFolder) {
  EXPECT_TRUE(IsSafeDataFileName("ВИХРЬ-ДУ 5ДУ-4.bmp"));
  EXPECT_TRUE(IsSafeDataFileName("ГАРТb.bmp"));
  for (const char* name : {"", "a/b.bmp", "..", "..\\x.bmp", "x..bmp", "/etc/passwd"}) {
    EXPECT_FALSE(IsSafeDataFileName(name)) << name;
  }
}

}  // namespace
}  // namespace loris
