#pragma once
// The pressure of a protected space and the fan pressure floor by floor over
// the whole building (the airlock and safety-zone reports show them as a
// table).
#include <cstdint>
#include <vector>

#include "supply_ventilation/supply_project.h"

namespace loris {

struct TPressForFloor {
  std::int32_t Floor = 0;  // 1..N above ground, −1..−Nпэ below
  double Pr = 0;           // Pa, in the protected space
  double Psv = 0;          // Pa, of the fan for that floor
  double Level = 0;        // m, the floor's level
};
using TArrayPressForFloors = std::vector<TPressForFloor>;

// The records for the air density `rho` and the door height `door_height`,
// above-ground floors from the top down, then the underground ones from −1.
TArrayPressForFloors FloorPressures(const SupplyProject& project, double rho, double rho_r,
                                    double door_height);

}  // namespace loris
