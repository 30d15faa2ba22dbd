#include "supply_ventilation/supply_pressure_chart.h"

#include <algorithm>

namespace loris {
namespace {

// The requirements of a state as they were checked (with the project's
// limits); none when nothing of that state was checked.
std::vector<SupplyRequirement> CheckedIn(const SupplyCompliance& c, RequirementState state) {
  std::vector<SupplyRequirement> checked;
  for (const SupplyCheck& check : c.checks) {
    if (check.requirement.state == state) checked.push_back(check.requirement);
  }
  return checked;
}

PressureChartSeries SeriesOf(const SupplyCompliance& c, RequirementState state, std::string name) {
  const std::vector<SupplyRequirement> checked = CheckedIn(c, state);
  PressureChartSeries series{std::move(name), state == RequirementState::kDoorOpen, {}};
  for (const SupplyFloor& f : FloorsInState(c, state)) {
    const bool pass = std::all_of(checked.begin(), checked.end(), [&f](const SupplyRequirement& r) {
      return RequirementMet(r, f.DoorDp);
    });
    series.points.push_back({f.Floor, f.Level, f.DoorDp, pass});
  }
  std::stable_sort(
      series.points.begin(), series.points.end(),
      [](const PressureChartPoint& a, const PressureChartPoint& b) { return a.level < b.level; });
  return series;
}

}  // namespace

PressureChart SupplyPressureChart(const SupplyCompliance& c) {
  PressureChart chart;
  chart.title = "Перепад давления на дверях по этажам";
  chart.value_title = "Перепад давления, Па";
  chart.level_title = "Отметка этажа, м";
  for (const SupplyRequirement& r : CheckedIn(c, RequirementState::kDoorsClosed)) {
    if (r.min) chart.band_min = r.min;
    if (r.max) chart.band_max = r.max;
  }
  PressureChartSeries closed = SeriesOf(c, RequirementState::kDoorsClosed, "Двери закрыты");
  PressureChartSeries open = SeriesOf(c, RequirementState::kDoorOpen, "Дверь открыта");
  if (!closed.points.empty()) chart.series.push_back(std::move(closed));
  if (!open.points.empty()) chart.series.push_back(std::move(open));
  return chart;
}

}  // namespace loris
