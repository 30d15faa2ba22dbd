// Speed of "Расчет" in the supply ventilation window, one benchmark per
// variant: the calculation alone, and the calculation with its report lines
// (the floor tables of airlocks and safety zones included). The projects are
// the defaults of a new window on a 25-storey building with 4 underground
// floors, so that every floor loop and table has some length.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "reports/rtf_document.h"
#include "supply_ventilation/airlock_zone_formulas.h"
#include "supply_ventilation/lift_formulas.h"
#include "supply_ventilation/stairwell_formulas.h"
#include "supply_ventilation/supply_wizard.h"

namespace {

using namespace loris;

// The project as the last page leaves it, just before its calculation.
SupplyProject ReadyToCalculate(SupplyVariant variant) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(variant);
  for (SupplyEdit edit : {SupplyEdit::kOGFloorQty, SupplyEdit::kLiftOGFloorQty,
                          SupplyEdit::kTmbrOGFloorQty, SupplyEdit::kZoneOGFloorQty}) {
    wizard.SetText(edit, "25");
  }
  if (wizard.Next()) std::abort();
  while (wizard.Page() != SupplyPage::kStair3 && wizard.Page() != SupplyPage::kLift3 &&
         wizard.Page() != SupplyPage::kAirlock3 && wizard.Page() != SupplyPage::kZone1) {
    if (wizard.Next()) std::abort();
  }
  if (wizard.Next()) std::abort();  // "Расчет": the project now holds what it read
  return wizard.Project();
}

template <class Calc, class Write>
void Run(benchmark::State& state, SupplyVariant variant, Calc calc, Write write) {
  const SupplyProject ready = ReadyToCalculate(variant);
  const bool with_report = state.range(0) != 0;
  RtfDocument doc;
  for (auto _ : state) {
    SupplyProject project = ready;
    auto results = calc(project);
    if (with_report) {
      doc.Clear();
      write(doc, project, results);
      benchmark::DoNotOptimize(doc.Size());
    }
    benchmark::DoNotOptimize(results);
  }
}

void BM_StairwellAbove(benchmark::State& state) {
  Run(
      state, SupplyVariant::kStairwellAbove,
      [](SupplyProject& p) { return CalcStairwellAbove(p).results; },
      [](RtfDocument& d, const SupplyProject& p, const StairwellResults& r) {
        WriteStairwellAbove(d, p, r, ',');
      });
}

void BM_StairwellBelow(benchmark::State& state) {
  Run(
      state, SupplyVariant::kStairwellUnder,
      [](SupplyProject& p) { return CalcStairwellBelow(p).results; },
      [](RtfDocument& d, const SupplyProject& p, const StairwellResults& r) {
        WriteStairwellBelow(d, p, r, ',');
      });
}

void BM_LiftAbove(benchmark::State& state) {
  Run(
      state, SupplyVariant::kLiftAbove, [](SupplyProject& p) { return CalcLiftAbove(p); },
      [](RtfDocument& d, const SupplyProject& p, const LiftResults& r) {
        WriteLiftAbove(d, p, r, ',');
      });
}

void BM_LiftBelow(benchmark::State& state) {
  Run(
      state, SupplyVariant::kLiftUnder, [](SupplyProject& p) { return CalcLiftBelow(p); },
      [](RtfDocument& d, const SupplyProject& p, const LiftResults& r) {
        WriteLiftBelow(d, p, r, ',');
      });
}

void BM_Airlock(benchmark::State& state) {
  Run(
      state, SupplyVariant::kAirlock, [](SupplyProject& p) { return CalcAirlock(p); },
      [](RtfDocument& d, const SupplyProject& p, const AirlockResults& r) {
        WriteAirlock(d, p, r, ',');
      });
}

void BM_SafetyZone(benchmark::State& state) {
  Run(
      state, SupplyVariant::kSafetyZone, [](SupplyProject& p) { return CalcSafetyZone(p); },
      [](RtfDocument& d, const SupplyProject& p, const ZoneResults& r) {
        WriteSafetyZone(d, p, r, ',');
      });
}

// Arg 0: the calculation alone; arg 1: with its report lines.
BENCHMARK(BM_StairwellAbove)->Arg(0)->Arg(1);
BENCHMARK(BM_StairwellBelow)->Arg(0)->Arg(1);
BENCHMARK(BM_LiftAbove)->Arg(0)->Arg(1);
BENCHMARK(BM_LiftBelow)->Arg(0)->Arg(1);
BENCHMARK(BM_Airlock)->Arg(0)->Arg(1);
BENCHMARK(BM_SafetyZone)->Arg(0)->Arg(1);

// The whole "Расчет" press of the airlock variant: every page read with its
// input lines, the calculation, the table and the finished document.
void BM_AirlockPress(benchmark::State& state) {
  SupplyWizard wizard(',');
  wizard.SelectVariant(SupplyVariant::kAirlock);
  wizard.SetText(SupplyEdit::kTmbrOGFloorQty, "25");
  while (wizard.Page() != SupplyPage::kAirlock3) {
    if (wizard.Next()) std::abort();
  }
  for (auto _ : state) {
    if (wizard.Next()) std::abort();
    benchmark::DoNotOptimize(wizard.Report().Size());
  }
}
BENCHMARK(BM_AirlockPress);

}  // namespace
