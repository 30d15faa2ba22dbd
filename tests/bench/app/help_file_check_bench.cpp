// The help file check as the help window runs it: the program started as a
// child that reads the shipped help file through. Each round gives the file a
// new modification time, so the remembered result never answers.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>

#include "shell/help_file_check.h"

namespace {

namespace fs = std::filesystem;

void BM_CheckShippedHelpInChild(benchmark::State& state) {
  loris::SetHelpCheckProgram(QStringLiteral(LORIS_PROGRAM));
  const fs::path copy = fs::temp_directory_path() / "loris-help-check-bench.chm";
  fs::copy_file(LORIS_SHIPPED_HELP, copy, fs::copy_options::overwrite_existing);
  auto modified = fs::last_write_time(copy);
  for (auto _ : state) {
    state.PauseTiming();
    modified += std::chrono::seconds(1);
    fs::last_write_time(copy, modified);
    state.ResumeTiming();
    if (loris::CheckHelpFile(copy)) {
      state.SkipWithError("the shipped help file was refused");
      break;
    }
  }
  fs::remove(copy);
}
BENCHMARK(BM_CheckShippedHelpInChild)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
