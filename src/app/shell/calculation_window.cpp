#include "shell/calculation_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <initializer_list>
#include <numeric>

#include "common/project_file_name.h"
#include "drawings/system_drawing_painting.h"
#include "reports/drawing_view.h"
#include "reports/report_export.h"
#include "reports/report_viewer.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/smoke_report.h"
#include "summary/project_diff.h"
#include "summary/project_diff_dialog.h"

namespace loris {

namespace {

constexpr int kInputPanelWidth = 417;       // pixels
constexpr int kCollapseButtonWidth = 25;    // pixels
const QColor kReportColour(255, 251, 240);  // cream

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Lays out `panel`: its content above a strip of buttons, `left` at the left
// and `right` at the right. Returns the strip, for buttons added later.
QHBoxLayout* ContentAboveButtons(QWidget* panel, QWidget* content, int strip_left_margin,
                                 QWidget* left, std::initializer_list<QWidget*> right) {
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(strip_left_margin, 4, 4, 4);
  strip->setSpacing(6);
  strip->addWidget(left);
  strip->addStretch(1);
  for (QWidget* button : right) strip->addWidget(button);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(content, 1);
  layout->addLayout(strip);
  return strip;
}

// «Далее» and «Расчет» with their first letter as the mnemonic (Alt+Д, Alt+Р).
QString WithMnemonic(std::string_view caption) { return QStringLiteral("&") + ToQt(caption); }

}  // namespace

CalculationWindow::CalculationWindow(TaskKind kind, const ProjectFileKind& files, QWidget* parent)
    : TaskWindow(kind, parent), files_(files) {
  setFont(DialogFont());
}

void CalculationWindow::Assemble(const std::function<QWidget*(QWidget* panel)>& make_pages) {
  PanelIn = new QWidget(this);
  PanelIn->setObjectName(QStringLiteral("PanelIn"));
  PanelIn->setFixedWidth(kInputPanelWidth);
  QWidget* pages = make_pages(PanelIn);

  bbHidePanIn = Button(QStringLiteral("«"), "bbHidePanIn", PanelIn);
  bbHidePanIn->setToolTip(QStringLiteral("Свернуть"));
  bbHidePanIn->setAccessibleName(QStringLiteral("Свернуть"));
  bbHidePanIn->setFixedWidth(kCollapseButtonWidth);
  bbPrev = Button(QStringLiteral("&Назад"), "bbPrev", PanelIn);
  // ShowState gives the caption.
  bbNext = Button(QString(), "bbNext", PanelIn);
  ContentAboveButtons(PanelIn, pages, 4, bbHidePanIn, {bbPrev, bbNext});

  connect(bbHidePanIn, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(true); });
  connect(bbPrev, &QPushButton::clicked, this, &CalculationWindow::bbPrevClick);
  connect(bbNext, &QPushButton::clicked, this, &CalculationWindow::bbNextClick);
  // Enter in a box of the pages goes on, as «Далее» (or «Расчет») does; in a
  // grid it only finishes the cell, as grids do.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* next = new QShortcut(key, PanelIn);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] {
      for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w)) {
          FinishTyping();
          return;
        }
      }
      if (bbNext->isEnabled()) bbNextClick();
    });
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(PanelIn);
  layout->addWidget(CreateReportPane(), 1);
  CreateProjectFileMenu();
}

QWidget* CalculationWindow::CreateReportPane() {
  auto* pane = new QWidget(this);
  pane->setObjectName(QStringLiteral("PanelOut"));
  report_pane_ = pane;
  // What a window shows beside its report goes to the right of it.
  report_split_ = new QSplitter(Qt::Horizontal, pane);
  report_split_->setObjectName(QStringLiteral("ReportSplit"));
  report_split_->setChildrenCollapsible(false);
  JvRichEditOut = new ReportViewer(pane);
  JvRichEditOut->setObjectName(QStringLiteral("JvRichEditOut"));
  JvRichEditOut->SetBackgroundColour(kReportColour);

  bbShowPanIn = Button(QStringLiteral("Ра&звернуть"), "bbShowPanIn", pane);
  bbShowPanIn->hide();
  bbSaveToFile = Button(QStringLiteral("Отч&ет в файл"), "bbSaveToFile", pane);
  // The report and the schematic of the system as two tabs.
  ReportTabs = new QTabWidget(report_split_);
  ReportTabs->setObjectName(QStringLiteral("ReportTabs"));
  ReportTabs->setDocumentMode(true);
  ReportTabs->addTab(JvRichEditOut, QStringLiteral("Отчет"));
  Drawing = new DrawingView(ReportTabs);
  ReportTabs->addTab(Drawing, QStringLiteral("Схема"));
  report_split_->addWidget(ReportTabs);
  report_strip_ = ContentAboveButtons(pane, report_split_, 0, bbShowPanIn, {bbSaveToFile});

  connect(bbShowPanIn, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(false); });
  connect(bbSaveToFile, &QPushButton::clicked, this, &CalculationWindow::bbSaveToFileClick);
  return pane;
}

