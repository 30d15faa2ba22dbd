// The pressure picture's data: floors upwards, the band the project applies,
// each floor marked as its checks found it.
#include "supply_ventilation/supply_pressure_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "supply_test_support.h"

namespace loris {
namespace {

// Returns the wizard that the shared test support builds for the named example file. The tests
// read its Compliance() results.
SupplyWizard Walked(const std::string& example) { return supply_test::WalkedExample(example); }

// Collects the floors whose points did not pass, keeping the series' order, so the expected
// vectors also check the lowest-first ordering.
std::vector<int> FailingFloors(const PressureChartSeries& series) {
  std::vector<int> floors;
  for (const PressureChartPoint& p : series.points) {
    if (!p.pass) floors.push_back(p.floor);
  }
  return floors;
}

// The first series is the closed-door state and the second the open-door state. In the band 20 to
// 150, the closed top floor's 18.11 lies below 20 and fails.
TEST(SupplyPressureChart, TheHospitalZonesShowBothStatesFromTheLowestFloorUp) {
  SupplyWizard wizard = Walked("hospital_safety_zones.isrprj");
  PressureChart chart = SupplyPressureChart(wizard.Compliance());
  EXPECT_EQ(chart.band_min, 20.0);
  EXPECT_EQ(chart.band_max, 150.0);
  ASSERT_EQ(chart.series.size(), 2u);
  const PressureChartSeries& closed = chart.series[0];
  EXPECT_FALSE(closed.door_open);
  ASSERT_EQ(closed.points.size(), 8u);
  EXPECT_EQ(closed.points.front().floor, -1);
  EXPECT_EQ(closed.points.back().floor, 7);
  EXPECT_EQ(supply_test::Printed(closed.points.back().value), "18.11");
  EXPECT_EQ(FailingFloors(closed), (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(chart.series[1].door_open);
  EXPECT_EQ(FailingFloors(chart.series[1]), (std::vector<int>{4, 5, 6, 7}));

  // The project's own band moves the shading and what it marks.
  wizard.SetRequirementBound("closed_door_overpressure_min", false, 18.0);
  chart = SupplyPressureChart(wizard.Compliance());
  EXPECT_EQ(chart.band_min, 18.0);
  EXPECT_TRUE(FailingFloors(chart.series[0]).empty());
}

TEST(SupplyPressureChart, AStairwellHasItsOpenDesignFloorApartAndNothingBeforeACalculation) {
  const SupplyWizard wizard = Walked("office_stairwell.isrprj");
  const PressureChart chart = SupplyPressureChart(wizard.Compliance());
  ASSERT_EQ(chart.series.size(), 2u);
  // The open-door series holds a single point, for floor 2, which passes. A wizard without a
  // calculation gives an empty chart.
  EXPECT_EQ(chart.series[0].points.size(), 14u);  // floors 3 to 16
  ASSERT_EQ(chart.series[1].points.size(), 1u);
  EXPECT_EQ(chart.series[1].points[0].floor, 2);
  EXPECT_TRUE(chart.series[1].points[0].pass);

  EXPECT_TRUE(SupplyPressureChart(SupplyWizard(',').Compliance()).Empty());
}

}  // namespace
}  // namespace loris
