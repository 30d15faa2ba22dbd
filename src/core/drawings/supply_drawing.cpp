#include <algorithm>

#include "common/number_format.h"
#include "drawings/system_drawing.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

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
  double flow = 0, pressure = 0;
  bool any = true;
  if (const auto* s = std::get_if<StairwellResults>(&results)) {
    flow = s->Lv, pressure = s->Psv;
  } else if (const auto* l = std::get_if<LiftResults>(&results)) {
    flow = l->Lv, pressure = l->Psv;
  } else if (const auto* a = std::get_if<AirlockResults>(&results)) {
    flow = a->Lv, pressure = a->Psv;
  } else if (const auto* z = std::get_if<ZoneResults>(&results)) {
    DrawingFan fan{"Приточный вентилятор", {}, true};
    fan.lines.push_back("L = " + FormatRoundedInteger(z->LvE) + " м³/ч при эвакуации");
    fan.lines.push_back("L = " + FormatRoundedInteger(z->LvP) + " м³/ч при пребывании");
    return fan;
  } else {
    any = false;
  }
  if (!any) return std::nullopt;
  DrawingFan fan{"Приточный вентилятор", {}, true};
  fan.lines.push_back("L = " + FormatRoundedInteger(flow) + " м³/ч");
  fan.lines.push_back("P = " + FormatRoundedInteger(pressure) + " Па");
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
  if (c.floors.empty()) {
    // No calculation to show: the building's floors as typed.
    for (int f = -p.UGFloorQty; f <= p.OGFloorQty; ++f) {
      if (f == 0) continue;
      const double level = f > 0 ? p.SecondFloorLevel + (f - 2) * p.OGFloorHeight
                                 : p.FirstFloorLevel + f * p.UGFloorHeight;
      DrawingStorey storey;
      storey.name = FloorName(f);
      storey.level = f == 1 ? p.FirstFloorLevel : level;
      d.storeys.push_back(std::move(storey));
    }
    d.notes.push_back("Расчет не выполнен: показаны этажи здания, как они заданы.");
    return d;
  }
  // The band of the closed doors as the checks applied it.
  std::optional<double> low, high;
  for (const SupplyCheck& check : c.checks) {
    if (check.requirement.state != RequirementState::kDoorsClosed) continue;
    if (check.requirement.min) low = check.requirement.min;
    if (check.requirement.max) high = check.requirement.max;
  }
  const auto in_band = [&](double dp, bool open) {
    if (open) return dp > 0;
    return (!low || dp >= *low) && (!high || dp <= *high);
  };
  std::vector<SupplyFloor> floors = c.floors;
  std::stable_sort(floors.begin(), floors.end(),
                   [](const SupplyFloor& a, const SupplyFloor& b) { return a.Level < b.Level; });
  for (const SupplyFloor& f : floors) {
    DrawingStorey storey;
    storey.name = FloorName(f.Floor);
    storey.level = f.Level;
    storey.open = f.DoorOpen;
    storey.mark = in_band(f.DoorDp, f.DoorOpen) ? StoreyMark::kPass : StoreyMark::kFail;
    storey.left.push_back(f.DoorOpen ? "дверь открыта" : "двери закрыты");
    std::string right = "ΔP = " + DrawingNumber(f.DoorDp) + " Па";
    for (const SupplyFloor& e : c.evacuation) {
      if (e.Floor != f.Floor) continue;
      right += "; при эвакуации " + DrawingNumber(e.DoorDp) + " Па";
      if (!in_band(e.DoorDp, true)) storey.mark = StoreyMark::kFail;
    }
    storey.right.push_back(right);
    d.storeys.push_back(std::move(storey));
  }
  d.fan = FanOf(wizard.Results());
  std::string band = "Допустимо при закрытых дверях:";
  if (low) band += " от " + FormatShortest(*low, ',');
  if (high) band += " до " + FormatShortest(*high, ',');
  d.notes.push_back(band + " Па; при открытой двери - выше 0 Па.");
  if (!c.unchecked.empty()) d.notes.push_back(c.unchecked);
  return d;
}

}  // namespace loris
