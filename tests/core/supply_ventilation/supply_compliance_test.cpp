// The code's requirements checked against the supply calculations: the
// hospital safety zones worked by hand, the bounds, and what is not checked.
#include "supply_ventilation/supply_compliance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "supply_test_support.h"

namespace loris {
namespace {

using supply_test::Printed;

SupplyWizard Walked(const std::string& example) {
  SupplyWizard wizard(',');
  EXPECT_FALSE(wizard.LoadProjectFile(std::string(LORIS_EXAMPLES_DIR) + "/" + example));
  const WalkResult walk = WalkToCalculation(wizard);
  EXPECT_FALSE(walk.message.has_value()) << walk.message->text;
  return wizard;
}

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
    EXPECT_EQ(c.checks[i].requirement->id, expected[i].id);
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
    const SupplyCheck check{c.requirement, c.value, c.floor,
                            RequirementMet(*c.requirement, c.value)};
    EXPECT_EQ(CheckLine(check, ','), c.line);
  }
}

TEST(SupplyCompliance, AirlocksAreCheckedStairwellsAndLiftsSayTheyAreNotYet) {
  const SupplyWizard airlocks = Walked("car_park_airlocks.isrprj");
  const SupplyCompliance a = CheckSupplyCompliance(airlocks.Project(), airlocks.Results());
  ASSERT_EQ(a.checks.size(), 2u);
  EXPECT_EQ(a.checks[0].requirement->id, "closed_door_overpressure_min");
  EXPECT_EQ(a.floors.size(), std::get<AirlockResults>(airlocks.Results()).Floors.size());
  EXPECT_TRUE(a.unchecked.empty());

  for (const char* example : {"office_stairwell.isrprj", "residential_lift_shaft.isrprj"}) {
    const SupplyWizard wizard = Walked(example);
    const SupplyCompliance c = CheckSupplyCompliance(wizard.Project(), wizard.Results());
    EXPECT_TRUE(c.checks.empty()) << example;
    EXPECT_FALSE(c.unchecked.empty()) << example;
  }
  // Before a calculation there is nothing to check and nothing to say.
  const SupplyWizard fresh(',');
  const SupplyCompliance none = CheckSupplyCompliance(fresh.Project(), fresh.Results());
  EXPECT_TRUE(none.checks.empty());
  EXPECT_TRUE(none.unchecked.empty());
}

}  // namespace
}  // namespace loris
