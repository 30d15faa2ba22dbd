#pragma once
// Air supply into airlock vestibules (or the floor air curtains that replace
// them) and into the rooms of fire-safety zones: a supply flow from the door
// data, then the pressures floor by floor.
#include "supply_ventilation/floor_pressure_table.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

struct AirlockResults {
  double Ta = 0, Tr = 0, RhoA = 0, RhoR = 0;
  bool SdrDerived = false, SdlDerived = false;
  double Sdr = 0, Sdl = 0;
  double Gr = 0, hNpe = 0, Lv = 0;
  double HOG = 0, PrOG = 0;  // the airlock over floor TmbrOGPressFloor
  double HUG = 0, PrUG = 0;  // the airlock under floor TmbrUGPressFloor
  double Psv = 0;
  TArrayPressForFloors Floors;
};

struct ZoneResults {
  double Ta = 0, Ts = 0, Tr = 0, RhoA = 0, RhoS = 0, RhoR = 0;
  bool SdDerived = false;
  double Sd = 0;
  double GsfE = 0, GsfP = 0, LvE = 0, LvP = 0;
  TArrayPressForFloors Evacuation, Stay;
};

// The derived resistances replace their quantities. A floor air curtain
// reads no inside temperature of its own; its ρr comes from the inside
// temperature the project holds.
AirlockResults CalcAirlock(SupplyProject& project);
ZoneResults CalcSafetyZone(SupplyProject& project);

}  // namespace loris
