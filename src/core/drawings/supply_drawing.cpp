/*
 * Turns a supply ventilation wizard's project and compliance check into a SystemDrawing, naming
 * the protected space after the variant. With no checked floors it lists the building's floors
 * from the deepest underground up, with levels derived from the typed heights. Otherwise each
 * checked floor, sorted by level, carries its door state, its pressure difference and a pass or
 * fail mark, and the evacuation pressures of the same floor are appended. The fan block and the
 * allowed closed-door band go below.
 */
#include <algorithm>

#include "common/number_format.h"
#include "drawings/system_drawing.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

// Variants pair up by space; kSafetyZone, and any value outside the listed ones, falls out of the
// switch to the last return.
std::string SpaceOf(SupplyVariant v) {
  switch (v) {
    case SupplyVariant::kStairwellAbove:
    case SupplyVariant::kStairwellUnder:
      return "Лестничная клетка";
    case SupplyVariant::kLiftAbove:
    case SupplyVariant::kLiftUnder:
      return "Лифтовая шахта";
    case SupplyVariant::kAirlock:
      return "Тамбур-шлюзы";
    case SupplyVariant::kSafetyZone:
      break;
  }
  return "Зоны безопасности";
}

std::string FloorName(int floor) { return std::to_string(floor) + " этаж"; }

// The fan's flow and pressure of the results; none before a calculation.
std::optional<DrawingFan> FanOf(const SupplyResults& results) {
  // SupplyFanDutyOf decides whether there is a duty; without one the drawing has no fan block.
  const std::optional<SupplyFanDuty> duty = SupplyFanDutyOf(results);
  if (!duty) return std::nullopt;
  DrawingFan fan{"Приточный вентилятор", {}};
  // With a stay flow the fan has two flows, so each is labelled by mode; otherwise a single
  // unlabelled flow is shown.
  if (duty->stay_flow) {
    fan.lines.push_back("L = " + FormatRoundedInteger(duty->flow) + " м³/ч при эвакуации");
    fan.lines.push_back("L = " + FormatRoundedInteger(*duty->stay_flow) + " м³/ч при пребывании");
  } else {
    fan.lines.push_back("L = " + FormatRoundedInteger(duty->flow) + " м³/ч");
  }
  // Pressure is optional and is left out when the duty has none.
  if (duty->pressure) fan.lines.push_back("P = " + FormatRoundedInteger(*duty->pressure) + " Па");
  return fan;
}

}  // namespace

SystemDrawing SupplySystemDrawing(const SupplyWizard& wizard) {
  const SupplyProject& p = wizard.Project();
  SystemDrawing d;
  d.supply = true;
  d.title = p.ProjectName.empty() ? "Система приточной противодымной вентиляции" : p.ProjectName;
  d.subtitle = std::string(SupplyVariantText(p.Variant));
  d.shaft = SpaceOf(p.Variant);
  const SupplyCompliance c = wizard.Compliance();
  // An empty floor list means the check has nothing to mark, so the typed building is drawn
  // instead.
  if (c.floors.empty()) {
    // No calculation to show: the building's floors as typed.
    for (int f = -p.UGFloorQty; f <= p.OGFloorQty; ++f) {
      if (f == 0) continue;
      // Above ground the level counts from the second floor: SecondFloorLevel 3.3 and
      // OGFloorHeight 3 put floor 4 at 9.3. Underground floors go down from FirstFloorLevel: 0 and
      // UGFloorHeight 3 put floor -2 at -6.
      const double level = f > 0 ? p.SecondFloorLevel + (f - 2) * p.OGFloorHeight
                                 : p.FirstFloorLevel + f * p.UGFloorHeight;
      DrawingStorey storey;
      storey.name = FloorName(f);
      // The above-ground formula would put floor 1 one storey height below the second floor, so
      // floor 1 takes FirstFloorLevel as typed.
      storey.level = f == 1 ? p.FirstFloorLevel : level;
      d.storeys.push_back(std::move(storey));
    }
    d.notes.push_back("Расчет не выполнен: показаны этажи здания, как они заданы.");
    return d;
  }
  // The band of the closed doors as the checks applied it.
  const std::optional<double> low = ClosedDoorMin(c), high = ClosedDoorMax(c);
  // A copy is sorted, leaving the compliance result untouched; the stable sort keeps floors of
  // equal level in the order the checks listed them.
  std::vector<SupplyFloor> floors = c.floors;
  std::stable_sort(floors.begin(), floors.end(),
                   [](const SupplyFloor& a, const SupplyFloor& b) { return a.Level < b.Level; });
  for (const SupplyFloor& f : floors) {
    DrawingStorey storey;
    storey.name = FloorName(f.Floor);
    storey.level = f.Level;
    storey.open = f.DoorOpen;
    // A floor starts as pass or fail by its own check; the evacuation entries below can only turn
    // it to fail, never back.
    storey.mark = FloorMeetsChecks(c, f) ? StoreyMark::kPass : StoreyMark::kFail;
    storey.left.push_back(f.DoorOpen ? "дверь открыта" : "двери закрыты");
    std::string right = "ΔP = " + DrawingNumber(f.DoorDp) + " Па";
    // Every evacuation entry with the same floor number adds its pressure to the right-hand text,
    // so a floor checked twice shows two.
    for (const SupplyFloor& e : c.evacuation) {
      if (e.Floor != f.Floor) continue;
      right += "; при эвакуации " + DrawingNumber(e.DoorDp) + " Па";
      if (!FloorMeetsChecks(c, e)) storey.mark = StoreyMark::kFail;
    }
    storey.right.push_back(right);
    d.storeys.push_back(std::move(storey));
  }
  d.fan = FanOf(wizard.Results());
  std::string band = "Допустимо при закрытых дверях:";
  // Each bound appears only when the checks applied it, for example "от 20 до 150 Па".
  if (low) band += " от " + FormatShortest(*low, ',');
  if (high) band += " до " + FormatShortest(*high, ',');
  d.notes.push_back(band + " Па; при открытой двери - выше 0 Па.");
  // The text about floors the checks did not cover becomes its own note when there is any.
  if (!c.unchecked.empty()) d.notes.push_back(c.unchecked);
  return d;
}

}  // namespace loris
