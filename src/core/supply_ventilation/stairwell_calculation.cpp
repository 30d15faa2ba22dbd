/*
 * Computes the air supply for a pressurised stairwell above ground or below ground. Each variant
 * sets the air quantities, a design-floor pressure PsI and a start flow Gs, taken as the larger of
 * GsNV and GsLK. It then walks floor by floor, adding friction pressure and leakage flow. Window
 * leakage is added above ground only. It ends with the volume flow and the fan pressure. The
 * above-ground variant stops with an error Message when a pressure it must raise to 2/3 is
 * negative, and returns the results filled so far.
 */
#include "supply_ventilation/stairwell_calculation.h"

#include <cmath>
#include <string>

#include "common/numeric_input.h"
#include "supply_ventilation/supply_constants.h"

namespace loris {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0;

// The shared air quantities of both variants.
void AirQuantities(const SupplyProject& p, StairwellResults& r) {
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoR = DensityOrZero(r.Tr);
  // The stairwell air temperature is the mean of the outside and inside temperatures; for example,
  // −26 and 20 give ts = −3 °C.
  r.ts = (p.OutsideAirTemp + p.InsideAirTemp) / 2;
  r.Ts = r.ts + kKelvinShift;
  r.RhoS = DensityOrZero(r.Ts);
}

double WindPressure(const SupplyProject& p, double rho_a) {
  return 0.25 * (p.KoefWW - p.KoefW0) * rho_a * p.WindSpeed * p.WindSpeed;
}

// G / ρs / Fs with the stated fall-back when ρs or Fs is 0.
double Velocity(double g, double rho_s, double fs, double fallback) {
  // The fallback replaces the velocity when either divisor is 0. The design-floor velocity above
  // ground uses 0, and the floor walks use 1000.
  return rho_s == 0 || fs == 0 ? fallback : g / rho_s / fs;
}

// Wraps the text as an error-severity Message, which callers store in out.failure before returning
// early.
Message PowerBaseStop(std::string text) { return Message{Severity::kError, std::move(text)}; }

}  // namespace

// The pressure difference is printed with two decimals using the caller's separator.
std::string NegativeWindowPressureMessage(double delta_p, char separator) {
  return "Расчет остановлен: разность давлений на окнах лестничной клетки\n"
         "Δp = " +
         FormatFixed2(delta_p, separator) +
         " Па отрицательна, а в расчете она возводится в степень 2/3.\n"
         "Проверьте температуры наружного (ta) и внутреннего (tr) воздуха\n"
         "и скорость ветра: наружный воздух теплее внутреннего.";
}

std::string NegativeFloorPressureMessage(double p_j, std::int64_t floor, char separator) {
  return "Расчет остановлен: давление в лестничной клетке на уровне " + std::to_string(floor) +
         "-го этажа\nPj = " + FormatFixed2(p_j, separator) +
         " Па отрицательно, а в расчете оно возводится в степень 2/3.\n"
         "Проверьте температуры воздуха, отметки и высоты этажей.";
}

