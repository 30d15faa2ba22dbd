#include "fan_selection/fan_efficiency.h"

#include <cmath>

namespace loris {

namespace {
constexpr double kSecondsPerHour = 3600;
constexpr double kWattsPerKilowatt = 1000;
}  // namespace

bool PowerIsElectrical(std::string_view series_or_designation) {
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
      break;
  }
  return "с двиг.";
}

std::optional<double> FanEfficiency(double flow_m3h, double pressure_pa, double power_kw) {
  if (!(power_kw > 0)) return std::nullopt;
  const double eta = flow_m3h * pressure_pa / (kSecondsPerHour * kWattsPerKilowatt * power_kw);
  if (!std::isfinite(eta)) return std::nullopt;
  return eta;
}

}  // namespace loris
