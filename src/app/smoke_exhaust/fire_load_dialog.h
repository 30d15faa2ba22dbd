#pragma once
// "Горючая нагрузка": chooses the material of one fire-load slot and edits the
// user materials of the calculation window that owns the dialog. Every rule
// (which page is shown, what the lists hold, what "OK" stores) is core's
// FireLoadDialogState; the dialog forwards clicks and typed texts to it and
// shows its view.
#include <QDialog>
#include <optional>

#include "smoke_exhaust/fire_load_catalogue.h"
#include "smoke_exhaust/fire_load_dialog_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace loris {

class TFormFireLoad : public QDialog {
  Q_OBJECT
 public:
  // Client area of the fixed dialog frame of 503 x 207 pixels.
  static constexpr int kClientWidth = 497;   // pixels
  static constexpr int kClientHeight = 182;  // pixels

  explicit TFormFireLoad(char separator, QWidget* parent = nullptr);

  // Shows the dialog modally for a slot holding material `current_index` of
  // `catalogue` (the window's user materials). Returns the chosen material
  // index when the dialog closes with OK (-1 or 999 mean no material), and
  // nothing on "Отмена" or Esc. User materials added or changed by "Добавить"
  // and "OK" are stored in `catalogue`.
  std::optional<int> ChooseMaterial(int current_index, FireLoadCatalogue& catalogue);

  // After a project was loaded the user list starts on "НЕ ЗАДАНО" again.
  void ResetUserList();

  const FireLoadDialogState& State() const { return state_; }

  QTabWidget* PageControl = nullptr;
  QWidget* tshStandard = nullptr;  // "Стандартная"
  QWidget* tshUser = nullptr;      // "Пользовательская"

  QComboBox* cbStandard = nullptr;
  QLabel* LabEnergy = nullptr;
  QLabel* LabFlameSpeed = nullptr;
  QLabel* LabBurnRate = nullptr;
  QLabel* ImgBurnRateUnit = nullptr;  // kg/(m²·s) right after the burning rate
  QPushButton* bOkStandard = nullptr;
  QPushButton* bCancelStandard = nullptr;

  QComboBox* cbUser = nullptr;
  QLineEdit* EditName = nullptr;
  QLineEdit* EditEnergy = nullptr;
  QLineEdit* EditFlameSpeed = nullptr;
  QLineEdit* EditBurnRate = nullptr;
  QLabel* ImgUserBurnRateUnit = nullptr;
  QPushButton* bAdd = nullptr;
  QPushButton* bOkUser = nullptr;
  QPushButton* bCancelUser = nullptr;

 private:
  QWidget* CreateStandardPage();
  QWidget* CreateUserPage();

  void PageControlChange(int page);
  void cbStandardChange(int position);
  void cbUserChange(int position);
  void bAddClick();
  void bOkClick();
  void ShowView();

  char separator_;
  FireLoadDialogState state_;
  // The catalogue shown while the dialog runs; an empty one in between.
  FireLoadCatalogue idle_catalogue_;
  FireLoadCatalogue* catalogue_ = &idle_catalogue_;
  int chosen_ = kNoFireLoadIndex;
};

}  // namespace loris
