// The whole report of every example project, and of the worked corridor
// example with its three-storey network, byte for byte, against reviewed
// golden files: any change of a formula line, a number format or a branch
// shows here. The goldens are regenerated only on purpose, with
//   LORIS_UPDATE_GOLDEN=1 build/tests/core/loris_core_tests --gtest_filter='ExampleReports*'
// and the difference reviewed before it is committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {
namespace {

namespace fs = std::filesystem;

const fs::path kExamplesDir = LORIS_EXAMPLES_DIR;
const fs::path kGoldenDir = fs::path(LORIS_TEST_DATA_DIR) / "golden";

struct Example {
  fs::path project;
  std::string name;  // file name without ".smkprj"
  char separator;
};

void PrintTo(const Example& example, std::ostream* out) {
  *out << example.name << " with \"" << example.separator << '"';
}

std::vector<Example> Examples() {
  std::vector<fs::path> projects;
  for (const fs::directory_entry& entry : fs::directory_iterator(kExamplesDir)) {
    if (entry.path().extension() == ".smkprj") projects.push_back(entry.path());
  }
  std::sort(projects.begin(), projects.end());
  projects.push_back(fs::path(LORIS_TEST_DATA_DIR) / "smoke_exhaust" /
                     "corridor_worked_network.smkprj");
  std::vector<Example> examples;
  for (const fs::path& project : projects) {
    examples.push_back({project, project.stem().string(), ','});
    examples.push_back({project, project.stem().string(), '.'});
  }
  return examples;
}

std::string ExampleTestName(const ::testing::TestParamInfo<Example>& info) {
  return info.param.name + (info.param.separator == ',' ? "_comma" : "_point");
}

fs::path GoldenPath(const Example& example) {
  return kGoldenDir / (example.name + (example.separator == ',' ? "" : "_dot") + ".rtf");
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool UpdateRequested() {
  const char* update = std::getenv("LORIS_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

// Where two reports part: the byte offset, the "\par" line it falls in and
// the text around it on both sides, readable as UTF-8.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const std::size_t at = static_cast<std::size_t>(a - actual.begin());
  std::size_t line = 1;
  for (std::size_t pos = actual.find("\\par"); pos != std::string::npos && pos < at;
       pos = actual.find("\\par", pos + 1)) {
    ++line;
  }
  const std::size_t from = at < 80 ? 0 : at - 80;
  const auto around = [&](const std::string& bytes) {
    if (from >= bytes.size()) return std::string("<end>");
    return Cp1251ToUtf8(std::string_view(bytes).substr(from, at - from)) + "[HERE]" +
           Cp1251ToUtf8(std::string_view(bytes).substr(std::min(at, bytes.size()), 80));
  };
  std::ostringstream out;
  out << "reports differ at byte " << at << " (\\par line " << line << "; sizes " << actual.size()
      << " and " << expected.size() << ")\n  actual:   " << around(actual)
      << "\n  expected: " << around(expected);
  return out.str();
}

class ExampleReports : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleReports, WholeReportEqualsTheGolden) {
  const Example& example = GetParam();
  SmokeWizard wizard(example.separator);
  wizard.SetCalculation(CalculateSmokeExhaust);
  ASSERT_FALSE(wizard.LoadProjectFile(example.project.string()).has_value()) << example.project;
  const SmokeWalkResult walk = WalkToCalculation(wizard);
  ASSERT_FALSE(walk.message.has_value()) << walk.message->text;
  const std::string& report = wizard.Report().Document().Bytes();

  const fs::path golden = GoldenPath(example);
  if (UpdateRequested()) {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << report;
    GTEST_SKIP() << "wrote " << golden;
  }
  ASSERT_TRUE(fs::is_regular_file(golden))
      << golden << " is missing; run with LORIS_UPDATE_GOLDEN=1 to write it";
  const std::string expected = ReadFile(golden);
  if (report != expected) FAIL() << golden.filename() << ": " << FirstDifference(report, expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReports, ::testing::ValuesIn(Examples()),
                         ExampleTestName);

}  // namespace
}  // namespace loris
