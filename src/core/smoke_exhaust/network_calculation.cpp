#include "smoke_exhaust/network_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/network_formulas.h"
#include "smoke_exhaust/smoke_physics.h"

namespace loris {
namespace {

constexpr double kPi = std::numbers::pi;
// The method takes g as 9.81 for the outside pressures along the building and
// as 9.807 for the ejection part above the top valve; both stay as given.
constexpr double kStackG = 9.81;      // m/s²
constexpr double kEjectionG = 9.807;  // m/s²
constexpr double kWindwardK = 0.4;    // aerodynamic coefficient of the windward facade
constexpr double kLeewardK = -0.3;    // of the leeward facade
// The compensating supply G_a = G_Ш / (1 + 0.3): the exhaust exceeds the air
// supplied for it by 30 %.
constexpr double kExhaustExcessOverSupply = 0.3;
constexpr double kExhaustToSupplyRatio = 1 + kExhaustExcessOverSupply;
static_assert(kExhaustToSupplyRatio == 1.3);
// Stand-ins for zero divisors.
constexpr double kNoValveDivisor = 0.0001;  // V_кл = G_ПГ / 0.0001
constexpr double kColdShaftDensity = 10;    // kg/m³, when T_Ш is 0
constexpr double kNoShaftVelocity = 1000;   // m/s, no density or no cross-section
constexpr double kNoDensityDivisor = 0.00001;
constexpr double kZeroDiameter = 1e-12;  // m

constexpr DuctWallProperties kMetalWall = {0.02, 0.029718926844933, 0.690684363878944};
constexpr DuctWallProperties kConcreteWall = {0.05, 0.029718926844933, 0.690684363878944};
constexpr DuctWallProperties kBrickWall = {0.1, 0.100370824277491, 0.675860505594696};
constexpr DuctWallProperties kNoMaterialWall = {0.02, 0.100370824277491, 0.675860505594696};

double EquivalentDiameter(double area) { return 2 * std::sqrt(area / kPi); }

// Outside pressure at level h on a facade with aerodynamic coefficient k.
double OutsidePressure(double k, double rho_out, double wind, double h, double rho_supply) {
  return k * rho_out * wind * wind - kStackG * h * (rho_out - rho_supply);
}

// What a section passes on to the next one.
struct Upstream {
  double level = 0;     // m, h of the section below
  double vl = 0;        // m, its vertical length
  double p_shaft = 0;   // Pa, P_Ш there
  double dp_shaft = 0;  // Pa, ΔP_Ш of its vertical part
  double leak_sum = 0;  // kg/s, G_a up to it
};

// Leakage through the walls of a duct part, kg/s per m² of wall, at the
// pressure difference dp between the building and the shaft.
double WallLeakage(double rho_in, double leak_a, double leak_b, double dp) {
  return rho_in / kSecondsPerHour * leak_a * std::pow(std::fabs(dp), leak_b);
}

// One section: its results into `r`.
void CalcSection(Ychastok_record& r, int index, int count, double first_level,
                 const NetworkAir& air, const NetworkSmoke& smoke, Upstream& up) {
  const bool first = index == 0;
  const bool last = index == count - 1;

  // The open valve on the storey on fire.
  r.ValveS = kClosedValveResistance;
  r.ValveVel = 0;
  r.ValveDP = 0;
  if (first) {
    r.ValveVel = r.ValveA == 0 || smoke.rho == 0 ? smoke.g / kNoValveDivisor
                                                 : smoke.g / (r.ValveA * smoke.rho);
    r.ValveDP = r.ValveVel * r.ValveVel * r.ValveZ / 2 * smoke.rho;
  }

  // The two duct parts.
  const DuctWallProperties h_wall = DuctWall(r.HMtrlCode);
  const DuctWallProperties v_wall = DuctWall(r.VMtrlCode);
  r.HDe = EquivalentDiameter(r.HF);
  r.HPerim = kPi * r.HDe;
  r.HLeakA = h_wall.leak_a;
  r.HLeakB = h_wall.leak_b;
  r.HLambda = h_wall.lambda;
  r.VDe = EquivalentDiameter(r.VF);
  r.VPerim = kPi * r.VDe;
  r.VLeakA = v_wall.leak_a;
  r.VLeakB = v_wall.leak_b;
  r.VLambda = v_wall.lambda;

  // Level of the section; the last one stands for the ejection above it.
  double level = first ? first_level : up.level + up.vl;
  if (last) level += r.VL;
  r.Level = level;

  r.PWind = OutsidePressure(kWindwardK, air.rho_out, air.wind, level, air.rho_supply);
  r.PLee = OutsidePressure(kLeewardK, air.rho_out, air.wind, level, air.rho_supply);
  r.PIn = (r.PWind + r.PLee) / 2;

  // Friction and local losses of the horizontal part, with the flow of the
  // storey on fire (for the last section: the duct from the shaft to the fan).
  const bool horizontal = HasHorizontalPart(r);
  r.HDP = 0;
  if (horizontal) {
    const double flux = smoke.g / r.HF;
    r.HDP = 0.5 * smoke.rho * flux * flux * (r.HLambda * r.HL / r.HDe + r.HZ);
  }

  r.PShaft = first ? r.PWind - r.ValveDP - r.HDP : up.p_shaft - up.dp_shaft;

  // Air leaking in through the walls of both parts and the closed valve.
  const double dp_in = r.PIn - r.PShaft;
  r.LeakSpec = WallLeakage(air.rho_in, r.VLeakA, r.VLeakB, dp_in);
  r.VLeak = r.LeakSpec * kPi * r.VDe * r.VL;
  r.HLeak =
      horizontal ? WallLeakage(air.rho_in, r.HLeakA, r.HLeakB, dp_in) * kPi * r.HDe * r.HL : 0;
  // A closed valve leaks only on the storeys between the one on fire and
  // the top, and only when the building pushes air into the shaft.
  r.ValveLeak = 0;
  if (!first && !last) r.ValveLeak = r.ValveA * std::sqrt(std::max(dp_in / r.ValveS, 0.0));
  r.Leak = r.VLeak + r.HLeak + r.ValveLeak;

  // The mixed flow above the section.
  const double leak_sum = up.leak_sum + r.Leak;
  r.LeakSum = leak_sum;
  r.GShaft = smoke.g + leak_sum;
  const double heat = air.t_in * leak_sum + smoke.t * smoke.g;
  const double mass = smoke.g + leak_sum;
  r.TShaft = mass == 0 ? heat : heat / mass;
  r.RhoShaft = r.TShaft == 0 ? kColdShaftDensity : AirDensity(r.TShaft);
  r.LShaft = kSecondsPerHour * r.GShaft / r.RhoShaft;

  // The vertical part up to the next section; the last one ends at the fan.
  r.VShaftVel = 0;
  r.VDP = 0;
  if (!last) {
    const double rho = r.RhoShaft;
    r.VShaftVel = rho == 0 || r.VF == 0 ? kNoShaftVelocity : r.GShaft / rho / r.VF;
    const double friction = std::fabs(r.VDe) < kZeroDiameter ? 0 : r.VLambda * r.VL / r.VDe;
    r.VDP = 0.5 * rho * r.VShaftVel * r.VShaftVel * (friction + r.VZ);
  }

  up.level = r.Level;
  up.vl = r.VL;
  up.p_shaft = r.PShaft;
  up.dp_shaft = r.VDP;
  up.leak_sum = leak_sum;
}

}  // namespace

DuctWallProperties DuctWall(std::uint8_t material_code) {
  switch (material_code) {
    case 1:
      return kMetalWall;
    case 2:
      return kConcreteWall;
    case 3:
    case 4:
      return kBrickWall;
    default:
      return kNoMaterialWall;
  }
}

bool HasHorizontalPart(const Ychastok_record& section) { return section.HF > 0 && section.HL > 0; }

namespace {

NetworkAir AirBeforeTheFire(const SmokeProject& p) {
  NetworkAir air{};
  air.t_out = p.OutAirTemp;
  air.t_in = p.AirTemp;
  air.rho_out = AirDensity(air.t_out);
  air.rho_in = AirDensity(air.t_in);
  air.t_supply = (air.t_out + air.t_in) / 2;
  air.rho_supply = AirDensity(air.t_supply);
  air.wind = p.WindSpeed;
  return air;
}

FanDuty FanDutyAtTheTop(const Ychastok_record& top, const NetworkAir& air) {
  FanDuty fan;
  fan.eject_level = top.Level;
  fan.p_eject = top.PWind + kEjectionG * fan.eject_level * (top.RhoShaft - air.rho_supply);
  fan.fan_pressure = std::fabs(top.PShaft - fan.p_eject) + top.HDP;
  fan.fan_flow =
      top.GShaft / (top.RhoShaft == 0 ? kNoDensityDivisor : top.RhoShaft) * kSecondsPerHour;
  fan.g_compensation = top.GShaft / kExhaustToSupplyRatio;
  fan.l_compensation =
      fan.g_compensation / (air.rho_out == 0 ? kNoDensityDivisor : air.rho_out) * kSecondsPerHour;
  return fan;
}

// Follows the smoke through the project's sections and stores every result
// in `r`, the sections with their results included.
NetworkValues ComputeNetwork(const SmokeProject& p, SmokeResults& r) {
  NetworkValues values{};
  values.air = AirBeforeTheFire(p);
  values.smoke = {r.GSmoke, r.RhoSmoke, r.TSmoke};
  r.RhoOut = values.air.rho_out;
  r.RhoIn = values.air.rho_in;
  r.TSupply = values.air.t_supply;
  r.RhoSupply = values.air.rho_supply;
  // assign() keeps the capacity of a results value used again.
  r.Sections.assign(p.Sections.begin(), p.Sections.end());
  if (r.Sections.empty()) return values;

  const int count = static_cast<int>(r.Sections.size());
  const double first_level = p.CalcVariant == SmokeVariant::kCorridor ? p.Floor1Lvl : 0;
  Upstream up;
  for (int i = 0; i < count; ++i) {
    CalcSection(r.Sections[static_cast<std::size_t>(i)], i, count, first_level, values.air,
                values.smoke, up);
  }

  const Ychastok_record& top = r.Sections.back();
  values.fan = FanDutyAtTheTop(top, values.air);
  r.EjectLevel = values.fan.eject_level;
  r.RhoTop = top.RhoShaft;
  r.GTop = top.GShaft;
  r.PEject = values.fan.p_eject;
  r.FanPressure = values.fan.fan_pressure;
  r.FanFlow = values.fan.fan_flow;
  r.GCompensation = values.fan.g_compensation;
  r.LCompensation = values.fan.l_compensation;
  return values;
}

// The duty to select a fan by, when there is one.
NetworkOutcome HandOver(const SmokeResults& r, SmokeFanDuty& duty) {
  if (r.Sections.empty()) return NetworkOutcome::kNoSections;
  // A duty that is no number (impossible inputs such as a negative room
  // size) cannot select a fan.
  const double fan_temp = r.Sections.back().TShaft;
  if (!std::isfinite(fan_temp) || !std::isfinite(r.FanFlow) || !std::isfinite(r.FanPressure)) {
    return NetworkOutcome::kNotFinite;
  }
  duty.Hot600 = NeedsHot600(fan_temp);
  duty.FanTemp = fan_temp;
  duty.FanFlow = r.FanFlow;
  duty.FanPressure = r.FanPressure;
  return NetworkOutcome::kHandedOver;
}

}  // namespace

NetworkOutcome CalcNetwork(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                           char separator, SmokeFanDuty& duty) {
  const NetworkValues values = ComputeNetwork(project, results);
  FormulaWriter w(formula, separator);
  WriteNetworkFormulas(w, values, results.Sections);
  return HandOver(results, duty);
}

NetworkOutcome CalcNetwork(const SmokeProject& project, SmokeResults& results, SmokeFanDuty& duty) {
  ComputeNetwork(project, results);
  return HandOver(results, duty);
}

}  // namespace loris
