#pragma once
// The smoke exhaust fan selection window: series of one group, diameters,
// poles, the band and the duty, and "Подбор" that runs the selection of core
// and fills the shared results window. Every rule of the controls is the
// form's of core; the window shows the form and hands it what the user does.
#include <QAbstractSpinBox>
#include <memory>

#include "fan_selection/accept_target.h"
#include "fan_selection/selection_form.h"
#include "fan_selection/selection_run.h"
#include "shell/task_window.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace loris {

class Catalogue;

// A spin box over the text as typed: the arrows step the number it holds,
// and any text may stand in it until "Подбор" reads it.
class TextSpinBox : public QAbstractSpinBox {
  Q_OBJECT
 public:
  TextSpinBox(int step, QWidget* parent);
  void stepBy(int steps) override;
  QString text() const;
  void setText(const QString& text);
  QLineEdit* Edit() const { return lineEdit(); }

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  int step_;
};

class TMDIChildSMK : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildSMK(QWidget* parent = nullptr);
  ~TMDIChildSMK() override;

  static QString TitleFor(int number);

  // Fills the window from a smoke exhaust duty in the required order; the
  // sizes of its runs can be accepted into `target`'s project.
  void Prefill(const FanSelectionPrefill& prefill, AcceptTarget target = {});

  const FanSelectionForm& Form() const { return form_; }
  // What the last "Подбор" answered.
  const SelectionOutcome& LastOutcome() const { return outcome_; }

  QRadioButton* RadioButtonKrysh = nullptr;
  QLabel* LabKryshNote = nullptr;
  QListWidget* ListViewCheckKr = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QListWidget* ListViewCheckRadial = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Всем"
  QRadioButton* RadioButton2 = nullptr;  // "Отмеченным"
  QListWidget* CheckListBox_D = nullptr;
  QCheckBox* CheckBox[6] = {};
  QSlider* TrackBar1 = nullptr;
  QLineEdit* Input_DIAP = nullptr;
  QRadioButton* Stoikost400 = nullptr;
  QRadioButton* Stoikost600 = nullptr;
  TextSpinBox* Input_T = nullptr;
  TextSpinBox* Input_Q = nullptr;
  TextSpinBox* Input_Pst = nullptr;
  TextSpinBox* Input_Ptotal = nullptr;
  QLabel* LabPst = nullptr;
  QLabel* LabPstUnit = nullptr;
  QLabel* LabPtotal = nullptr;
  QLabel* LabPtotalUnit = nullptr;
  QPushButton* Button1 = nullptr;  // "Подбор"
  QPushButton* Button2 = nullptr;  // "Закрыть"

 public slots:
  void Button1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* CreateSeriesGroup();
  QGroupBox* CreateRangeGroup();
  QGroupBox* CreateBandGroup();
  QGroupBox* CreateFireGroup();
  QGroupBox* CreateDutyGroup();
  void LoadCatalogue();
  // Puts the form's state into the controls.
  void ShowForm();
  void ShowGroup();
  void FocusField(SelectionField field);

  FanSelectionForm form_;
  std::unique_ptr<Catalogue> catalogue_;
  SelectionOutcome outcome_;
  AcceptTarget accept_target_;
  bool showing_ = false;  // the controls are being set from the form
};

}  // namespace loris
