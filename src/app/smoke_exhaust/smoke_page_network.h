#pragma once
// Page 4 of the smoke exhaust window, "Параметры сети вытяжной противодымной
// вентиляции": the outside air temperature, the wind speed and the list of
// network sections with its commands "Добавить", "Изменить", "Группа" and
// "Удалить", which go through the shared dialog "Параметры участка сети".
//
// The grid shows core's section grid: its two header rows as a fixed header
// of two lines, then two rows per section.
#include <optional>

#include "smoke_exhaust/smoke_page_common.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace loris {

class SmokePageNetwork : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageNetwork(SmokeWizard& wizard, QWidget* parent = nullptr);

  void ShowState(const SmokeWizardState& state) override;

  // Fills the grid from the section list and selects the first row of
  // section `wanted_index` (the first section when there is no such one).
  void ShowSections(int wanted_index);

  // The section of the selected grid row, if any.
  std::optional<int> CurrentSection() const;

  // The commands of the four buttons.
  void bAddClick();
  void bEditClick();
  void bEditGroupClick();
  void bRemoveClick();

  QLineEdit* EditOutAirTemp = nullptr;
  QLineEdit* EditWindSpeed = nullptr;
  QTableWidget* StringGrid_Ychastki = nullptr;
  QPushButton* bAdd = nullptr;
  QPushButton* bEdit = nullptr;
  QPushButton* bEditGroup = nullptr;
  QPushButton* bRemove = nullptr;

 private:
  QWidget* CreateGrid();
  // After a command changed the list.
  void SectionsChanged(int wanted_index);
};

}  // namespace loris
