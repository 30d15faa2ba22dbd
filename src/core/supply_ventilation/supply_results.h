#pragma once
// What the last supply calculation computed, by variant.
#include <optional>
#include <variant>

#include "supply_ventilation/airlock_zone_calculation.h"
#include "supply_ventilation/lift_calculation.h"
#include "supply_ventilation/stairwell_calculation.h"

namespace loris {

using SupplyResults =
    std::variant<std::monostate, StairwellResults, LiftResults, AirlockResults, ZoneResults>;

// What the fan of a calculation moves: Lv and Psv with the mass flow
// supplied; safety zones give the evacuation's LvE and GsfE, the stay's LvP
// beside them and no fan pressure.
struct SupplyFanDuty {
  double flow = 0;                  // m³/h
  std::optional<double> pressure;   // Pa
  double mass_flow = 0;             // kg/s
  std::optional<double> stay_flow;  // m³/h, safety zones while people stay
};

// None before a calculation.
inline std::optional<SupplyFanDuty> SupplyFanDutyOf(const SupplyResults& results) {
  if (const auto* s = std::get_if<StairwellResults>(&results)) {
    return SupplyFanDuty{s->Lv, s->Psv, s->SumGs, std::nullopt};
  }
  if (const auto* l = std::get_if<LiftResults>(&results)) {
    return SupplyFanDuty{l->Lv, l->Psv, l->SumGl, std::nullopt};
  }
  if (const auto* a = std::get_if<AirlockResults>(&results)) {
    return SupplyFanDuty{a->Lv, a->Psv, a->Gr, std::nullopt};
  }
  if (const auto* z = std::get_if<ZoneResults>(&results)) {
    return SupplyFanDuty{z->LvE, std::nullopt, z->GsfE, z->LvP};
  }
  return std::nullopt;
}

}  // namespace loris
