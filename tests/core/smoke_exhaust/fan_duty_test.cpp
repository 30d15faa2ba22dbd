#include "smoke_exhaust/fan_duty.h"

#include <gtest/gtest.h>

#include <string>

#include "calculation_fixtures.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

using testing_calc::WorkedSections;

// A window with the real calculation, on page 4 with the worked network.
SmokeWizard CalculatingWizard(SmokeVariant variant) {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SelectVariant(variant);
  wizard.Project().Sections = WorkedSections(3);
  for (int page = 1; page < 4; ++page) EXPECT_FALSE(wizard.Next().has_value());
  return wizard;
}

TEST(PrefillFanSelection, RoundsHalvesToEven) {
  struct Case {
    double temp, flow, pressure;
    std::int64_t t, q, p;
  };
  const Case cases[] = {
      {393.8088707, 13810.5356, 63.86081181, 121, 13811, 64},
      {393.5, 13810.5, 62.5, 120, 13810, 62},  // halves go to the even neighbour
      {394.5, 13811.5, 63.5, 122, 13812, 64},
  };
  for (const Case& c : cases) {
    SmokeFanDuty duty;
    duty.RoofFan = true;
    duty.Hot600 = false;
    duty.FanTemp = c.temp;
    duty.FanFlow = c.flow;
    duty.FanPressure = c.pressure;
    const FanSelectionPrefill prefill = PrefillFanSelection(duty);
    EXPECT_EQ(prefill.Temperature, c.t) << c.temp;
    EXPECT_EQ(prefill.Flow, c.q) << c.flow;
    EXPECT_EQ(prefill.Pressure, c.p) << c.pressure;
    EXPECT_EQ(prefill.HandedTemperature, c.temp);
    EXPECT_EQ(prefill.HandedPressure, c.pressure);
    EXPECT_TRUE(prefill.RoofGroup);
    EXPECT_FALSE(prefill.FireClass600);
  }
  SmokeFanDuty hot;
  hot.RoofFan = false;
  hot.Hot600 = true;
  EXPECT_FALSE(PrefillFanSelection(hot).RoofGroup);
  EXPECT_TRUE(PrefillFanSelection(hot).FireClass600);
}

TEST(SmokeFanDuty, HeldFromACalculationToTheNextNext) {
  SmokeWizard wizard = CalculatingWizard(SmokeVariant::kCorridor);
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_FALSE(wizard.FanDuty().has_value());
  ASSERT_FALSE(wizard.Next().has_value());  // "Расчет"
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  EXPECT_TRUE(wizard.State().fan_selection_enabled);
  ASSERT_TRUE(wizard.FanDuty().has_value());
  EXPECT_NEAR(wizard.FanDuty()->FanFlow, 13811, 0.5);
  EXPECT_TRUE(wizard.FanDuty()->RoofFan);

  // "Назад" keeps it; the next "Далее", even one that passes, ends it.
  wizard.Back();
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  EXPECT_TRUE(wizard.FanDuty().has_value());
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_FALSE(wizard.FanDuty().has_value());
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_TRUE(wizard.FanSelectionEnabled());

  // A "Расчет" that stops ends it too.
  wizard.Project().Sections.clear();
  EXPECT_TRUE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_FALSE(wizard.FanDuty().has_value());

  // So does loading a project.
  wizard.Project().Sections = WorkedSections(1);
  ASSERT_FALSE(wizard.Next().has_value());
  ASSERT_TRUE(wizard.FanDuty().has_value());
  wizard.LoadProject(DefaultSmokeProject(','));
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_FALSE(wizard.FanDuty().has_value());
}

// Two windows calculate one after the other: each keeps its own duty, and
// the first one's "Подбор вентилятора" is filled with the first one's numbers.
TEST(SmokeFanDuty, EachWizardKeepsItsOwnDuty) {
  SmokeWizard first = CalculatingWizard(SmokeVariant::kCorridor);
  SmokeWizard second = CalculatingWizard(SmokeVariant::kRoom);
  ASSERT_FALSE(first.Next().has_value());
  ASSERT_FALSE(second.Next().has_value());
  ASSERT_NE(second.Results().FanFlow, first.Results().FanFlow);

  ASSERT_TRUE(first.FanDuty().has_value());
  EXPECT_EQ(first.FanDuty()->FanFlow, first.Results().FanFlow);
  EXPECT_EQ(first.FanDuty()->FanPressure, first.Results().FanPressure);
  EXPECT_EQ(first.FanDuty()->FanTemp, first.Results().Sections.back().TShaft);
  EXPECT_EQ(PrefillFanSelection(*first.FanDuty()).Flow, 13811);

  ASSERT_TRUE(second.FanDuty().has_value());
  EXPECT_EQ(second.FanDuty()->FanFlow, second.Results().FanFlow);
  EXPECT_EQ(PrefillFanSelection(*second.FanDuty()).Flow, 48006);
}

TEST(SmokeFanDuty, ADutyThatIsNoNumberSelectsNothing) {
  // A shaft part longer than any double can sum: its leakage and pressure
  // loss overflow, and the duty is no number.
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.Project().Sections = WorkedSections(2);
  wizard.Project().Sections[1].VL = 1e308;
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  ASSERT_TRUE(walk.message.has_value());
  EXPECT_EQ(walk.message->severity, Severity::kError);
  EXPECT_EQ(walk.message->text, kFanDutyNotFiniteMessage);
  EXPECT_EQ(walk.stopped_page, 4);
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_FALSE(wizard.FanDuty().has_value());
  // The report still shows what was calculated.
  EXPECT_TRUE(wizard.Report().Document().Bytes().ends_with("\\par\\par }}"));
}

}  // namespace
}  // namespace loris
