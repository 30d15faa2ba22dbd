/*
 * Builds the header texts and pixel widths of the results window's table: fourteen columns whose
 * fire resistance header follows the run's fire class, and three more that follow them.
 */
#include "fan_selection/results_table.h"

namespace loris {

// Only fire_index 1 gives the "600°C/2часа" caption; 0 or any other value gives "400°C/2часа".
std::array<ResultColumn, kResultColumns> ResultTableColumns(int fire_index) {
  // The blanks inside the headers centre them in their fixed widths.
  return {{
      {"", "", 20},
      {"Наименование", "", 127},
      {"Ист. Расход", "Qи (м3/час)", 70},
      {"Ист. Давление", "   Pи (Па)   ", 81},
      {"Диаметр", "D (мм)", kHiddenColumnWidth},
      {" Частота  ", "n (об/мин)", 59},
      {"Мощность при раб.", "режиме, N кВт", kHiddenColumnWidth},
      {"Колич.", "полюсов", kHiddenColumnWidth},
      {"Колич.", "фаз", kHiddenColumnWidth},
      {"Мощность максимальная", "       Nмакс,кВт     ", kHiddenColumnWidth},
      {"Огнестойкость", fire_index == 1 ? "600°C/2часа" : "400°C/2часа", 88},
      {"", "", kHiddenColumnWidth},
      {"Мощность", "Nу, кВт", 59},
      {"Масса", "  кг", 38},
  }};
}

std::array<ResultColumn, kAppendedResultColumns> AppendedResultColumns() {
  return {{
      {"Отклонение", "расхода, %", 74},
      {"Отклонение", "давления, %", 78},
      {"КПД в раб.", "точке, %", 96},
  }};
}

}  // namespace loris
