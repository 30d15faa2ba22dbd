/*
 * Drives SupplyWizard page by page with the calls behind its buttons and checks what each press
 * leaves behind: the page and button state, which boxes are enabled and what they show, the
 * quantities in Project(), and the RTF lines Report() has gained. Next() returns an empty optional
 * when it moves and a Message naming the box when it refuses, so most presses sit in ASSERT_FALSE
 * to stop a case at the first refusal. All but one wizard are built with ',', which is why shown
 * values carry commas. The parameterised suite checks that text typed into a box survives leaving
 * its page by Back and returning by Next.
 */
#include "supply_ventilation/supply_wizard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "supply_test_support.h"
#include "supply_ventilation/supply_page_reading.h"

namespace loris {
namespace {

using supply_test::ReportHas;
using E = SupplyEdit;
using G = SupplyPage;

// A new wizard starts on kStart with Back disabled and a report holding only its heading. A box
// with no default quantity shows nothing, and a defaulted one is shown with the ',' given to the
// constructor.
TEST(SupplyWizard, FreshWindowShowsTheFrameOnly) {
  SupplyWizard wizard(',');
  const SupplyWizardState state = wizard.State();
  EXPECT_EQ(state.page, G::kStart);
  EXPECT_FALSE(state.back_enabled);
  EXPECT_EQ(state.forward_caption, "Далее");
  EXPECT_TRUE(ReportHas(wizard, "ИСХОДНЫЕ ДАННЫЕ"));
  EXPECT_FALSE(ReportHas(wizard, "Наименование проекта"));
  EXPECT_EQ(wizard.Text(E::kClosedDoorSpecResist), "");
  EXPECT_EQ(wizard.Text(E::kSWProjArea), "16,84");
}

// The first Next writes the project name and variant lines; with an empty name nothing stands
// between the two blanks and \b0. Three presses reach kStair3, where the forward caption becomes
// "Расчет". The report then holds the floor count and temperature from the pages passed, but
// neither the door section nor the calculation heading.
TEST(SupplyWizard, NextOnPageTwoWritesTheLinesOfPagesOneAndTwo) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  EXPECT_TRUE(ReportHas(wizard, "\\par\\b Наименование проекта:  \\b0\\par "));
  EXPECT_TRUE(ReportHas(
      wizard, "\\par\\b Вариант:    Подача воздуха в лестничную клетку надземной части\\b0\\par "));
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.Page(), G::kStair3);
  EXPECT_EQ(wizard.State().forward_caption, "Расчет");
  EXPECT_TRUE(ReportHas(wizard, "    Число этажей:    \\b N\\sub нэ\\nosupersub  = 9\\b0\\par "));
  EXPECT_TRUE(ReportHas(wizard, "\\b t\\sub r\\nosupersub  = 16,00 °C\\b0\\par "));
  EXPECT_FALSE(ReportHas(wizard, "Дверные проёмы"));
  EXPECT_FALSE(ReportHas(wizard, "РАСЧЕТ\\par"));
}

// On page one the stairwell count is disabled and blank while the building height shows 31,5.
// Setting kExitsToSWViaDoor refills the count from the 3 it still holds, and clearing kSWJoinWall
// blanks the height box.
TEST(SupplyWizard, DefaultsDisableTheStairwellCountAndKeepTheBuildingHeight) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  EXPECT_FALSE(wizard.Enabled(E::kOGStairWellQty));
  EXPECT_EQ(wizard.Text(E::kOGStairWellQty), "");
  EXPECT_TRUE(wizard.Enabled(E::kBuildingHeight));
  EXPECT_EQ(wizard.Text(E::kBuildingHeight), "31,5");
  // Choosing single-door exits enables the box again with the value held.
  wizard.SelectFlag(SupplyFlag::kExitsToSWViaDoor, true);
  EXPECT_EQ(wizard.Text(E::kOGStairWellQty), "3");
  wizard.SelectFlag(SupplyFlag::kSWJoinWall, false);
  EXPECT_EQ(wizard.Text(E::kBuildingHeight), "");
}

