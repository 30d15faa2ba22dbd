#pragma once
// A few lines about a calculated smoke exhaust project for a person at a
// terminal: what "loris-smoke-cli report" prints when no output file is asked
// for. The values are those the report and the fan duty hold, written
// with the report's number rules and the wizard's decimal separator.
//
//   Наименование проекта: Пример
//   Вариант: Удаление дыма из вестибюлей, холлов, коридоров, ...
//   Удаляемые продукты горения:
//     массовый расход G = 3,39 кг/с
//     ...
//   Вентилятор:
//     группа: крышные и пристенные
//     ...
//
// or, where the wizard stopped, the page and the text of its message.
#include <string>

#include "smoke_exhaust/smoke_wizard.h"

namespace loris {

// The variant as one line of plain text, in the report's words.
std::string_view SmokeVariantText(SmokeVariant variant);

// The summary after WalkToCalculation; every line ends with "\n".
std::string SmokeSummaryText(const SmokeWizard& wizard, const SmokeWalkResult& walk);

// Its "Вентилятор:" lines: the duty as the fan selection window is filled
// with it.
std::string SmokeFanSummaryText(const SmokeFanDuty& duty);

}  // namespace loris
