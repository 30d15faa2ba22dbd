#pragma once
// What the last supply calculation computed, by variant.
#include <variant>

#include "supply_ventilation/airlock_zone_calculation.h"
#include "supply_ventilation/lift_calculation.h"
#include "supply_ventilation/stairwell_calculation.h"

namespace loris {

using SupplyResults =
    std::variant<std::monostate, StairwellResults, LiftResults, AirlockResults, ZoneResults>;

}  // namespace loris
