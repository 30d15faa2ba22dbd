#pragma once
// Whether a supply ventilation system meets the code: the requirements as
// data (a new edition of the code is a change of the table), checked against
// the pressures the calculation found floor by floor.
//
// Closed doors: the overpressure in the protected space lies from 20 to
// 150 Па on every floor (two checks, each naming its worst floor). Doors
// open: a pressure of 0 or less on a floor fails, smoke would come in there.
// Safety zones: the design velocity through one open door is at least
// 1,5 м/с. Values are compared unrounded; a bound itself passes.
//
// So far the airlock and the safety-zone calculations give their floors; the
// stairwells and lift shafts are not checked yet (`unchecked` says so).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/rtf_document.h"
#include "supply_ventilation/supply_project.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {

// One floor of the protected space as the calculation walked it.
struct SupplyFloor {
  int Floor = 0;        // 1..N above ground, −1..−Nпэ below
  double Level = 0;     // m
  double Pressure = 0;  // Pa, in the protected space
  double DoorDp = 0;    // Pa, across the door whose leakage the method takes
  double Flow = 0;      // kg/s, supplied into the space
};

// One requirement of the code.
struct SupplyRequirement {
  std::string_view id;      // stable: what a project's override and the JSON name
  std::string_view text;    // the requirement as the report says it
  std::string_view clause;  // where the code says it
  std::string_view unit;
  std::optional<double> min;  // the value passes at it, or above it when `min_open`
  std::optional<double> max;  // the value passes at it or below it
  bool min_open = false;
};

// The requirements, in the order they are reported.
std::span<const SupplyRequirement> SupplyRequirements();

// One requirement checked.
struct SupplyCheck {
  const SupplyRequirement* requirement = nullptr;
  double value = 0;          // the worst value found
  std::optional<int> floor;  // where it was found; none for a check not per floor
  bool pass = false;
};

struct SupplyCompliance {
  std::vector<SupplyFloor> floors;
  std::vector<SupplyCheck> checks;
  std::string unchecked;  // what was not checked and why; empty when everything was
};

// The floors and checks of the last calculation; nothing before one.
SupplyCompliance CheckSupplyCompliance(const SupplyProject& project, const SupplyResults& results);

// The heading of the report's last section, after the calculation.
inline constexpr std::string_view kComplianceHeading = "ПРОВЕРКА ТРЕБОВАНИЙ";

// Appends that section when something was checked: one line a requirement,
// what was found and whether it is met.
void WriteComplianceSection(RtfDocument& doc, const SupplyCompliance& compliance, char separator);

// Whether a value meets a requirement: a bound itself meets it (unless open).
bool RequirementMet(const SupplyRequirement& requirement, double value);

// "18,11 Па на 7 этаже, требуется не менее 20 Па": the value found, with two
// decimals unless those would hide why it passes or fails.
std::string CheckLine(const SupplyCheck& check, char separator);

}  // namespace loris
