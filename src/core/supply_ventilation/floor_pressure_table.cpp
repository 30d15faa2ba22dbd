/*
 * Builds a floor-by-floor table of the protected-space pressure, the fan pressure derived from it
 * and the floor level. Each pressure starts from kReferencePressure and applies a stack term
 * g·(level + half the door height)·(rho − rho_r). Above ground that term is subtracted. Below
 * ground it is measured from the lowest underground level.
 */
#include "supply_ventilation/floor_pressure_table.h"

#include <algorithm>

#include "supply_ventilation/supply_constants.h"

namespace loris {

TArrayPressForFloors FloorPressures(const SupplyProject& p, double rho, double rho_r,
                                    double door_height) {
  const std::int64_t above = std::max<std::int64_t>(0, p.OGFloorQty);
  const std::int64_t below = std::max<std::int64_t>(0, p.UGFloorQty);
  const double lowest = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  TArrayPressForFloors floors;
  floors.reserve(static_cast<std::size_t>(above + below));
  // A rho near zero gives a fan pressure of 0 rather than a division by zero.
  const auto fan = [rho](double pr) { return IsNearZero(rho) ? 0 : kFanReserve * pr / rho; };
  for (std::int64_t k = 0; k < above; ++k) {
    const std::int64_t f = above - k;
    // Floor f ≥ 2 sits at SecondFloorLevel plus (f−2) storeys; for example f = 4 gives
    // SecondFloorLevel + 2·OGFloorHeight.
    const double level = f == 1 ? p.FirstFloorLevel
                                : p.SecondFloorLevel + static_cast<double>(f - 2) * p.OGFloorHeight;
    const double pr = kReferencePressure - kGravity * (0.5 * door_height + level) * (rho - rho_r);
    floors.push_back({static_cast<std::int32_t>(f), pr, fan(pr), level});
  }
  for (std::int64_t k = 0; k < below; ++k) {
    const double level = p.FirstFloorLevel - static_cast<double>(k + 1) * p.UGFloorHeight;
    const double pr =
        kReferencePressure + kGravity * (lowest - (0.5 * door_height + level)) * (rho - rho_r);
    floors.push_back({static_cast<std::int32_t>(-(k + 1)), pr, fan(pr), level});
  }
  return floors;
}

}  // namespace loris
