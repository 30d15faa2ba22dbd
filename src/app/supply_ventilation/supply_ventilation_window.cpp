#include "supply_ventilation/supply_ventilation_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "common/project_file_name.h"
#include "reports/report_export.h"
#include "reports/report_viewer.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_exhaust/smoke_report.h"
#include "supply_ventilation/supply_page_start.h"
#include "supply_ventilation/supply_pages_airlock.h"
#include "supply_ventilation/supply_pages_lift.h"
#include "supply_ventilation/supply_pages_stairwell.h"
#include "supply_ventilation/supply_project_file.h"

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

}  // namespace

TMDIChildInflowSmkVent::TMDIChildInflowSmkVent(QWidget* parent)
    : TaskWindow(TaskKind::SupplyVentilation, parent), wizard_(LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("MDIChildInflowSmkVent"));
  setFont(DialogFont());
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(CreateInputPanel());
  layout->addWidget(CreateReportPane(), 1);
  CreateProjectFileMenu();
  ShowState();
  ShowReport();
}

TMDIChildInflowSmkVent::~TMDIChildInflowSmkVent() = default;

QString TMDIChildInflowSmkVent::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы приточной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

void TMDIChildInflowSmkVent::AddPage(SupplyPageWidget* page) {
  pages_.push_back(page);
  PageControlSmk->addWidget(page);
  connect(page, &SupplyPageWidget::Changed, this, &TMDIChildInflowSmkVent::InputChanged);
}

QWidget* TMDIChildInflowSmkVent::CreateInputPanel() {
  PanelIn = new QWidget(this);
  PanelIn->setObjectName(QStringLiteral("PanelIn"));
  PanelIn->setFixedWidth(kInputPanelWidth);

  PageControlSmk = new QStackedWidget(PanelIn);
  PageControlSmk->setObjectName(QStringLiteral("PageControlSmk"));
  tshStart = new SupplyPageStart(wizard_, PageControlSmk);
  AddPage(tshStart);
  for (auto* create : {CreateStairwellAbovePage, CreateStairwellUnderPage, CreateStairwellAirPage,
                       CreateStairwellOpeningsPage, CreateLiftAbovePage, CreateLiftUnderPage,
                       CreateLiftShaftPage, CreateLiftAirPage, CreateAirlockKindPage,
                       CreateAirlockBuildingPage, CreateAirlockDoorsPage, CreateSafetyZonePage}) {
    AddPage(create(wizard_, PageControlSmk));
  }

  bbHidePanIn = Button(QStringLiteral("«"), "bbHidePanIn", PanelIn);
  bbHidePanIn->setToolTip(QStringLiteral("Свернуть"));
  bbHidePanIn->setAccessibleName(QStringLiteral("Свернуть"));
  bbHidePanIn->setFixedWidth(kCollapseButtonWidth);
  bbPrev = Button(QStringLiteral("Назад"), "bbPrev", PanelIn);
  bbNext = Button(QString(), "bbNext", PanelIn);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(4, 4, 4, 4);
  strip->setSpacing(6);
  strip->addWidget(bbHidePanIn);
  strip->addStretch(1);
  strip->addWidget(bbPrev);
  strip->addWidget(bbNext);

  auto* layout = new QVBoxLayout(PanelIn);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControlSmk, 1);
  layout->addLayout(strip);

  connect(bbHidePanIn, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(true); });
  connect(bbPrev, &QPushButton::clicked, this, &TMDIChildInflowSmkVent::bbPrevClick);
  connect(bbNext, &QPushButton::clicked, this, &TMDIChildInflowSmkVent::bbNextClick);
  // Enter in a box of the pages goes on, as "Далее" (or "Расчет") does.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* next = new QShortcut(key, PanelIn);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, &TMDIChildInflowSmkVent::bbNextClick);
  }
  connect(tshStart->SpeedButtonOpenFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::LoadProject);
  connect(tshStart->SpeedButtonSaveFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::SaveProjectAs);
  return PanelIn;
}