StairwellOutcome CalcStairwellAbove(const SupplyProject& p, char separator) {
  StairwellOutcome out;
  StairwellResults& r = out.results;
  const double g = kGravity;
  // With no section, or a zone starting at floor 1, the design floor is 1, or 2 when the first
  // floor does not join the stairwell. Otherwise it is the zone's lower floor.
  r.DesignFloor = (p.SWWithoutSection || p.SWZoneLowerFloor == 1) ? (p.FirstFloorNotJoinSW ? 2 : 1)
                                                                  : p.SWZoneLowerFloor;
  const std::int32_t i = r.DesignFloor;
  AirQuantities(p, r);
  r.Pwind = p.WindTaken ? WindPressure(p, r.RhoA) : 0;
  r.Hi = p.SecondFloorLevel + p.OGFloorHeight * (i - 2);
  // Floor 1 takes half of Hi as its height. Higher floors add half the doorway height to their
  // level.
  const double z = i == 1 ? 0.5 * r.Hi : r.Hi + 0.5 * p.DoorwayHeight;
  r.PsI = kReferencePressure - g * z * (r.RhoS - r.RhoR) + r.Pwind;

  // With exits through doors, the gas mass is split over all stairwells but one, with at least 1;
  // for example, 3 stairwells give q = 2.
  if (p.ExitsToSWViaDoor) {
    r.q = p.OGStairWellQty - 1;
    if (r.q < 1) r.q = 1;
    r.GsLK = p.GasMassExps / r.q;
  }
  if (p.OutsideExitUsed) {
    const double t = p.FirstFloorNotJoinSW
                         ? g * (p.SecondFloorLevel + 0.5 * p.DoorwayHeight) * (r.RhoS - r.RhoR)
                         : 0;
    // The outside-door flow squared is x = 2ρs·(pressure difference)/k. k sums the door and
    // tambour resistances over the squared door area, plus the stairwell term when the first floor
    // is not joined. A zero k leaves x undivided, and fabs keeps the root defined.
    double x =
        2 * r.RhoS *
        (r.Pwind + kReferencePressure - t + kHalfGravity * p.OutsideDoorHeight * (r.RhoA - r.RhoS));
    const double fda2 = p.OutsideDoorArea * p.OutsideDoorArea;
    const double fs2 = p.SWProjArea * p.SWProjArea;
    double k =
        fda2 != 0 ? (p.OutDoorSeriesQty * p.OutsideDoorKoefXid + p.OutsideTambourKoefXir + 1) / fda2
                  : 0;
    if (p.FirstFloorNotJoinSW && fs2 != 0) k += p.SWKoefXis / fs2;
    if (k != 0) x /= k;
    r.GsNV = std::sqrt(std::fabs(x));
  }
  r.Gs = r.GsNV < r.GsLK ? r.GsLK : r.GsNV;
  r.vsI = Velocity(r.Gs, r.RhoS, p.SWProjArea, 0);

  r.Windows = p.SWJoinWall;
  if (r.Windows) {
    // Window leakage needs ΔP ≥ 0 because it is raised to 2/3; a negative value stops the
    // calculation here.
    r.GammaA = r.Ta == 0 ? 0 : kSpecificWeightConstant / r.Ta;
    r.GammaR = r.Tr == 0 ? 0 : kSpecificWeightConstant / r.Tr;
    r.DeltaP = 0.55 * p.BuildingHeight * (r.GammaA - r.GammaR) +
               0.03 * r.GammaR * p.WindSpeed * p.WindSpeed;
    if (r.DeltaP < 0) {
      out.failure = PowerBaseStop(NegativeWindowPressureMessage(r.DeltaP, separator));
      return out;
    }
    // Rp = (ΔP / reference pressure)^(2/3), then divided by the window air permeability when that
    // is nonzero.
    r.Rp = std::pow(r.DeltaP / kWindowReferencePressure, kTwoThirds);
    if (p.WinAirPenetration != 0) r.Rp /= p.WinAirPenetration;
  }

  r.TopFloor = p.SWWithoutSection ? p.OGFloorQty : p.SWZoneUpperFloor;
  double pressure = r.PsI;
  double flow = r.Gs;
  const double drho = r.RhoS - r.RhoR;
  // window_share and window_factor remove the window term when Rp is 0 or the stairwell has no
  // outside wall.
  const double window_share = r.Rp == 0 ? 0 : p.WindowArea / r.Rp / kSecondsPerHour;
  const double window_factor = p.SWJoinWall ? 1 : 0;
  const double door_root = std::sqrt(std::fabs(p.ClosedDoorSpecResist));
  double v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
  r.Walk.push_back({i, r.Hi, r.PsI, r.PsI - r.Pwind, r.Gs, true});
  // Each floor above the design floor first adds the friction loss 0.5·ξs·ρs·v², using the
  // previous velocity, then its stack pressure. Its leakage raises the flow and thus the next
  // velocity.
  for (std::int64_t j = std::int64_t{i} + 1; j <= r.TopFloor; ++j) {
    pressure += 0.5 * p.SWKoefXis * r.RhoS * v * v;
    const double pj = g *
                          (p.SecondFloorLevel + static_cast<double>(j - 2) * p.OGFloorHeight +
                           0.5 * p.DoorwayHeight) *
                          drho +
                      pressure;
    double dg = 0;
    // A zero closed-door resistance means the floor leaks nothing and the negative-pressure check
    // is skipped.
    if (door_root != 0) {
      if (pj < 0) {
        out.failure = PowerBaseStop(NegativeFloorPressureMessage(pj, j, separator));
        return out;
      }
      dg = std::pow(pj / kWindowReferencePressure, kTwoThirds) * window_factor * window_share +
           std::sqrt(std::fabs(pj - r.Pwind)) * p.DoorwayArea / door_root;
    }
    flow += dg;
    v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
    r.Walk.push_back({static_cast<int>(j),
                      p.SecondFloorLevel + static_cast<double>(j - 2) * p.OGFloorHeight, pj,
                      pj - r.Pwind, dg, false});
  }
  r.SumGs = flow;
  r.Ps = pressure;
  r.vs = v;

  r.HeadLevel = p.SecondFloorLevel + (p.OGFloorQty - 1.0) * p.OGFloorHeight;
  // hOs is the height from the top served floor to the air entry above the head level. hsN covers
  // the whole above-ground height without a zone, or else the zone's floors.
  r.hOs =
      r.HeadLevel + p.AirEntryHeight - p.SecondFloorLevel - (r.TopFloor - 1.0) * p.OGFloorHeight;
  r.hsN =
      (p.SWWithoutSection || p.SWZoneLowerFloor == 1)
          ? p.SecondFloorLevel + (p.OGFloorQty - 1.0) * p.OGFloorHeight - p.FirstFloorLevel
          : (static_cast<double>(p.SWZoneUpperFloor) - p.SWZoneLowerFloor + 1) * p.OGFloorHeight;
  r.Lv = r.RhoA == 0 ? 0 : kSecondsPerHour * r.SumGs / r.RhoA;
  r.Psv = kFanReserve *
          (r.Ps + g * r.hsN * (r.RhoA - r.RhoS) + g * r.hOs * (r.RhoA - r.RhoR) + p.EntryHeadPress);
  return out;
}

