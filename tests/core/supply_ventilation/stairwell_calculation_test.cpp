/*
 * Checks the stairwell supply calculations above and below ground by walking a SupplyWizard on
 * default inputs and comparing StairwellResults, as Printed text, and RTF report lines with worked
 * examples. Flags set before the walk change the method: exits through single doors, an outside
 * exit, a first floor opening into the stairwell, a separated zone. Edited inputs test edge cases:
 * one stairwell, zero stairwell area, one underground floor, and warm outside air, whose negative
 * Δp stops the wizard with a message and leaves the report and page unchanged.
 */
#include "supply_ventilation/stairwell_calculation.h"

#include <gtest/gtest.h>

#include "supply_test_support.h"

namespace loris {
namespace {

using supply_test::Printed;
using supply_test::ReportHas;
using supply_test::ResultsOf;
using supply_test::WalkDefaults;

TEST(StairwellAbove, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kStairwellAbove);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(r.DesignFloor, 2);
  // In kelvin: 247.15 is −26 °C and 289.15 is 16 °C.
  EXPECT_EQ(Printed(r.Ta), "247.15");
  EXPECT_EQ(Printed(r.Tr), "289.15");
  EXPECT_EQ(Printed(r.RhoA), "1.43");
  EXPECT_EQ(Printed(r.RhoR), "1.22");
  EXPECT_EQ(Printed(r.ts), "-5.00");
  EXPECT_EQ(Printed(r.RhoS), "1.32");
  EXPECT_EQ(Printed(r.Pwind), "12.50");
  EXPECT_EQ(Printed(r.Hi), "4.35");
  EXPECT_EQ(Printed(r.PsI), "27.43");
  EXPECT_EQ(Printed(r.Gs), "0.00");
  EXPECT_EQ(Printed(r.vsI), "0.00");
  EXPECT_EQ(Printed(r.GammaA), "14.01");
  EXPECT_EQ(Printed(r.GammaR), "11.98");
  EXPECT_EQ(Printed(r.DeltaP), "44.24");
  EXPECT_EQ(Printed(r.Rp), "0.45");
  EXPECT_EQ(Printed(r.SumGs), "1.19");
  EXPECT_EQ(Printed(r.Ps), "27.62");
  EXPECT_EQ(Printed(r.vs), "0.05");
  EXPECT_EQ(Printed(r.HeadLevel), "28.35");
  EXPECT_EQ(Printed(r.hOs), "4.00");
  EXPECT_EQ(Printed(r.hsN), "28.35");
  EXPECT_EQ(Printed(r.Lv), "3001.34");
  EXPECT_EQ(Printed(r.Psv), "116.25");
  // The closed door's specific resistance is written back into the project.
  EXPECT_EQ(Printed(wizard.Project().ClosedDoorSpecResist), "4026.05");
  // Neither the minimum-flow nor the outside-exit block, and Gs named after GsНВ.
  EXPECT_FALSE(ReportHas(wizard, "Минимально необходимый расход воздуха через открытый проём"));
  EXPECT_FALSE(ReportHas(wizard, "истекающего через наружный выход"));
  EXPECT_TRUE(ReportHas(
      wizard, "\\par\\b G\\sub s\\nosupersub\\b0  = G\\sub sНВ\\nosupersub  = \\b 0,00 кг/с"));
  EXPECT_TRUE(
      ReportHas(wizard, "P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? [P\\sub s\\nosupersub "));
  EXPECT_TRUE(ReportHas(wizard, " = \\b 116,25 Па\\b0\\par "));
}

// '.' is the separator, so report numbers print with a point; Gs = max(GsLK, GsNV) = max(3.00,
// 5.73) = 5.73, and q = p − 1 = 2.
TEST(StairwellAbove, SingleDoorExitsAndAnOutsideExit) {
  SupplyWizard wizard('.');
  wizard.SelectFlag(SupplyFlag::kExitsToSWViaDoor, true);
  wizard.SelectFlag(SupplyFlag::kSWWithExit, true);
  WalkDefaults(wizard, SupplyVariant::kStairwellAbove);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(r.q, 2);
  EXPECT_EQ(Printed(r.GsLK), "3.00");
  EXPECT_EQ(Printed(r.GsNV), "5.73");
  EXPECT_EQ(Printed(r.Gs), "5.73");
  EXPECT_EQ(Printed(r.SumGs), "7.12");
  EXPECT_EQ(Printed(r.Ps), "49.60");
  EXPECT_EQ(Printed(r.Psv), "142.62");
  EXPECT_TRUE(
      ReportHas(wizard, "max(G\\sub sЛК\\nosupersub , G\\sub sНВ\\nosupersub ) = \\b 5.73"));
  EXPECT_TRUE(ReportHas(wizard, "p - 1 = \\b 2\\b0\\par "));
}

// With a single stairwell q = p = 1, not p − 1, which would give 0.
TEST(StairwellAbove, OneStairwellCountsItself) {
  SupplyWizard wizard(',');
  wizard.SelectFlag(SupplyFlag::kExitsToSWViaDoor, true);
  wizard.SelectVariant(SupplyVariant::kStairwellAbove);
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kOGStairWellQty, "1");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  EXPECT_EQ(ResultsOf<StairwellResults>(wizard).q, 1);
  EXPECT_TRUE(ReportHas(wizard, "\\b q\\b0  = p = \\b 1\\b0\\par "));
}