// With the stairwell off the wall and having its own exit, the three wind coefficient boxes are
// disabled and empty while wind speed stays enabled. BuildingHeight is taken as 0, and the report
// gets no building height line.
TEST(SupplyWizard, StairwellAwayFromTheWallWithItsOwnExitTakesNoWind) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  wizard.SelectFlag(SupplyFlag::kSWJoinWall, false);
  wizard.SelectFlag(SupplyFlag::kSWWithExit, true);
  ASSERT_FALSE(wizard.Next());
  for (E edit : {E::kKoefWW, E::kKoefWS, E::kKoefW0}) {
    EXPECT_FALSE(wizard.Enabled(edit));
    EXPECT_EQ(wizard.Text(edit), "");
  }
  EXPECT_TRUE(wizard.Enabled(E::kWindSpeed));
  EXPECT_EQ(wizard.Project().BuildingHeight, 0);
  EXPECT_FALSE(ReportHas(wizard, "Высота здания"));
}

// Turning kSWWithoutSection off enables the zone's lower floor on the next page. A zone starting
// at floor 1 then enables the outside door boxes and sets OutsideExitUsed, although kSWWithExit
// was never set.
TEST(SupplyWizard, ZoneFromTheFirstFloorUsesTheOutsideExitEvenWithoutOne) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  wizard.SelectFlag(SupplyFlag::kSWWithoutSection, false);
  ASSERT_FALSE(wizard.Next());
  EXPECT_TRUE(wizard.Enabled(E::kSWZoneLowerFloor));
  wizard.SetText(E::kSWZoneLowerFloor, "1");
  ASSERT_FALSE(wizard.Next());
  EXPECT_TRUE(wizard.Enabled(E::kOutsideDoorArea));
  EXPECT_TRUE(wizard.Project().OutsideExitUsed);
}

// With the default flags, kStair3 leaves the zone floor and outside door boxes disabled but shows
// the window group and the above-ground fan data.
TEST(SupplyWizard, DefaultsDisableTheOutsideExitBoxes) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  EXPECT_FALSE(wizard.Enabled(E::kSWZoneLowerFloor));
  ASSERT_FALSE(wizard.Next());
  EXPECT_FALSE(wizard.Enabled(E::kOutsideDoorArea));
  EXPECT_EQ(wizard.Text(E::kOutsideTambourKoefXir), "");
  EXPECT_TRUE(wizard.State().window_group_visible);
  EXPECT_TRUE(wizard.State().og_fan_data_visible);
}

// The below-ground variant hides the windows and the above-ground fan data on kStair3, shows its
// own fan data, and enables the outside door area without any flag.
TEST(SupplyWizard, StairwellBelowGroundHasNoWindowsAndItsOwnFanData) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kStairwellUnder);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(wizard.Next());
  const SupplyWizardState state = wizard.State();
  EXPECT_EQ(state.page, G::kStair3);
  EXPECT_FALSE(state.window_group_visible);
  EXPECT_FALSE(state.og_fan_data_visible);
  EXPECT_TRUE(state.ug_fan_data_visible);
  EXPECT_TRUE(wizard.Enabled(E::kOutsideDoorArea));
}

// Airlock variant 7 disables the inside temperature on kAirlock2 and collapses the airlock group
// on kAirlock3, while the curtain group stays open. The floor hints follow the default floor
// counts: 1 to 9 above ground, -1 to -4 below.
TEST(SupplyWizard, FloorAirCurtainCollapsesTheAirlockGroup) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kAirlock);
  ASSERT_FALSE(wizard.Next());
  wizard.SelectTmbrVariant(7);
  ASSERT_FALSE(wizard.Next());
  EXPECT_FALSE(wizard.Enabled(E::kTmbrInsideAirTemp));
  ASSERT_FALSE(wizard.Next());
  const SupplyWizardState state = wizard.State();
  EXPECT_TRUE(state.airlock_group_collapsed);
  EXPECT_FALSE(state.curtain_group_collapsed);
  EXPECT_EQ(state.og_press_floor_hint, "(от 1 до 9)");
  EXPECT_EQ(state.ug_press_floor_hint, "(от -1 до -4)");
}

