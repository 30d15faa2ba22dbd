#pragma once
// «Проверка требований» beside the supply report: one row a requirement (what
// it asks, the value found, the limit, met or not, the worst floor), the
// floors the method leaves unchecked, and the pressure picture; the buttons
// to set the project's own limits and to save the picture.
#include <QWidget>

#include "supply_ventilation/supply_compliance.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace loris {

class PressureChartView;

class SupplyCompliancePanel : public QWidget {
  Q_OBJECT
 public:
  explicit SupplyCompliancePanel(QWidget* parent = nullptr);

  // Shows the checks of the report shown; hides itself when there are none.
  void Show(const SupplyCompliance& compliance, char separator);

  QTableWidget* Checks = nullptr;
  QLabel* Unchecked = nullptr;
  PressureChartView* Chart = nullptr;
  QPushButton* Limits = nullptr;     // «Пределы проекта...»
  QPushButton* SaveChart = nullptr;  // «Сохранить график...»

  enum Column { kRequirement, kValue, kLimit, kResult, kFloor, kColumnCount };
};

}  // namespace loris
