// The code's requirements checked against the supply calculations: the
// hospital safety zones worked by hand, the bounds, and what is not checked.
#include "supply_ventilation/supply_compliance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "supply_test_support.h"
#include "supply_ventilation/supply_project_file.h"

namespace loris {
namespace {

using supply_test::Printed;

SupplyWizard Walked(const std::string& example) { return supply_test::WalkedExample(example); }

const SupplyRequirement& Requirement(std::string_view id) {
  for (const SupplyRequirement& r : SupplyRequirements()) {
    if (r.id == id) return r;
  }
  throw std::logic_error("no such requirement");
}

// Worked by hand: with the doors closed (ρ = ρs) the zones hold 18,11…19,91 Па,
// below the 20 Па minimum on every floor, the worst on the 7th; with a door
// open (ρ = ρa) the pressure is negative on floors 4 to 7, the worst −29,81 Па
// on the 7th; the design velocity is the minimum itself.
TEST(SupplyCompliance, TheHospitalZonesFailTheClosedDoorMinimumAndTheOpenDoorPressure) {
  const SupplyWizard wizard = Walked("hospital_safety_zones.isrprj");
  const SupplyCompliance c = CheckSupplyCompliance(wizard.Project(), wizard.Results());
  EXPECT_TRUE(c.unchecked.empty());
  struct Expected {
    std::string id;
    std::string value;
    std::optional<int> floor;
    bool pass;
  };
  const std::vector<Expected> expected = {
      {"closed_door_overpressure_min", "18.11", 7, false},
      {"closed_door_overpressure_max", "19.91", 1, true},
      {"open_door_pressure_positive", "-29.81", 7, false},
      {"zone_door_velocity_min", "1.50", std::nullopt, true},
  };
  ASSERT_EQ(c.checks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(c.checks[i].requirement.id, expected[i].id);
    EXPECT_EQ(Printed(c.checks[i].value), expected[i].value);
    EXPECT_EQ(c.checks[i].floor, expected[i].floor);
    EXPECT_EQ(c.checks[i].pass, expected[i].pass);
  }
  // Every floor of the zones, from the top down, at the closed-door pressure.
  std::vector<int> floors;
  for (const SupplyFloor& f : c.floors) {
    floors.push_back(f.Floor);
    EXPECT_LT(f.Pressure, 20);
    EXPECT_GT(f.Pressure, 18.1);
    EXPECT_EQ(f.DoorDp, f.Pressure);
  }
  EXPECT_EQ(floors, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, -1}));
  EXPECT_EQ(Printed(c.floors.front().Level), "22.20");
  // The open-door pressure is negative exactly on floors 4 to 7.
  const auto& evacuation = std::get<ZoneResults>(wizard.Results()).Evacuation;
  for (const TPressForFloor& row : evacuation) {
    EXPECT_EQ(row.Pr <= 0, row.Floor >= 4) << row.Floor;
  }
}

TEST(SupplyCompliance, ABoundItselfMeetsItsRequirement) {
  struct Case {
    std::string id;
    double value;
    bool met;
  };
  const Case cases[] = {
      {"closed_door_overpressure_min", 20, true},
      {"closed_door_overpressure_min", 19.999999999, false},
      {"closed_door_overpressure_max", 150, true},
      {"closed_door_overpressure_max", 150.000000001, false},
      {"open_door_pressure_positive", 0, false},
      {"open_door_pressure_positive", 1e-9, true},
      {"zone_door_velocity_min", 1.5, true},
      {"zone_door_velocity_min", 1.49, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RequirementMet(Requirement(c.id), c.value), c.met) << c.id << " " << c.value;
  }
}

TEST(SupplyCompliance, AValueIsPrintedWithTheDigitsThatShowWhy) {
  const SupplyRequirement& minimum = Requirement("closed_door_overpressure_min");
  const SupplyRequirement& open = Requirement("open_door_pressure_positive");
  struct Case {
    const SupplyRequirement* requirement;
    double value;
    std::optional<int> floor;
    std::string line;
  };
  const Case cases[] = {
      {&minimum, 18.113355, 7, "18,11 Па на 7 этаже, требуется не менее 20 Па"},
      // Rounded to 20,00 it would seem to pass.
      {&minimum, 19.999, 3, "19,999 Па на 3 этаже, требуется не менее 20 Па"},
      {&open, -0.001, -1, "-0,001 Па на -1 этаже, требуется выше 0 Па"},
      {&Requirement("closed_door_overpressure_max"), 151.25, 2,
       "151,25 Па на 2 этаже, требуется не более 150 Па"},
  };
  for (const Case& c : cases) {
    const SupplyCheck check{*c.requirement, c.requirement, false,
                            c.value,        c.floor,       RequirementMet(*c.requirement, c.value)};
    EXPECT_EQ(CheckLine(check, ','), c.line);
  }
}

