/*
 * Keeps the three coefficient grids in one table built on first use and turns a single value cell
 * into a number. LocalResistanceValue looks up the grid from LocalResistanceGrids, turns away
 * header cells and indices outside the grid, then reads the comma-written text.
 */
#include "smoke_exhaust/local_resistance.h"

#include "common/numeric_input.h"

namespace loris {

const std::array<LocalResistanceGrid, kLocalResistanceGridCount>& LocalResistanceGrids() {
  // A function-local static is built once, on the first call. Every caller gets a reference to the
  // same table.
  static const std::array<LocalResistanceGrid, kLocalResistanceGridCount> grids = {{
      {"sgBranch",
       "Отвод круглого или квадратного сечения",
       {"R - радиус отвода (по оси воздуховода)", "D - размер сечения воздуховода"},
       true,
       {
           {"R/D", "30°", "45°", "60°", "90°"},
           {"1", "0,09", "0,13", "0,16", "0,21"},
       }},
      {"sgBend",
       "Колено прямоугольного сечения",
       {"Отвод лежит в горизонтальной плоскости", "Поворот вокруг вертикальной оси",
        "H - высота сечения", "W - ширина сечения"},
       false,
       {
           {"H/W", "30°", "45°", "60°", "90°"},
           {"0,25", "0,09", "0,12", "0,16", "0,20"},
           {"0,5", "0,08", "0,11", "0,14", "0,18"},
           {"0,75", "0,08", "0,10", "0,13", "0,16"},
           {"1", "0,07", "0,09", "0,12", "0,15"},
           {"1,5", "0,06", "0,08", "0,11", "0,14"},
           {"2", "0,06", "0,08", "0,10", "0,13"},
           {"3", "0,06", "0,08", "0,10", "0,13"},
           {"4", "0,06", "0,08", "0,11", "0,14"},
           {"5", "0,07", "0,09", "0,11", "0,14"},
       }},
      {"sgChange",
       "Внезапное расширение/сужение сечения (относится к скорости в меньшем сечении)",
       {},
       false,
       {
           {"F0/F1", "0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "1"},
           {"Расширение", "1", "0,81", "0,64", "0,5", "0,36", "0,25", "0,16", "0,09", "0,04", "0"},
           {"Сужение", "0,5", "0,45", "0,4", "0,35", "0,3", "0,25", "0,2", "0,15", "0,1", "0"},
       }},
  }};
  return grids;
}

std::optional<double> LocalResistanceValue(std::size_t grid, int row, int column) {
  // Row 0 and column 0 are headers, so value cells start at 1. Negative ints are turned away here,
  // before the size_t casts below could wrap them to huge indices.
  if (grid >= kLocalResistanceGridCount || row < 1 || column < 1) return std::nullopt;
  const auto& cells = LocalResistanceGrids()[grid].cells;
  // Grids differ in size: grid 0 has rows 0 and 1 only, so row 2 gives nullopt. In grid 1, row 1
  // column 4 is "0,20", which reads as 0.2.
  if (static_cast<std::size_t>(row) >= cells.size()) return std::nullopt;
  const auto& cells_of_row = cells[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(column) >= cells_of_row.size()) return std::nullopt;
  // The cells are written with a comma; the filter turns it into the
  // separator given, which the conversion reads either way.
  return ReadDecimal(cells_of_row[static_cast<std::size_t>(column)], ',');
}

}  // namespace loris
