#pragma once
// The JSON document that "loris-smoke-cli report" writes for a smoke exhaust
// project: the inputs as the wizard holds them, the values derived so far,
// the message that stopped the wizard and the page where it stopped.
//
//   {"kind": "smoke_exhaust", "variant": 0, "message": null, "page": null,
//    "inputs": {"ProjectName": "", "RoomL": 5, ...}, "results": {"RoomV": 78, ...},
//    "sections": [{"Storey": "1 этаж", "ValveW": 800, ...}], "fan": null}
//
// After "Расчет" the results also hold what the calculation of the variant
// and the network calculation computed (GSmoke, RhoSmoke, TSmoke, ...,
// FanFlow, FanPressure, PEject, EjectLevel, GCompensation, LCompensation),
// every section its result fields (ValveVel, PShaft, GShaft, ...), and "fan"
// the fan duty of this calculation {RoofFan, Hot600, FanTemp, FanFlow,
// FanPressure} when the fan can be selected for it.
//
// Numbers are JSON numbers in the shortest form that reads back as the same
// double; temperatures in kelvin as the project holds them. A value the
// variant does not compute, or that the walk did not reach, is absent.
#include <optional>
#include <string>

#include "smoke_exhaust/smoke_wizard.h"

namespace loris {

std::string SmokeReportJson(const SmokeWizard& wizard, const WalkResult& walk);

}  // namespace loris
