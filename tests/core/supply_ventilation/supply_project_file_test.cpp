/*
 * Checks the project file that saves and reloads a wizard's inputs, kept as CRLF text in code page
 * 1251. A default stairwell file must match byte for byte. For every variant, each value must
 * survive a save and a reload with the other decimal separator. Hand-written files, converted from
 * UTF-8 lines, cover a lower-case variant name, missing keys, unreadable values and an unknown
 * variant. Saving refuses a name the code page cannot hold and writes nothing, while loading a
 * missing file keeps the project as it was.
 */
#include "supply_ventilation/supply_project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"
#include "common/cp1251.h"
#include "common/json_writer.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

// A fixed creation stamp is passed to SaveProjectFile so the header line it writes can be compared
// exactly.
constexpr std::string_view kCreated = "13.12.2026 1:50:00";

using testing::TempFolder;

// Binary mode keeps the CRLF line ends and code-page bytes as written, so comparisons see the file
// unchanged.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each line gets CRLF, and the whole text is converted to code page 1251 before writing, the form
// the loader reads.
void WriteUtf8Lines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::ofstream(path, std::ios::binary) << Utf8ToCp1251(text).bytes;
}

// The variant's quantities and flags as the JSON inputs list them.
std::string Inputs(const SupplyProject& p, SupplyVariant variant) {
  JsonWriter json;
  json.BeginObject();
  // Only the fields the variant's file lists are written, so two projects compare equal on the
  // saved quantities even if other variants' boxes differ.
  WriteFieldsJson(SupplyFileFields(variant), p, json);
  json.EndObject();
  return json.Text();
}

TEST(SupplyProjectFile, DefaultStairwellFileIsWrittenAsDocumented) {
  TempFolder folder;
  SupplyWizard wizard(',');
  wizard.SetProjectName("Проект");
  const std::string path = folder / "Проект.isrprj";
  // SaveProjectFile returns no message on success.
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated));
  const std::string expected =
      "\r\n# Inflow Smoke Removal Project\r\n"
      "# Created by LORIS_Smoke, v.14.06 (Kest Ware, QFX) on 13.12.2026 1:50:00\r\n\r\n"
      "[Project]\r\nName=Проект\r\nVariant=SW-OG\r\n"
      "Descr1=Приточная противодымная вентиляция\r\n"
      "Descr2=Подача воздуха в лестничную клетку надземной части\r\n\r\n"
      "[Terms]\r\nTerm1=1\r\nTerm2=0\r\nTerm3=1\r\nTerm4=0\r\nTerm5=1\r\n\r\n"
      "[Building]\r\nFloorQty=9\r\nBuildH=31,5\r\nFloor1L=0\r\nFloor2L=4,35\r\nFloorH=3\r\n"
      "SWQty=3\r\n\r\n"
      "[Air]\r\nKWW=0,8\r\nKWS=-0,4\r\nKW0=-0,6\r\nAirTempI=16\r\nAirTempO=-26\r\n"
      "WindSpeed=5\r\nGasMExps=6\r\n\r\n"
      "[StairWell]\r\nZoneLF=5\r\nZoneUF=9\r\nProjArea=16,84\r\nXIs=60\r\nODoorArea=1,89\r\n"
      "ODoorH=2,1\r\nODoorSQty=1\r\nODoorXid=2,44\r\nOTambXir=4\r\nDoorwayArea=1,89\r\n"
      "DoorwayH=2,1\r\nDoorGasProof=0\r\nDoorResist=0\r\nWinAirPenet=6\r\nWindowArea=2,5\r\n\r\n"
      "[FanData]\r\nAirEntryH=4\r\nEntryHeadP=30\r\n";
  // The expected text is converted from UTF-8 because the file holds the Cyrillic name and
  // descriptions in code page 1251. Numbers use the wizard's ',' separator.
  EXPECT_EQ(ReadBytes(path), Utf8ToCp1251(expected).bytes);
}

TEST(SupplyProjectFile, DisabledStairwellCountIsSavedAsZero) {
  TempFolder folder;
  SupplyWizard wizard('.');
  // After one Next the stairwell count is disabled, but its key is still written, as zero. With
  // the '.' separator the building height appears as 31.5.
  ASSERT_FALSE(wizard.Next());  // tsh1_OG shown with floor exits through airlocks
  const std::string path = folder / "p.isrprj";
  ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated));
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("SWQty=0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("BuildH=31.5\r\n"), std::string::npos);
}