QPushButton* CalculationWindow::AddReportButton(const QString& text, const char* name) {
  QPushButton* button = Button(text, name, report_pane_);
  report_strip_->addWidget(button);
  return button;
}

// ------------------------------------------------------------ what core says

void CalculationWindow::ShowButtons(bool back_enabled, std::string_view forward_caption) {
  bbPrev->setEnabled(back_enabled);
  bbNext->setText(WithMnemonic(forward_caption));
}

ExtraPages CalculationWindow::ReportPdfExtraPages() const {
  ExtraPages pages = ReportPdfOwnPages();
  if (std::optional<SystemDrawing> drawing = SystemDrawingShown(); drawing && !drawing->Empty()) {
    pages.push_back([layout = LayOutDrawing(*drawing)](QPainter* painter, const QRect& area) {
      PaintDrawingPage(painter, area, layout);
    });
  }
  return pages;
}

void CalculationWindow::AddReportNote(QWidget* note) {
  note->setParent(report_pane_);
  report_strip_->insertWidget(1, note);
}

QWidget* CalculationWindow::AddBesideReport(QWidget* widget) {
  report_split_->addWidget(widget);
  report_split_->setStretchFactor(0, 1);
  report_split_->setStretchFactor(report_split_->indexOf(widget), 1);
  return widget;
}

void CalculationWindow::ShowReport() {
  const std::string& bytes = ReportBytes();
  JvRichEditOut->LoadRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  ReportShown();
  Drawing->Show(SystemDrawingShown());
  // A widget that was hidden when the splitter last shared the width comes
  // back with none of it: the report and it get half each.
  QList<int> sizes = report_split_->sizes();
  bool starved = false;
  for (int i = 1; i < sizes.size(); ++i) {
    starved |= sizes[i] == 0 && report_split_->widget(i)->isVisibleTo(report_split_);
  }
  if (starved) {
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    for (int& size : sizes) size = total / static_cast<int>(sizes.size());
    report_split_->setSizes(sizes);
  }
}

void CalculationWindow::ShowAll() {
  ShowProject();
  ShowState();
  ShowReport();
}

void CalculationWindow::InputChanged() {
  SetModified(true);
  if (report_shows_inputs_) JvRichEditOut->SetStale(true);
  ShowState();
}

QString CalculationWindow::ProjectNameForQuestion() const { return ToQt(ProjectName()); }

// ------------------------------------------------------------ wizard

void CalculationWindow::bbNextClick() {
  FinishTyping();
  // What the last press said about a box is not carried past this one.
  if (status_names_a_box_) ShowStatusText(this, QString());
  status_names_a_box_ = false;
  // A value outside its usual range is asked about; «Да» goes on with it.
  bool declined = false;
  const WizardStep step = RunAskingQuestions(
      this, [this] { return WizardNext(); },
      [](const WizardStep& s) -> const std::optional<Message>& { return s.message; },
      [this] { WizardConfirmQuestion(); }, declined);
  if (step.report_rebuilt) {
    ShowReport();
    report_shows_inputs_ = true;
    // After «Расчет» the engineer looks for the results, not the inputs.
    if (!step.results_heading.isEmpty()) JvRichEditOut->ShowFrom(step.results_heading);
  }
  // Going on to a page may refill its edits (the car park page's).
  ShowProject();
  ShowState();
  if (!step.message) return;
  if (!declined) ShowMessageBox(this, *step.message);
  if (step.message->box >= 0) {
    FocusInputBox(step.message->box);
    // The status bar keeps what is wrong in sight while it is corrected.
    const std::string& text = step.message->text;
    ShowStatusText(this, ToQt(text.substr(0, text.find('\n'))));
    status_names_a_box_ = true;
  }
}