QWidget* TMDIChildInflowSmkVent::CreateReportPane() {
  auto* pane = new QWidget(this);
  pane->setObjectName(QStringLiteral("PanelOut"));
  JvRichEditOut = new ReportViewer(pane);
  SetReportViewer(JvRichEditOut);
  JvRichEditOut->setObjectName(QStringLiteral("JvRichEditOut"));
  JvRichEditOut->SetBackgroundColour(kReportColour);

  bbShowPanIn = Button(QStringLiteral("Развернуть"), "bbShowPanIn", pane);
  bbShowPanIn->hide();
  bbSaveToFile = Button(QStringLiteral("Отчет в файл"), "bbSaveToFile", pane);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 4, 4, 4);
  strip->setSpacing(6);
  strip->addWidget(bbShowPanIn);
  strip->addStretch(1);
  strip->addWidget(bbSaveToFile);

  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(JvRichEditOut, 1);
  layout->addLayout(strip);

  connect(bbShowPanIn, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(false); });
  connect(bbSaveToFile, &QPushButton::clicked, this, &TMDIChildInflowSmkVent::bbSaveToFileClick);
  return pane;
}

// ------------------------------------------------------------ what core says

SupplyPageWidget* TMDIChildInflowSmkVent::PageOf(SupplyPage page) const {
  for (SupplyPageWidget* widget : pages_) {
    if (widget->Page() == page) return widget;
  }
  return nullptr;
}

void TMDIChildInflowSmkVent::ShowState() {
  const SupplyWizardState state = wizard_.State();
  PageControlSmk->setCurrentWidget(PageOf(state.page));
  bbPrev->setEnabled(state.back_enabled);
  bbNext->setText(ToQt(state.forward_caption));
  for (SupplyPageWidget* page : pages_) page->Refresh(state);
}

void TMDIChildInflowSmkVent::ShowReport() {
  const std::string& bytes = wizard_.Report().Bytes();
  JvRichEditOut->LoadRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void TMDIChildInflowSmkVent::InputChanged() {
  InputsChanged();
  ShowState();
}

// ------------------------------------------------------------ wizard

void TMDIChildInflowSmkVent::bbNextClick() {
  const bool calculating = IsLastSupplyPage(wizard_.Page());
  const std::optional<Message> message = wizard_.Next();
  if (!message) {
    ShowReport();
    ReportOfInputsShown();
    // After "Расчет" the engineer looks for the results, not the inputs.
    if (calculating) JvRichEditOut->ShowFrom(ToQt(kSupplyCalculationHeading));
  }
  ShowState();
  if (message) ShowMessageBox(this, *message);
}

void TMDIChildInflowSmkVent::bbPrevClick() {
  wizard_.Back();
  ShowState();
}

void TMDIChildInflowSmkVent::SetInputPanelCollapsed(bool collapsed) {
  PanelIn->setVisible(!collapsed);
  bbShowPanIn->setVisible(collapsed);
}

void TMDIChildInflowSmkVent::bbSaveToFileClick() {
  ExportReport(this, *JvRichEditOut, ToQt(kReportExportTitle), ToQt(wizard_.Project().ProjectName));
}

// ------------------------------------------------------------ project files

void TMDIChildInflowSmkVent::LoadProject() {
  if (!MaybeSaveChanges(ProjectNameForQuestion())) return;
  const QString file = AskFileToOpen(FileDialogs());
  if (!file.isEmpty()) LoadProjectFile(file);
}

bool TMDIChildInflowSmkVent::LoadProjectFile(const QString& file_name) {
  if (const std::optional<Message> message = wizard_.LoadProjectFile(FromQt(file_name))) {
    ShowMessageBox(this, *message);
    return false;
  }
  ShowState();
  ProjectFileLoaded(file_name, wizard_.LoadWarning());
  return true;
}

bool TMDIChildInflowSmkVent::SaveProjectAs() {
  const std::optional<std::string> suggested =
      SuggestedIsrprjFileName(wizard_.Project().ProjectName);
  const QString file = AskFileToSave(FileDialogs(), suggested ? ToQt(*suggested) : QString());
  if (file.isEmpty()) return false;
  return SaveProjectFile(ToQt(WithIsrprjExtension(FromQt(file))));
}

bool TMDIChildInflowSmkVent::SaveProjectFile(const QString& file_name) {
  if (const std::optional<Message> message =
          wizard_.SaveProjectFile(FromQt(file_name), ProjectCreatedNow())) {
    ShowMessageBox(this, *message);
    return false;
  }
  ProjectFileSaved(file_name);
  ShowState();
  return true;
}

ProjectFileDialogs TMDIChildInflowSmkVent::FileDialogs() {
  return ProjectFileDialogs::From(kIsrprjOpenTitle, kIsrprjSaveTitle, kIsrprjFilter,
                                  kIsrprjExtension);
}

QString TMDIChildInflowSmkVent::ProjectNameForQuestion() const {
  return ToQt(wizard_.Project().ProjectName);
}

}  // namespace loris
