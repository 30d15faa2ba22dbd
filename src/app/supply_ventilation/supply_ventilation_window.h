#pragma once
// The supply smoke ventilation calculation window: the wizard pages on the
// left, the report on the right, the project commands in its own "&Файл"
// menu.
//
// Every rule is core's SupplyWizard: the window hands it what the user types
// and presses and shows what it answers (the page, the boxes enabled and
// their texts, the groups, the report). What the window adds is the
// bookkeeping of unsaved work.
#include <QList>
#include <QString>
#include <vector>

#include "shell/task_window.h"
#include "supply_ventilation/supply_wizard.h"

class QMenu;
class QPushButton;
class QStackedWidget;

namespace loris {

class ReportViewer;
class SupplyPageStart;
class SupplyPageWidget;

class TMDIChildInflowSmkVent : public TaskWindow {
  Q_OBJECT
 public:
  explicit TMDIChildInflowSmkVent(QWidget* parent = nullptr);
  ~TMDIChildInflowSmkVent() override;

  static QString TitleFor(int variant_id);

  SupplyWizard& Wizard() { return wizard_; }
  const SupplyWizard& Wizard() const { return wizard_; }
  SupplyPageWidget* PageOf(SupplyPage page) const;

  // Loads a project file without asking for it (files named on the command
  // line or chosen in the main window). A file that cannot be read is
  // reported in a box; false then.
  bool LoadProjectFile(const QString& file_name);
  // Saves to the file given; a refusal is reported in a box; false then.
  bool SaveProjectFile(const QString& file_name) override;

  // ---- the commands
  void bbNextClick();           // "Далее" / "Расчет"
  void bbPrevClick();           // "Назад"
  void LoadProject() override;  // "&Загрузить проект": open dialog, then load
  bool SaveProjectAs() override;  // "Сохранить проект &как...": save dialog, then save
  void bbSaveToFileClick();       // "Отчет в файл"
  void SetInputPanelCollapsed(bool collapsed);  // "Свернуть" / "Развернуть"

  // ---- the controls
  QWidget* PanelIn = nullptr;  // the pages and their buttons, 417 pixels wide
  QStackedWidget* PageControlSmk = nullptr;
  SupplyPageStart* tshStart = nullptr;
  QPushButton* bbHidePanIn = nullptr;  // "Свернуть"
  QPushButton* bbPrev = nullptr;
  QPushButton* bbNext = nullptr;

  ReportViewer* JvRichEditOut = nullptr;
  QPushButton* bbShowPanIn = nullptr;  // "Развернуть"
  QPushButton* bbSaveToFile = nullptr;

 protected:
  QString ProjectNameForQuestion() const override;

 private:
  QWidget* CreateInputPanel();
  QWidget* CreateReportPane();
  static ProjectFileDialogs FileDialogs();
  void AddPage(SupplyPageWidget* page);
  // Everything the window shows from core.
  void ShowState();
  void ShowReport();
  void InputChanged();

  SupplyWizard wizard_;
  std::vector<SupplyPageWidget*> pages_;
};

}  // namespace loris