// Each example's worst floors. The stairwells: the design floor's door open
// (Ps(i) less the wind), the others closed at Pj less the wind; the lift
// shafts: the main landing floor open, the others closed at the uniform
// shaft pressure plus the stack of their level; worked from the results of
// each report.
TEST(SupplyCompliance, EveryExampleIsCheckedOnTheFloorsItsMethodWalks) {
  struct Expected {
    std::string id;
    std::string value;
    std::optional<int> floor;
    bool pass;
  };
  struct Case {
    std::string example;
    std::vector<Expected> checks;
    std::vector<int> floors;  // first and last walked
    bool unchecked;
  };
  const Case cases[] = {
      {"office_stairwell.isrprj",
       {{"closed_door_overpressure_min", "27.19", 3, true},
        {"closed_door_overpressure_max", "127.35", 16, true},
        {"open_door_pressure_positive", "14.45", 2, true}},
       {2, 16},
       false},
      {"parking_stairwell.isrprj",
       {{"closed_door_overpressure_min", "40.92", -2, true},
        {"closed_door_overpressure_max", "45.20", -3, true},
        {"open_door_pressure_positive", "32.13", -1, true}},
       {-1, -3},
       false},
      // 19,85 Па on floor 2: the shaft pressure is 20 Па at the lowest
      // underground floor and the shaft is barely warmer than the floors.
      {"residential_lift_shaft.isrprj",
       {{"closed_door_overpressure_min", "19.85", 2, false},
        {"closed_door_overpressure_max", "26.96", 17, true},
        {"open_door_pressure_positive", "28.68", 1, true}},
       {1, 17},
       true},
      {"arcade_underground_lift.isrprj",
       {{"closed_door_overpressure_min", "18.48", -1, false},
        {"closed_door_overpressure_max", "19.00", -2, true},
        {"open_door_pressure_positive", "45.02", 1, true}},
       {1, -2},
       false},
      {"car_park_airlocks.isrprj",
       {{"closed_door_overpressure_min", "2.90", 4, false},
        {"closed_door_overpressure_max", "18.36", 1, true}},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const SupplyWizard wizard = Walked(c.example);
    const SupplyCompliance compliance = CheckSupplyCompliance(wizard.Project(), wizard.Results());
    ASSERT_EQ(compliance.checks.size(), c.checks.size());
    for (std::size_t i = 0; i < c.checks.size(); ++i) {
      const SupplyCheck& check = compliance.checks[i];
      EXPECT_EQ(check.requirement.id, c.checks[i].id);
      EXPECT_EQ(Printed(check.value), c.checks[i].value) << check.requirement.id;
      EXPECT_EQ(check.floor, c.checks[i].floor) << check.requirement.id;
      EXPECT_EQ(check.pass, c.checks[i].pass) << check.requirement.id;
    }
    EXPECT_EQ(compliance.unchecked.empty(), !c.unchecked) << compliance.unchecked;
    if (c.floors.empty()) continue;
    ASSERT_FALSE(compliance.floors.empty());
    EXPECT_EQ(compliance.floors.front().Floor, c.floors[0]);
    EXPECT_EQ(compliance.floors.back().Floor, c.floors[1]);
    EXPECT_TRUE(compliance.floors.front().DoorOpen);
    // What leaves on each floor adds up to what the fan supplies.
    double flow = 0;
    for (const SupplyFloor& f : compliance.floors) flow += f.Flow;
    const SupplyResults& results = wizard.Results();
    const double supplied = std::holds_alternative<StairwellResults>(results)
                                ? std::get<StairwellResults>(results).SumGs
                                : std::get<LiftResults>(results).SumGl;
    EXPECT_NEAR(flow, supplied, 1e-9);
  }
}

TEST(SupplyCompliance, TheLiftShaftNamesTheUndergroundFloorsItDoesNotWalk) {
  const SupplyWizard wizard = Walked("residential_lift_shaft.isrprj");
  EXPECT_EQ(CheckSupplyCompliance(wizard.Project(), wizard.Results()).unchecked,
            "Подземные этажи с -1 по -2 лифтовой шахты методика поэтажно не рассматривает: они "
            "не проверены.");
  // Before a calculation there is nothing to check and nothing to say.
  const SupplyWizard fresh(',');
  const SupplyCompliance none = CheckSupplyCompliance(fresh.Project(), fresh.Results());
  EXPECT_TRUE(none.checks.empty());
  EXPECT_TRUE(none.floors.empty());
  EXPECT_TRUE(none.unchecked.empty());
}

// A project's own limit replaces the code's in the check, and the report
// says so beside the line.
TEST(SupplyCompliance, AProjectLimitIsCheckedInsteadOfTheCodesAndNamed) {
  SupplyWizard wizard = Walked("office_stairwell.isrprj");
  const std::string before = wizard.Report().Bytes();
  const std::string override_line =
      "предел принят в проекте: не более 120 Па вместо не более 150 Па по СП";
  EXPECT_FALSE(supply_test::ReportHas(wizard, override_line));

  // Set on the report shown: its checks are written anew at once.
  wizard.SetRequirementBound("closed_door_overpressure_max", true, 120.0);
  const SupplyCompliance c = wizard.Compliance();
  const SupplyCheck& max = c.checks[1];
  EXPECT_TRUE(max.overridden);
  EXPECT_FALSE(max.pass);
  EXPECT_EQ(max.floor, 16);
  EXPECT_EQ(CheckLine(max, ','), "127,35 Па на 16 этаже, требуется не более 120 Па");
  EXPECT_EQ(OverrideText(max, ','),
            "предел принят в проекте: не более 120 Па вместо не более 150 Па по СП");
  EXPECT_FALSE(c.checks[0].overridden);
  EXPECT_EQ(OverrideText(c.checks[0], ','), "");

  RtfDocument heading;
  RTFAddText(heading, kComplianceHeading);
  const std::size_t checks = before.find(heading.Bytes());
  ASSERT_NE(checks, std::string::npos);
  // The calculation's lines stay as they were; only the checks change.
  EXPECT_EQ(wizard.Report().Bytes().substr(0, checks), before.substr(0, checks));
  EXPECT_TRUE(supply_test::ReportHas(wizard, override_line));

  // The code's bound again: nothing of the project's own is left.
  wizard.SetRequirementBound("closed_door_overpressure_max", true, 150.0);
  EXPECT_TRUE(wizard.Requirements().empty());
  EXPECT_EQ(wizard.Report().Bytes(), before);
}

// A project's limits are saved in a section of their own; a file without it
// applies the code's, and a value that is no number is named on loading.
TEST(SupplyCompliance, ProjectLimitsLiveInTheirOwnSectionOfTheFile) {
  SupplyProject p = NewSupplyProject(',');
  EXPECT_FALSE(WriteSupplyProject(p, ',', "13.12.2026").HasSection(kRequirementsSection));

  SetOverrideBound(p.Requirements, "zone_door_velocity_min", false, 1.3);
  SetOverrideBound(p.Requirements, "closed_door_overpressure_min", false, 25.5);
  // A bound the requirement does not have is not added.
  SetOverrideBound(p.Requirements, "closed_door_overpressure_min", true, 99.0);
  const IniFile ini = WriteSupplyProject(p, ',', "13.12.2026");
  const std::string bytes = ini.ToBytes();
  EXPECT_NE(bytes.find("[Requirements]\r\nclosed_door_overpressure_min.min=25,5\r\n"
                       "zone_door_velocity_min.min=1,3\r\n"),
            std::string::npos)
      << bytes;

  SupplyProject read = NewSupplyProject(',');
  LoadNotes notes;
  ReadSupplyProject(IniFile::FromBytes(bytes), read, ',', notes);
  EXPECT_TRUE(notes.unreadable.empty());
  ASSERT_EQ(read.Requirements.size(), 2u);
  EXPECT_EQ(
      ApplyOverrides(*FindSupplyRequirement("closed_door_overpressure_min"), read.Requirements)
          .requirement.min,
      25.5);
  EXPECT_EQ(ApplyOverrides(*FindSupplyRequirement("zone_door_velocity_min"), read.Requirements)
                .requirement.min,
            1.3);

  std::string broken = bytes;
  broken.replace(broken.find("25,5"), 4, "abc");
  LoadNotes broken_notes;
  ReadSupplyProject(IniFile::FromBytes(broken), read, ',', broken_notes);
  ASSERT_EQ(broken_notes.unreadable.size(), 1u);
  EXPECT_EQ(broken_notes.unreadable[0].key, "closed_door_overpressure_min.min");
  EXPECT_EQ(broken_notes.unreadable[0].used, "20 (предел по СП)");
  EXPECT_EQ(read.Requirements.size(), 1u);
}

}  // namespace
}  // namespace loris
