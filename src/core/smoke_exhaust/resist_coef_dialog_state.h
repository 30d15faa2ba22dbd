#pragma once
// The state of the coefficient table while it is shown: the hovered and the
// chosen cell and how the table was closed.
#include <array>
#include <cstddef>
#include <optional>

#include "smoke_exhaust/local_resistance.h"

namespace loris {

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
