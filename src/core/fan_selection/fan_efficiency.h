#pragma once
// The efficiency of a fan at its working point, from the power the catalogue
// gives: η = Q·P / (3600·1000·N) with Q in m³/h, P in Pa and N in kW.
//
// What that efficiency is depends on the pressure and the power: the roof
// group is selected by its static pressure (a static efficiency), the radial
// group by its total pressure (a total efficiency), and a series whose
// catalogue power is the motor's electrical power gives the efficiency of
// fan and motor together.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/fan_curve.h"

namespace loris {

enum class EfficiencyKind { kStatic, kTotal, kFanAndMotor };

// The ГАРТ series give the electrical power of the motor; the others the
// power on the shaft.
bool PowerIsElectrical(std::string_view series_or_designation);

EfficiencyKind EfficiencyKindOf(std::string_view designation, bool total_pressure);

// "стат.", "полн.", "с двиг." as the results table marks an efficiency.
std::string_view EfficiencyMark(EfficiencyKind kind);

// A fraction 0…1 (more when the catalogue's power is too low for its
// curve); none without a power above 0 or a finite result.
std::optional<double> FanEfficiency(double flow_m3h, double pressure_pa, double power_kw);

// The efficiency as a percentage with one decimal: 0.5855 gives "58,6".
std::string EfficiencyPercent(double efficiency, char separator);

// "КПД статический, %", "КПД полный, %", "КПД вентилятора с двигателем, %":
// the title of an efficiency axis.
std::string_view EfficiencyTitle(EfficiencyKind kind);

// The power along a characteristic as it is drawn (`steps` points an
// interval, SmoothCurve); empty when the catalogue gives no power above 0.
std::vector<CurvePoint> PowerCurve(const FanCurve& curve, int steps);

// The efficiency in % at the same flows, where the power there is above 0.
std::vector<CurvePoint> EfficiencyCurve(const FanCurve& curve, int steps);

}  // namespace loris
