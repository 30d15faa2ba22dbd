// The building's table: every project under a folder computed, a damaged
// file and a file of no kind as rows with their reasons, the status, and the
// CSV read back field by field.
#include "summary/building_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "common/calculation_task.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

// RFC 4180 read back: ";" between fields, quoted fields with doubled quotes
// and line breaks inside, CR LF between records.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quoted = false, was_quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty() && !was_quoted) {
      quoted = was_quoted = true;
    } else if (c == ';') {
      records.back().push_back(field);
      field.clear();
      was_quoted = false;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.back().push_back(field);
      field.clear();
      was_quoted = false;
      records.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  if (records.back().empty()) records.pop_back();
  return records;
}

class BuildingSummary : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("loris_summary_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Корпус 2");
    for (const char* example : {"office_corridor.smkprj", "hospital_safety_zones.isrprj"}) {
      fs::copy_file(fs::path(LORIS_EXAMPLES_DIR) / example, folder_ / example);
    }
    // Another case of the extension, one folder down.
    fs::copy_file(fs::path(LORIS_EXAMPLES_DIR) / "office_stairwell.isrprj",
                  folder_ / "Корпус 2" / "ЛК-1.ISRPRJ");
    std::ofstream(folder_ / "Корпус 2" / "damaged.smkprj") << "not; a \"project\"\r\n";
    std::ofstream(folder_ / "notes.txt") << "not a project either";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(BuildingSummary, EveryProjectIsARowAndAFileThatIsNoneSaysWhy) {
  const std::vector<fs::path> files = FindProjectFiles({folder_});
  ASSERT_EQ(files.size(), 4u);  // notes.txt is no project file
  std::vector<SummaryRow> rows;
  for (const fs::path& f : files) rows.push_back(SummarizeProject(f, ','));
  EXPECT_EQ(SummaryStatus(rows), 1);

  const auto records = ReadCsv(SummaryCsv(rows));
  ASSERT_EQ(records.size(), 5u);
  const std::vector<std::string> header = {"file",
                                           "kind",
                                           "variant",
                                           "name",
                                           "message",
                                           "fan_flow",
                                           "fan_pressure",
                                           "fan_temperature",
                                           "chosen_fan",
                                           "failed_checks",
                                           "smoke_mass_flow",
                                           "smoke_volume_flow",
                                           "smoke_temperature",
                                           "supply_mass_flow"};
  EXPECT_EQ(records[0], header);
  for (const auto& record : records) EXPECT_EQ(record.size(), header.size());
  // In path order (by bytes): the folder's files, then those of "Корпус 2".
  EXPECT_EQ(fs::path(records[1][0]).filename(), "hospital_safety_zones.isrprj");
  EXPECT_EQ(fs::path(records[3][0]).filename(), "damaged.smkprj");
  EXPECT_EQ(fs::path(records[4][0]).filename(), "ЛК-1.ISRPRJ");
  // The hospital zones: LvE as the fan's flow, no pressure, two failed checks.
  const auto& zones = records[1];
  EXPECT_EQ(zones[1], "supply_ventilation");
  EXPECT_EQ(zones[5], "11880");
  EXPECT_EQ(zones[6], "");
  EXPECT_EQ(zones[9], "2");
  // The corridor: its duty and smoke.
  const auto& corridor = records[2];
  EXPECT_EQ(corridor[1], "smoke_exhaust");
  EXPECT_EQ(corridor[5], "14699,86");
  EXPECT_EQ(corridor[9], "");
  EXPECT_EQ(corridor[11], "13716,05");
  EXPECT_EQ(corridor[12], "61,66");  // °C, as the fan's temperature
  // The damaged file: its reason, quoted with its line breaks, the rest empty.
  const auto& damaged = records[3];
  EXPECT_EQ(damaged[1], "");
  EXPECT_NE(damaged[4].find("не является проектом программы"), std::string::npos);
  EXPECT_NE(damaged[4].find('\n'), std::string::npos);
  // How each row stands out, in path order.
  const std::vector<SummaryMark> marks = {SummaryMark::kFailedChecks, SummaryMark::kNone,
                                          SummaryMark::kUnreadable, SummaryMark::kNone};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(MarkOf(rows[i]), marks[i]) << i;
}

TEST_F(BuildingSummary, AStoppedWalkIsARowWithItsMessageAndStatusThree) {
  const fs::path stopped =
      fs::path(LORIS_TEST_DATA_DIR) / "supply_ventilation" / "stairwell_warm_outside.isrprj";
  std::vector<SummaryRow> rows = {SummarizeProject(folder_ / "office_corridor.smkprj", '.'),
                                  SummarizeProject(stopped, '.')};
  EXPECT_EQ(SummaryStatus(rows), 3);
  EXPECT_EQ(MarkOf(rows[1]), SummaryMark::kStopped);
  EXPECT_EQ(rows[0].fan_flow, "14699.86");  // the separator asked for
  EXPECT_NE(rows[1].message.find("Δp = -6.92 Па"), std::string::npos) << rows[1].message;
  EXPECT_EQ(rows[1].fan_flow, "");
}

// The JSON list: one report document a file, "file" first, the unread file
// with its reason; each document otherwise as "report --json" writes it.
TEST_F(BuildingSummary, JsonListsEveryReportDocumentWithItsFile) {
  std::vector<std::string> documents;
  for (const fs::path& f : FindProjectFiles({folder_})) {
    SummarizeProject(f, ',', &documents.emplace_back());
  }
  const auto list = nlohmann::ordered_json::parse(SummaryJson(documents));
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].begin().key(), "file");
  EXPECT_EQ(fs::path(list[0]["file"].get<std::string>()).filename(),
            "hospital_safety_zones.isrprj");
  EXPECT_EQ(list[0]["kind"], "supply_ventilation");
  EXPECT_NEAR(list[0]["results"]["LvE"].get<double>(), 11880, 1e-6);
  EXPECT_EQ(list[1]["kind"], "smoke_exhaust");
  EXPECT_NEAR(list[1]["results"]["FanFlow"].get<double>(), 14699.86, 0.01);
  const auto& damaged = list[2];
  EXPECT_TRUE(damaged["kind"].is_null());
  EXPECT_NE(damaged["message"].get<std::string>().find("не является проектом программы"),
            std::string::npos);
  // Without "file", a document is the report's own, member for member.
  auto corridor = list[1];
  corridor.erase("file");
  auto computed = ComputeProjectFile((folder_ / "office_corridor.smkprj").string(), ',');
  const ComputedProject& project = std::get<ComputedProject>(computed);
  EXPECT_EQ(corridor, nlohmann::ordered_json::parse(project.task->ReportJson(project.walk)));
  EXPECT_EQ(SummaryJson({}), "[]\n");
}

}  // namespace
}  // namespace loris
