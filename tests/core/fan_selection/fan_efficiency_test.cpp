/*
 * Tests the fan efficiency helpers. FanEfficiency computes η from a flow in m³/h, a pressure in Pa
 * and a power in kW. EfficiencyKindOf and EfficiencyMark choose the kind shown beside the value.
 * PowerCurve, EfficiencyCurve and WorkingPointEfficiencyText carry the same formula along the
 * sampled points of a FanCurve and to one working point. A curve whose powers are all zero yields
 * no curves and an empty text.
 */
#include "fan_selection/fan_efficiency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fan_selection/chosen_fan.h"

namespace loris {
namespace {

// η = Q·P / (3600·1000·N): 12 000 m³/h against 250 Pa on 1.555 kW is
// 3 000 000 / 5 598 000 = 0.53591…
TEST(FanEfficiency, HandWorkedPoint) {
  ASSERT_TRUE(FanEfficiency(12000, 250, 1.555).has_value());
  EXPECT_NEAR(*FanEfficiency(12000, 250, 1.555), 0.535906, 1e-6);
  // 3600 m³/h against 1000 Pa on 1 kW gives exactly 1.
  EXPECT_DOUBLE_EQ(*FanEfficiency(3600, 1000, 1), 1);
}

TEST(FanEfficiency, NoneWithoutAPower) {
  // A zero, negative or NaN power gives no value.
  for (const double power : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(FanEfficiency(12000, 250, power).has_value()) << power;
  }
  // An infinite flow gives no value either.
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
    // "ГАРТ" as the first word gives the fan-and-motor kind whatever the pressure flag. "ГАРТЕР"
    // does not match, so the whole first word is compared. Otherwise the flag picks total or
    // static.
    EXPECT_EQ(EfficiencyKindOf(c.designation, c.total_pressure), c.kind) << c.designation;
    // The marks read "static", "total" and "with motor".
    EXPECT_EQ(EfficiencyMark(c.kind), c.mark) << c.designation;
  }
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// Four points of a characteristic: pressure falling, power rising, so that
// the efficiency has a peak inside.
FanCurve Characteristic(bool with_power) {
  FanCurve c;
  c.n = 4;
  const double x[] = {2000, 4000, 6000, 8000};
  const double p[] = {800, 700, 500, 200};
  const double w[] = {1.0, 1.4, 1.7, 1.9};
  for (int j = 1; j <= 4; ++j) {
    c.X[j] = x[j - 1];
    c.P[j] = p[j - 1];
    // Without power every W is 0, which the curve functions below treat as having no power.
    c.W[j] = with_power ? w[j - 1] : 0;
  }
  return c;
}

TEST(FanEfficiency, AlongTheCharacteristicFromItsPressureAndPower) {
  const FanCurve curve = Characteristic(true);
  const std::vector<CurvePoint> power = PowerCurve(curve, 5);
  const std::vector<CurvePoint> eta = EfficiencyCurve(curve, 5);
  // Three intervals with 5 samples each make 15, so index 4 lands on the second point, 4000.
  ASSERT_EQ(power.size(), 15u);
  ASSERT_EQ(eta.size(), power.size());
  // At the table point 4000 м³/ч: 4000 · 700 / (3600 · 1000 · 1,4) = 55,56 %.
  EXPECT_DOUBLE_EQ(power[4].x, 4000);
  EXPECT_DOUBLE_EQ(power[4].y, 1.4);
  // Along the curve the efficiency is given in percent: 0.5556 becomes 55.56.
  EXPECT_NEAR(eta[4].y, 55.5556, 1e-4);
  // At 8000 м³/ч: 8000 · 200 / (3600 · 1000 · 1,9) = 23,39 %.
  EXPECT_NEAR(eta.back().y, 23.3918, 1e-4);
  // A catalogue without power draws neither curve.
  EXPECT_TRUE(PowerCurve(Characteristic(false), 5).empty());
  EXPECT_TRUE(EfficiencyCurve(Characteristic(false), 5).empty());
  // The title reads "static efficiency, %". The working-point text below rounds 55.56 to one
  // decimal and uses the ',' passed in as its separator.
  EXPECT_EQ(EfficiencyTitle(EfficiencyKind::kStatic), "КПД статический, %");
  // At a working point: 4000 · 700 / (3600 · 1000 · 1,4) = 55,6 %.
  EXPECT_EQ(WorkingPointEfficiencyText(curve, {4000, 700}, CurveEnd::kExcluded,
                                       EfficiencyKind::kStatic, ','),
            "КПД в рабочей точке: 55,6 % (стат.)");
  // Without power the text is empty, not a message.
  EXPECT_EQ(WorkingPointEfficiencyText(Characteristic(false), {4000, 700}, CurveEnd::kExcluded,
                                       EfficiencyKind::kStatic, ','),
            "");
}

}  // namespace
}  // namespace loris
