/*
 * Computes a fan's efficiency from catalogue flow, pressure and power, decides which kind of
 * efficiency a size gives, and formats its mark, percentage and axis title. EfficiencyKindOf
 * checks the series' first word before the pressure flag, so an electrical-power series gives
 * fan-and-motor efficiency whether its pressure is static or total. PowerCurve and EfficiencyCurve
 * sample through SmoothCurve with the same steps, so EfficiencyCurve can pair points by index.
 */
#include "fan_selection/fan_efficiency.h"

#include <cmath>
#include <cstdio>

namespace loris {

namespace {
// These two turn m³/h into m³/s and kW into W, so η is watts over watts: 3600 m³/h at 500 Pa on 1
// kW gives 1 800 000 / 3 600 000 = 0.5.
constexpr double kSecondsPerHour = 3600;
constexpr double kWattsPerKilowatt = 1000;
}  // namespace

bool PowerIsElectrical(std::string_view series_or_designation) {
  // With no blank, find gives npos and substr keeps the whole text, so a bare series name works as
  // well as a designation.
  const std::string_view first = series_or_designation.substr(0, series_or_designation.find(' '));
  return first == "ГАРТ";
}

EfficiencyKind EfficiencyKindOf(std::string_view designation, bool total_pressure) {
  if (PowerIsElectrical(designation)) return EfficiencyKind::kFanAndMotor;
  return total_pressure ? EfficiencyKind::kTotal : EfficiencyKind::kStatic;
}

std::string_view EfficiencyMark(EfficiencyKind kind) {
  switch (kind) {
    case EfficiencyKind::kStatic:
      return "стат.";
    case EfficiencyKind::kTotal:
      return "полн.";
    case EfficiencyKind::kFanAndMotor:
      // Falls through to the final return, which also answers any value outside the three.
      break;
  }
  return "с двиг.";
}

std::optional<double> FanEfficiency(double flow_m3h, double pressure_pa, double power_kw) {
  // Written negated so a NaN power is refused too.
  if (!(power_kw > 0)) return std::nullopt;
  const double eta = flow_m3h * pressure_pa / (kSecondsPerHour * kWattsPerKilowatt * power_kw);
  if (!std::isfinite(eta)) return std::nullopt;
  return eta;
}

std::string EfficiencyPercent(double efficiency, char separator) {
  char text[32];
  // One decimal, rounded by snprintf: 0.686 gives "68.6", and the loop then swaps the point for
  // the separator.
  std::snprintf(text, sizeof text, "%.1f", efficiency * 100);
  std::string out = text;
  for (char& c : out) {
    if (c == '.') c = separator;
  }
  return out;
}

std::string_view EfficiencyTitle(EfficiencyKind kind) {
  switch (kind) {
    case EfficiencyKind::kStatic:
      return "КПД статический, %";
    case EfficiencyKind::kTotal:
      return "КПД полный, %";
    case EfficiencyKind::kFanAndMotor:
      break;
  }
  return "КПД вентилятора с двигателем, %";
}

std::vector<CurvePoint> PowerCurve(const FanCurve& curve, int steps) {
  bool any = false;
  for (int j = 1; j <= curve.n; ++j) any |= curve.W[j] > 0;
  if (!any) return {};
  return SmoothCurve(curve.X, curve.W, curve.n, steps);
}

std::vector<CurvePoint> EfficiencyCurve(const FanCurve& curve, int steps) {
  const std::vector<CurvePoint> power = PowerCurve(curve, steps);
  const std::vector<CurvePoint> pressure = SmoothCurve(curve.X, curve.P, curve.n, steps);
  std::vector<CurvePoint> eta;
  // Both sampled at the same flows.
  for (std::size_t i = 0; i < power.size() && i < pressure.size(); ++i) {
    // The flow comes from the power point and the pressure from the same index, which sits at that
    // same flow.
    if (const std::optional<double> e = FanEfficiency(power[i].x, pressure[i].y, power[i].y)) {
      eta.push_back({power[i].x, *e * 100});
    }
  }
  return eta;
}

}  // namespace loris
