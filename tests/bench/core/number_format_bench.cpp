// Speed of the report formats over a mix like a full report: measured values
// with a few decimals, whole numbers, and values spread over many magnitudes
// (tiny residuals, large volumes), some negative.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/number_format.h"

namespace {

std::vector<double> ReportValues() {
  std::vector<double> values;
  values.reserve(2700);
  std::mt19937_64 random(2700);
  // Measured quantities: pressures, flows, temperatures with 1 to 3 decimals.
  std::uniform_int_distribution<int> thousandths(-500000, 5000000);
  for (int i = 0; i < 900; ++i) values.push_back(thousandths(random) / 1000.0);
  // Whole numbers: counts, floor numbers, rounded areas.
  std::uniform_int_distribution<int> whole(0, 100000);
  for (int i = 0; i < 900; ++i) values.push_back(static_cast<double>(whole(random)));
  // Any magnitude from 1e-9 to 1e9, either sign.
  std::uniform_real_distribution<double> exponent(-9.0, 9.0);
  std::uniform_int_distribution<int> sign(0, 1);
  for (int i = 0; i < 900; ++i) {
    const double magnitude = std::pow(10.0, exponent(random));
    values.push_back(sign(random) ? -magnitude : magnitude);
  }
  return values;
}

const std::vector<double>& Values() {
  static const std::vector<double> values = ReportValues();
  return values;
}

template <std::string (*Format)(double, char)>
void FormatAll(benchmark::State& state) {
  const std::vector<double>& values = Values();
  for (auto _ : state) {
    for (double value : values) {
      std::string text = Format(value, ',');
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_Cut2(benchmark::State& state) { FormatAll<loris::Cut2>(state); }
void BM_Cut4(benchmark::State& state) { FormatAll<loris::Cut4>(state); }
void BM_Fixed6(benchmark::State& state) { FormatAll<loris::Fixed6>(state); }
void BM_FormatShortest(benchmark::State& state) { FormatAll<loris::FormatShortest>(state); }

BENCHMARK(BM_Cut2);
BENCHMARK(BM_Cut4);
BENCHMARK(BM_Fixed6);
BENCHMARK(BM_FormatShortest);

}  // namespace
