/*
 * Tests that CalculateSmokeExhaust, once installed in a SmokeWizard, writes each variant's own
 * report steps followed by the network part. They also check that it yields the same numbers as
 * running the variant calculation and CalcNetwork without a report. SmokeReportJson is checked for
 * the results of the chosen variant only, with per-section results and the fan present only after
 * a calculation. WalkWithCalculation builds a wizard with three worked sections and walks it to
 * the calculation, collecting the walk result, its JSON and the report bytes.
 */
#include "smoke_exhaust/smoke_calculation.h"

#include <gtest/gtest.h>

#include <string>

#include "calculation_fixtures.h"
#include "smoke_exhaust/corridor_calculation.h"
#include "smoke_exhaust/network_calculation.h"
#include "smoke_exhaust/room_calculation.h"
#include "smoke_exhaust/smoke_json.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

using testing_calc::Contains;
using testing_calc::WorkedSections;

// True when the piece occurs anywhere in the text.
bool Has(const std::string& json, const std::string& piece) {
  return json.find(piece) != std::string::npos;
}

struct Walked {
  SmokeWalkResult walk;
  std::string json;
  std::string report;
};

// The calculation is installed before the walk, so WalkToCalculation runs it; the last test leaves
// it out to see the inputs-only JSON.
Walked WalkWithCalculation(SmokeVariant variant, int aupt = kAuptNone) {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SelectVariant(variant);
  wizard.SelectAupt(aupt);
  wizard.Project().Sections = WorkedSections(3);
  Walked result;
  result.walk = WalkToCalculation(wizard);
  result.json = SmokeReportJson(wizard, result.walk);
  result.report = wizard.Report().Document().Bytes();
  return result;
}

TEST(CalculateSmokeExhaust, EachVariantItsCalculationThenTheNetwork) {
  struct Case {
    SmokeVariant variant;
    const char* own_step;  // a line only that variant's calculation writes
  };
  // Room and gallery share the same formula line and differ only in its value, so the value is
  // part of the text.
  const Case cases[] = {
      {SmokeVariant::kCorridor, "Средняя температура дымового слоя в коридоре"},
      {SmokeVariant::kRoom, "\\par G\\sub k\\nosupersub\\b0  = 0.032 "},
      {SmokeVariant::kGallery, "\\par G\\sub k\\nosupersub\\b0  = 0.36 "},
      {SmokeVariant::kParking, "Высота факела пламени"},
  };
  for (const Case& c : cases) {
    const Walked walked = WalkWithCalculation(c.variant);
    SCOPED_TRACE(static_cast<int>(c.variant));
    EXPECT_FALSE(walked.walk.message.has_value());
    EXPECT_TRUE(Contains(walked.report, c.own_step));
    // The formula part follows the inputs and is closed before the document.
    EXPECT_TRUE(Contains(walked.report, "\\par\\par\\b Температура наружного воздуха"));
    // The report must end with the closing braces.
    EXPECT_TRUE(walked.report.ends_with("\\par\\par }}"));
    // Searching from offset 1 skips the opening header, so this checks that another "{\rtf1"
    // header follows inside the report.
    EXPECT_NE(walked.report.find("{\\rtf1", 1), std::string::npos);
  }
}

TEST(CalculateSmokeExhaust, WithoutTheReportTheSameResults) {
  for (SmokeVariant variant : {SmokeVariant::kCorridor, SmokeVariant::kRoom, SmokeVariant::kGallery,
                               SmokeVariant::kParking}) {
    SCOPED_TRACE(static_cast<int>(variant));
    // A project with four sections and its starting results; the silent run works on its own copy
    // of those results.
    const testing_calc::AcceptedCase accepted = testing_calc::AcceptedProject(variant, 4);
    const SmokeProject& p = accepted.p;
    SmokeReport report;
    const SmokeCalculationOutcome outcome = CalculateSmokeExhaust(p, accepted.r, report, ',');
    ASSERT_TRUE(outcome.succeeded);
    const SmokeResults& reported = outcome.results;
    SmokeResults silent = accepted.r;
    switch (variant) {
      case SmokeVariant::kCorridor:
        CalcCorridor(p, silent);
        break;
      case SmokeVariant::kParking:
        CalcParking(p, silent);
        break;
      // Room and gallery share CalcHall.
      default:
        CalcHall(p, silent);
    }
    SmokeFanDuty duty;
    // CalcNetwork reports kHandedOver when its results are usable.
    ASSERT_EQ(CalcNetwork(p, silent, duty), NetworkOutcome::kHandedOver);
    for (const auto& [a, b] :
         {std::pair{reported.GSmoke, silent.GSmoke}, std::pair{reported.TSmoke, silent.TSmoke},
          std::pair{reported.RhoSmoke, silent.RhoSmoke}, std::pair{reported.LSmoke, silent.LSmoke},
          std::pair{reported.FanFlow, silent.FanFlow},
          std::pair{reported.FanPressure, silent.FanPressure},
          std::pair{reported.LCompensation, silent.LCompensation}}) {
      // Exact equality: writing the report must not change any computed value.
      EXPECT_EQ(a, b);
    }
    for (std::size_t i = 0; i < reported.Sections.size(); ++i) {
      EXPECT_EQ(reported.Sections[i].PShaft, silent.Sections[i].PShaft);
      EXPECT_EQ(reported.Sections[i].GShaft, silent.Sections[i].GShaft);
    }
  }
}

