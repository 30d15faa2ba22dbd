#include "common/calculation_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace loris {
namespace {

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

}  // namespace
}  // namespace loris
