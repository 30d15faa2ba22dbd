#include "smoke_exhaust/fan_hand_over.h"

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
    FanHandOverRecord record;
    record.RoofFan = true;
    record.Hot600 = false;
    record.FanTemp = c.temp;
    record.FanFlow = c.flow;
    record.FanPressure = c.pressure;
    const FanSelectionPrefill prefill = PrefillFanSelection(record);
    EXPECT_EQ(prefill.Temperature, c.t) << c.temp;
    EXPECT_EQ(prefill.Flow, c.q) << c.flow;
    EXPECT_EQ(prefill.Pressure, c.p) << c.pressure;
    EXPECT_EQ(prefill.HandedTemperature, c.temp);
    EXPECT_EQ(prefill.HandedPressure, c.pressure);
    EXPECT_TRUE(prefill.RoofGroup);
    EXPECT_FALSE(prefill.FireClass600);
  }
  FanHandOverRecord hot;
  hot.RoofFan = false;
  hot.Hot600 = true;
  EXPECT_FALSE(PrefillFanSelection(hot).RoofGroup);
  EXPECT_TRUE(PrefillFanSelection(hot).FireClass600);
}

TEST(FanHandOver, SelectionPossibleFromACalculationToTheNextNext) {
  SmokeWizard wizard = CalculatingWizard(SmokeVariant::kCorridor);
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  ASSERT_FALSE(wizard.Next().has_value());  // "Расчет"
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  EXPECT_TRUE(wizard.State().fan_selection_enabled);
  EXPECT_NEAR(FanHandOver().FanFlow, 13811, 0.5);
  EXPECT_TRUE(FanHandOver().RoofFan);

  // "Назад" keeps it; the next "Далее", even one that passes, ends it.
  wizard.Back();
  EXPECT_TRUE(wizard.FanSelectionEnabled());
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  ASSERT_FALSE(wizard.Next().has_value());
  EXPECT_TRUE(wizard.FanSelectionEnabled());

  // A "Расчет" that stops ends it too.
  wizard.Project().Sections.clear();
  EXPECT_TRUE(wizard.Next().has_value());
  EXPECT_FALSE(wizard.FanSelectionEnabled());

  // So does loading a project.
  wizard.Project().Sections = WorkedSections(1);
  ASSERT_FALSE(wizard.Next().has_value());
  ASSERT_TRUE(wizard.FanSelectionEnabled());
  wizard.LoadProject(DefaultSmokeProject(','));
  EXPECT_FALSE(wizard.FanSelectionEnabled());
}

TEST(FanHandOver, TheMostRecentCalculationOfAnyWindowIsHandedOver) {
  SmokeWizard first = CalculatingWizard(SmokeVariant::kCorridor);
  SmokeWizard second = CalculatingWizard(SmokeVariant::kRoom);
  ASSERT_FALSE(first.Next().has_value());
  const double first_flow = first.Project().FanFlow;
  EXPECT_EQ(FanHandOver().FanFlow, first_flow);

  ASSERT_FALSE(second.Next().has_value());
  const double second_flow = second.Project().FanFlow;
  ASSERT_NE(second_flow, first_flow);
  // The first window may still select a fan; it hands over the second's duty.
  EXPECT_TRUE(first.FanSelectionEnabled());
  EXPECT_EQ(FanHandOver().FanFlow, second_flow);
  EXPECT_EQ(FanHandOver().FanPressure, second.Project().FanPressure);
  EXPECT_EQ(FanHandOver().FanTemp, second.Project().Sections.back().TShaft);
  EXPECT_EQ(PrefillFanSelection(FanHandOver()).Flow, 48006);
}

TEST(FanHandOver, ADutyThatIsNoNumberSelectsNothing) {
  SmokeWizard good = CalculatingWizard(SmokeVariant::kCorridor);
  ASSERT_FALSE(good.Next().has_value());
  const FanHandOverRecord before = FanHandOver();

  // A negative room length: the room volume is negative and its 2/3 power
  // is no number.
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SetText(SmokeEdit::kRoomL, "-5");
  wizard.Project().Sections = WorkedSections(2);
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  ASSERT_TRUE(walk.message.has_value());
  EXPECT_EQ(walk.message->severity, Severity::kError);
  EXPECT_EQ(walk.message->text, kFanDutyNotFiniteMessage);
  EXPECT_EQ(walk.stopped_page, 4);
  EXPECT_FALSE(wizard.FanSelectionEnabled());
  EXPECT_EQ(FanHandOver().FanFlow, before.FanFlow);
  EXPECT_EQ(FanHandOver().FanPressure, before.FanPressure);
  // The report still shows what was calculated.
  EXPECT_TRUE(wizard.Report().Document().Bytes().ends_with("\\par\\par }}"));
}

}  // namespace
}  // namespace loris
