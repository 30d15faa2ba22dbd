#pragma once
// "Параметры участка сети": the dialog through which the sections of the
// exhaust network are created ("Добавить"), changed ("Изменить") and changed
// as a group ("Группа"). One instance serves every calculation window.
//
// A command fills the working values with core's Prepare…Dialog, calls
// Execute() and, when it returns true, hands the same values to core's
// Append/Apply step:
//
//   TdgSMKCalkYchastok* dialog = SharedDialogs::SectionDialog();
//   PrepareAddDialog(sections, dialog->Values());
//   if (dialog->Execute()) AppendSections(sections, dialog->Values());
//
// Everything the dialog shows comes from core's SectionDialogState; the
// dialog forwards what the user types, picks and clicks.
#include <QDialog>
#include <array>

#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/section_dialog_state.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace loris {

class TFormPartResistCoef;

class TdgSMKCalkYchastok : public QDialog {
  Q_OBJECT
 public:
  // `coefficient_table` is the table the "+" buttons open; without one they
  // do nothing.
  TdgSMKCalkYchastok(char separator, TFormPartResistCoef* coefficient_table,
                     QWidget* parent = nullptr);

  // The working values: filled by a command before Execute(), the result
  // after Execute() returned true. They stay between uses.
  SectionDialogValues& Values() { return state_.values(); }
  const SectionDialogValues& Values() const { return state_.values(); }

  // Shows the working values for their mode and runs the dialog modally.
  // True when it closed with "ОК".
  bool Execute();

  const SectionDialogState& State() const { return state_; }

  // The controls of one duct part.
  struct PartControls {
    QGroupBox* Box = nullptr;  // "Горизонтальный участок" / "Вертикальный участок"
    QLineEdit* EditSection = nullptr;
    QLineEdit* EditLength = nullptr;
    QLineEdit* EditZeta = nullptr;
    QPushButton* bAddZeta = nullptr;  // "+"
    QGroupBox* gbMaterial = nullptr;  // " Материал "
    std::array<QRadioButton*, kDuctMaterials.size()> rbMaterial{};
    QButtonGroup* Materials = nullptr;
    QCheckBox* cbChange = nullptr;  // "Изменить" (group mode)
  };
  const PartControls& Part(DuctPart which) const {
    return which == DuctPart::kHorizontal ? horizontal_ : vertical_;
  }

  QLineEdit* EditName = nullptr;

  QWidget* PanValve = nullptr;
  QComboBox* cbValveWidth = nullptr;
  QComboBox* cbValveHeight = nullptr;
  QLabel* LabValveArea = nullptr;
  QLabel* LabValveAreaUnit = nullptr;  // m² right after the area
  QLineEdit* EditValveZeta = nullptr;
  QPushButton* bValveZetaMenu = nullptr;  // "..."
  QMenu* PopupValveZeta = nullptr;

  QWidget* PanStoreys = nullptr;
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbCurrent = nullptr;
  QRadioButton* rbListed = nullptr;
  QLineEdit* EditStoreyList = nullptr;
  QLabel* LabStoreyHint = nullptr;  // says when the list names no section

  QLabel* LabNewCount = nullptr;
  QSpinBox* seNewCount = nullptr;
  QPushButton* bOk = nullptr;
  QPushButton* bCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateValvePanel();
  QWidget* CreateStoreyPanel();
  QGroupBox* CreatePart(DuctPart which, PartControls& controls);
  PartControls& PartWidgets(DuctPart which) {
    return which == DuctPart::kHorizontal ? horizontal_ : vertical_;
  }

  void cbValveWidthChange(int index);
  void cbValveHeightChange(int index);
  void bValveZetaMenuClick();
  void bAddZetaClick(DuctPart which);
  void cbChangeClick(DuctPart which, bool checked);
  void rbStoreyClick(StoreyChoice choice);
  void bOkClick();
  void ShowState();
  // The edit a refused "ОК" puts the focus in.
  QLineEdit* FocusEdit(SectionDialogFocus focus) const;

  SectionDialogState state_;
  TFormPartResistCoef* coefficient_table_;
  PartControls horizontal_;
  PartControls vertical_;
};

}  // namespace loris
