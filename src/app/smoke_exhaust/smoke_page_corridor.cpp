/*
 * Builds page 3 for the Corridor variant as one grid of seven caption, edit and unit rows, each
 * edit bound to its SmokeEdit field through AddNumberRow so that what the user types goes to the
 * wizard. A range label sits in an extra column of the smoke-free zone row. ShowState fills that
 * label from the wizard state's corridor_hint. Each edit of the ceiling height asks the wizard for
 * its state again, so the range follows the new height while the user types.
 */
#include "smoke_exhaust/smoke_page_corridor.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

SmokePageCorridor::SmokePageCorridor(SmokeWizard& wizard, QWidget* parent)
    : SmokePage(wizard, SmokePageView::kCorridor, parent) {
  setObjectName(QStringLiteral("tshCorridor"));
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(8);
  EditCrdrL = AddNumberRow(grid, 0, QStringLiteral("Длина коридора, lc:"), SmokeEdit::kCrdrL,
                           kUnitMetre, "EditCrdrL");
  EditCrdrA = AddNumberRow(grid, 1, QStringLiteral("Площадь коридора, Ac:"), SmokeEdit::kCrdrA,
                           kUnitSquareMetre, "EditCrdrA");
  EditDoorA = AddNumberRow(grid, 2,
                           QStringLiteral("Площадь двери при выходе из\n"
                                          "коридора по путям эвакуации:"),
                           SmokeEdit::kDoorA, kUnitSquareMetre, "EditDoorA");
  EditDoorH = AddNumberRow(grid, 3, QStringLiteral("Высота двери:"), SmokeEdit::kDoorH, kUnitMetre,
                           "EditDoorH");
  EditCrdrH = AddNumberRow(grid, 4, QStringLiteral("Высота потолка коридора, hк:"),
                           SmokeEdit::kCrdrH, kUnitMetre, "EditCrdrH");
  EditNoSmkH = AddNumberRow(grid, 5, QStringLiteral("Высота незадымляемой зоны, Hнз:"),
                            SmokeEdit::kCrdrNoSmkH, kUnitMetre, "EditCrdrNoSmkH");
  // The range label is not bound to any field; only ShowState writes its text, so it stays empty
  // until the first state is shown.
  LabelNoSmkHRange = new QLabel(panel);
  LabelNoSmkHRange->setObjectName(QStringLiteral("LabelNoSmkHRange"));
  // The label goes in column 3 of the H_НЗ row, past the caption, edit and unit that AddNumberRow
  // puts in that row.
  grid->addWidget(LabelNoSmkHRange, 5, 3);
  EditFloor1Lvl = AddNumberRow(grid, 6, QStringLiteral("Отметка первого обслуживаемого этажа, h1:"),
                               SmokeEdit::kFloor1Lvl, kUnitMetre, "EditFloor1Lvl");
  // Column 3 alone takes the spare width, so the caption, edit and unit columns keep their natural
  // width and a long range text grows to the right.
  grid->setColumnStretch(3, 1);
  Body()->addWidget(panel);
  Body()->addStretch(1);

  // Every change of the ceiling height moves the range shown beside H_НЗ.
  connect(EditCrdrH, &QLineEdit::textEdited, this, [this] { ShowState(Wizard().State()); });
}

// This override sets only the range text. It changes no visibility or enabled state on this page.
void SmokePageCorridor::ShowState(const SmokeWizardState& state) {
  LabelNoSmkHRange->setText(ToQt(state.corridor_hint));
}

}  // namespace loris
