#pragma once
// Air supply into a stairwell above ground (SW-OG) or below ground (SW-UG):
// the flow through the open doorway of the design floor, then floor by floor
// the leakage through the closed doors (and windows above ground) while the
// pressure grows by the stairwell's resistance; then the fan duty.
#include <optional>
#include <vector>

#include "common/message.h"
#include "supply_ventilation/supply_floor.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

struct StairwellResults {
  double Ta = 0, Tr = 0, ts = 0, Ts = 0;  // K, K, °C, K
  double RhoA = 0, RhoR = 0, RhoS = 0;    // kg/m³
  double Pwind = 0;                       // Pa
  std::int32_t DesignFloor = 0;           // i (SW-OG)
  double Hi = 0;                          // h(i), m (SW-OG)
  double PsI = 0;                         // Ps(i), Pa; Ps(−1) below ground
  std::int32_t q = 0;
  double GsLK = 0, GsNV = 0, Gs = 0;  // kg/s
  double vsI = 0;                     // m/s at the design floor
  bool Windows = false;               // the window block was computed
  double GammaA = 0, GammaR = 0, DeltaP = 0, Rp = 0;
  std::int32_t TopFloor = 0;  // T (SW-OG)
  double SumGs = 0, Ps = 0, vs = 0;
  double HeadLevel = 0;  // SW-OG
  double hOs = 0, hsN = 0, Lv = 0, Psv = 0;
  // The design floor, then each floor the summation took, in its order.
  std::vector<SupplyFloor> Walk;
};

struct StairwellOutcome {
  StairwellResults results;
  // A negative base of the 2/3 power: the message names the quantity.
  std::optional<Message> failure;
};

// The stop when the pressure difference on the windows Δp is negative.
std::string NegativeWindowPressureMessage(double delta_p, char separator);
// The stop when the stairwell pressure at floor `floor` is negative.
std::string NegativeFloorPressureMessage(double p_j, std::int64_t floor, char separator);

// `separator` writes the numbers of a failure message.
StairwellOutcome CalcStairwellAbove(const SupplyProject& project, char separator = ',');
StairwellOutcome CalcStairwellBelow(const SupplyProject& project);

}  // namespace loris