// With zero floors below ground there is no range to give, so that hint is empty, and under the
// default airlock variant the airlock group stays open.
TEST(SupplyWizard, HintsAreEmptyWithoutFloors) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kAirlock);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(E::kTmbrUGFloorQty, "0");
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.State().ug_press_floor_hint, "");
  EXPECT_FALSE(wizard.State().airlock_group_collapsed);
}

// With ',' as the separator, the filter keeps the first separator and drops the '.' after it, so
// "12,5.7" reads as 12.57.
TEST(SupplyWizard, SecondSeparatorIsDroppedByTheFilter) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(E::kOGFloorHeight, "12,5.7");
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.Project().OGFloorHeight, 12.57);
}

// Built with '.', this wizard reads "-3.5" and keeps 3.5 as UGFloorHeight. The lowest level,
// derived from it and the other defaults, comes out as -14.
TEST(SupplyWizard, UndergroundFloorHeightIsHeldAsAMagnitude) {
  SupplyWizard wizard('.');
  wizard.SelectVariant(SupplyVariant::kStairwellUnder);
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(E::kUGFloorHeight, "-3.5");
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.Project().UGFloorHeight, 3.5);
  EXPECT_EQ(wizard.Project().UGLowestLevel, -14);
}

// A floor count too large for its type is refused like any value out of range. Next returns a
// message naming the box and the range 1 to 200, and the page stays kOG1. The report keeps the
// bytes taken before Back, and OGFloorQty keeps 9.
TEST(SupplyWizard, NumberTooLargeForItsTypeStopsThePress) {
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  // Taken on kStair2, after the press that wrote page one's lines; neither Back nor the refused
  // press may change it.
  const std::string report = wizard.Report().Bytes();
  wizard.Back();
  wizard.SetText(E::kOGFloorQty, "99999999999");
  const std::optional<Message> message = wizard.Next();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text,
            "«Число этажей, Nнэ»: значение «99999999999» недопустимо.\nДопустимо: от 1 до 200.");
  EXPECT_EQ(message->box, static_cast<int>(E::kOGFloorQty));
  EXPECT_EQ(wizard.Page(), G::kOG1);
  EXPECT_EQ(wizard.Report().Bytes(), report);
  EXPECT_EQ(wizard.Project().OGFloorQty, 9);
}

// For each variant the listed pages are those Next visits in order, and the safety zone has only
// one. A further Next runs the calculation without moving. Back then walks the same pages in
// reverse to kStart and leaves the report as it was.
TEST(SupplyWizard, BackWalksEachSequenceToTheStart) {
  const std::vector<std::pair<SupplyVariant, std::vector<G>>> cases{
      {SupplyVariant::kStairwellAbove, {G::kOG1, G::kStair2, G::kStair3}},
      {SupplyVariant::kStairwellUnder, {G::kUG1, G::kStair2, G::kStair3}},
      {SupplyVariant::kLiftAbove, {G::kLiftOG1, G::kLift2, G::kLift3}},
      {SupplyVariant::kLiftUnder, {G::kLiftUG1, G::kLift2, G::kLift3}},
      {SupplyVariant::kAirlock, {G::kAirlock1, G::kAirlock2, G::kAirlock3}},
      {SupplyVariant::kSafetyZone, {G::kZone1}},
  };
  for (const auto& [variant, pages] : cases) {
    SCOPED_TRACE(static_cast<int>(variant));
    SupplyWizard wizard(',');
    wizard.SelectVariant(variant);
    for (G page : pages) {
      ASSERT_FALSE(wizard.Next());
      EXPECT_EQ(wizard.Page(), page);
    }
    ASSERT_FALSE(wizard.Next());  // "Расчет" stays on the last page
    EXPECT_EQ(wizard.Page(), pages.back());
    const std::string report = wizard.Report().Bytes();
    // Begins at the page before the last, because the wizard already sits on the last one.
    for (auto page = pages.rbegin() + 1; page != pages.rend(); ++page) {
      wizard.Back();
      EXPECT_EQ(wizard.Page(), *page);
    }
    wizard.Back();
    EXPECT_EQ(wizard.Page(), G::kStart);
    EXPECT_FALSE(wizard.State().back_enabled);
    EXPECT_EQ(wizard.Report().Bytes(), report);
  }
}

