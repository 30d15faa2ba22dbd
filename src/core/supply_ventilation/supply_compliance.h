#pragma once
// Whether a supply ventilation system meets the code: the requirements of
// supply_requirements.h (a project may set its own limits) checked against
// the floors the calculation walked.
//
// Closed doors: the pressure difference across the doors of the protected
// space lies from 20 to 150 Па on every floor (two checks, each naming its
// worst floor). Doors open: a difference of 0 or less on a floor fails, smoke
// would come in there. Safety zones: the design velocity through one open
// door is at least 1,5 м/с. Values are compared unrounded; a bound itself
// passes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/rtf_document.h"
#include "supply_ventilation/supply_floor.h"
#include "supply_ventilation/supply_project.h"
#include "supply_ventilation/supply_requirements.h"
#include "supply_ventilation/supply_results.h"

namespace loris {

// One requirement checked.
struct SupplyCheck {
  SupplyRequirement requirement;  // as applied: the project's bounds where it sets its own
  const SupplyRequirement* code = nullptr;  // as the code states it
  bool overridden = false;
  double value = 0;          // the worst value found
  std::optional<int> floor;  // where it was found; none for a check not per floor
  bool pass = false;
};

struct SupplyCompliance {
  // Each floor of the protected space as the calculation walked it.
  std::vector<SupplyFloor> floors;
  // Safety zones: the same floors with a door open for the evacuation.
  std::vector<SupplyFloor> evacuation;
  std::vector<SupplyCheck> checks;
  std::string unchecked;  // floors the method does not walk; empty when it walks all
};

// The floors and checks of the last calculation; nothing before one.
SupplyCompliance CheckSupplyCompliance(const SupplyProject& project, const SupplyResults& results);

// The floors a requirement reads: doors closed, or doors open (the zones'
// evacuation state among them).
std::vector<SupplyFloor> FloorsInState(const SupplyCompliance& compliance, RequirementState state);

// Whether one floor meets every requirement checked in its state (the
// closed-door band, or above 0 with the door open), with the project's limits.
bool FloorMeetsChecks(const SupplyCompliance& compliance, const SupplyFloor& floor);

// The closed-door limits as the checks applied them (the band to shade).
std::optional<double> ClosedDoorMin(const SupplyCompliance& compliance);
std::optional<double> ClosedDoorMax(const SupplyCompliance& compliance);

// The heading of the report's last section, after the calculation.
inline constexpr std::string_view kComplianceHeading = "ПРОВЕРКА ТРЕБОВАНИЙ";

// Appends that section when something was checked: one line a requirement,
// what was found and whether it is met, the project's own limits named, and
// the floors left unchecked.
void WriteComplianceSection(RtfDocument& doc, const SupplyCompliance& compliance, char separator);

// "18,11 Па на 7 этаже, требуется не менее 20 Па": the value found, with two
// decimals unless those would hide why it passes or fails.
std::string CheckLine(const SupplyCheck& check, char separator);

// "18,11 Па": the value found as CheckLine shows it.
std::string CheckValueText(const SupplyCheck& check, char separator);

// "предел принят в проекте: не менее 25 Па вместо не менее 20 Па по СП", or
// empty for a limit of the code.
std::string OverrideText(const SupplyCheck& check, char separator);

}  // namespace loris
