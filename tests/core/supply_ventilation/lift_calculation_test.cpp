/*
 * Checks the lift-shaft supply calculations, with the landing above and below ground, by walking a
 * SupplyWizard on default inputs and comparing LiftResults, as Printed text, and report lines with
 * worked examples. Other tests change one input each: a shaft without the outer wall gets no wind,
 * a typed cage coefficient is used as typed, and a zero shaft area leaves the bare coefficient.
 */
#include "supply_ventilation/lift_calculation.h"

#include <gtest/gtest.h>

#include "supply_test_support.h"

namespace loris {
namespace {

using supply_test::Printed;
using supply_test::ReportHas;
using supply_test::ResultsOf;
using supply_test::WalkDefaults;

TEST(LiftAbove, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kLiftAbove);
  const LiftResults& r = ResultsOf<LiftResults>(wizard);
  EXPECT_EQ(Printed(r.Xil), "5.10");
  EXPECT_EQ(Printed(r.RhoA), "1.43");
  EXPECT_EQ(Printed(r.RhoL), "1.23");
  EXPECT_EQ(Printed(r.RhoR), "1.22");
  EXPECT_EQ(Printed(r.Sdl), "2114.99");
  EXPECT_EQ(Printed(r.Sdr), "4311.32");
  EXPECT_EQ(Printed(r.Slr), "335.24");
  EXPECT_EQ(Printed(r.Pl2), "32.05");
  EXPECT_EQ(Printed(r.hNpe), "-12.00");
  EXPECT_EQ(Printed(r.PlNpe), "19.09");
  EXPECT_EQ(Printed(r.PlI), "19.09");
  EXPECT_EQ(Printed(r.Gl1), "22.99");
  EXPECT_EQ(Printed(r.SumDGl), "1.97");
  EXPECT_EQ(Printed(r.SumGl), "24.96");
  EXPECT_EQ(Printed(r.hlN), "40.35");
  EXPECT_EQ(Printed(r.Psv), "283.39");
  // The derived values replace their quantities.
  EXPECT_EQ(Printed(wizard.Project().LiftCageKoefXil), "5.10");
  EXPECT_TRUE(ReportHas(
      wizard, "= 4,3 + F\\sub lc\\nosupersub  / F\\sub ls\\nosupersub  = \\b 5,10\\b0\\par "));
}

TEST(LiftBelow, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kLiftUnder);
  const LiftResults& r = ResultsOf<LiftResults>(wizard);
  EXPECT_EQ(Printed(r.Gl1), "23.66");
  EXPECT_EQ(Printed(r.SumDGl), "0.94");
  EXPECT_EQ(Printed(r.SumGl), "24.60");
  EXPECT_EQ(Printed(r.hlN), "12.00");
  EXPECT_EQ(Printed(r.Psv), "216.99");
}

// With the flag cleared, the wind speed is forced to 0, its box is disabled, and the wind term and
// the wind-coefficient heading are left out of the report.
TEST(LiftAbove, WithoutTheOuterWallThereIsNoWind) {
  SupplyWizard wizard(',');
  wizard.SelectFlag(SupplyFlag::kLiftJoinWall, false);
  WalkDefaults(wizard, SupplyVariant::kLiftAbove);
  const LiftResults& r = ResultsOf<LiftResults>(wizard);
  EXPECT_EQ(wizard.Project().WindSpeed, 0);
  EXPECT_EQ(r.Wind, 0);
  EXPECT_FALSE(wizard.Enabled(SupplyEdit::kLiftWindSpeed));
  EXPECT_FALSE(ReportHas(wizard,
                         "(h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
                         "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub "
                         "r\\nosupersub ) + 0,25"));
  EXPECT_FALSE(ReportHas(wizard, "Коэффициенты ветрового напора"));
}

TEST(LiftAbove, GivenCageCoefficientIsUsedAsTyped) {
  SupplyWizard wizard('.');
  wizard.SelectVariant(SupplyVariant::kLiftAbove);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kLiftCageKoefXil, "7.5");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  const LiftResults& r = ResultsOf<LiftResults>(wizard);
  EXPECT_FALSE(r.XilDerived);
  EXPECT_EQ(r.Xil, 7.5);
  EXPECT_FALSE(ReportHas(wizard, "= 4,3 + F\\sub lc"));
  EXPECT_TRUE(ReportHas(wizard, "\\u0958?\\sub l\\nosupersub  = 7.50\\b0\\par "));
}

// With a shaft area of 0 the coefficient is exactly 4.3, the bare term of 4.3 + F_lc / F_ls.
TEST(LiftAbove, ZeroShaftSectionGivesTheBareCageCoefficient) {
  SupplyWizard wizard('.');
  wizard.SelectVariant(SupplyVariant::kLiftAbove);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kLiftShaftArea, "0");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  EXPECT_EQ(ResultsOf<LiftResults>(wizard).Xil, 4.3);
}

}  // namespace
}  // namespace loris
