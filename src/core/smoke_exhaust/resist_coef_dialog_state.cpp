/*
 * Tracks the coefficient table while it is shown. Show resets everything, Hover and Leave move a
 * per-grid selection and the focus, Click picks a value and ends with kOk, and Cancel ends with
 * kCancel.
 */
#include "smoke_exhaust/resist_coef_dialog_state.h"

namespace loris {

void ResistCoefDialogState::Show() {
  selected_.fill(std::nullopt);
  focused_grid_.reset();
  picked_ = 0;
  result_ = Result::kNone;
}

void ResistCoefDialogState::Hover(std::size_t grid, int row, int column) {
  if (!LocalResistanceValue(grid, row, column)) return;
  focused_grid_ = grid;
  selected_[grid] = Cell{row, column};
}

void ResistCoefDialogState::Leave(std::size_t grid) {
  if (grid < kLocalResistanceGridCount) selected_[grid].reset();
}

bool ResistCoefDialogState::Click(std::size_t grid, int row, int column) {
  const std::optional<double> value = LocalResistanceValue(grid, row, column);
  if (!value) return false;
  picked_ = *value;
  result_ = Result::kOk;
  return true;
}

// Only the result changes; picked_ keeps whatever an earlier Click stored, which is 0 after Show.
void ResistCoefDialogState::Cancel() { result_ = Result::kCancel; }

std::optional<ResistCoefDialogState::Cell> ResistCoefDialogState::selected(std::size_t grid) const {
  if (grid >= kLocalResistanceGridCount) return std::nullopt;
  return selected_[grid];
}

}  // namespace loris
