#pragma once
// The calculation of "Расчет": what the smoke exhaust wizard runs once page 4
// has passed. The room or corridor calculation of the project's variant
// starts the calculated-values part of the report; the network calculation
// follows the smoke to the fan, closes that part and hands the fan duty
// over. The window and the command-line program install it with
//   wizard.SetCalculation(CalculateSmokeExhaust);
#include <string_view>

#include "smoke_exhaust/smoke_report.h"
#include "smoke_exhaust/smoke_wizard.h"

namespace loris {

// Shown when the inputs give a fan duty that is no finite number (a negative
// room size, say, under a fractional power): nothing can be selected for it.
inline constexpr std::string_view kFanDutyNotFiniteMessage =
    "Расчет не дал конечных значений расхода, давления и температуры\n"
    "для подбора вентилятора. Проверьте исходные данные.";

// Corridor: CalcCorridor; Room and Gallery: CalcHall; Parking: CalcParking;
// then CalcNetwork. Succeeds (the fan can be selected) with the fan duty
// when the network gave one.
SmokeCalculationOutcome CalculateSmokeExhaust(const SmokeProject& project,
                                              const SmokeResults& accepted, SmokeReport& report,
                                              char separator);

}  // namespace loris
