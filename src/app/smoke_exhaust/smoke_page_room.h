#pragma once
// Page 1 of the smoke exhaust window, "Параметры горящего помещения": the
// project name with the two file buttons, the calculation variant, the
// building type and location, the sprinkler system, the room sizes, the
// height of the smoke-free zone (rooms) and the opening grid (Corridor).
#include <array>

#include "smoke_exhaust/smoke_page_common.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace loris {

class SmokePageRoom : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageRoom(SmokeWizard& wizard, QWidget* parent = nullptr);

  void ShowProject() override;
  void ShowState(const SmokeWizardState& state) override;

  // Ends the typing in an opening cell, so that its text reaches core before
  // the page is read or the project saved.
  void CommitOpeningEdit();

  QLineEdit* EditProjectName = nullptr;
  QPushButton* bLoadProject = nullptr;  // "Загрузить проект из файла"
  QPushButton* bSaveProject = nullptr;  // "Сохранить проект в файл"

  QRadioButton* rbCalcCorridor = nullptr;
  QRadioButton* rbCalcRoom = nullptr;
  QRadioButton* rbCalcGallery = nullptr;
  QRadioButton* rbCalcParking = nullptr;
  // The second caption lines; a click selects the radio above.
  ClickLabel* LabelCalcCorridor = nullptr;
  ClickLabel* LabelCalcRoom = nullptr;
  ClickLabel* LabelCalcGallery = nullptr;

  QGroupBox* gbBuildingType = nullptr;
  QRadioButton* rbPublic = nullptr;  // "Общественное"
  QRadioButton* rbLiving = nullptr;  // "Жилое"
  QRadioButton* rbInTown = nullptr;
  QRadioButton* rbOutOfTown = nullptr;
  QRadioButton* rbAuptNone = nullptr;
  QRadioButton* rbAupt3x3 = nullptr;
  QRadioButton* rbAupt4x4 = nullptr;

  QComboBox* cbRoomSizeVariant = nullptr;
  QLineEdit* EditRoomL = nullptr;
  QLineEdit* EditFloorA = nullptr;
  QLineEdit* EditRoomW = nullptr;
  QLineEdit* EditRoomH = nullptr;

  QWidget* PanelNoSmkH = nullptr;  // label, edit and unit of H_НЗ
  QLineEdit* EditNoSmkH = nullptr;

  QGroupBox* gbOpenings = nullptr;
  QTableWidget* OpeningGrid = nullptr;

 private:
  QGroupBox* CreateProjectName();
  QGroupBox* CreateVariants();
  QWidget* CreateBuildingAndPlace();
  QGroupBox* CreateAupt();
  QGroupBox* CreateRoomSize();
  QWidget* CreateNoSmokeZone();
  QGroupBox* CreateOpenings();
  void ChooseVariant(SmokeVariant variant);
  void OpeningCellChanged(int row, int column);

  // Rows of the size grid that the size variant shows or hides.
  std::array<QWidget*, 3> length_row_{};
  std::array<QWidget*, 3> area_row_{};
  bool showing_ = false;  // the opening grid is being filled from core
};

}  // namespace loris
