/*
 * Turns a compliance result into chart data, with one series per requirement state. Each series
 * plots each floor's door pressure difference against the floor level, lowest level first, and the
 * closed-door limits form the band. A state with no floors adds no series, so Empty() holds when
 * neither state has floors.
 */
#include "supply_ventilation/supply_pressure_chart.h"

#include <algorithm>

namespace loris {
namespace {

PressureChartSeries SeriesOf(const SupplyCompliance& c, RequirementState state, std::string name) {
  PressureChartSeries series{std::move(name), state == RequirementState::kDoorOpen, {}};
  for (const SupplyFloor& f : FloorsInState(c, state)) {
    series.points.push_back({f.Floor, f.Level, f.DoorDp, FloorMeetsChecks(c, f)});
  }
  // The stable sort keeps floors of equal level in the order FloorsInState gave them.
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
  chart.band_min = ClosedDoorMin(c);
  chart.band_max = ClosedDoorMax(c);
  PressureChartSeries closed = SeriesOf(c, RequirementState::kDoorsClosed, "Двери закрыты");
  PressureChartSeries open = SeriesOf(c, RequirementState::kDoorOpen, "Дверь открыта");
  // When both series have floors, the closed-door series comes first.
  if (!closed.points.empty()) chart.series.push_back(std::move(closed));
  if (!open.points.empty()) chart.series.push_back(std::move(open));
  return chart;
}

}  // namespace loris
