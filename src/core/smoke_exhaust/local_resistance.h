#pragma once
// Reference table of local resistance coefficients of duct fittings, opened
// by the "+" buttons of the section dialog (`TFormPartResistCoef`). One click
// on a value closes the table and adds the value to the ζ being edited, so
// several fittings are summed by several clicks.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace loris {

inline constexpr std::string_view kResistCoefCaption = "Коэффициент местного сопротивления";
inline constexpr int kResistCoefClientWidth = 748;   // pixels
inline constexpr int kResistCoefClientHeight = 506;  // pixels

// One grid: its first row and first column are headers, the other cells hold
// coefficients written with a comma.
struct LocalResistanceGrid {
  std::string_view name;                             // the grid's name in the dialog
  std::string_view title;                            // heading above the grid
  std::vector<std::string_view> notes;               // explanations beside the grid
  bool notes_highlighted = false;                    // notes on the highlight background
  std::vector<std::vector<std::string_view>> cells;  // rows of cells, headers included
};

inline constexpr std::size_t kLocalResistanceGridCount = 3;

// Grid 0 "sgBranch" (round or square branch), grid 1 "sgBend" (rectangular
// bend), grid 2 "sgChange" (sudden widening and narrowing).
const std::array<LocalResistanceGrid, kLocalResistanceGridCount>& LocalResistanceGrids();

// The coefficient of a value cell, read through FilterDecimal; nullopt for a
// header cell or a cell outside the grid.
std::optional<double> LocalResistanceValue(std::size_t grid, int row, int column);

}  // namespace loris
