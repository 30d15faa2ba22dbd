#pragma once
// The start page: the project name with the file buttons, and the variant.
#include <array>

#include "supply_ventilation/supply_page_common.h"

class QLineEdit;
class QRadioButton;
class QToolButton;

namespace loris {

class SupplyPageStart : public SupplyPageWidget {
  Q_OBJECT
 public:
  SupplyPageStart(SupplyWizard& wizard, QWidget* parent = nullptr);

  QLineEdit* EditProjectName = nullptr;
  QToolButton* SpeedButtonOpenFile = nullptr;  // "Загрузить проект из файла"
  QToolButton* SpeedButtonSaveFile = nullptr;  // "Сохранить проект в файл"
  // rbOverGndStair .. rbSafeZone, by variant code.
  std::array<QRadioButton*, kSupplyVariantCount> VariantRadios{};
};

}  // namespace loris
