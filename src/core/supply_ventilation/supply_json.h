#pragma once
// The JSON document that "loris-smoke-cli report" writes for a supply
// ventilation project:
//
//   {"kind": "supply_ventilation", "variant": 0, "message": null, "page": null,
//    "inputs": {"ProjectName": "", "SWJoinWall": true, "OGFloorQty": 9, ...},
//    "results": {"RhoA": 1.428..., ..., "SumGs": 1.19..., "Psv": 116.25...},
//    "tables": [[{"Floor": 9, "Pr": -33.42..., "Psv": -28.08...}, ...]]}
//
// The inputs are the variant's quantities and flags as the project holds
// them (temperatures in °C); the results are what the calculation keeps,
// unrounded, named as in the code (temperatures in kelvin). Before "Расчет"
// ran, or when it stopped, the results are empty; "tables" holds the floor
// pressure tables of airlocks (one) and safety zones (evacuation, stay).
#include <optional>
#include <string>

#include "common/message.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {

std::string SupplyReportJson(const SupplyWizard& wizard, const WalkResult& walk);

}  // namespace loris
