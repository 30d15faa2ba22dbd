/*
 * Builds page 3 for halls and atriums on the shared fire-page grid: two coefficient rows with no
 * unit, an empty spacer row, then three gallery rows. The constructor collects the caption, edit
 * and unit of the gallery rows into gallery_widgets_. ShowState then shows or hides them together
 * as gallery_inputs_visible says.
 */
#include "smoke_exhaust/smoke_page_fire_place.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace loris {

SmokePageFirePlace::SmokePageFirePlace(SmokeWizard& wizard, QWidget* parent)
    : SmokePage(wizard, SmokePageView::kFirePlace, parent) {
  setObjectName(QStringLiteral("tshFirePlace"));
  auto* panel = new QWidget(this);
  QGridLayout* grid = FirePageGrid(panel);
  EditBurnK = AddNumberRow(grid, 0, QStringLiteral("Полнота сгорания:"), SmokeEdit::kBurnK,
                           QString(), "EditBurnK");
  EditHeatK = AddNumberRow(grid, 1, kHeatKCaption, SmokeEdit::kHeatK, QString(), "EditHeatK");
  // Row 2 holds no widget. Its minimum height leaves an 8-pixel gap between the coefficients and
  // the gallery rows.
  grid->setRowMinimumHeight(2, 8);
  EditISmkW = AddNumberRow(grid, 3, QStringLiteral("Начальная ширина струи дыма:"),
                           SmokeEdit::kISmkW, kUnitMetre, "EditISmkW");
  EditGlrSmkH = AddNumberRow(grid, 4,
                             QStringLiteral("Высота от потолка галереи до\n"
                                            "нижней границы дымового слоя:"),
                             SmokeEdit::kGlrSmkH, kUnitMetre, "EditGlrSmkH");
  EditGTopH = AddNumberRow(grid, 5, QStringLiteral("Высота до потолка галереи:"), SmokeEdit::kGTopH,
                           kUnitMetre, "EditGTopH");
  // Rows 3 to 5 are the gallery rows. This relies on AddNumberRow filling columns 0 to 2 of each
  // row, and each gallery row has a unit, so all three cells hold a widget.
  for (int row = 3; row <= 5; ++row) {
    for (int column = 0; column < 3; ++column) {
      gallery_widgets_ << grid->itemAtPosition(row, column)->widget();
    }
  }
  Body()->addWidget(panel);
  Body()->addStretch(1);
}

void SmokePageFirePlace::ShowState(const SmokeWizardState& state) {
  // All nine gallery widgets follow the one flag. The coefficient rows are never hidden here.
  for (QWidget* widget : gallery_widgets_) widget->setVisible(state.gallery_inputs_visible);
}

}  // namespace loris
