#pragma once
// The frame both calculation windows share: the input panel (the wizard pages
// above «Свернуть», «Назад» and «Далее»/«Расчет»), the report pane (the
// report, «Развернуть», «Отчет в файл»), the project commands, and the glue
// that hands every press to core's wizard and shows what it answers.
//
// A calculation window makes its own pages in Assemble, answers the hooks
// below from its own wizard (SmokeWizard, SupplyWizard; WizardWindow forwards
// the calls both wizards answer alike) and adds what only it has; it builds
// neither the strips nor the file commands itself.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"
#include "drawings/system_drawing.h"
#include "reports/page_export.h"
#include "shell/qt_text.h"
#include "shell/task_window.h"

class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace loris {

class DrawingView;
class ReportViewer;

// The project files of one calculation, in core's words.
struct ProjectFileKind {
  std::string_view open_title;
  std::string_view save_title;
  std::string_view filter;     // "Description (*.ext) |*.ext"
  std::string_view extension;  // ".ext"
};

// What one press of «Далее» or «Расчет» did, as the wizard tells it.
struct WizardStep {
  std::optional<Message> message;  // the box to show, or none
  // The wizard wrote its report anew. The smoke wizard does so on every
  // press; the supply wizard keeps the old report when it refuses one.
  bool report_rebuilt = false;
  // After a calculation, the heading the report is shown from; empty when
  // none ran.
  QString results_heading;
};

class CalculationWindow : public TaskWindow {
  Q_OBJECT
 public:
  CalculationWindow(TaskKind kind, const ProjectFileKind& files, QWidget* parent = nullptr);

  // Loads a project file without asking for it (files named on the command
  // line or chosen in the main window). A file that cannot be read is
  // reported in a box; false then.
  bool LoadProjectFile(const QString& file_name);
  // Saves to the file given; a refusal is reported in a box; false then.
  bool SaveProjectFile(const QString& file_name) override;

  // ---- the commands
  void bbNextClick();           // «Далее» / «Расчет»
  void bbPrevClick();           // «Назад»
  void LoadProject() override;  // «&Загрузить проект»: open dialog, then load
  bool SaveProjectAs() override;  // «Сохранить проект &как...»: save dialog, then save
  // «Сра&внить с...»: the project as the window holds it (unsaved edits
  // too) against a file chosen, in «Сравнение проектов».
  void CompareWithProject() override;
  // The same against the file given, without asking for it.
  void CompareWithProjectFile(const QString& file_name);
  void bbSaveToFileClick();                     // «Отчет в файл»
  void SetInputPanelCollapsed(bool collapsed);  // «Свернуть» / «Развернуть»

  // ---- the controls both windows have
  QWidget* PanelIn = nullptr;          // the pages and their buttons, 417 pixels wide
  QPushButton* bbHidePanIn = nullptr;  // «Свернуть»
  QPushButton* bbPrev = nullptr;       // «Назад»
  QPushButton* bbNext = nullptr;       // «Далее» / «Расчет»
  ReportViewer* JvRichEditOut = nullptr;
  QTabWidget* ReportTabs = nullptr;  // «Отчет» and «Схема»
  DrawingView* Drawing = nullptr;
  QPushButton* bbShowPanIn = nullptr;   // «Развернуть»
  QPushButton* bbSaveToFile = nullptr;  // «Отчет в файл»

 protected:
  // Builds the window around the pages that `make_pages` creates inside the
  // input panel it is given (and returns); the derived constructor calls it
  // once. Widgets are made in the order of the focus chain: the pages, the
  // buttons below them, the report pane.
  void Assemble(const std::function<QWidget*(QWidget* panel)>& make_pages);
  // A further button on the report pane's strip, after «Отчет в файл».
  QPushButton* AddReportButton(const QString& text, const char* name);
  // A note on the report pane's strip, after «Развернуть».
  void AddReportNote(QWidget* note);
  // A widget to the right of the report, the two sharing the width.
  QWidget* AddBesideReport(QWidget* widget);
  // The report shows what core holds now (after a press, a load, a change of
  // what the report is written from).
  void ShowReport();
  // The back button and the forward caption as core's state has them.
  void ShowButtons(bool back_enabled, std::string_view forward_caption);
  // Everything at once, when the window is made.
  void ShowAll();
  // A page reported a change: unsaved work, and the report shown no longer
  // belongs to what the pages hold (it stays until «Далее» or «Расчет»).
  void InputChanged();
  QString ProjectNameForQuestion() const final;

  // ---- what the window's wizard answers
  virtual WizardStep WizardNext() = 0;
  // The question of the last «Далее» was answered «Да».
  virtual void WizardConfirmQuestion() = 0;
  virtual void WizardBack() = 0;
  virtual std::optional<Message> WizardLoad(const std::string& path) = 0;
  virtual std::optional<Message> WizardLoadWarning() const = 0;
  virtual std::optional<Message> WizardSave(const std::string& path, std::string_view created) = 0;
  virtual const std::string& ReportBytes() const = 0;
  virtual std::string ProjectName() const = 0;

  // ---- what the window shows of it
  // The page shown, the buttons (through ShowButtons) and the controls of
  // the pages.
  virtual void ShowState() = 0;
  // Refills every edit from what core keeps; for pages whose state does not
  // already do so.
  virtual void ShowProject() {}
  // After a project was loaded, before ShowState.
  virtual void ShowLoadedProject() { ShowProject(); }
  // Hands a text still being typed (a grid cell) to core before a command.
  virtual void FinishTyping() {}
  // Puts the focus in the input box a message is about (numbered as the
  // wizard numbers its boxes), its text selected for typing over.
  virtual void FocusInputBox(int box) = 0;
  // After the report was shown anew: what the window shows beside it.
  virtual void ReportShown() {}
  // Pages the report's PDF ends with, painted by the window: the drawing of
  // the system, and what a window adds (ReportPdfOwnPages).
  ExtraPages ReportPdfExtraPages() const;
  virtual ExtraPages ReportPdfOwnPages() const { return {}; }
  // The schematic of the system as the report shows it; none for a window
  // without one.
  virtual std::optional<SystemDrawing> SystemDrawingShown() const { return std::nullopt; }

 private:
  QWidget* CreateReportPane();
  ProjectFileDialogs FileDialogs() const;

  ProjectFileKind files_;
  bool status_names_a_box_ = false;  // the status bar shows a stop's first line
  QHBoxLayout* report_strip_ = nullptr;
  QWidget* report_pane_ = nullptr;
  QSplitter* report_split_ = nullptr;
  // A report with nothing but its heading belongs to no inputs.
  bool report_shows_inputs_ = false;
};

// A calculation window on core's wizard W, which takes the decimal separator
// and answers back, load and save in the same words whatever it calculates.
template <class W>
class WizardWindow : public CalculationWindow {
 public:
  W& Wizard() { return wizard_; }
  const W& Wizard() const { return wizard_; }

 protected:
  WizardWindow(TaskKind kind, const ProjectFileKind& files, QWidget* parent)
      : CalculationWindow(kind, files, parent), wizard_(LocaleDecimalSeparator()) {}

  void WizardBack() override { wizard_.Back(); }
  void WizardConfirmQuestion() override { wizard_.ConfirmQuestion(); }
  std::optional<Message> WizardLoad(const std::string& path) override {
    return wizard_.LoadProjectFile(path);
  }
  std::optional<Message> WizardLoadWarning() const override { return wizard_.LoadWarning(); }
  std::optional<Message> WizardSave(const std::string& path, std::string_view created) override {
    return wizard_.SaveProjectFile(path, created);
  }

 private:
  W wizard_;
};

}  // namespace loris
