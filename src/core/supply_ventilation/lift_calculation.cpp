/*
 * Computes the air supply into a lift shaft for the above-ground and the below-ground cases.
 * CommonStart fills the shared quantities and writes any derived ξl, Sdl and Sdr back into the
 * project. Each Calc function then finds the open-door flow Gl1 on the main landing floor and sums
 * the closed-door leakage of the other floors into SumDGl, recording every floor in Walk. It ends
 * with Fan, which needs SumGl, PlI and hlN already set.
 */
#include "supply_ventilation/lift_calculation.h"

#include <cmath>

#include "supply_ventilation/supply_constants.h"

namespace loris {
namespace {

// ξl, the densities, Sdl, Sdr and Slr.
void CommonStart(SupplyProject& p, LiftResults& r) {
  // A ξl near zero counts as not given. It becomes 4.3 + cage area / shaft area, or 4.3 alone when
  // the shaft area is 0; for example, areas 2 and 4 give 4.8.
  if (IsNearZero(p.LiftCageKoefXil)) {
    r.XilDerived = true;
    p.LiftCageKoefXil = p.LiftShaftArea == 0 ? 4.3 : 4.3 + p.LiftCageArea / p.LiftShaftArea;
  }
  r.Xil = p.LiftCageKoefXil;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tl = p.LiftShaftAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoL = DensityOrZero(r.Tl);
  r.RhoR = DensityOrZero(r.Tr);
  // Door resistances near zero are derived from the shaft air density and stay 0 when that density
  // is 0.
  if (IsNearZero(p.LiftShaftDoorSpecResist)) {
    r.SdlDerived = true;
    p.LiftShaftDoorSpecResist = r.RhoL == 0 ? 0 : 2600 / r.RhoL;
  }
  if (IsNearZero(p.LiftHallDoorSpecResist)) {
    r.SdrDerived = true;
    p.LiftHallDoorSpecResist = r.RhoL == 0 ? 0 : 5300 / r.RhoL;
  }
  r.Sdl = p.LiftShaftDoorSpecResist;
  r.Sdr = p.LiftHallDoorSpecResist;
  const double shaft = p.LiftCageQty * p.LiftShaftDoorArea;
  const double hall = p.LiftHallDoorQty * p.LiftHallDoorArea;
  // Each door resistance is divided by the squared total door area of its kind. A zero area drops
  // that term instead of dividing by zero.
  r.Slr = (shaft * shaft == 0 ? 0 : r.Sdl / (shaft * shaft)) +
          (hall * hall == 0 ? 0 : r.Sdr / (hall * hall));
  r.h0l = p.LiftAirEntryHeadInterval;
}

double Wind(const SupplyProject& p, double rho_a) {
  return 0.25 * (p.KoefWW - p.KoefW0) * rho_a * p.WindSpeed * p.WindSpeed;
}

// ξl / (n·Fdl)², plus the hall term when asked.
double OpenDoorResistance(const SupplyProject& p, bool with_hall) {
  const double shaft = p.LiftCageQty * p.LiftShaftDoorArea;
  // The hall term uses the cage count n, as the printed formula does.
  const double hall = p.LiftCageQty * p.LiftHallDoorArea;
  double c = IsNearZero(shaft * shaft) ? 0 : p.LiftCageKoefXil / (shaft * shaft);
  if (with_hall && !IsNearZero(hall * hall)) c += (p.LiftHallDoorKoefXid + 1) / (hall * hall);
  return c;
}

void Fan(const SupplyProject& p, LiftResults& r) {
  // Converts the mass flow per second into volume per hour through the outside density. Psv relies
  // on PlI and hlN set by the caller and h0l set by CommonStart.
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.SumGl / r.RhoA;
  r.Psv = kFanReserve * (kGravity * r.hlN * (r.RhoA - r.RhoL) + r.PlI +
                         kGravity * r.h0l * (r.RhoA - r.RhoR) + p.LiftEntryShaftPress);
}

// Level of the lowest underground floor; for example, FirstFloorLevel 0 and 3 floors of 3 m give
// −9 m. It is followed by the shaft pressure half a door height above that level.
void LowestFloor(const SupplyProject& p, LiftResults& r) {
  r.hNpe = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  r.PlNpe =
      kReferencePressure + kGravity * (0.5 * p.LiftShaftDoorHeight + r.hNpe) * (r.RhoL - r.RhoR);
}

}  // namespace

LiftResults CalcLiftAbove(SupplyProject& p) {
  LiftResults r;
  CommonStart(p, r);
  const double hdl = p.LiftShaftDoorHeight;
  // The wind term counts only when the shaft adjoins an outside wall.
  r.Wind = p.LiftJoinWall ? Wind(p, r.RhoA) : 0;
  r.Pl2 =
      kReferencePressure - kGravity * (hdl / 2 + p.SecondFloorLevel) * (r.RhoL - r.RhoR) + r.Wind;
  // When the shaft also serves underground floors, the uniform shaft pressure PlI is the
  // lowest-floor pressure; otherwise it is Pl2.
  if (p.LiftJoinUG) {
    LowestFloor(p, r);
    r.PlI = r.PlNpe;
  } else {
    r.PlI = r.Pl2;
  }
  const double c = OpenDoorResistance(p, p.LiftFenceHallAll);
  const double d = c != 0 ? 2 * r.RhoL * (r.Pl2 + kHalfGravity * hdl * (r.RhoA - r.RhoL)) / c : 0;
  // A negative radicand yields zero flow instead of NaN.
  r.Gl1 = d >= 0 ? std::sqrt(d) : 0;
  const double open_dp = r.Pl2 + kHalfGravity * hdl * (r.RhoA - r.RhoL);
  r.Walk.push_back({1, p.FirstFloorLevel, open_dp, open_dp, r.Gl1, true});
  // Floors 2..OGFloorQty each leak through closed doors at sqrt(dp/Slr). A zero Slr or a negative
  // ratio adds nothing.
  for (std::int64_t j = 2; j <= p.OGFloorQty; ++j) {
    const double level = p.SecondFloorLevel + static_cast<double>(j - 2) * p.OGFloorHeight;
    const double dp = r.PlI + kGravity * (level + 0.5 * hdl) * (r.RhoL - r.RhoR);
    double dg = 0;
    if (r.Slr != 0) {
      const double radicand = dp / r.Slr;
      if (radicand >= 0) dg = std::sqrt(radicand);
    }
    r.SumDGl += dg;
    r.Walk.push_back({static_cast<int>(j), level, dp, dp, dg, false});
  }
  r.SumGl = r.Gl1 + r.SumDGl;
  // Shaft height from floor 1 to the top floor. For example, 5 floors of 3 m, second floor at 3.3
  // and first at 0 give 4·3 + 3.3 = 15.3 m. The underground height is added only when those floors
  // are joined.
  r.hlN = (p.OGFloorQty - 1.0) * p.OGFloorHeight + p.SecondFloorLevel - p.FirstFloorLevel;
  if (p.LiftJoinUG) r.hlN += p.UGFloorQty * p.UGFloorHeight;
  Fan(p, r);
  return r;
}

LiftResults CalcLiftBelow(SupplyProject& p) {
  LiftResults r;
  CommonStart(p, r);
  const double hdl = p.LiftShaftDoorHeight;
  LowestFloor(p, r);
  r.Wind = Wind(p, r.RhoA);
  const double c = OpenDoorResistance(p, true);
  // The below-ground open-door flow always includes the hall term and the wind. A resistance near
  // zero gives zero flow.
  const double d = IsNearZero(c)
                       ? 0
                       : 2 * r.RhoL *
                             (kReferencePressure - kHalfGravity * hdl * (r.RhoL - r.RhoR) + r.Wind -
                              kGravity * (r.hNpe - 0.5 * hdl) * (r.RhoA - r.RhoL)) /
                             c;
  r.Gl1 = d >= 0 ? std::sqrt(d) : 0;
  r.PlI = r.PlNpe;
  const double open_dp = kReferencePressure - kHalfGravity * hdl * (r.RhoL - r.RhoR) + r.Wind -
                         kGravity * (r.hNpe - 0.5 * hdl) * (r.RhoA - r.RhoL);
  r.Walk.push_back({1, p.FirstFloorLevel, open_dp, open_dp, r.Gl1, true});
  // Term k of the sum is the k-th floor below ground.
  for (std::int64_t k = 1; k <= p.UGFloorQty; ++k) {
    const double dp =
        r.PlI + kGravity * (static_cast<double>(k - p.UGFloorQty) * p.UGFloorHeight - 0.5 * hdl) *
                    (r.RhoL - r.RhoR);
    double dg = 0;
    if (!IsNearZero(r.Slr)) {
      const double radicand = dp / r.Slr;
      if (radicand >= 0) dg = std::sqrt(radicand);
    }
    r.SumDGl += dg;
    r.Walk.push_back({static_cast<int>(-k),
                      p.FirstFloorLevel - static_cast<double>(k) * p.UGFloorHeight, dp, dp, dg,
                      false});
  }
  r.SumGl = r.Gl1 + r.SumDGl;
  // Here hlN covers only the underground floors.
  r.hlN = p.UGFloorQty * p.UGFloorHeight;
  Fan(p, r);
  return r;
}

}  // namespace loris
