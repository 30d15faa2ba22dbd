#pragma once
// "Коэффициент местного сопротивления": the reference table of local
// resistance coefficients opened by the "+" buttons of the section dialog.
// The cell under the pointer is highlighted; one click on a value picks it and
// closes the table, Escape or "Отмена" closes it without a pick. The cells,
// titles and notes are core's LocalResistanceGrids(); what is selected and
// picked is core's ResistCoefDialogState.
#include <QDialog>
#include <array>
#include <cstddef>

#include "smoke_exhaust/local_resistance.h"
#include "smoke_exhaust/resist_coef_dialog_state.h"

class QPushButton;
class QTableWidget;

namespace loris {

class TFormPartResistCoef : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPartResistCoef(QWidget* parent = nullptr);

  // Shows the table modally; true when a value was picked. The picked
  // coefficient is State().picked().
  bool Execute();

  const ResistCoefDialogState& State() const { return state_; }

  // The grids in core's order: sgBranch, sgBend, sgChange.
  QTableWidget* Grid(std::size_t index) const { return grids_[index]; }

  QPushButton* bCancel = nullptr;

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* CreateGrid(std::size_t index, QWidget* parent);
  void GridClick(std::size_t grid, int row, int column);
  void ShowSelection();

  ResistCoefDialogState state_;
  std::array<QTableWidget*, kLocalResistanceGridCount> grids_{};
};

}  // namespace loris
