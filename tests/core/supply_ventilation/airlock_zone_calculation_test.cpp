/*
 * Checks the airlock and safety-zone supply calculations by driving a SupplyWizard page by page.
 * WalkDefaults walks a variant on its default inputs, and ResultsOf takes that variant's result
 * struct, whose values are compared as Printed text against worked examples. ReportHas and the
 * report bytes check the RTF the calculation writes. Further tests show how the airlock type
 * selects the flow, how the curtain keeps its inside temperature both across page edits and
 * through a saved and reloaded project file, and that a zone without underground floors lists
 * none.
 */
#include "supply_ventilation/airlock_zone_calculation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "supply_test_support.h"

namespace loris {
namespace {

using supply_test::Printed;
using supply_test::ReportHas;
using supply_test::ResultsOf;
using supply_test::WalkDefaults;

TEST(Airlock, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kAirlock);
  const AirlockResults& r = ResultsOf<AirlockResults>(wizard);
  EXPECT_EQ(Printed(r.RhoA), "1.43");
  EXPECT_EQ(Printed(r.RhoR), "1.22");
  EXPECT_EQ(Printed(r.Sdr), "3710.75");
  EXPECT_EQ(Printed(r.Sdl), "1820.37");
  EXPECT_EQ(Printed(r.Gr), "1.86");
  EXPECT_EQ(Printed(r.hNpe), "-12.00");
  EXPECT_EQ(Printed(r.Lv), "4680.00");
  EXPECT_EQ(Printed(r.HOG), "7.35");
  EXPECT_EQ(Printed(r.PrOG), "3.21");
  EXPECT_EQ(Printed(r.HUG), "-3.00");
  EXPECT_EQ(Printed(r.PrUG), "-0.15");
  EXPECT_EQ(Printed(r.Psv), "-0.12");
  // Floors run from 9 down to -4 with no floor 0: that is 9 above ground plus 4 below, 13 rows, so
  // index 8 is floor 1.
  ASSERT_EQ(r.Floors.size(), 13u);  // 13 data rows under the header row
  EXPECT_EQ(r.Floors.front().Floor, 9);
  EXPECT_EQ(Printed(r.Floors.front().Pr), "-33.42");
  EXPECT_EQ(Printed(r.Floors.front().Psv), "-28.08");
  EXPECT_EQ(r.Floors[8].Floor, 1);
  EXPECT_EQ(r.Floors.back().Floor, -4);
  EXPECT_EQ(Printed(r.Floors[8].Pr), "18.17");
  EXPECT_EQ(Printed(r.Floors[8].Psv), "15.26");
  EXPECT_EQ(Printed(r.Floors.back().Pr), "18.17");
  EXPECT_EQ(Printed(r.Floors.back().Psv), "15.26");
  // The report is RTF text with a comma separator, so subscripts appear as \sub groups and 7.35 as
  // "7,35".
  EXPECT_TRUE(ReportHas(wizard, "над этажом 3 (h\\sub (3)\\nosupersub  = 7,35 м)"));
  EXPECT_TRUE(ReportHas(wizard, "под этажом -1 (h\\sub (-1)\\nosupersub  = -3,00 м)"));
  // The table: its header cells and a row, through the bordered table writer.
  EXPECT_TRUE(ReportHas(wizard, "Этаж"));
  // \cellx is the RTF control word that sets a table cell's right edge, which shows the table
  // passed through the bordered writer.
  EXPECT_NE(wizard.Report().Bytes().find("\\cellx4100"), std::string::npos);
}

// The airlock type to select, the calculation type the project should store for it, and the
// expected Gr as printed.
struct AirlockTypeCase {
  int tmbr_variant;
  int calc_type;
  const char* gr;
};

class AirlockType : public ::testing::TestWithParam<AirlockTypeCase> {};

// The type is selected before the defaults are walked, and the walk keeps it.
TEST_P(AirlockType, FlowFollowsTheType) {
  SupplyWizard wizard(',');
  wizard.SelectTmbrVariant(GetParam().tmbr_variant);
  WalkDefaults(wizard, SupplyVariant::kAirlock);
  EXPECT_EQ(wizard.Project().TmbrCalcType, GetParam().calc_type);
  EXPECT_EQ(Printed(ResultsOf<AirlockResults>(wizard).Gr), GetParam().gr);
}

// The mapping of type to calculation type is 9→1, 5→2, 8→4, 7→3; in the last case, 1.43 · 10 · 3 ·
// 0.03 = 1.287, which prints as 1.29.
INSTANTIATE_TEST_SUITE_P(Types, AirlockType,
                         ::testing::Values(AirlockTypeCase{9, 1, "1.86"},
                                           AirlockTypeCase{5, 2, "0.10"},
                                           AirlockTypeCase{8, 4, "0.31"},
                                           // ρa · 10 m/s · 3 m · 0.03 m
                                           AirlockTypeCase{7, 3, "1.29"}));

TEST(Airlock, CurtainUsesTheInsideTemperatureTheProjectHolds) {
  // 30 °C typed on a page that asks for it, then the curtain, whose page
  // disables (and empties) the box: ρr stays 353 / 303.15.
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kAirlock);
  // Next returns no message when the page moves on, so each ASSERT_FALSE confirms a step
  // succeeded.
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kTmbrInsideAirTemp, "30");
  ASSERT_FALSE(wizard.Next());
  // Two Backs return to the type page, so the curtain is chosen after 30 °C has already been
  // typed.
  wizard.Back();
  wizard.Back();
  wizard.SelectTmbrVariant(7);
  ASSERT_FALSE(wizard.Next());
  EXPECT_FALSE(wizard.Enabled(SupplyEdit::kTmbrInsideAirTemp));
  EXPECT_EQ(wizard.Text(SupplyEdit::kTmbrInsideAirTemp), "");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  const AirlockResults& r = ResultsOf<AirlockResults>(wizard);
  // 303.15 K is 30 °C + 273.15.
  EXPECT_DOUBLE_EQ(r.RhoR, 353 / 303.15);
  // For the curtain the report leaves out both the inside air density and the inside air
  // temperature.
  EXPECT_FALSE(ReportHas(wizard, "Плотность воздуха во внутренних помещениях"));
  EXPECT_FALSE(ReportHas(wizard, "Температура воздуха во внутренних помещениях"));
}

