/*
 * Checks a finished supply calculation against the code. CheckSupplyCompliance first takes the
 * floors the calculation walked for the SupplyResults variant at hand, then goes through each code
 * requirement with the project's overrides applied: a design-value requirement reads one typed
 * value, and any other one takes the worst floor in its door state. The resulting SupplyCheck list
 * feeds WriteComplianceSection and the text helpers, while FloorsInState, FloorMeetsChecks and
 * ClosedDoorMin/Max let other code read the same floors and applied limits. A monostate result
 * gives an empty compliance.
 */
#include "supply_ventilation/supply_compliance.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "reports/formula_writer.h"

namespace loris {
namespace {

// Two decimals, unless rounding hides why the value meets its requirement or
// fails it (it would land on a bound, or on the other side of one): then
// every digit it has.
std::string Shown(const SupplyRequirement& r, double value, char separator) {
  // Example with a minimum of 20: 19.996 formats as 20.00, which lands on the bound without being
  // the value, so the full 19.996 is shown; 18.113 shows as 18.11. A text that does not parse back
  // also falls back to every digit.
  std::string text = FormatFixed2(value, separator);
  const std::optional<double> rounded = ParseDecimal(text);
  const bool on_bound = rounded && ((r.min && *rounded == *r.min) || (r.max && *rounded == *r.max));
  if (!rounded || (on_bound && *rounded != value) ||
      RequirementMet(r, *rounded) != RequirementMet(r, value)) {
    text = FormatShortest(value, separator);
  }
  return text;
}

// The floors of a pressure table, the same supply flow into each.
std::vector<SupplyFloor> FloorsOf(const TArrayPressForFloors& table, double flow, bool open) {
  std::vector<SupplyFloor> floors;
  floors.reserve(table.size());
  for (const TPressForFloor& row : table) {
    // Each table row becomes one floor; row.Pr fills two consecutive fields, and the flow and door
    // state are the same for every floor.
    floors.push_back({row.Floor, row.Level, row.Pr, row.Pr, flow, open});
  }
  return floors;
}

// How far inside its bounds a value lies; below 0 it fails.
double Margin(const SupplyRequirement& r, double value) {
  // With a band of 20 to 150, 18 gives min(−2, 132) = −2 and 140 gives min(120, 10) = 10; a
  // requirement with no bounds leaves infinity.
  double margin = std::numeric_limits<double>::infinity();
  if (r.min) margin = std::min(margin, value - *r.min);
  if (r.max) margin = std::min(margin, *r.max - value);
  return margin;
}

// The floor nearest to failing (or failing the most) names the check.
SupplyCheck WorstFloor(const AppliedRequirement& a, const std::vector<SupplyFloor>& floors) {
  // The caller guarantees `floors` is non-empty, since worst is dereferenced below. The strict
  // comparison keeps the first floor on ties.
  SupplyCheck check{a.requirement, a.code, a.overridden, 0, std::nullopt, false};
  const SupplyFloor* worst = nullptr;
  for (const SupplyFloor& f : floors) {
    if (worst == nullptr ||
        Margin(a.requirement, f.DoorDp) < Margin(a.requirement, worst->DoorDp)) {
      worst = &f;
    }
  }
  check.value = worst->DoorDp;
  check.floor = worst->Floor;
  check.pass = RequirementMet(a.requirement, worst->DoorDp);
  return check;
}

// A typed design value a requirement reads, where the variant has one.
std::optional<double> DesignValue(const SupplyRequirement& r, const SupplyProject& p,
                                  const SupplyResults& results) {
  // Only the zone door velocity has a typed design value; every other design-value requirement
  // returns none and adds no check.
  if (r.id == "zone_door_velocity_min" && std::holds_alternative<ZoneResults>(results)) {
    return p.ZoneDoorAirSpeed;
  }
  return std::nullopt;
}

// Returns a copy of the walked floors. `evacuation` is filled only for safety zones; any other
// variant returns no floors, so no per-floor check is made.
std::vector<SupplyFloor> Walked(const SupplyResults& results,
                                std::vector<SupplyFloor>& evacuation) {
  if (const auto* stairwell = std::get_if<StairwellResults>(&results)) return stairwell->Walk;
  if (const auto* lift = std::get_if<LiftResults>(&results)) return lift->Walk;
  // The airlock's doors closed: its table is the overpressure over the floors.
  if (const auto* airlock = std::get_if<AirlockResults>(&results)) {
    return FloorsOf(airlock->Floors, airlock->Gr, false);
  }
  // While people stay, the zone's doors are closed (ρ = ρs); during the
  // evacuation one is open (ρ = ρa).
  if (const auto* zone = std::get_if<ZoneResults>(&results)) {
    evacuation = FloorsOf(zone->Evacuation, zone->GsfP, true);
    return FloorsOf(zone->Stay, zone->GsfP, false);
  }
  return {};
}

// The floors of the space the method leaves out of its walk.
std::string Unwalked(const SupplyProject& p, const SupplyResults& results) {
  // The lift variant above ground that joins underground floors is the only case that produces
  // this text.
  if (std::holds_alternative<LiftResults>(results) && p.Variant == SupplyVariant::kLiftAbove &&
      p.LiftJoinUG && p.UGFloorQty > 0) {
    const std::string floors =
        p.UGFloorQty == 1 ? "этаж -1" : "этажи с -1 по -" + std::to_string(p.UGFloorQty);
    return "Подземные " + floors +
           " лифтовой шахты методика поэтажно не рассматривает: они не проверены.";
  }
  return {};
}

}  // namespace

std::vector<SupplyFloor> FloorsInState(const SupplyCompliance& c, RequirementState state) {
  std::vector<SupplyFloor> floors;
  // Design-value requirements read no floors.
  if (state == RequirementState::kDesignValue) return floors;
  const bool open = state == RequirementState::kDoorOpen;
  for (const SupplyFloor& f : c.floors) {
    if (f.DoorOpen == open) floors.push_back(f);
  }
  // Evacuation floors are added only for the open-door state, so a zone's evacuation floors are
  // judged by the open-door requirements.
  if (open) floors.insert(floors.end(), c.evacuation.begin(), c.evacuation.end());
  return floors;
}

bool FloorMeetsChecks(const SupplyCompliance& c, const SupplyFloor& floor) {
  const RequirementState state =
      floor.DoorOpen ? RequirementState::kDoorOpen : RequirementState::kDoorsClosed;
  // Only checks in the floor's own door state count; a floor with none in its state passes.
  return std::all_of(c.checks.begin(), c.checks.end(), [&](const SupplyCheck& check) {
    return check.requirement.state != state || RequirementMet(check.requirement, floor.DoorDp);
  });
}

std::optional<double> ClosedDoorMin(const SupplyCompliance& c) {
  // The first closed-door check with a minimum gives the limit; since requirement is stored as
  // applied, a project override shows up here.
  for (const SupplyCheck& check : c.checks) {
    if (check.requirement.state == RequirementState::kDoorsClosed && check.requirement.min) {
      return check.requirement.min;
    }
  }
  return std::nullopt;
}

std::optional<double> ClosedDoorMax(const SupplyCompliance& c) {
  for (const SupplyCheck& check : c.checks) {
    if (check.requirement.state == RequirementState::kDoorsClosed && check.requirement.max) {
      return check.requirement.max;
    }
  }
  return std::nullopt;
}

SupplyCompliance CheckSupplyCompliance(const SupplyProject& p, const SupplyResults& results) {
  SupplyCompliance out;
  if (std::holds_alternative<std::monostate>(results)) return out;
  // Must run before the loop, because FloorsInState reads out.floors and out.evacuation.
  out.floors = Walked(results, out.evacuation);
  for (const SupplyRequirement& code : SupplyRequirements()) {
    const AppliedRequirement a = ApplyOverrides(code, p.Requirements);
    if (code.state == RequirementState::kDesignValue) {
      if (const std::optional<double> value = DesignValue(code, p, results)) {
        out.checks.push_back({a.requirement, a.code, a.overridden, *value, std::nullopt,
                              RequirementMet(a.requirement, *value)});
      }
      continue;
    }
    const std::vector<SupplyFloor> floors = FloorsInState(out, code.state);
    // A state with no floors adds no check, which also keeps WorstFloor from an empty list.
    if (!floors.empty()) out.checks.push_back(WorstFloor(a, floors));
  }
  out.unchecked = Unwalked(p, results);
  return out;
}

void WriteComplianceSection(RtfDocument& doc, const SupplyCompliance& compliance, char separator) {
  // With no checks nothing is written, not even the unchecked-floors text.
  if (compliance.checks.empty()) return;
  RTFAddRaw(doc, "\\par ");
  RTFAddSection(doc, kComplianceHeading);
  FormulaWriter w(doc, separator, FormulaBytes::kEscaped);
  for (const SupplyCheck& check : compliance.checks) {
    const SupplyRequirement& r = check.requirement;
    w.Raw("\\par ").Raw(r.text).Raw(" (").Raw(r.clause).Raw(")\\par\\tab ");
    w.Raw(CheckLine(check, separator)).Raw(":    \\b ");
    w.Raw(check.pass ? "выполнено" : "НЕ ВЫПОЛНЕНО").EndLine();
    // The project's own limit is named only for an overridden requirement.
    if (check.overridden) w.Raw("\\tab ").Raw(OverrideText(check, separator)).Raw("\\par ");
  }
  if (!compliance.unchecked.empty()) w.Raw("\\par ").Raw(compliance.unchecked).Raw("\\par ");
}

std::string CheckValueText(const SupplyCheck& check, char separator) {
  std::string text = Shown(check.requirement, check.value, separator);
  text += ' ';
  text += check.requirement.unit;
  return text;
}

std::string CheckLine(const SupplyCheck& check, char separator) {
  const SupplyRequirement& r = check.requirement;
  std::string line = CheckValueText(check, separator);
  // Only per-floor checks carry a floor; design-value checks print none.
  if (check.floor) line += " на " + std::to_string(*check.floor) + " этаже";
  line += ", требуется " + LimitText(r, separator);
  return line;
}

std::string OverrideText(const SupplyCheck& check, char separator) {
  // Empty when the limit is the code's or no code requirement is linked.
  if (!check.overridden || check.code == nullptr) return {};
  return "предел принят в проекте: " + LimitText(check.requirement, separator) + " вместо " +
         LimitText(*check.code, separator) + " по СП";
}

}  // namespace loris