TEST(SupplyProjectFile, EveryValueOfEveryVariantRoundTrips) {
  // Every variant is covered by casting each index below kSupplyVariantCount to the enum.
  for (int v = 0; v < kSupplyVariantCount; ++v) {
    const auto variant = static_cast<SupplyVariant>(v);
    SCOPED_TRACE(v);
    for (const char separator : {',', '.'}) {
      TempFolder folder;
      SupplyWizard wizard(separator);
      wizard.SelectVariant(variant);
      wizard.SetProjectName("Корпус «А»");
      // n counts fields in file order, so each value is distinct: the fourth field, if real, gets
      // "4,125" or "4.125". A key read into the wrong member would then show as a mismatch.
      int n = 0;
      for (const SupplyField& field : SupplyFileFields(variant)) {
        ++n;
        if (const auto* real = std::get_if<double SupplyProject::*>(&field.member)) {
          const SupplyBox* box = VariantBoxOf(variant, *real);
          ASSERT_NE(box, nullptr) << field.key;
          wizard.SetText(box->edit, std::to_string(n) + std::string(1, separator) + "125");
        } else if (const auto* integer =
                       std::get_if<std::int32_t SupplyProject::*>(&field.member)) {
          // TmbrVariant is chosen through its own selector, here 6, instead of a box, and is
          // skipped in the typing.
          if (*integer == &SupplyProject::TmbrVariant) {
            wizard.SelectTmbrVariant(6);
            continue;
          }
          const SupplyBox* box = VariantBoxOf(variant, *integer);
          ASSERT_NE(box, nullptr) << field.key;
          // Boxes with the kInteger filter accept a sign, so they get a negative value, such as
          // -15 for the fifth field. The others get the positive n + 10.
          const bool is_signed = box->filter == BoxFilter::kInteger;
          wizard.SetText(box->edit, (is_signed ? "-" : "") + std::to_string(n + 10));
        }
      }
      for (SupplyFlag flag :
           {SupplyFlag::kSWJoinWall, SupplyFlag::kSWWithExit, SupplyFlag::kFirstFloorNotJoinSW,
            SupplyFlag::kExitsToSWViaDoor, SupplyFlag::kSWWithoutSection, SupplyFlag::kLiftJoinWall,
            SupplyFlag::kLiftFenceHallAll, SupplyFlag::kLiftJoinUG, SupplyFlag::kDoorGasProof}) {
        // Each flag is toggled from its current state, so it differs from what the wizard showed
        // before the save.
        wizard.SelectFlag(flag, !wizard.FlagChecked(flag));
      }
      const std::string path = folder / "round.isrprj";
      ASSERT_FALSE(wizard.SaveProjectFile(path, kCreated));

      // Loading with the other separator shows the file's numbers do not depend on the separator
      // of the window reading them.
      SupplyWizard loaded(separator == ',' ? '.' : ',');  // read with the other separator
      ASSERT_FALSE(loaded.LoadProjectFile(path));
      EXPECT_FALSE(loaded.LoadWarning().has_value());
      EXPECT_EQ(loaded.Project().ProjectName, "Корпус «А»");
      EXPECT_EQ(loaded.Project().Choices.variant, variant);
      EXPECT_EQ(Inputs(loaded.Project(), variant), Inputs(wizard.Project(), variant));
      // Saving the loaded window again gives the same quantities.
      SupplyProject again;
      // TakeForSave fills a project from the loaded window and returns no message on success. Its
      // quantities must equal those first saved.
      ASSERT_FALSE(loaded.TakeForSave(again));
      EXPECT_EQ(Inputs(again, variant), Inputs(wizard.Project(), variant));
    }
  }
}

TEST(SupplyProjectFile, LowerCaseVariantNameLoadsAsItsVariant) {
  TempFolder folder;
  const std::string path = folder / "lower.isrprj";
  // The variant name "tambour" is lower case, and the keys are spread over several sections.
  WriteUtf8Lines(path, {"[Project]", "Name=Шлюзы", "Variant=tambour", "[Terms]", "TmbrVariant=8",
                        "[Building]", "OGFloorQty=12", "[FanData]", "TmbrUGPressF=-2"});
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.LoadProjectFile(path));
  EXPECT_EQ(wizard.Project().Choices.variant, SupplyVariant::kAirlock);
  EXPECT_EQ(wizard.Project().Choices.TmbrVariant, 8);
  EXPECT_EQ(wizard.Text(SupplyEdit::kTmbrOGFloorQty), "12");
  EXPECT_EQ(wizard.Text(SupplyEdit::kTmbrUGPressFloor), "-2");
  EXPECT_EQ(wizard.Text(SupplyEdit::kOGFloorQty), "9");  // another variant's box keeps its text
  // Loading does not move the wizard off the start page.
  EXPECT_EQ(wizard.Page(), SupplyPage::kStart);
}

TEST(SupplyProjectFile, MissingKeysTakeTheFileDefaults) {
  TempFolder folder;
  const std::string path = folder / "terms.isrprj";
  // Only Term1 is given. Keys absent from the file take the file defaults, not what the window
  // held, so the area typed as 20 is replaced by 16,84 and the resistance box is left empty.
  WriteUtf8Lines(path, {"[Project]", "Variant=SW-OG", "[Terms]", "Term1=0"});
  SupplyWizard wizard(',');
  wizard.SetText(SupplyEdit::kSWProjArea, "20");
  ASSERT_FALSE(wizard.LoadProjectFile(path));
  const SupplyProject& p = wizard.Project();
  EXPECT_FALSE(p.Choices.flags.SWJoinWall);
  // The file presumes an outside exit and single-door floor exits.
  EXPECT_TRUE(p.Choices.flags.SWWithExit);
  EXPECT_TRUE(p.Choices.flags.ExitsToSWViaDoor);
  EXPECT_EQ(wizard.Text(SupplyEdit::kSWProjArea), "16,84");
  EXPECT_EQ(wizard.Text(SupplyEdit::kClosedDoorSpecResist), "");
}