TEST(StairwellAbove, FirstFloorOpeningIntoTheStairwellDesignsFloorOne) {
  SupplyWizard wizard(',');
  wizard.SelectFlag(SupplyFlag::kFirstFloorNotJoinSW, false);
  WalkDefaults(wizard, SupplyVariant::kStairwellAbove);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(r.DesignFloor, 1);
  // That is 3 m below the default design floor's 4.35.
  EXPECT_EQ(Printed(r.Hi), "1.35");  // h2 − dh
  EXPECT_TRUE(
      ReportHas(wizard, "= 20 - 0,5 \\u8729? g \\u8729? h\\sub (i)\\nosupersub  \\u8729? "));
}

TEST(StairwellAbove, SeparatedZoneRunsFromItsLowerFloor) {
  SupplyWizard wizard(',');
  wizard.SelectFlag(SupplyFlag::kSWWithoutSection, false);
  WalkDefaults(wizard, SupplyVariant::kStairwellAbove);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(r.DesignFloor, 5);
  EXPECT_EQ(r.TopFloor, 9);
  EXPECT_EQ(Printed(r.hsN), "15.00");  // 5 floors of 3 m
  // The report names the 9th floor as the level the pressure is taken at.
  EXPECT_TRUE(ReportHas(wizard, "на уровне 9-го этажа лестничной клетки"));
}

// With a stairwell area of 0, the velocity vs is set to 1000 instead of being divided by zero.
TEST(StairwellAbove, ZeroStairwellAreaFallsBackToAThousandMetresASecond) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kStairwellAbove);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kSWProjArea, "0");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(Printed(r.vsI), "0.00");
  EXPECT_EQ(Printed(r.vs), "1000.00");
  // Each of floors 3..9 adds 0.5·ξs·ρs·10⁶ to the pressure.
  EXPECT_NEAR(r.Ps - r.PsI, 7 * 0.5 * 60 * r.RhoS * 1e6, 1e-3);
}

TEST(StairwellAbove, NegativeWindowPressureDifferenceStopsThePress) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kStairwellAbove);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kOutsideAirTemp, "40");  // warmer outside: Δp < 0
  ASSERT_FALSE(wizard.Next());
  // The report is captured before the failing step so the test can show the step writes nothing.
  const std::string before = wizard.Report().Bytes();
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->text.find("Δp = "), std::string::npos) << message->text;
  EXPECT_EQ(wizard.Report().Bytes(), before);
  // The wizard stays on the page whose Next failed.
  EXPECT_EQ(wizard.Page(), SupplyPage::kStair3);
}

TEST(StairwellBelow, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kStairwellUnder);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  // The lowest underground level, −12.00, is written back into the project.
  EXPECT_EQ(Printed(wizard.Project().UGLowestLevel), "-12.00");
  EXPECT_EQ(r.q, 2);
  EXPECT_EQ(Printed(r.PsI), "35.05");
  EXPECT_EQ(Printed(r.GsLK), "3.00");
  EXPECT_EQ(Printed(r.GsNV), "8.28");
  EXPECT_EQ(Printed(r.Gs), "8.28");
  EXPECT_EQ(Printed(r.SumGs), "8.90");
  EXPECT_EQ(Printed(r.Ps), "52.42");
  EXPECT_EQ(Printed(r.vs), "0.40");
  EXPECT_EQ(Printed(r.hsN), "12.00");
  EXPECT_EQ(Printed(r.Psv), "139.13");
  // The volume flow is printed as a whole number.
  EXPECT_TRUE(ReportHas(wizard, " = \\b 22442 м\\super 3\\nosupersub /ч\\b0\\par "));
}

// With one underground floor there is nothing to sum: SumGs equals Gs and Ps equals PsI exactly,
// not just approximately.
TEST(StairwellBelow, OneUndergroundFloorSkipsTheSummation) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kStairwellUnder);
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kUGFloorQty, "1");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  const StairwellResults& r = ResultsOf<StairwellResults>(wizard);
  EXPECT_EQ(r.SumGs, r.Gs);
  EXPECT_EQ(r.Ps, r.PsI);
}

}  // namespace
}  // namespace loris
