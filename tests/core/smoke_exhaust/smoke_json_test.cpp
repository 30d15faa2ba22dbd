/*
 * Checks the JSON report built from a wizard and the result of walking it towards the calculation.
 * The tests cover the header fields (kind, variant, message, page, warnings), the inputs only as
 * far as the walk reached, and the network sections and user materials with their quotes and
 * backslashes escaped. The tests search the text for fixed pieces instead of parsing it, so the
 * key order, the indentation and the commas or newlines after values are all pinned.
 */
#include "smoke_exhaust/smoke_json.h"

#include <gtest/gtest.h>

#include <string>

#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

// A plain substring test. Pieces that end in a comma or a newline also pin whether a value is the
// last in its object.
bool Has(const std::string& json, const std::string& piece) {
  return json.find(piece) != std::string::npos;
}

TEST(SmokeReportJson, DefaultCorridorStoppedOnPageFour) {
  SmokeWizard wizard(',');
  // The default corridor has no network sections, so the walk stops on page 4 with that message.
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  ASSERT_TRUE(walk.message.has_value());
  EXPECT_EQ(walk.stopped_page, 4);
  const std::string json = SmokeReportJson(wizard, walk);
  // rfind from position 0 returns 0 only when the whole text begins with this header, in this
  // order, up to the first input.
  EXPECT_EQ(
      json.rfind(
          "{\n  \"kind\": \"smoke_exhaust\",\n  \"variant\": 0,\n"
          "  \"message\": \"Необходимо задать хотя бы один участок сети.\",\n"
          "  \"page\": 4,\n  \"warnings\": [],\n  \"inputs\": {\n    \"ProjectName\": \"\",\n",
          0),
      0u);
  for (const char* piece :
       {"\"RoomH\": 3.9,", "\"AirTemp\": 293,", "\"OutAirTemp\": 299,", "\"RoomV\": 78,",
        "\"SmokeLayerMax\": 2.5,", "\"SmokeK\": 1.2,", "\"FireDevTime\": 0,", "\"TotalMass\": 500,",
        "\"SumMQ\": 7200,", "\"MeanQ\": 14.4,", "\"MeanPsi\": 0.0135,",
        "\"MaxFlameSpeed\": 0.0154\n", "\"sections\": [],", "\"fan\": null\n}\n",
        "{\n        \"Index\": 19,\n        \"Mass\": 500\n      }"}) {
    EXPECT_TRUE(Has(json, piece)) << piece;
  }
  // Not computed for a corridor; the parking inputs only for Parking.
  EXPECT_FALSE(Has(json, "MinSmokeLayer"));
  EXPECT_FALSE(Has(json, "SmokePerimeter"));
}

TEST(SmokeReportJson, OnlyWhatTheWalkReached) {
  // The point separator also shapes the numbers inside messages, as the 0.78 below shows.
  SmokeWizard wizard('.');
  wizard.SelectVariant(SmokeVariant::kRoom);
  wizard.SetText(SmokeEdit::kNoSmkH, "3.2");
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  EXPECT_EQ(walk.stopped_page, 1);
  const std::string json = SmokeReportJson(wizard, walk);
  EXPECT_TRUE(Has(json, "\"variant\": 2,"));
  EXPECT_TRUE(Has(json, "\"page\": 1,"));
  EXPECT_TRUE(Has(json, "\"MinSmokeLayer\": 0.78,"));
  // Numbers are written in their shortest round-trip form, so a computed value keeps its
  // floating-point tail.
  EXPECT_TRUE(Has(json, "\"SmokeLayerMax\": 0.6999999999999997,"));
  EXPECT_TRUE(Has(json, "\"FireDevTime\": 10\n"));
  EXPECT_TRUE(Has(json, "должна быть не менее\\n0.78 м"));
  // The walk stopped on page 1, so the values of later pages are left out of the inputs.
  EXPECT_FALSE(Has(json, "TotalMass"));
  EXPECT_FALSE(Has(json, "SmokeK"));
}

TEST(SmokeReportJson, SectionsAndUserMaterials) {
  SmokeWizard wizard(',');
  SectionDialogValues values;
  // PrepareAddDialog fills the dialog values before the name is changed, and AppendSections adds
  // the result to the project.
  PrepareAddDialog(wizard.Project().Sections, values);
  values.name = "Этаж \"1\"";
  AppendSections(wizard.Project().Sections, values);
  TFireLoad material;
  // A backslash in the name must come out doubled, and the quotes in the storey name escaped.
  material.Name = "Ткань\\шерсть";
  material.MinBurnEnergy = 21.8;
  wizard.Project().FireLoadMaterials.AppendUserMaterial(material);
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  EXPECT_FALSE(walk.message.has_value());
  // With one section the default walk reaches the end, so both the message and the stopped page
  // are written as null.
  EXPECT_FALSE(walk.stopped_page.has_value());
  const std::string json = SmokeReportJson(wizard, walk);
  for (const char* piece :
       {"\"message\": null,", "\"page\": null,", "\"Storey\": \"Этаж \\\"1\\\"\",",
        "\"ValveW\": 800,", "\"ValveA\": 0.453,", "\"HF\": 0.48,", "\"HMtrl\": \"Металл\",",
        "\"VL\": 3,", "\"VMtrlCode\": 1\n", "\"Name\": \"Ткань\\\\шерсть\",",
        "\"MinBurnEnergy\": 21.8,"}) {
    EXPECT_TRUE(Has(json, piece)) << piece;
  }
}

}  // namespace
}  // namespace loris
