#pragma once
// A few lines about a calculated supply ventilation project for a person at a
// terminal: what "loris-smoke-cli report" prints when no output file is asked
// for.
//
//   Наименование проекта: Бизнес-центр «Орион». Лестничная клетка Н2
//   Вариант: Подача воздуха в лестничную клетку надземной части
//   Подача воздуха:
//     массовый расход ΣGs = 8,93 кг/с
//   Вентилятор:
//     расход Lv = 22601 м³/ч
//     давление Psv = 241 Па
//
// or, where the wizard stopped, the page and the text of its message.
#include <string>

#include "supply_ventilation/supply_wizard.h"

namespace loris {

// The summary after WalkSupplyToCalculation; every line ends with "\n".
std::string SupplySummaryText(const SupplyWizard& wizard, const SupplyWalkResult& walk);

}  // namespace loris