TEST(SupplyProjectFile, UnreadableValuesStayInTheirBoxesAndStopTheWalk) {
  TempFolder folder;
  const std::string path = folder / "bad.isrprj";
  // The floor count and second-floor level are not numbers. "12.5" is still read and shown with
  // the window's ',' separator, and "2,75" stays as written.
  WriteUtf8Lines(path, {"[Project]", "Variant=ZONE", "[Building]", "OGFloorQty=много",
                        "Floor2L=abc", "[Air]", "AirTempS=12.5", "[Room]", "ZoneDoorA=2,75"});
  SupplyWizard wizard(',');
  ASSERT_FALSE(wizard.LoadProjectFile(path));
  EXPECT_EQ(wizard.Text(SupplyEdit::kZoneOGFloorQty), "много");
  EXPECT_EQ(wizard.Text(SupplyEdit::kZoneSecondFloorLevel), "abc");
  EXPECT_EQ(wizard.Text(SupplyEdit::kZoneInflowAirTemp), "12,5");
  EXPECT_EQ(wizard.Text(SupplyEdit::kZoneDoorArea), "2,75");
  EXPECT_EQ(wizard.Project().OGFloorQty, 9);  // the project holds the default
  // The load warning names the unreadable key with its section, its value and the box it was left
  // in.
  ASSERT_TRUE(wizard.LoadWarning().has_value());
  EXPECT_NE(wizard.LoadWarning()->text.find(
                "[Building] OGFloorQty = \"много\": оставлено в поле «Число надземных этажей, "
                "Nнэ», исправьте его"),
            std::string::npos)
      << wizard.LoadWarning()->text;
  // The walk stops at the first of them in page order, as typed ones do.
  const WalkResult walk = WalkToCalculation(wizard);
  ASSERT_TRUE(walk.message.has_value());
  // The stop uses the same text form as a typed non-number, with the box's range, and is reported
  // from page 2.
  EXPECT_EQ(
      walk.message->text,
      "«Отметка уровня второго этажа, h2»: «abc» - не число.\nДопустимо: от -1000 до 1000 м.");
  EXPECT_EQ(walk.message->box, static_cast<int>(SupplyEdit::kZoneSecondFloorLevel));
  EXPECT_EQ(walk.stopped_page, 2);
}

TEST(SupplyProjectFile, UnknownVariantLoadsAsTheStairwellAboveGround) {
  TempFolder folder;
  const std::string path = folder / "odd.isrprj";
  WriteUtf8Lines(path, {"# Inflow Smoke Removal Project", "[Project]", "Variant=ATRIUM"});
  SupplyWizard wizard(',');
  // The variant chosen before the load is replaced. An unknown name falls back to kStairwellAbove,
  // and the load still returns no message.
  wizard.SelectVariant(SupplyVariant::kLiftUnder);
  ASSERT_FALSE(wizard.LoadProjectFile(path));
  EXPECT_EQ(wizard.Project().Choices.variant, SupplyVariant::kStairwellAbove);
}

TEST(SupplyProjectFile, NameOutsideTheCodePageIsRefusedAndNothingIsWritten) {
  TempFolder folder;
  const std::string path = folder / "refused.isrprj";
  SupplyWizard wizard(',');
  wizard.SetProjectName("Дом ✓");
  // The check mark has no code page 1251 byte, so saving returns a message naming the character
  // and its code point, and creates no file.
  const std::optional<Message> message = wizard.SaveProjectFile(path, kCreated);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->text.find("«✓» (U+2713)"), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
}

TEST(SupplyProjectFile, MissingFileLeavesTheProjectAsItWas) {
  SupplyWizard wizard(',');
  wizard.SetProjectName("Мой");
  // A failed load returns a message and keeps the name set before it.
  const std::optional<Message> message = wizard.LoadProjectFile("/nonexistent/dir/x.isrprj");
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(wizard.Project().ProjectName, "Мой");
}

TEST(SupplyProjectFile, FileNames) {
  // The extension is added only when the name has none. A name with a directory part gets no
  // suggestion.
  EXPECT_EQ(WithIsrprjExtension("a/b/Дом"), "a/b/Дом.isrprj");
  EXPECT_EQ(WithIsrprjExtension("Дом.txt"), "Дом.txt");
  EXPECT_EQ(SuggestedIsrprjFileName("Дом"), "Дом.isrprj");
  EXPECT_FALSE(SuggestedIsrprjFileName("../Дом").has_value());
  EXPECT_FALSE(SuggestedIsrprjFileName("a/b").has_value());
}

}  // namespace
}  // namespace loris
