// A building of 1 000 projects summarised in one process: the ten examples,
// a hundred copies each, found in a folder tree, computed, written as CSV
// (and as the JSON list).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "summary/building_summary.h"

namespace {

namespace fs = std::filesystem;

// Builds a temporary tree named after the process id, filing copies ten to a "секция" folder, each
// "система" folder holding every file of the examples folder. For example, copy 23 goes to "секция
// 2/система 23". The destructor removes the tree.
class Building {
 public:
  explicit Building(int copies) {
    folder_ = fs::temp_directory_path() / ("loris_building_bench_" + std::to_string(::getpid()));
    // Clears any tree left under the same name by an earlier process with this id.
    fs::remove_all(folder_);
    for (int copy = 0; copy < copies; ++copy) {
      const fs::path storey =
          folder_ / ("секция " + std::to_string(copy / 10)) / ("система " + std::to_string(copy));
      fs::create_directories(storey);
      for (const fs::directory_entry& example : fs::directory_iterator(LORIS_EXAMPLES_DIR)) {
        fs::copy_file(example.path(), storey / example.path().filename());
      }
    }
  }
  ~Building() { fs::remove_all(folder_); }
  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
};

void BM_SummarizeBuilding(benchmark::State& state) {
  const Building building(100);
  // Argument 0 times the CSV alone; argument 1 also collects each project's JSON. In that case
  // emplace_back gives SummarizeProject a fresh string to fill for each file.
  const bool with_json = state.range(0) != 0;
  std::size_t projects = 0;
  for (auto _ : state) {
    std::vector<loris::SummaryRow> rows;
    std::vector<std::string> documents;
    for (const fs::path& file : loris::FindProjectFiles({building.Folder()})) {
      rows.push_back(
          loris::SummarizeProject(file, ',', with_json ? &documents.emplace_back() : nullptr));
    }
    benchmark::DoNotOptimize(loris::SummaryCsv(rows));
    if (with_json) benchmark::DoNotOptimize(loris::SummaryJson(documents));
    // The counter reports the row count of the last iteration.
    projects = rows.size();
  }
  state.counters["projects"] = static_cast<double>(projects);
}
BENCHMARK(BM_SummarizeBuilding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