TEST(SafetyZone, DefaultsGiveTheWorkedExample) {
  SupplyWizard wizard(',');
  WalkDefaults(wizard, SupplyVariant::kSafetyZone);
  const ZoneResults& r = ResultsOf<ZoneResults>(wizard);
  EXPECT_EQ(Printed(r.RhoS), "1.23");
  EXPECT_EQ(Printed(r.Sd), "3710.75");
  EXPECT_EQ(Printed(r.GsfE), "4.28");
  EXPECT_EQ(Printed(r.GsfP), "0.29");
  EXPECT_EQ(Printed(r.LvE), "10800.00");
  EXPECT_EQ(Printed(r.LvP), "740.17");
  EXPECT_EQ(r.Evacuation.front().Floor, 9);
  EXPECT_EQ(Printed(r.Evacuation.front().Pr), "-33.63");
  EXPECT_EQ(Printed(r.Stay.front().Pr), "17.80");
}

// With 0 underground floors, both tables hold only floors 9 down to 1, which is 9 rows, and no
// floor is below 1.
TEST(SafetyZone, BuildingWithoutUndergroundFloorsHasNoNegativeFloors) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kSafetyZone);
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(SupplyEdit::kZoneUGFloorQty, "0");
  ASSERT_FALSE(WalkToCalculation(wizard).message);
  const ZoneResults& r = ResultsOf<ZoneResults>(wizard);
  ASSERT_EQ(r.Evacuation.size(), 9u);
  ASSERT_EQ(r.Stay.size(), 9u);
  EXPECT_EQ(r.Evacuation.back().Floor, 1);
  for (const TPressForFloor& floor : r.Stay) EXPECT_GT(floor.Floor, 0);
}

// A curtain project keeps the inside temperature through its file: loaded
// as the file holds it, 16 °C only when the key is missing, and saved as
// held although its box is disabled and empty.
TEST(Airlock, CurtainInsideTemperatureTravelsWithTheFile) {
  // The file name carries the run's random seed, so runs sharing TempDir do not collide.
  const std::string folder = ::testing::TempDir();
  const std::string path = folder + "/curtain_" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                           ".isrprj";
  // 353 / 298.15 is the file's 25 °C; 353 / 289.15 is the 16 °C used when AirTempI is absent.
  for (const auto& [lines, rho_r] : std::vector<std::pair<std::string, double>>{
           {"[Project]\r\nVariant=TAMBOUR\r\n[Terms]\r\nTmbrVariant=7\r\n[Air]\r\nAirTempI=25\r\n",
            353 / 298.15},
           {"[Project]\r\nVariant=TAMBOUR\r\n[Terms]\r\nTmbrVariant=7\r\n", 353 / 289.15}}) {
    { std::ofstream(path, std::ios::binary) << lines; }
    SupplyWizard wizard(',');
    // A value typed in the zone page's box beforehand must not reach the airlock's ρr.
    wizard.SetText(SupplyEdit::kZoneInsideAirTemp, "40");  // another page's box: not this project's
    ASSERT_FALSE(wizard.LoadProjectFile(path));
    ASSERT_FALSE(WalkToCalculation(wizard).message);
    EXPECT_DOUBLE_EQ(ResultsOf<AirlockResults>(wizard).RhoR, rho_r);
    // Saving and then loading into a fresh wizard must give the same ρr, which shows the
    // temperature is written even though its box is disabled and empty.
    ASSERT_FALSE(wizard.SaveProjectFile(path, "01.01.2024 0:00:00"));
    SupplyWizard again(',');
    ASSERT_FALSE(again.LoadProjectFile(path));
    ASSERT_FALSE(WalkToCalculation(again).message);
    EXPECT_DOUBLE_EQ(ResultsOf<AirlockResults>(again).RhoR, rho_r);
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace loris
