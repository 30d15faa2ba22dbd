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

// The table while it is shown.
class ResistCoefDialogState {
 public:
  enum class Result { kNone, kOk, kCancel };

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };

  // On every showing: nothing selected, nothing picked.
  void Show();
  // The pointer over a cell: a value cell becomes the grid's only selected
  // cell and the grid takes the focus; header cells change nothing.
  void Hover(std::size_t grid, int row, int column);
  // The pointer leaves a grid: its selection goes.
  void Leave(std::size_t grid);
  // A click: on a value cell the coefficient is picked and the table closes
  // with "ОК" (true); a header cell does nothing (false).
  bool Click(std::size_t grid, int row, int column);
  // "Отмена" or Escape.
  void Cancel();

  std::optional<Cell> selected(std::size_t grid) const;
  std::optional<std::size_t> focused_grid() const { return focused_grid_; }
  double picked() const { return picked_; }  // –, 0 before a pick
  Result result() const { return result_; }

 private:
  std::array<std::optional<Cell>, kLocalResistanceGridCount> selected_{};
  std::optional<std::size_t> focused_grid_;
  double picked_ = 0;
  Result result_ = Result::kNone;
};

}  // namespace loris
