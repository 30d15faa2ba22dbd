// One selection run ("Подбор") with its work tables: over the shipped
// catalogue, and over generated catalogues of 1 250 to 10 000 sizes to show
// how the time grows with the catalogue.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fan_selection/catalogue.h"
#include "fan_selection/selection_run.h"
#include "fan_selection/work_database.h"

namespace {

using loris::Catalogue;
using loris::CatalogueRow;

// The form is filled once, outside the timed loop, with all series ticked, 300 as the temperature,
// and the given flow and pressure. Each iteration reruns the selection against the same work
// database, and "listed" keeps the size of the last outcome.
void RunSelection(benchmark::State& state, const Catalogue& catalogue, const char* flow,
                  const char* pressure) {
  loris::FanSelectionForm form;
  form.Load(catalogue.Series(), catalogue.DiameterTexts());
  form.TickAllSeries(true);
  form.SetTemperatureText("300");
  form.SetFlowText(flow);
  form.SetPressureText(pressure);
  loris::SelectionWorkDatabase work;  // in memory, as the program runs it
  std::size_t listed = 0;
  for (auto _ : state) {
    const loris::SelectionOutcome outcome = loris::RunFanSelection(form, catalogue, work);
    listed = outcome.listed.size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_SelectionShippedCatalogue(benchmark::State& state) {
  loris::CatalogueOpenResult opened = Catalogue::Open(LORIS_SHIPPED_CATALOGUE);
  if (!opened.catalogue) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  RunSelection(state, *opened.catalogue, "12000", "250");
}
BENCHMARK(BM_SelectionShippedCatalogue)->Unit(benchmark::kMillisecond);

// A roof-group catalogue of `sizes` rows in series of 25: parabolic curves
// scaled by the fan laws, so that a few sizes meet the duty below.
class GeneratedCatalogue {
 public:
  // Rows are named in series of 25 (i / 25), so 10 000 sizes give 400 series. D cycles from 250 to
  // 1240 in steps of 10, and the poles alternate between 4 (speed 1420) and 6 (speed 940).
  explicit GeneratedCatalogue(int sizes) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "loris-fan-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < sizes; ++i) {
      CatalogueRow row;
      row.Name = "СЕРИЯ-" + std::to_string(i / 25);
      row.D = 250 + 10 * (i % 100);
      row.Polus = 4 + 2 * (i % 2);
      row.N = row.Polus == 4 ? 1420 : 940;
      row.Ny = "5,5";
      row.Massa = 100;
      // i % 997 ranges over 0..996, so the scale runs from 0.5 up to about 2.9975.
      const double scale = 0.5 + 2.5 * (i % 997) / 997.0;  // flow scale
      for (int k = 1; k <= 12; ++k) {
        // The twelve points give x = 500·k, from 500 to 6000. For example, with i = 0 (scale 0.5)
        // and k = 12, column 12 is 3000 and column 32 is 0.25·400·(1 − (6000/6500)²), about 14.8.
        const double x = 1000.0 * k / 2;
        row.Column(k) = scale * x;
        row.Column(k + 20) = scale * scale * 400 * (1 - (x / 6500) * (x / 6500));
        row.Column(k + 40) = scale * scale * scale * (0.5 + 0.05 * k);
        row.Column(k + 60) = 1.0;
      }
      rows.push_back(row);
    }
    loris::WriteCatalogue(folder_ / "bench.sqlite", rows);
    // If Open fails, catalogue_ stays null, and the benchmark skips on seeing a null Get().
    catalogue_ = std::move(Catalogue::Open(folder_ / "bench.sqlite").catalogue);
  }
  ~GeneratedCatalogue() {
    // The catalogue is destroyed before its folder is removed.
    catalogue_.reset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  const Catalogue* Get() const { return catalogue_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Catalogue> catalogue_;
};

void BM_SelectionGeneratedCatalogue(benchmark::State& state) {
  // The static map keeps one catalogue per size across the repeated calls the library makes for a
  // size, so each catalogue is written once and outside the timing.
  static std::map<int, std::unique_ptr<GeneratedCatalogue>> catalogues;
  const int sizes = static_cast<int>(state.range(0));
  auto& generated = catalogues[sizes];
  if (!generated) generated = std::make_unique<GeneratedCatalogue>(sizes);
  if (generated->Get() == nullptr) {
    state.SkipWithError("catalogue not written");
    return;
  }
  RunSelection(state, *generated->Get(), "4000", "60");
  // SetComplexityN gives the row count as N, so that the oN fit below relates time to catalogue
  // size.
  state.SetComplexityN(sizes);
}
// A multiplier of 2 over 1250..10000 gives runs at 1250, 2500, 5000 and 10000 sizes.
BENCHMARK(BM_SelectionGeneratedCatalogue)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
