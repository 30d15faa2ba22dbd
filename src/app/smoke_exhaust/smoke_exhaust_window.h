#pragma once
// The smoke exhaust calculation window: four wizard pages on the left, the
// growing report on the right, the project commands in its own "&Файл" menu.
//
// Every rule is core's SmokeWizard: the window hands it what the user types
// and presses and shows what it answers (the page, the buttons, the message
// box, the report). What the window adds is the bookkeeping of unsaved work:
// the file last loaded or saved, "Сохранить" to it, and the question before
// a window with changes is closed.
#include <QList>
#include <QString>

#include "shell/task_window.h"
#include "smoke_exhaust/smoke_wizard.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace loris {

class ReportViewer;
class SmokePage;
class SmokePageCorridor;
class SmokePageFireLoad;
class SmokePageFirePlace;
class SmokePageNetwork;
class SmokePageParking;
class SmokePageRoom;
class TFormFireLoad;

class TMDIChildSmkCalk : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildSmkCalk(QWidget* parent = nullptr);
  ~TMDIChildSmkCalk() override;

  static QString TitleFor(int variant_id);

  SmokeWizard& Wizard() { return wizard_; }
  const SmokeWizard& Wizard() const { return wizard_; }

  // Loads a project file without asking for it (files named on the command
  // line). A file that cannot be read is reported in a box; false then.
  bool LoadProjectFile(const QString& file_name);
  // Saves to the file given; a refusal is reported in a box; false then.
  bool SaveProjectFile(const QString& file_name) override;

  // ---- the commands
  void bNextClick();            // "Далее" / "Расчет"
  void bBackClick();            // "Назад"
  void LoadProject() override;  // "&Загрузить проект": open dialog, then load
  bool SaveProjectAs() override;  // "Сохранить проект &как...": save dialog, then save
  void bReportToFileClick();                    // "Отчет в файл"
  void SetInputPanelCollapsed(bool collapsed);  // "Свернуть" / "Развернуть"

  // ---- the controls
  QWidget* PanelInput = nullptr;  // the pages and their buttons, 417 pixels wide
  QStackedWidget* PageControl = nullptr;
  SmokePageRoom* tshRoom = nullptr;
  SmokePageFireLoad* tshFireLoad = nullptr;
  SmokePageCorridor* tshCorridor = nullptr;
  SmokePageFirePlace* tshFirePlace = nullptr;
  SmokePageParking* tshParking = nullptr;
  SmokePageNetwork* tshNetwork = nullptr;
  QPushButton* bCollapse = nullptr;  // "Свернуть"
  QPushButton* bBack = nullptr;
  QPushButton* bNext = nullptr;

  ReportViewer* Report = nullptr;
  QPushButton* bExpand = nullptr;  // "Развернуть"
  QPushButton* bReportToFile = nullptr;
  QPushButton* bFanSelect = nullptr;  // "Подбор вентилятора"

  TFormFireLoad* FireLoadDialog() const { return fire_load_dialog_; }

 protected:
  QString ProjectNameForQuestion() const override;

 signals:
  // "Подбор вентилятора": the main window opens a selection window filled
  // from this window's fan duty (Wizard().FanDuty()).
  void FanSelectionRequested();

 private:
  QWidget* CreateInputPanel();
  QWidget* CreateReportPane();
  static ProjectFileDialogs FileDialogs();
  // Everything the window shows from core.
  void ShowProject();
  void ShowState();
  void ShowReport();
  void InputChanged();
  void FinishTyping();
  SmokePage* PageOf(SmokePageView view) const;

  SmokeWizard wizard_;
  TFormFireLoad* fire_load_dialog_ = nullptr;
};

}  // namespace loris