// With the resistance box left empty, the press on kStair3 derives the value: one figure for an
// ordinary door, another for a gas-proof one. It writes which case was assumed into the report and
// leaves the box empty.
TEST(SupplyWizard, ClosedDoorResistanceIsDerivedFromTheMeanDensity) {
  for (const bool gas_proof : {false, true}) {
    SupplyWizard wizard(',');
    wizard.SelectFlag(SupplyFlag::kDoorGasProof, gas_proof);
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(wizard.Next());
    ASSERT_FALSE(wizard.Next());
    EXPECT_EQ(FormatFixed2(wizard.Project().ClosedDoorSpecResist, '.'),
              gas_proof ? "45577.90" : "4026.05");
    EXPECT_TRUE(ReportHas(wizard, gas_proof ? "принята как для дымогазонепроницаемой двери"
                                            : "принята как для обычной двери"));
    EXPECT_EQ(wizard.Text(E::kClosedDoorSpecResist), "");  // the box keeps its text
  }
}

// A typed resistance is used as given and written as the maker's figure, with two decimals and the
// ',' separator.
TEST(SupplyWizard, GivenClosedDoorResistanceIsWrittenAsTheMakersData) {
  SupplyWizard wizard(',');
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(wizard.Next());
  wizard.SetText(E::kClosedDoorSpecResist, "5000");
  ASSERT_FALSE(wizard.Next());
  EXPECT_TRUE(ReportHas(wizard,
                        "согласно техническим данным изготовителя:    \\b S\\sub "
                        "d\\nosupersub  = 5000,00 м\\super 3\\nosupersub /кг\\b0\\par "));
}

// Pins four coefficients: 0 is straight, 0.99 rectangular, and both 4 and 0.98 Z-shaped, so a
// value just under 0.99 is not read as rectangular.
TEST(SupplyWizard, VestibuleKindFollowsItsCoefficient) {
  EXPECT_EQ(VestibuleKind(0), "прямой");
  EXPECT_EQ(VestibuleKind(0.99), "прямоугольный");
  EXPECT_EQ(VestibuleKind(4), "Z-образный");
  EXPECT_EQ(VestibuleKind(0.98), "Z-образный");
}

// Braces are RTF control characters, so the name line must carry them escaped as \{ and \}.
TEST(SupplyWizard, ProjectNameIsEscapedInItsLine) {
  SupplyWizard wizard(',');
  wizard.SetProjectName("Дом {1}");
  ASSERT_FALSE(wizard.Next());
  EXPECT_TRUE(ReportHas(wizard, "\\par\\b Наименование проекта:  Дом \\{1\\}\\b0\\par "));
}

// The safety zone's page writes 12 into OGFloorQty from its own box. The airlock pages still show
// their own 9, and reading that box puts 9 back into OGFloorQty, so the box read last sets the
// shared quantity.
TEST(SupplyWizard, SharedQuantitiesCarryOverToAnotherVariant) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kSafetyZone);
  ASSERT_FALSE(wizard.Next());
  wizard.SetText(E::kZoneOGFloorQty, "12");
  ASSERT_FALSE(wizard.Next());
  wizard.Back();
  wizard.SelectVariant(SupplyVariant::kAirlock);
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.State().og_press_floor_hint, "(от 1 до 9)");  // the airlock box said 9
  EXPECT_EQ(wizard.Project().OGFloorQty, 9);                     // the last read box wins
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// A box that stays enabled keeps what the user typed when its page is left
// by "Назад" and reached again by "Далее"; only a box that becomes enabled
// is filled from its quantity.
struct TypedBoxCase {
  // Used by PrintTo and as the gtest parameter name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  SupplyVariant variant;
  std::vector<std::pair<SupplyFlag, bool>> flags;  // chosen on the start page
  SupplyPage page;                                 // where the box is
  // Must be enabled on `page` and must show text other than `typed`.
  SupplyEdit box;
  const char* typed;
};

