/*
 * Checks how a project's kind, smoke exhaust or supply ventilation, is told from its content, and
 * how the two wizards use that kind. ProjectKindOf is driven by a table of INI texts, and
 * ReadKindedProjectFile is run over every shipped example and over files that are foreign or
 * missing. The load and save tests copy example projects into a TempFolder under names whose
 * extension is wrong, so only the content can decide. The last test checks that kind keys read
 * back and that kinds have names.
 */
#include "common/project_kind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "../../support/temp_folder.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The shipped example projects. Tests only read them, or copy them into a temporary folder before
// changing anything.
const fs::path kExamples = LORIS_EXAMPLES_DIR;

// The bytes are kept as a std::string so that "\r\n" line ends and an empty text are passed
// exactly; a kind of nullopt means the content is no project of either kind.
struct KindCase {
  const char* name;
  std::string bytes;
  std::optional<ProjectKind> kind;
};

// GoogleTest uses this overload to print a parameter, so a failing case shows its name and not its
// raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class ProjectKindOfContent : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProjectKindOfContent, TellsTheKindFromTheContent) {
  const KindCase& c = GetParam();
  // The content is parsed from memory, so these cases never touch the disk.
  EXPECT_EQ(ProjectKindOf(IniFile::FromBytes(c.bytes)), c.kind);
}

constexpr auto kSmoke = ProjectKind::kSmokeExhaust;
constexpr auto kSupply = ProjectKind::kSupplyVentilation;

// By the cases, a comment line before any section decides the kind, and trailing spaces after it
// are allowed. Without one, sections found in only one kind decide, and sections of both kinds
// give no kind. Next the Variant value decides, matched without regard to case. Last come the keys
// of [Project] and [Room]. The final lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectKindOfContent,
    ::testing::Values(
        // The comment line decides, even against the sections.
        KindCase{"smoke_comment", "\r\n# Outflow Smoke Removal Project\r\n[Project]\r\nName=a\r\n",
                 kSmoke},
        KindCase{"supply_comment", "\r\n# Inflow Smoke Removal Project\r\n[Project]\r\n", kSupply},
        KindCase{"comment_beats_sections", "# Inflow Smoke Removal Project  \r\n[FLoad]\r\n",
                 kSupply},
        // Without it, sections that only one kind has.
        KindCase{"fire_load", "[Project]\r\n[Room]\r\n[FLoad]\r\nFHPwr=5000\r\n", kSmoke},
        KindCase{"network_section", "[Shaft0]\r\nStorey=1\r\n", kSmoke},
        KindCase{"user_material", "[ufload12]\r\n", kSmoke},
        KindCase{"outside", "[Room]\r\n[Outside]\r\nAirTmp=26\r\n", kSmoke},
        KindCase{"terms", "[Project]\r\nVariant=SW-OG\r\n[Terms]\r\n", kSupply},
        KindCase{"lift_shaft", "[SHAFT]\r\nLCageQty=3\r\n", kSupply},
        KindCase{"zone_room_and_building", "[Room]\r\n[Building]\r\n", kSupply},
        KindCase{"supply_variant_named", "[Project]\r\nVariant=lift-og\r\n", kSupply},
        KindCase{"sections_beat_the_variant_name", "[Project]\r\nVariant=ZONE\r\n[FPlace]\r\n",
                 kSmoke},
        KindCase{"unknown_variant_name", "[Project]\r\nVariant=ATRIUM\r\n", std::nullopt},
        // Neither, or both: no project of the program.
        KindCase{"project_and_room_only", "[Project]\r\nName=a\r\n[Room]\r\nDoor0W=1\r\n",
                 std::nullopt},
        // Without such sections, the keys of [Project] and [Room].
        KindCase{"burning_room_keys", "[Project]\r\nName=a\r\n[Room]\r\nRoomH=abc\r\n", kSmoke},
        KindCase{"zone_door_keys", "[Room]\r\nZoneDoorQty=2\r\n", kSupply},
        KindCase{"room_keys_of_both", "[Room]\r\nRoomL=5\r\nZoneDoorA=2\r\n", std::nullopt},
        KindCase{"empty", "", std::nullopt}, KindCase{"text", "hello\r\n", std::nullopt},
        KindCase{"numbered_lift_shaft_words", "[ShaftA]\r\n[Shaft-1]\r\n", std::nullopt},
        KindCase{"both_kinds", "[FPlace]\r\n[Tambour]\r\n", std::nullopt},
        KindCase{"comment_inside_a_section", "[Room]\r\n# Outflow Smoke Removal Project\r\n",
                 std::nullopt}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(ProjectKindOfFile, EveryExampleIsOfTheKindItsExtensionSays) {
  int seen = 0;
  // Only the two project extensions count; other files in the folder are skipped.
  for (const fs::directory_entry& entry : fs::directory_iterator(kExamples)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".smkprj" && extension != ".isrprj") continue;
    ++seen;
    auto read = ReadKindedProjectFile(entry.path().string());
    ASSERT_TRUE(std::holds_alternative<KindedProjectFile>(read)) << entry.path();
    EXPECT_EQ(std::get<KindedProjectFile>(read).kind, extension == ".smkprj" ? kSmoke : kSupply)
        << entry.path();
  }
  // Without this check, a missing or empty examples folder would pass without testing anything.
  EXPECT_GT(seen, 0);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The file is read in binary so line ends are compared byte for byte before and after a save.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of the statement, before the test reads
  // the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ProjectKindOfFile, UnreadableAndForeignFilesAreRefusedWithTheirReason) {
  TempFolder folder;
  const fs::path text = folder.Path() / "notes.smkprj";
  // The extension is right, but [Project] and a name alone decide no kind, so the read returns a
  // Message that quotes the full path.
  WriteBytes(text, "[Project]\r\nName=x\r\n");
  auto read = ReadKindedProjectFile(text.string());
  ASSERT_TRUE(std::holds_alternative<Message>(read));
  EXPECT_NE(std::get<Message>(read).text.find("не является проектом программы"), std::string::npos);
  EXPECT_NE(std::get<Message>(read).text.find(text.string()), std::string::npos);

  // A file that does not exist also gives a Message, and it names the file.
  read = ReadKindedProjectFile((folder.Path() / "absent.isrprj").string());
  ASSERT_TRUE(std::holds_alternative<Message>(read));
  EXPECT_NE(std::get<Message>(read).text.find("absent.isrprj"), std::string::npos);
}