TEST(SmokeReportJson, ResultsOfTheVariantOnly) {
  // Keys every variant writes; corridor keys belong to the corridor alone, plume keys to the other
  // variants, and hall keys to room and gallery.
  const std::string network[] = {
      "\"RhoOut\": ",  "\"RhoIn\": ",       "\"TSupply\": 296,",   "\"RhoSupply\": ",
      "\"RhoTop\": ",  "\"GTop\": ",        "\"EjectLevel\": 9,",  "\"PEject\": ",
      "\"FanFlow\": ", "\"FanPressure\": ", "\"GCompensation\": ", "\"LCompensation\": ",
      "\"GSmoke\": ",  "\"TSmoke\": ",      "\"RhoSmoke\": ",      "\"LSmoke\": "};
  const std::string corridor[] = {"\"EnclArea\"", "\"OpenArea\"",  "\"Openness\"",
                                  "\"AirNeed\"",  "\"FloorLoad\"", "\"EnclLoad\"",
                                  "\"CritLoad\"", "\"TMax\"",      "\"TOut\""};
  const std::string plume[] = {"\"FlameH\"", "\"TPlume\"", "\"CpPlume\"", "\"CpSmoke\"",
                               "\"HeatTransfer\""};
  const std::string hall[] = {"\"FireDiam\"", "\"FireArea\""};

  const Walked c = WalkWithCalculation(SmokeVariant::kCorridor);
  for (const std::string& key : network) EXPECT_TRUE(Has(c.json, key)) << key;
  for (const std::string& key : corridor) EXPECT_TRUE(Has(c.json, key)) << key;
  for (const std::string& key : plume) EXPECT_FALSE(Has(c.json, key)) << key;
  EXPECT_FALSE(Has(c.json, "FirePower"));
  EXPECT_TRUE(Has(c.json, "\"GSmoke\": 3.394112549695428,"));
  EXPECT_TRUE(Has(c.json,
                  "\"fan\": {\n    \"RoofFan\": true,\n    \"Hot600\": false,\n"
                  "    \"FanTemp\": 393.80"));

  const Walked r = WalkWithCalculation(SmokeVariant::kRoom);
  for (const std::string& key : plume) EXPECT_TRUE(Has(r.json, key)) << key;
  for (const std::string& key : hall) EXPECT_TRUE(Has(r.json, key)) << key;
  for (const std::string& key : corridor) EXPECT_FALSE(Has(r.json, key)) << key;
  EXPECT_TRUE(Has(r.json, "\"FirePower\": 3304.8"));
  EXPECT_TRUE(Has(r.json, "\"SmokePerimeter\": 18,"));

  // Sprinklers: no fire diameter.
  const Walked s = WalkWithCalculation(SmokeVariant::kGallery, kAuptSprinklers4x4);
  EXPECT_FALSE(Has(s.json, "FireDiam"));
  EXPECT_TRUE(Has(s.json, "\"FireArea\": 16,"));

  // Car park: the entered power is an input, the plume results are there.
  const Walked p = WalkWithCalculation(SmokeVariant::kParking);
  for (const std::string& key : plume) EXPECT_TRUE(Has(p.json, key)) << key;
  for (const std::string& key : hall) EXPECT_FALSE(Has(p.json, key)) << key;
  // find equal to rfind means the entered power appears exactly once, and it lies before
  // "results", that is, among the inputs.
  EXPECT_EQ(p.json.find("\"FirePower\": 5000"), p.json.rfind("\"FirePower\": 5000"));
  EXPECT_LT(p.json.find("\"FirePower\": 5000"), p.json.find("\"results\""));
}

TEST(SmokeReportJson, SectionResultsAndFanOnlyAfterTheCalculation) {
  const Walked c = WalkWithCalculation(SmokeVariant::kCorridor);
  // Each per-section key must occur once per section, three times in all; the leading quote keeps
  // "Leak" from matching "HLeak" or "VLeak".
  for (const char* key :
       {"ValveS",  "ValveVel", "ValveDP", "HDe",       "HPerim",   "HLeakA", "HLeakB",
        "HLambda", "HDP",      "HLeak",   "VDe",       "VPerim",   "VLeakA", "VLeakB",
        "VLambda", "Level",    "PWind",   "PLee",      "PIn",      "PShaft", "LeakSum",
        "GShaft",  "TShaft",   "LShaft",  "VShaftVel", "LeakSpec", "VLeak",  "ValveLeak",
        "Leak",    "RhoShaft", "VDP"}) {
    std::string member = "\"";
    member += key;
    member += "\": ";
    // One per section.
    std::size_t count = 0;
    // Restarting one character after each hit counts every occurrence, even one that starts right
    // after the previous.
    for (std::size_t at = c.json.find(member); at != std::string::npos;
         at = c.json.find(member, at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, 3u) << key;
  }
  EXPECT_TRUE(Has(c.json, "\"Level\": 3,"));
  EXPECT_TRUE(Has(c.json, "\"ValveS\": 11000,"));

  // Without the calculation: the inputs only, no fan.
  SmokeWizard wizard(',');
  wizard.Project().Sections = WorkedSections(3);
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  const std::string json = SmokeReportJson(wizard, walk);
  EXPECT_FALSE(Has(json, "\"ValveVel\""));
  EXPECT_FALSE(Has(json, "\"GSmoke\""));
  EXPECT_TRUE(Has(json, "\"fan\": null\n"));
}

}  // namespace
}  // namespace loris