void CalculationWindow::bbPrevClick() {
  WizardBack();
  ShowState();
}

void CalculationWindow::SetInputPanelCollapsed(bool collapsed) {
  PanelIn->setVisible(!collapsed);
  bbShowPanIn->setVisible(collapsed);
}

void CalculationWindow::bbSaveToFileClick() {
  ExportReport(this, *JvRichEditOut, ToQt(kReportExportTitle), ToQt(ProjectName()),
               ReportPdfExtraPages());
}

// ------------------------------------------------------------ project files

ProjectFileDialogs CalculationWindow::FileDialogs() const {
  return ProjectFileDialogs::From(files_.open_title, files_.save_title, files_.filter,
                                  files_.extension);
}

void CalculationWindow::LoadProject() {
  FinishTyping();
  if (!MaybeSaveChanges(ProjectNameForQuestion())) return;
  const QString file = AskFileToOpen(FileDialogs());
  if (!file.isEmpty()) LoadProjectFile(file);
}

bool CalculationWindow::LoadProjectFile(const QString& file_name) {
  if (const std::optional<Message> message = WizardLoad(FromQt(file_name))) {
    ShowMessageBox(this, *message);
    return false;
  }
  ShowLoadedProject();
  ShowState();
  // The report shown belongs to the project shown before.
  JvRichEditOut->SetStale(report_shows_inputs_);
  ProjectFileLoaded(file_name, WizardLoadWarning());
  return true;
}

bool CalculationWindow::SaveProjectAs() {
  FinishTyping();
  const std::optional<std::string> suggested =
      SuggestedProjectFileName(ProjectName(), files_.extension);
  const QString file = AskFileToSave(FileDialogs(), suggested ? ToQt(*suggested) : QString());
  if (file.isEmpty()) return false;
  return SaveProjectFile(ToQt(WithProjectExtension(FromQt(file), files_.extension)));
}

void CalculationWindow::CompareWithProject() {
  FinishTyping();
  ProjectFileDialogs dialogs = FileDialogs();
  dialogs.open_title = QStringLiteral("Сравнить с проектом");
  const QString file = AskFileToOpen(dialogs);
  if (!file.isEmpty()) CompareWithProjectFile(file);
}

void CalculationWindow::CompareWithProjectFile(const QString& file_name) {
  FinishTyping();
  // The project is compared as it stands in the window: written to a file
  // of its own and computed from there as the other one is.
  QTemporaryDir folder;
  const std::string own =
      FromQt(folder.filePath(QStringLiteral("project"))) + files_.extension.data();
  if (const std::optional<Message> message = WizardSave(own, ProjectCreatedNow())) {
    ShowMessageBox(this, *message);
    return;
  }
  // The user knows the temporary file as this window's project.
  const std::variant<ProjectDiff, Message> compared =
      DiffProjectFiles(own, FromQt(file_name), "проект окна");
  if (const Message* refused = std::get_if<Message>(&compared)) {
    ShowMessageBox(this, *refused);
    return;
  }
  const QString own_name =
      ProjectFileName().isEmpty()
          ? QStringLiteral("проект окна (не сохранен)")
          : QDir::toNativeSeparators(ProjectFileName()) +
                (IsModified() ? QStringLiteral(" (с изменениями)") : QString());
  ProjectDiffDialog dialog(std::get<ProjectDiff>(compared), own_name,
                           QDir::toNativeSeparators(file_name), this);
  dialog.exec();
}

bool CalculationWindow::SaveProjectFile(const QString& file_name) {
  FinishTyping();
  if (const std::optional<Message> message = WizardSave(FromQt(file_name), ProjectCreatedNow())) {
    ShowMessageBox(this, *message);
    return false;
  }
  ProjectFileSaved(file_name);
  ShowState();
  return true;
}

}  // namespace loris
