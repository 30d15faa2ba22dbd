#pragma once
// "Перемещение ярлычка": moves a curve label of the series chart left or
// right along its curve by a step, or ends the move with "ОК".
#include <QDialog>

#include "fan_series/label_move.h"

class QPushButton;

namespace loris {

class TextSpinBox;

class TForm_YarlykChange : public QDialog {
  Q_OBJECT
 public:
  // How the dialog ended: a move (with Step()), "ОК", or closed with Esc.
  enum Outcome { kMove = 2, kOk = 3 };

  explicit TForm_YarlykChange(QWidget* parent = nullptr);

  // m³/h, negative to the left; valid after the dialog ended with kMove.
  int Step() const { return step_; }

  TextSpinBox* Input_Increment = nullptr;
  QPushButton* bLeft = nullptr;   // "<< Сместить влево"
  QPushButton* bRight = nullptr;  // "Сместить вправо>>"
  QPushButton* bOk = nullptr;     // "ОК"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void MoveClicked(LabelDirection direction);

  int step_ = 0;
};

}  // namespace loris
