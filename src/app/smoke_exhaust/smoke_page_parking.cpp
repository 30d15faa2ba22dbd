/*
 * Builds page 3 for car parks on the shared fire-page grid with three rows: the smoke layer's
 * perimeter, its equivalent area and a radiation heat loss coefficient with no unit. It overrides
 * neither ShowProject nor ShowState, so the base class alone fills its edits and sets their state.
 */
#include "smoke_exhaust/smoke_page_parking.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace loris {

SmokePageParking::SmokePageParking(SmokeWizard& wizard, QWidget* parent)
    : SmokePage(wizard, SmokePageView::kParking, parent) {
  setObjectName(QStringLiteral("tshParking"));
  auto* panel = new QWidget(this);
  QGridLayout* grid = FirePageGrid(panel);
  EditSmokePerimeter = AddNumberRow(grid, 0,
                                    QStringLiteral("Макс. периметр горизонтального\n"
                                                   "сечения дымового слоя:"),
                                    SmokeEdit::kSmokePerimeter, kUnitMetre, "EditSmokePerimeter");
  EditSmokeArea = AddNumberRow(grid, 1,
                               QStringLiteral("Эквивалентная площадь горизон-\n"
                                              "тального сечения дымового слоя:"),
                               SmokeEdit::kSmokeArea, kUnitSquareMetre, "EditSmokeArea");
  // The caption is shared with the fire-place page, but this row is bound to kParkingHeatK and has
  // its own object name, so the two pages keep separate values.
  EditHeatK =
      AddNumberRow(grid, 2, kHeatKCaption, SmokeEdit::kParkingHeatK, QString(), "EditParkingHeatK");
  Body()->addWidget(panel);
  Body()->addStretch(1);
}

}  // namespace loris