// Lets gtest name a failing case instead of printing the struct's bytes.
void PrintTo(const TypedBoxCase& c, std::ostream* out) { *out << c.name; }

class SupplyWizardBack : public ::testing::TestWithParam<TypedBoxCase> {};

// Reaches the page with Next alone and types a new value, then leaves by Back and returns by Next.
// The text must survive both the return and the following press that reads the box.
TEST_P(SupplyWizardBack, ABoxThatStaysEnabledKeepsItsText) {
  const TypedBoxCase& c = GetParam();
  SupplyWizard wizard(',');
  wizard.SelectVariant(c.variant);
  for (const auto& [flag, value] : c.flags) wizard.SelectFlag(flag, value);
  while (wizard.Page() != c.page) ASSERT_FALSE(wizard.Next()) << c.name;
  ASSERT_TRUE(wizard.Enabled(c.box));
  const std::string shown = wizard.Text(c.box);
  // Typing the text already shown would pass without proving anything.
  ASSERT_NE(shown, c.typed);
  wizard.SetText(c.box, c.typed);

  wizard.Back();
  ASSERT_FALSE(wizard.Next());
  ASSERT_EQ(wizard.Page(), c.page);
  EXPECT_EQ(wizard.Text(c.box), c.typed);
  // And the next press reads what is shown.
  ASSERT_FALSE(wizard.Next());
  EXPECT_EQ(wizard.Text(c.box), c.typed);
}

using F = SupplyFlag;
// Each flag listed keeps its box enabled on the way; the airlock case needs none.
INSTANTIATE_TEST_SUITE_P(Cases, SupplyWizardBack,
                         ::testing::Values(TypedBoxCase{"outside_exit_doors",
                                                        SupplyVariant::kStairwellAbove,
                                                        {{F::kSWWithExit, true}},
                                                        SupplyPage::kStair3,
                                                        E::kOutDoorSeriesQty,
                                                        "2"},
                                           TypedBoxCase{"window_penetration",
                                                        SupplyVariant::kStairwellAbove,
                                                        {{F::kSWJoinWall, true}},
                                                        SupplyPage::kStair3,
                                                        E::kWinAirPenetration,
                                                        "7"},
                                           TypedBoxCase{"stairwell_wind",
                                                        SupplyVariant::kStairwellAbove,
                                                        {{F::kSWJoinWall, true}},
                                                        SupplyPage::kStair2,
                                                        E::kKoefWW,
                                                        "0,7"},
                                           TypedBoxCase{"lift_wind",
                                                        SupplyVariant::kLiftAbove,
                                                        {{F::kLiftJoinWall, true}},
                                                        SupplyPage::kLift3,
                                                        E::kLiftWindSpeed,
                                                        "6"},
                                           TypedBoxCase{"airlock_inside_temperature",
                                                        SupplyVariant::kAirlock,
                                                        {},
                                                        SupplyPage::kAirlock2,
                                                        E::kTmbrInsideAirTemp,
                                                        "18"}),
                         [](const ::testing::TestParamInfo<TypedBoxCase>& info) {
                           return std::string(info.param.name);
                         });

// The documented refill stays: a box disabled on the way and enabled again
// shows the quantity it holds.
TEST(SupplyWizardBack, ABoxEnabledAgainShowsItsQuantity) {
  // Setting kSWJoinWall when it is already set keeps the typed 40. Clearing it blanks the box.
  // Setting it again refills the box with the held 31,5, because no Next read the typed 40 into
  // the quantity.
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.Next());
  wizard.SelectFlag(F::kSWJoinWall, true);
  wizard.SetText(E::kBuildingHeight, "40");
  wizard.SelectFlag(F::kSWJoinWall, true);  // clicked again: still enabled, text kept
  EXPECT_EQ(wizard.Text(E::kBuildingHeight), "40");
  wizard.SelectFlag(F::kSWJoinWall, false);
  EXPECT_EQ(wizard.Text(E::kBuildingHeight), "");
  wizard.SelectFlag(F::kSWJoinWall, true);
  EXPECT_EQ(wizard.Text(E::kBuildingHeight), "31,5");
}

}  // namespace
}  // namespace loris
