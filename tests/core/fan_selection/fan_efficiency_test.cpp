#include "fan_selection/fan_efficiency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace loris {
namespace {

// η = Q·P / (3600·1000·N): 12 000 m³/h against 250 Pa on 1.555 kW is
// 3 000 000 / 5 598 000 = 0.53591…
TEST(FanEfficiency, HandWorkedPoint) {
  ASSERT_TRUE(FanEfficiency(12000, 250, 1.555).has_value());
  EXPECT_NEAR(*FanEfficiency(12000, 250, 1.555), 0.535906, 1e-6);
  EXPECT_DOUBLE_EQ(*FanEfficiency(3600, 1000, 1), 1);
}

TEST(FanEfficiency, NoneWithoutAPower) {
  for (const double power : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(FanEfficiency(12000, 250, power).has_value()) << power;
  }
  EXPECT_FALSE(FanEfficiency(std::numeric_limits<double>::infinity(), 250, 1).has_value());
}

TEST(FanEfficiency, KindFollowsThePressureAndThePower) {
  struct Case {
    const char* designation;
    bool total_pressure;
    EfficiencyKind kind;
    const char* mark;
  };
  const Case cases[] = {
      {"КРОВ-ДУ 8ДУ-6", false, EfficiencyKind::kStatic, "стат."},
      {"ВИХРЬ-ДУ 5ДУ-2", true, EfficiencyKind::kTotal, "полн."},
      {"ГАРТ 4-2", false, EfficiencyKind::kFanAndMotor, "с двиг."},
      {"ГАРТ крышный", true, EfficiencyKind::kFanAndMotor, "с двиг."},
      {"ГАРТЕР 5", false, EfficiencyKind::kStatic, "стат."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EfficiencyKindOf(c.designation, c.total_pressure), c.kind) << c.designation;
    EXPECT_EQ(EfficiencyMark(c.kind), c.mark) << c.designation;
  }
}

}  // namespace
}  // namespace loris