// A task window asked to load a project of the other kind says so, names
// both kinds, and changes nothing.
TEST(ProjectKindLoad, TheSmokeWizardRefusesASupplyProjectWhateverItsName) {
  TempFolder folder;
  const fs::path renamed = folder.Path() / "stairs.smkprj";
  fs::copy_file(kExamples / "office_stairwell.isrprj", renamed);

  SmokeWizard wizard(',');
  wizard.SetText(SmokeEdit::kRoomL, "7,5");
  // Next returns no message here, so the wizard moves on to page 2, and the report is saved to
  // compare after the refused load.
  ASSERT_FALSE(wizard.Next().has_value());
  const std::string report = wizard.Report().Document().Bytes();
  const std::optional<Message> refused = wizard.LoadProjectFile(renamed.string());
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->severity, Severity::kError);
  EXPECT_NE(refused->text.find("проект приточной противодымной вентиляции"), std::string::npos);
  EXPECT_NE(refused->text.find("проект расчета дымоудаления"), std::string::npos);
  EXPECT_EQ(wizard.Text(SmokeEdit::kRoomL), "7,5");
  EXPECT_EQ(wizard.Page(), 2);
  EXPECT_EQ(wizard.Report().Document().Bytes(), report);
  // The refused load must also leave no load warning behind.
  EXPECT_FALSE(wizard.LoadWarning().has_value());
}

