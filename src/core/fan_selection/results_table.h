#pragma once
// The table of the results window: two header rows over fourteen columns,
// some of them kept 2 pixels wide so that they hold values without showing
// them.
#include <array>
#include <string>

namespace loris {

inline constexpr int kResultColumns = 14;
inline constexpr int kResultHeaderRows = 2;

struct ResultColumn {
  std::string top;     // header row 0
  std::string bottom;  // header row 1
  int width = 0;       // pixels
};

// The columns for the fire class of the run (0 "400 °C", 1 "600 °C").
std::array<ResultColumn, kResultColumns> ResultTableColumns(int fire_index);

// Columns after those fourteen: the deviations of the working point from the
// duty and the efficiency there.
inline constexpr int kAppendedResultColumns = 3;
std::array<ResultColumn, kAppendedResultColumns> AppendedResultColumns();

// Wide enough to show a value; a narrower column only carries it.
inline constexpr int kHiddenColumnWidth = 2;

}  // namespace loris
