// Reading the shipped help file through in this process: opening it and
// reading every entry and the contents, the work the child of the help file
// check does.
#include <benchmark/benchmark.h>

#include "common/chm_archive.h"

namespace {

void BM_ReadShippedHelpThrough(benchmark::State& state) {
  for (auto _ : state) {
    const loris::ChmOpenResult opened = loris::ChmArchive::Open(LORIS_SHIPPED_HELP);
    if (!opened.ok() || !opened.archive->ReadsEveryEntry()) {
      state.SkipWithError("the shipped help file does not read");
      break;
    }
  }
}
BENCHMARK(BM_ReadShippedHelpThrough)->Unit(benchmark::kMillisecond);

}  // namespace