StairwellOutcome CalcStairwellBelow(const SupplyProject& p) {
  StairwellOutcome out;
  StairwellResults& r = out.results;
  const double g = kGravity;
  AirQuantities(p, r);
  const std::int32_t stairwells = p.UGStairWellQty;
  // q is at least 1, so GsLK never divides by zero.
  r.q = stairwells < 2 ? 1 : stairwells - 1;
  r.Pwind = WindPressure(p, r.RhoA);
  const double h_low = p.UGLowestLevel;
  const double hd = p.DoorwayHeight;
  const double drho = r.RhoS - r.RhoR;
  r.PsI = kReferencePressure - g * (h_low - p.UGFloorHeight - 0.5 * hd) * drho;
  r.GsLK = p.GasMassExps / r.q;

  const double fda2 = p.OutsideDoorArea * p.OutsideDoorArea;
  const double fs2 = p.SWProjArea * p.SWProjArea;
  // A zero door or stairwell area sets k to 1, so factor stays 2ρs.
  const double k =
      fda2 != 0 && fs2 != 0
          ? (p.OutDoorSeriesQty * p.OutsideDoorKoefXid + p.OutsideTambourKoefXir + 1) / fda2 +
                p.SWKoefXis / fs2
          : 1;
  double factor = 2 * r.RhoS;
  if (!IsNearZero(k)) factor /= k;
  const double x = factor * (r.Pwind + r.PsI - g * (h_low - 0.5 * hd) * drho);
  r.GsNV = std::sqrt(std::fabs(x));
  r.Gs = r.GsNV < r.GsLK ? r.GsLK : r.GsNV;
  double v = Velocity(r.Gs, r.RhoS, p.SWProjArea, 1000);
  r.vsI = v;

  const double door_root = std::sqrt(std::fabs(p.ClosedDoorSpecResist));
  const double door_share = door_root == 0 ? 0 : p.DoorwayArea / door_root;
  double pressure = r.PsI;
  double flow = r.Gs;
  // Underground floor k is the k-th below ground, the design floor the first.
  const auto level = [&](std::int64_t k) {
    return p.FirstFloorLevel - static_cast<double>(k) * p.UGFloorHeight;
  };
  // The design floor is −1, and the walk continues down from −2 to −UGFloorQty. A zero closed-door
  // resistance makes door_share 0, so no leakage is added.
  r.Walk.push_back({-1, level(1), r.PsI, r.PsI, r.Gs, true});
  for (std::int64_t k_floor = 2; k_floor <= p.UGFloorQty; ++k_floor) {
    pressure += 0.5 * p.SWKoefXis * r.RhoS * v * v;
    const double dp =
        pressure - g * (h_low + static_cast<double>(k_floor) * p.UGFloorHeight + 0.5 * hd) * drho;
    const double dg = std::sqrt(std::fabs(dp)) * door_share;
    flow += dg;
    v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
    r.Walk.push_back({static_cast<int>(-k_floor), level(k_floor), pressure, dp, dg, false});
  }
  r.SumGs = flow;
  r.Ps = pressure;
  r.vs = v;

  r.hOs = p.AirEntryHeadInterval;
  // Here hOs is taken directly from the project, and hsN spans all underground floors.
  r.hsN = p.UGFloorQty * p.UGFloorHeight;
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.SumGs / r.RhoA;
  r.Psv = kFanReserve *
          (g * r.hsN * (r.RhoA - r.RhoS) + r.Ps + g * r.hOs * (r.RhoA - r.RhoR) + p.EntryHeadPress);
  return out;
}

}  // namespace loris