TEST(ProjectKindLoad, TheSupplyWizardRefusesASmokeProjectWhateverItsName) {
  TempFolder folder;
  // Both the name in capitals and the wrong extension are ignored; only the content decides.
  const fs::path renamed = folder.Path() / "OFFICE.ISRPRJ";
  fs::copy_file(kExamples / "office_corridor.smkprj", renamed);

  SupplyWizard wizard(',');
  wizard.SetProjectName("Мой проект");
  const std::optional<Message> refused = wizard.LoadProjectFile(renamed.string());
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->text.find("содержит проект расчета дымоудаления"), std::string::npos);
  EXPECT_NE(refused->text.find("приточной противодымной вентиляции"), std::string::npos);
  EXPECT_EQ(wizard.Project().ProjectName, "Мой проект");

  // A supply project under a name in capitals loads.
  const fs::path upper = folder.Path() / "STAIRS.ISRPRJ";
  fs::copy_file(kExamples / "office_stairwell.isrprj", upper);
  EXPECT_FALSE(wizard.LoadProjectFile(upper.string()).has_value());
  // The project name changes, which shows that the load replaced the project.
  EXPECT_NE(wizard.Project().ProjectName, "Мой проект");
}

// No window writes over a project of the other kind; the file stays as it
// was. Over a project of its own kind, or a file that is no project (the
// save dialog asked before overwriting), it writes.
TEST(ProjectKindSave, NeverOverAProjectOfTheOtherKind) {
  TempFolder folder;
  const fs::path supply = folder.Path() / "supply.smkprj";
  // Each copy gets the other kind's extension, so the wizards have to read the content to refuse
  // the save.
  fs::copy_file(kExamples / "office_stairwell.isrprj", supply);
  const std::string supply_bytes = ReadBytes(supply);
  const fs::path smoke = folder.Path() / "smoke.isrprj";
  fs::copy_file(kExamples / "office_corridor.smkprj", smoke);
  const std::string smoke_bytes = ReadBytes(smoke);

  SmokeWizard smoke_wizard(',');
  std::optional<Message> refused =
      smoke_wizard.SaveProjectFile(supply.string(), "1.1.2026 0:00:00");
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->text.find("Проект не сохранен"), std::string::npos);
  EXPECT_EQ(ReadBytes(supply), supply_bytes);

  SupplyWizard supply_wizard(',');
  refused = supply_wizard.SaveProjectFile(smoke.string(), "1.1.2026 0:00:00");
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->text.find("содержит проект расчета дымоудаления.\nПроект приточной "
                               "противодымной вентиляции не записывается поверх него."),
            std::string::npos)
      << refused->text;
  EXPECT_EQ(ReadBytes(smoke), smoke_bytes);

  // A save over a project of the wizard's own kind goes through and changes the file.
  EXPECT_FALSE(smoke_wizard.SaveProjectFile(smoke.string(), "1.1.2026 0:00:00").has_value());
  EXPECT_NE(ReadBytes(smoke), smoke_bytes);
  const fs::path text = folder.Path() / "notes.isrprj";
  WriteBytes(text, "just notes\r\n");
  // A file of plain notes is no project, so the supply wizard writes over it; the comment line it
  // writes is the one that decides the kind.
  EXPECT_FALSE(supply_wizard.SaveProjectFile(text.string(), "1.1.2026 0:00:00").has_value());
  EXPECT_NE(ReadBytes(text).find("# Inflow Smoke Removal Project"), std::string::npos);
}

TEST(ProjectKindNames, KeysReadBackAndNamesForTheSchedule) {
  struct Case {
    ProjectKind kind;
    const char* key;
    const char* name;
  };
  const Case cases[] = {
      {ProjectKind::kSmokeExhaust, "smoke_exhaust", "Дымоудаление"},
      {ProjectKind::kSupplyVentilation, "supply_ventilation", "Приточная противодымная вентиляция"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectKindKey(c.kind), c.key);
    EXPECT_EQ(ProjectKindFromKey(c.key), c.kind);
    EXPECT_EQ(ProjectKindName(c.kind), c.name);
  }
  // Keys are matched exactly: the empty string, a prefix, a change of case and a trailing space
  // all fail.
  for (const char* other : {"", "smoke", "Smoke_Exhaust", "supply_ventilation "}) {
    EXPECT_FALSE(ProjectKindFromKey(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace loris
