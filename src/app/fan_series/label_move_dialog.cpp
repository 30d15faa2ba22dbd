/*
 * Builds the "Перемещение ярлычка" dialog, with a step field and three buttons. Each move button
 * checks the field through ReadLabelStep. On bad input it shows the message and puts focus back in
 * the field. On good input it stores the signed step and ends the dialog with kMove. "ОК" ends it
 * with kOk, and the caller reads Step() only after kMove.
 */
#include "fan_series/label_move_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "fan_selection/fan_selection_window.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

// Steps of 10 between 0 and 500; any text may stand in the field until a move
// button reads it.
class IncrementBox : public TextSpinBox {
 public:
  explicit IncrementBox(QWidget* parent) : TextSpinBox(10, parent) {}
  void stepBy(int steps) override {
    TextSpinBox::stepBy(steps);
    bool ok = false;
    const int value = text().trimmed().toInt(&ok);
    // Only text that parses as an integer is pulled back into 0…500, so 495 stepped up by 10
    // becomes 505 and is then set to 500. Text that is not a number stays as typed until a move
    // button rejects it.
    if (ok && (value < 0 || value > 500)) setText(QString::number(std::clamp(value, 0, 500)));
  }
};

}  // namespace

TForm_YarlykChange::TForm_YarlykChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Form_YarlykChange"));
  setWindowTitle(QStringLiteral("Перемещение ярлычка"));
  setFont(DialogFont());

  Input_Increment = new IncrementBox(this);
  Input_Increment->setObjectName(QStringLiteral("Input_Increment"));
  Input_Increment->setText(QStringLiteral("50"));
  Input_Increment->setFixedWidth(70);
  auto* step_row = new QHBoxLayout;
  step_row->addWidget(new QLabel(QStringLiteral("Сместить на"), this));
  step_row->addWidget(Input_Increment);
  step_row->addWidget(new QLabel(QStringLiteral("едениц (м3/час)"), this));
  step_row->addStretch(1);

  auto button = [this](const QString& text, const char* name, const QString& hint) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    // With auto-default off, Enter in the field does not press a move button; it goes to bOk, the
    // one default button, and ends the dialog with kOk.
    b->setAutoDefault(false);
    return b;
  };
  // The same text as the tip and in the status line.
  bLeft = button(QStringLiteral("<< Сместить влево"), "bLeft",
                 QStringLiteral("Смещение ярлычка влево"));
  bRight = button(QStringLiteral("Сместить вправо>>"), "bRight",
                  QStringLiteral("Смещение ярлычка вправо"));
  bOk = button(QStringLiteral("ОК"), "bOk", QString());
  bOk->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bLeft);
  buttons->addWidget(bRight);
  buttons->addStretch(1);
  buttons->addWidget(bOk);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(step_row);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The outcomes are 2 and 3, so they differ from QDialog's Rejected (0), which Esc gives, and
  // from Accepted (1).
  connect(bLeft, &QPushButton::clicked, this, [this] { MoveClicked(LabelDirection::kLeft); });
  connect(bRight, &QPushButton::clicked, this, [this] { MoveClicked(LabelDirection::kRight); });
  connect(bOk, &QPushButton::clicked, this, [this] { done(kOk); });
}

void TForm_YarlykChange::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the window that owns it.
  if (QWidget* owner = parentWidget()) {
    // By the client area, which stays put when the frame is added.
    QRect area = geometry();
    // moveCenter keeps the dialog's size and puts its centre on the owner's centre in screen
    // coordinates. For example, an owner centred at (600, 400) places a 300×80 area at (450, 360).
    area.moveCenter(owner->mapToGlobal(owner->rect().center()));
    setGeometry(area);
  }
}

void TForm_YarlykChange::MoveClicked(LabelDirection direction) {
  const LabelStep step = ReadLabelStep(FromQt(Input_Increment->text()), direction);
  // When a message is set, step_ keeps its previous value and the dialog stays open.
  if (step.message) {
    ShowMessageBox(this, *step.message);
    Input_Increment->setFocus();
    return;
  }
  // This is the signed value from ReadLabelStep, which is negative for a move to the left.
  step_ = step.step;
  done(kMove);
}

}  // namespace loris
