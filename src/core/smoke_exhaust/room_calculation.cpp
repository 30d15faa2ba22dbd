#include "smoke_exhaust/room_calculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/edit_number.h"
#include "smoke_exhaust/room_formulas.h"
#include "smoke_exhaust/smoke_physics.h"
#include "smoke_exhaust/smoke_report.h"

namespace loris {
namespace {

constexpr double kSprinkler3x3FireArea = 9;   // m²
constexpr double kSprinkler4x4FireArea = 16;  // m²
constexpr double kEmptyLayerDensity = 0.5;    // kg/m³, when T_sm is 0
constexpr double kSecondsPerMinute = 60;

// G_k of a fire under the smoke layer: the flame reaches the smoke-free zone
// height (Z ≥ H_НЗ) or stays below it.
double PlumeMassFlow(PlumeFormula formula, double convective_power, double smoke_free_height) {
  if (formula == PlumeFormula::kFlameAboveZone) {
    return 0.032 * std::pow(convective_power, 3.0 / 5.0) * smoke_free_height;
  }
  return 0.071 * std::pow(convective_power, 1.0 / 3.0) * std::pow(smoke_free_height, 5.0 / 3.0) +
         0.0018 * convective_power;
}

// Z or z_l: the flame height of the convective power r·Q_f.
double FlameHeight(double convective_power) {
  return 0.166 * std::pow(convective_power, 2.0 / 5.0);
}

// The column and the layer once G_k is known, with the layer's perimeter
// and area.
SmokeLayerValues ComputeSmokeLayer(const SmokeProject& p, const SmokeResults& r,
                                   double smoke_perimeter, double smoke_area,
                                   double convective_power, double g_k) {
  SmokeLayerValues v{};
  const double t_r = p.AirTemp;
  v.air_temp = t_r;
  v.plume_temp =
      TempBisection([&](double t) { return ColumnHeatBalance(t, t_r, convective_power, g_k); }).T;
  v.plume_cp = SmokeHeatCapacity(v.plume_temp);
  const double exchange_area = r.SmokeLayerMax * smoke_perimeter + smoke_area;
  v.smoke_temp =
      TempBisection([&](double t) {
        return LayerHeatBalance(t, t_r, convective_power, g_k, v.plume_cp, exchange_area);
      }).T;
  v.smoke_cp = SmokeHeatCapacity(v.smoke_temp);
  v.heat_transfer = WallHeatTransfer(v.smoke_temp);
  v.smoke_density = v.smoke_temp == 0 ? kEmptyLayerDensity : AirDensity(v.smoke_temp);
  v.smoke_volume = g_k / v.smoke_density * kSecondsPerHour;
  return v;
}

void StoreSmokeLayer(SmokeResults& r, double g_k, const SmokeLayerValues& v) {
  r.GSmoke = g_k;
  r.TPlume = v.plume_temp;
  r.CpPlume = v.plume_cp;
  r.TSmoke = v.smoke_temp;
  r.CpSmoke = v.smoke_cp;
  r.HeatTransfer = v.heat_transfer;
  r.RhoSmoke = v.smoke_density;
  r.LSmoke = v.smoke_volume;
}

}  // namespace

double SmokeHeatCapacity(double t) {
  // The exponent 1/20.761095 as the constant the method gives.
  return 1.3615803 / std::pow(1 + std::exp(7.0065648 - 0.0053034712 * t), 0.04816701623878702);
}

double WallHeatTransfer(double t) { return 0.01163 * std::exp(0.0023 * (t - kKelvinOffset)); }

TempBisectionResult TempBisection(const std::function<double(double)>& balance) {
  double lo = kTempBisectionLow;
  double hi = kTempBisectionHigh;
  const double f_lo = balance(lo) - lo;
  bool sign_changed = false;
  for (;;) {
    const double mid = (lo + hi) / 2;
    const double f = balance(mid) - mid;
    if (hi - mid <= kTempBisectionTolerance || f == 0) {
      // F kept the sign of the lower end all the way up: the root lies
      // outside the interval. Halving alone ends next to the upper end
      // whichever side the root is on; a root below the interval (F smaller
      // there) ends next to the lower end instead.
      if (!sign_changed && f != 0 && std::fabs(f_lo) < std::fabs(f)) {
        const double near_low = kTempBisectionLow + (hi - mid);
        return {near_low, balance(near_low) - near_low};
      }
      return {mid, f};
    }
    if (f_lo * f > 0) {
      lo = mid;
    } else {
      hi = mid;
      sign_changed = true;
    }
  }
}

double ColumnHeatBalance(double t, double air_temp, double convective_power, double g_k) {
  const double cp = SmokeHeatCapacity(t);
  if (g_k == 0) return air_temp + convective_power / cp;
  return air_temp + convective_power / (cp * g_k);
}

double LayerHeatBalance(double t, double air_temp, double convective_power, double g_k,
                        double cp_plume, double exchange_area) {
  const double cp = SmokeHeatCapacity(t);
  const double x = WallHeatTransfer(t) * exchange_area;
  if (x == 0) {
    // No enclosure to lose heat to: the limit of the balance for X → 0.
    if (convective_power == 0) return air_temp;
    if (cp_plume != 0 && g_k != 0) return air_temp + convective_power / (cp_plume * g_k);
  }
  if (cp_plume == 0 || g_k == 0) return air_temp + cp * convective_power / x;
  return air_temp + (1 - std::exp(-x / (cp * g_k))) * cp * convective_power / (cp_plume * x);
}

double HallSmokePerimeter(const SmokeProject& project) {
  if (project.RoomSizeVariant != kRoomSizeFloorArea) {
    return 2 * (project.RoomL + project.RoomW);
  }
  const double b = project.RoomW;
  if (b == 0) return 14 * std::sqrt(std::fabs(project.FloorA) / 12);
  return 2 * (project.FloorA / b + b);
}

void StartFormulaDocument(RtfDocument& formula, const SmokeProject& project,
                          const SmokeResults& results, char separator) {
  RTFBegin(formula);
  RTFAddSection(formula, kCalculatedValuesHeading, RtfSectionText::kHex);
  AddRoomGeometryBlock(formula, project, results.RoomV, separator);
}

namespace {

// Room and Gallery. The layer's perimeter and area are results here, and the
// layer is calculated with them.
HallValues ComputeHall(const SmokeProject& p, const SmokeResults& r) {
  HallValues v{};
  v.total_mass = r.TotalMass;
  v.total_heat = r.SumMQ;
  v.mean_heat = r.MeanQ;
  v.mean_psi = r.MeanPsi;
  v.smoke_perimeter = HallSmokePerimeter(p);
  v.smoke_area = p.FloorA;

  // Fire area: fixed by the sprinkler spacing, else the circle the flame
  // spreads to within the development time, or the floor once it reaches the
  // walls.
  if (p.AUPT == kAuptSprinklers3x3 || p.AUPT == kAuptSprinklers4x4) {
    v.fire_area_rule = FireAreaRule::kSprinklers;
    v.fire_area = p.AUPT == kAuptSprinklers3x3 ? kSprinkler3x3FireArea : kSprinkler4x4FireArea;
  } else {
    v.flame_speed = r.MaxFlameSpeed;
    v.development_time = r.FireDevTime * kSecondsPerMinute;
    // The radius U_лmax·60·τ doubled.
    v.fire_diameter = r.MaxFlameSpeed * r.FireDevTime * 120;
    const double governing_width =
        p.RoomSizeVariant == kRoomSizeFloorArea ? p.RoomW : std::min(p.RoomL, p.RoomW);
    if (v.fire_diameter >= governing_width) {
      v.fire_area_rule = FireAreaRule::kReachesTheWalls;
      v.fire_area = p.FloorA;
    } else {
      v.fire_area_rule = FireAreaRule::kCircle;
      v.fire_area = std::numbers::pi * (v.fire_diameter / 2) * (v.fire_diameter / 2);
    }
  }
  v.fire_power = p.BurnK * r.MeanQ * 1000 * r.MeanPsi * v.fire_area;

  const double convective_power = p.HeatK * v.fire_power;
  v.flame_height = FlameHeight(convective_power);
  if (p.CalcVariant == SmokeVariant::kGallery) {
    v.plume = PlumeFormula::kGallery;
    v.plume_flow = 0.36 * std::pow(convective_power * p.ISmkW * p.ISmkW, 1.0 / 3.0) *
                   (p.GlrSmkH + 0.25 * p.GTopH);
  } else {
    v.plume =
        v.flame_height >= p.NoSmkH ? PlumeFormula::kFlameAboveZone : PlumeFormula::kFlameBelowZone;
    v.plume_flow = PlumeMassFlow(v.plume, convective_power, p.RoomH - r.SmokeLayerMax);
  }
  v.layer =
      ComputeSmokeLayer(p, r, v.smoke_perimeter, v.smoke_area, convective_power, v.plume_flow);
  return v;
}

void StoreHall(SmokeResults& r, const HallValues& v) {
  r.SmokePerimeter = v.smoke_perimeter;
  r.SmokeArea = v.smoke_area;
  r.FireDiam = v.fire_diameter;
  r.FireArea = v.fire_area;
  r.FirePower = v.fire_power;
  r.FlameH = v.flame_height;
  StoreSmokeLayer(r, v.plume_flow, v.layer);
}

// Parking: the fire power, the layer's perimeter and area are entered.
ParkingValues ComputeParking(const SmokeProject& p, const SmokeResults& r) {
  ParkingValues v{};
  const double convective_power = p.HeatK * p.FirePower;
  v.flame_height = FlameHeight(convective_power);
  v.plume =
      v.flame_height >= p.NoSmkH ? PlumeFormula::kFlameAboveZone : PlumeFormula::kFlameBelowZone;
  v.plume_flow = PlumeMassFlow(v.plume, convective_power, p.RoomH - r.SmokeLayerMax);
  v.layer = ComputeSmokeLayer(p, r, p.SmokePerimeter, p.SmokeArea, convective_power, v.plume_flow);
  return v;
}

void StoreParking(SmokeResults& r, const ParkingValues& v) {
  r.FlameH = v.flame_height;
  StoreSmokeLayer(r, v.plume_flow, v.layer);
}

}  // namespace

void CalcHall(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
              char separator) {
  StartFormulaDocument(formula, project, results, separator);
  const HallValues values = ComputeHall(project, results);
  StoreHall(results, values);
  FormulaWriter w(formula, separator);
  WriteHallFormulas(w, values);
}

void CalcHall(const SmokeProject& project, SmokeResults& results) {
  StoreHall(results, ComputeHall(project, results));
}

void CalcParking(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                 char separator) {
  StartFormulaDocument(formula, project, results, separator);
  const ParkingValues values = ComputeParking(project, results);
  StoreParking(results, values);
  FormulaWriter w(formula, separator);
  WriteParkingFormulas(w, values);
}

void CalcParking(const SmokeProject& project, SmokeResults& results) {
  StoreParking(results, ComputeParking(project, results));
}

}  // namespace loris
