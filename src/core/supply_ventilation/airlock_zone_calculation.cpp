/*
 * Computes the supply air for airlock vestibules and fire-safety zone rooms from a SupplyProject.
 * Temperatures are turned into kelvin and air densities, door resistances are derived when not
 * given, and the supply mass and volume flows follow. The pressures at chosen floors and per-floor
 * tables from FloorPressures come last. Both functions write derived resistances back into the
 * project.
 */
#include "supply_ventilation/airlock_zone_calculation.h"

#include <cmath>
#include <string>

#include "supply_ventilation/supply_constants.h"

namespace loris {
namespace {

// √|count·area·20 / S|, 0 when S is near zero.
double DoorFlow(double count, double area, double resistance) {
  // A zero resistance gives no flow instead of a division by zero, and fabs keeps the root real
  // when the product is negative.
  return IsNearZero(resistance)
             ? 0
             : std::sqrt(std::fabs(count * area * kReferencePressure / resistance));
}

// A resistance of zero counts as not given and is replaced, in the project itself, by constant/ρ:
// 5300/1.3 ≈ 4076.9. Because the value is stored, a later call on the same project no longer finds
// it zero and reports it as not derived.
double DeriveResistance(double& quantity, bool& derived, double constant, double rho) {
  if (IsNearZero(quantity)) {
    derived = true;
    quantity = rho == 0 ? 0 : constant / rho;
  }
  return quantity;
}

}  // namespace

AirlockResults CalcAirlock(SupplyProject& p) {
  AirlockResults r;
  const bool curtain = p.TmbrCalcType == kFloorAirCurtain;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoR = DensityOrZero(r.Tr);
  if (!curtain) {
    // A floor air curtain needs no door resistances, so none are derived for it.
    r.Sdr = DeriveResistance(p.TmbrDoorSpecResist, r.SdrDerived, 5300, r.RhoA);
    r.Sdl = DeriveResistance(p.TmbrShaftDoorSpecResist, r.SdlDerived, 2600, r.RhoA);
  }
  switch (p.TmbrCalcType) {
    case 2:
      r.Gr = DoorFlow(p.TmbrDoorQty, p.TmbrDoorArea, p.TmbrDoorSpecResist);
      break;
    case kFloorAirCurtain:
      r.Gr = r.RhoA * p.TmbrNozzleAirSpeed * p.TmbrNozzleLength * p.TmbrNozzleWidth;
      break;
    case 4:
      r.Gr = DoorFlow(p.TmbrDoorQty, p.TmbrDoorArea, p.TmbrDoorSpecResist) +
             DoorFlow(p.TmbrShaftDoorQty, p.TmbrShaftDoorArea, p.TmbrShaftDoorSpecResist);
      break;
    default:
      r.Gr = p.TmbrDoorAirSpeed * r.RhoA * p.TmbrDoorArea;
      break;
  }
  r.hNpe = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  // The kg/s mass flow divided by ρa gives m³/s, and kSecondsPerHour turns that into m³/h.
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.Gr / r.RhoA;
  const double hdr = p.TmbrDoorHeight;
  const std::int32_t i = p.TmbrOGPressFloor;
  // Floor 1 uses the first floor level, and floor i above it uses the second floor level plus i−2
  // storeys. For i = 4, a second level of 3.3 m and a storey of 3 m, that gives 9.3 m.
  r.HOG = i == 1 ? p.FirstFloorLevel : p.SecondFloorLevel + (i - 2.0) * p.OGFloorHeight;
  r.PrOG = kReferencePressure - kGravity * (0.5 * hdr + r.HOG) * (r.RhoA - r.RhoR);
  r.HUG = p.FirstFloorLevel + p.TmbrUGPressFloor * p.UGFloorHeight;
  r.PrUG = kReferencePressure + kGravity * (r.hNpe - (0.5 * hdr + r.HUG)) * (r.RhoA - r.RhoR);
  // The fan pressure is scaled from the underground airlock pressure PrUG, not from PrOG.
  r.Psv = IsNearZero(r.RhoA) ? 0 : kFanReserve * r.PrUG / r.RhoA;
  r.Floors = FloorPressures(p, r.RhoA, r.RhoR, hdr);
  return r;
}

ZoneResults CalcSafetyZone(SupplyProject& p) {
  ZoneResults r;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Ts = p.ZoneInflowAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoS = DensityOrZero(r.Ts);
  r.RhoR = DensityOrZero(r.Tr);
  r.Sd = DeriveResistance(p.ZoneDoorSpecResist, r.SdDerived, 5300, r.RhoA);
  r.GsfE = p.ZoneDoorAirSpeed * r.RhoA * p.ZoneDoorArea;
  r.GsfP = p.ZoneDoorQty * p.ZoneDoorArea *
           (IsNearZero(r.Sd) ? 0 : std::sqrt(std::fabs(kReferencePressure / r.Sd)));
  r.LvE = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.GsfE / r.RhoA;
  r.LvP = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.GsfP / r.RhoA;
  r.Evacuation = FloorPressures(p, r.RhoA, r.RhoR, p.ZoneDoorHeight);
  // The evacuation table uses the outside air density and the stay table the supply air density
  // ρs, each against the inside density ρr.
  r.Stay = FloorPressures(p, r.RhoS, r.RhoR, p.ZoneDoorHeight);
  return r;
}

}  // namespace loris
