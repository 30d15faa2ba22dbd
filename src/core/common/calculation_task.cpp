#include "common/calculation_task.h"

#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {

WalkResult WalkToCalculation(CalculationTask& task) {
  WalkResult walk;
  for (;;) {
    const int page = task.PagePosition();
    const bool last = task.OnLastPage();
    walk.message = task.Next();
    if (walk.message) {
      walk.stopped_page = page;
      return walk;
    }
    if (last) return walk;
  }
}

std::unique_ptr<CalculationTask> NewCalculationTask(ProjectKind kind, char separator) {
  if (kind == ProjectKind::kSupplyVentilation) return std::make_unique<SupplyWizard>(separator);
  auto smoke = std::make_unique<SmokeWizard>(separator);
  smoke->SetCalculation(CalculateSmokeExhaust);
  return smoke;
}

}  // namespace loris
