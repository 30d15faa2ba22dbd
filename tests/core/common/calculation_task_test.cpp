#include "common/calculation_task.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "../../support/temp_folder.h"

namespace loris {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Both calculations walk the same way through one interface: the page
// positions count from 1, "Расчет" is on the last, a stop names its page,
// and the JSON says which kind it is.
struct WalkCase {
  const char* name;
  ProjectKind kind;
  std::string project;  // under the test data folder, or an example
  std::optional<int> stopped_page;
  int pages;  // positions walked through to the last page
  const char* json_kind;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class CalculationTaskWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(CalculationTaskWalk, WalksToTheCalculationOrToTheStop) {
  const WalkCase& c = GetParam();
  const std::unique_ptr<CalculationTask> task = NewCalculationTask(c.kind, ',');
  ASSERT_EQ(task->Kind(), c.kind);
  EXPECT_EQ(task->PagePosition(), 1);
  EXPECT_FALSE(task->OnLastPage());
  ASSERT_FALSE(task->LoadProjectFile(c.project).has_value()) << c.project;

  const WalkResult walk = WalkToCalculation(*task);
  EXPECT_EQ(walk.stopped_page, c.stopped_page);
  EXPECT_EQ(walk.message.has_value(), c.stopped_page.has_value());
  if (!c.stopped_page) {
    EXPECT_TRUE(task->OnLastPage());
    EXPECT_EQ(task->PagePosition(), c.pages);
  }
  EXPECT_EQ(task->ReportBytes().rfind("{\\rtf1", 0), 0u);
  const std::string json = task->ReportJson(walk);
  EXPECT_NE(json.find(std::string("\"kind\": \"") + c.json_kind + "\""), std::string::npos);
  EXPECT_FALSE(task->SummaryText(walk).empty());

  // "Назад" goes one page back without a check.
  if (!c.stopped_page) {
    task->Back();
    EXPECT_EQ(task->PagePosition(), c.pages - 1);
    EXPECT_FALSE(task->OnLastPage());
  }
}

const std::string kData = LORIS_TEST_DATA_DIR;
const std::string kExamples = LORIS_EXAMPLES_DIR;

INSTANTIATE_TEST_SUITE_P(
    Cases, CalculationTaskWalk,
    ::testing::Values(
        WalkCase{"smoke_example", ProjectKind::kSmokeExhaust, kExamples + "/office_corridor.smkprj",
                 std::nullopt, 4, "smoke_exhaust"},
        WalkCase{"smoke_stop_on_page_two", ProjectKind::kSmokeExhaust,
                 kData + "/smoke_exhaust/empty_fire_load.smkprj", 2, 4, "smoke_exhaust"},
        WalkCase{"supply_example", ProjectKind::kSupplyVentilation,
                 kExamples + "/office_stairwell.isrprj", std::nullopt, 4, "supply_ventilation"},
        WalkCase{"supply_zone_has_one_page", ProjectKind::kSupplyVentilation,
                 kExamples + "/hospital_safety_zones.isrprj", std::nullopt, 2,
                 "supply_ventilation"},
        WalkCase{"supply_stop_on_the_last_page", ProjectKind::kSupplyVentilation,
                 kData + "/supply_ventilation/stairwell_warm_outside.isrprj", 4, 4,
                 "supply_ventilation"}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// A task refuses a project of the other kind through the interface too.
TEST(CalculationTask, EachKindLoadsOnlyItsOwnProjects) {
  const std::unique_ptr<CalculationTask> smoke =
      NewCalculationTask(ProjectKind::kSmokeExhaust, ',');
  const std::unique_ptr<CalculationTask> supply =
      NewCalculationTask(ProjectKind::kSupplyVentilation, '.');
  EXPECT_EQ(supply->Separator(), '.');
  EXPECT_TRUE(smoke->LoadProjectFile(kExamples + "/office_stairwell.isrprj").has_value());
  EXPECT_TRUE(supply->LoadProjectFile(kExamples + "/office_corridor.smkprj").has_value());
}

// A file whose last line has no line end was cut short: the load note says
// so, the walk notes it among its warnings (a strict walk stops on it), and
// loading leaves the file exactly as it was.
TEST(CalculationTask, AFileCutShortIsNotedAndLoadingChangesNothingOnDisk) {
  struct Case {
    ProjectKind kind;
    std::string bytes;
  };
  const Case cases[] = {
      {ProjectKind::kSmokeExhaust,
       "# Outflow Smoke Removal Project\r\n[Room]\r\nRoomL=12\r\nRoomW=4,"},
      {ProjectKind::kSupplyVentilation,
       "# Inflow Smoke Removal Project\r\n[Project]\r\nVariant=SW-OG\r\n[Building]\r\nOGFlo"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path path = folder / "cut.prj";
    std::ofstream(path, std::ios::binary) << c.bytes;
    const fs::file_time_type written = fs::last_write_time(path);
    const std::unique_ptr<CalculationTask> task = NewCalculationTask(c.kind, ',');
    ASSERT_FALSE(task->LoadProjectFile(path.string()).has_value());
    const std::optional<Message>& note = task->LoadWarning();
    ASSERT_TRUE(note.has_value());
    const std::string last_line = c.bytes.substr(c.bytes.rfind('\n') + 1);
    EXPECT_NE(
        note->text.find("обрывается: его последняя строка \"" + last_line + "\" не закончена"),
        std::string::npos)
        << note->text;
    const WalkResult strict = WalkToCalculation(*task, true);
    ASSERT_TRUE(strict.message.has_value());
    EXPECT_EQ(strict.message->text, note->text);
    EXPECT_EQ(strict.stopped_page, 1);

    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
    EXPECT_EQ(fs::last_write_time(path), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
  }
}

TEST(CalculationTask, ProjectsTheProgramWroteEndTheirLastLineAndLoadWithoutANote) {
  for (const std::string& example :
       {kExamples + "/office_corridor.smkprj", kExamples + "/office_stairwell.isrprj"}) {
    const ProjectKind kind =
        example.ends_with(".smkprj") ? ProjectKind::kSmokeExhaust : ProjectKind::kSupplyVentilation;
    const std::unique_ptr<CalculationTask> task = NewCalculationTask(kind, ',');
    ASSERT_FALSE(task->LoadProjectFile(example).has_value());
    EXPECT_FALSE(task->LoadWarning().has_value()) << task->LoadWarning()->text;
  }
}

}  // namespace
}  // namespace loris
