#pragma once
// Air supply into a lift shaft above ground (LIFT-OG) or below ground
// (LIFT-UG): the flow through the open doors of the main landing floor plus
// the leakage through the closed shaft and hall doors of the other floors at
// a uniform shaft pressure; then the fan duty.
#include <vector>

#include "supply_ventilation/supply_floor.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

struct LiftResults {
  bool XilDerived = false, SdlDerived = false, SdrDerived = false;
  double Xil = 0, Sdl = 0, Sdr = 0;  // as used (derived or given)
  double Ta = 0, Tl = 0, Tr = 0;     // K
  double RhoA = 0, RhoL = 0, RhoR = 0;
  double Slr = 0;
  double Wind = 0;  // the wind term a, Pa
  double Pl2 = 0;   // LIFT-OG
  double hNpe = 0, PlNpe = 0, PlI = 0;
  double Gl1 = 0, SumDGl = 0, SumGl = 0;
  double h0l = 0, hlN = 0, Lv = 0, Psv = 0;
  // The main landing floor (doors open), then each floor of the leakage sum.
  std::vector<SupplyFloor> Walk;
};

// The derived ξl, Sdl and Sdr replace their quantities in `project`.
LiftResults CalcLiftAbove(SupplyProject& project);
LiftResults CalcLiftBelow(SupplyProject& project);

}  // namespace loris
