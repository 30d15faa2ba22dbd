#pragma once
// The limits of the boxes of the supply ventilation pages (common/input_limits.h),
// each box named as its label reads.
#include "common/input_limits.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

const InputLimits& SupplyInputLimits(SupplyEdit edit);

}  // namespace loris
