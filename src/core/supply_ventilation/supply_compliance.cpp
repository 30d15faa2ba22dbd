#include "supply_ventilation/supply_compliance.h"

#include <array>
#include <variant>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "reports/formula_writer.h"

namespace loris {
namespace {

constexpr std::string_view kPressureClause = "СП 7.13130.2013, п. 7.16 б";
constexpr std::string_view kZoneClause = "СП 7.13130.2013, п. 7.15 г";

enum Requirement {
  kClosedMin,
  kClosedMax,
  kOpenPositive,
  kZoneDoorVelocity,
};

const std::array<SupplyRequirement, 4> kRequirements{{
    {"closed_door_overpressure_min",
     "Избыточное давление при закрытых дверях не менее 20 Па на каждом этаже", kPressureClause,
     "Па", 20.0, std::nullopt},
    {"closed_door_overpressure_max",
     "Избыточное давление при закрытых дверях не более 150 Па на каждом этаже", kPressureClause,
     "Па", std::nullopt, 150.0},
    {"open_door_pressure_positive",
     "Давление при открытых дверях выше 0 на каждом этаже (иначе дым проникает на этаж)",
     kPressureClause, "Па", 0.0, std::nullopt, true},
    {"zone_door_velocity_min", "Скорость воздуха через одну открытую дверь не менее 1,5 м/с",
     kZoneClause, "м/с", 1.5, std::nullopt},
}};

// Two decimals, unless rounding hides why the value meets its requirement or
// fails it (it would land on a bound, or on the other side of one): then
// every digit it has.
std::string Shown(const SupplyRequirement& r, double value, char separator) {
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
std::vector<SupplyFloor> FloorsOf(const TArrayPressForFloors& table, double flow) {
  std::vector<SupplyFloor> floors;
  floors.reserve(table.size());
  for (const TPressForFloor& row : table) {
    floors.push_back({row.Floor, row.Level, row.Pr, row.Pr, flow});
  }
  return floors;
}

// The lowest (or highest) pressure of a table checked against a requirement.
SupplyCheck WorstFloor(const SupplyRequirement& r, const TArrayPressForFloors& table, bool lowest) {
  SupplyCheck check{&r, 0, std::nullopt, false};
  const TPressForFloor* worst = nullptr;
  for (const TPressForFloor& row : table) {
    if (worst == nullptr || (lowest ? row.Pr < worst->Pr : row.Pr > worst->Pr)) worst = &row;
  }
  if (worst == nullptr) return check;
  check.value = worst->Pr;
  check.floor = worst->Floor;
  check.pass = RequirementMet(r, worst->Pr);
  return check;
}

void ClosedDoorChecks(const TArrayPressForFloors& table, SupplyCompliance& out) {
  if (table.empty()) return;
  out.checks.push_back(WorstFloor(kRequirements[kClosedMin], table, true));
  out.checks.push_back(WorstFloor(kRequirements[kClosedMax], table, false));
}

}  // namespace

std::span<const SupplyRequirement> SupplyRequirements() { return kRequirements; }

bool RequirementMet(const SupplyRequirement& r, double value) {
  if (r.min && (r.min_open ? !(value > *r.min) : !(value >= *r.min))) return false;
  return !(r.max && !(value <= *r.max));
}

SupplyCompliance CheckSupplyCompliance(const SupplyProject& p, const SupplyResults& results) {
  SupplyCompliance out;
  if (const auto* airlock = std::get_if<AirlockResults>(&results)) {
    // The airlock's doors closed: its table is the overpressure over the floors.
    out.floors = FloorsOf(airlock->Floors, airlock->Gr);
    ClosedDoorChecks(airlock->Floors, out);
  } else if (const auto* zone = std::get_if<ZoneResults>(&results)) {
    // While people stay, the doors are closed (ρ = ρs); during the evacuation
    // one is open (ρ = ρa).
    out.floors = FloorsOf(zone->Stay, zone->GsfP);
    ClosedDoorChecks(zone->Stay, out);
    if (!zone->Evacuation.empty()) {
      out.checks.push_back(WorstFloor(kRequirements[kOpenPositive], zone->Evacuation, true));
    }
    const SupplyRequirement& velocity = kRequirements[kZoneDoorVelocity];
    out.checks.push_back({&velocity, p.ZoneDoorAirSpeed, std::nullopt,
                          RequirementMet(velocity, p.ZoneDoorAirSpeed)});
  } else if (!std::holds_alternative<std::monostate>(results)) {
    out.unchecked =
        "Давления по этажам лестничных клеток и лифтовых шахт пока не проверяются на "
        "соответствие требованиям.";
  }
  return out;
}

void WriteComplianceSection(RtfDocument& doc, const SupplyCompliance& compliance, char separator) {
  if (compliance.checks.empty()) return;
  RTFAddRaw(doc, "\\par ");
  RTFAddSection(doc, kComplianceHeading);
  FormulaWriter w(doc, separator, FormulaBytes::kEscaped);
  for (const SupplyCheck& check : compliance.checks) {
    const SupplyRequirement& r = *check.requirement;
    w.Raw("\\par ").Raw(r.text).Raw(" (").Raw(r.clause).Raw(")\\par\\tab ");
    w.Raw(CheckLine(check, separator)).Raw(":    \\b ");
    w.Raw(check.pass ? "выполнено" : "НЕ ВЫПОЛНЕНО").EndLine();
  }
}

std::string CheckLine(const SupplyCheck& check, char separator) {
  const SupplyRequirement& r = *check.requirement;
  std::string line = Shown(r, check.value, separator);
  line += ' ';
  line += r.unit;
  if (check.floor) line += " на " + std::to_string(*check.floor) + " этаже";
  line += ", требуется ";
  if (r.min) {
    line += (r.min_open ? "выше " : "не менее ") + FormatShortest(*r.min, separator);
    if (r.max) line += " и ";
  }
  if (r.max) line += "не более " + FormatShortest(*r.max, separator);
  line += ' ';
  line += r.unit;
  return line;
}

}  // namespace loris
