// Speed of "Расчет" for a hall with a 30-storey exhaust network: the
// calculation alone (room and network, no report), the calculation writing
// its formula part, and the whole button press (all input lines, the
// calculation and the assembled document: about 2,700 formatted numbers).
#include <benchmark/benchmark.h>

#include <string>

#include "smoke_exhaust/network_calculation.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/room_calculation.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace {

using namespace loris;

constexpr int kStoreys = 30;

// A shopping hall 40 x 24 x 6 m on the ground floor, served by a brick
// shaft with a valve and a 6 m metal branch on each of 30 storeys.
SmokeWizard HallOnPageFour() {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  wizard.SelectVariant(SmokeVariant::kRoom);
  wizard.SetText(SmokeEdit::kRoomL, "40");
  wizard.SetText(SmokeEdit::kRoomW, "24");
  wizard.SetText(SmokeEdit::kRoomH, "6");
  wizard.SetText(SmokeEdit::kNoSmkH, "3");
  SectionDialogValues values;
  PrepareAddDialog(wizard.Project().Sections, values);
  values.horizontal.length = 6;
  values.horizontal.zeta = 1.2;
  values.vertical.material = "Кирпич";
  values.vertical.material_k = 2.1;
  for (int i = 1; i <= kStoreys; ++i) {
    values.name = std::to_string(i) + " этаж";
    AppendSections(wizard.Project().Sections, values);
  }
  for (int page = 1; page < 4; ++page) {
    if (wizard.Next()) std::abort();
  }
  return wizard;
}

void BM_HallCalculation(benchmark::State& state) {
  SmokeWizard wizard = HallOnPageFour();
  const SmokeProject project = wizard.Project();
  SmokeResults results = wizard.Results();
  SmokeFanDuty duty;
  for (auto _ : state) {
    CalcHall(project, results);
    benchmark::DoNotOptimize(CalcNetwork(project, results, duty));
    benchmark::DoNotOptimize(results.FanFlow);
  }
}

void BM_HallCalculationWithFormulas(benchmark::State& state) {
  SmokeWizard wizard = HallOnPageFour();
  const SmokeProject project = wizard.Project();
  const SmokeResults accepted = wizard.Results();
  SmokeReport report;
  for (auto _ : state) {
    const SmokeCalculationOutcome outcome = CalculateSmokeExhaust(project, accepted, report, ',');
    benchmark::DoNotOptimize(outcome.succeeded);
  }
  state.counters["formula_bytes"] = static_cast<double>(report.FormulaBuffer().Size());
}

void BM_CalculateButtonWholeReport(benchmark::State& state) {
  SmokeWizard wizard = HallOnPageFour();
  for (auto _ : state) {
    if (wizard.Next()) state.SkipWithError("the calculation stopped");
    benchmark::DoNotOptimize(wizard.Report().Document().Size());
  }
  state.counters["document_bytes"] = static_cast<double>(wizard.Report().Document().Size());
}

BENCHMARK(BM_HallCalculation);
BENCHMARK(BM_HallCalculationWithFormulas);
BENCHMARK(BM_CalculateButtonWholeReport);

}  // namespace
