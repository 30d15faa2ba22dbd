#include "smoke_exhaust/smoke_exhaust_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "common/project_file_name.h"
#include "reports/report_export.h"
#include "reports/report_viewer.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/fire_load_dialog.h"
#include "smoke_exhaust/room_calculation.h"
#include "smoke_exhaust/shared_dialogs.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_page_common.h"
#include "smoke_exhaust/smoke_page_corridor.h"
#include "smoke_exhaust/smoke_page_fire_load.h"
#include "smoke_exhaust/smoke_page_fire_place.h"
#include "smoke_exhaust/smoke_page_network.h"
#include "smoke_exhaust/smoke_page_parking.h"
#include "smoke_exhaust/smoke_page_room.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_exhaust/smoke_report.h"

namespace loris {

namespace {

// "Далее" and "Расчет" with their first letter as the mnemonic (Alt+Д, Alt+Р).
QString WithMnemonic(std::string_view caption) { return QStringLiteral("&") + ToQt(caption); }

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

TMDIChildSmkCalk::TMDIChildSmkCalk(QWidget* parent)
    : TaskWindow(TaskKind::SmokeExhaust, parent), wizard_(LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("MDIChildSmkCalk"));
  setFont(DialogFont());
  // "Расчет" runs the calculation of the variant and the network.
  wizard_.SetCalculation(CalculateSmokeExhaust);
  SharedDialogs::Create();
  fire_load_dialog_ = new TFormFireLoad(wizard_.Separator(), this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(CreateInputPanel());
  layout->addWidget(CreateReportPane(), 1);
  CreateProjectFileMenu();

  ShowProject();
  ShowState();
  ShowReport();
}

TMDIChildSmkCalk::~TMDIChildSmkCalk() = default;

QString TMDIChildSmkCalk::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы вытяжной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

QWidget* TMDIChildSmkCalk::CreateInputPanel() {
  PanelInput = new QWidget(this);
  PanelInput->setObjectName(QStringLiteral("PanelInput"));
  PanelInput->setFixedWidth(kInputPanelWidth);

  PageControl = new QStackedWidget(PanelInput);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  tshRoom = new SmokePageRoom(wizard_, PageControl);
  tshFireLoad = new SmokePageFireLoad(wizard_, fire_load_dialog_, PageControl);
  tshCorridor = new SmokePageCorridor(wizard_, PageControl);
  tshFirePlace = new SmokePageFirePlace(wizard_, PageControl);
  tshParking = new SmokePageParking(wizard_, PageControl);
  tshNetwork = new SmokePageNetwork(wizard_, PageControl);
  for (SmokePage* page : std::initializer_list<SmokePage*>{tshRoom, tshFireLoad, tshCorridor,
                                                           tshFirePlace, tshParking, tshNetwork}) {
    PageControl->addWidget(page);
    connect(page, &SmokePage::Changed, this, &TMDIChildSmkCalk::InputChanged);
  }

  bCollapse = Button(QStringLiteral("«"), "bCollapse", PanelInput);
  bCollapse->setToolTip(QStringLiteral("Свернуть"));
  bCollapse->setAccessibleName(QStringLiteral("Свернуть"));
  bCollapse->setFixedWidth(kCollapseButtonWidth);
  bBack = Button(QStringLiteral("&Назад"), "bBack", PanelInput);
  bNext = Button(WithMnemonic(kNextCaption), "bNext", PanelInput);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(4, 4, 4, 4);
  strip->setSpacing(6);
  strip->addWidget(bCollapse);
  strip->addStretch(1);
  strip->addWidget(bBack);
  strip->addWidget(bNext);

  auto* layout = new QVBoxLayout(PanelInput);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControl, 1);
  layout->addLayout(strip);

  connect(bCollapse, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(true); });
  connect(bBack, &QPushButton::clicked, this, &TMDIChildSmkCalk::bBackClick);
  connect(bNext, &QPushButton::clicked, this, &TMDIChildSmkCalk::bNextClick);
  // Enter in a box of the pages goes on, as "Далее" (or "Расчет") does; in a
  // grid it only finishes the cell, as grids do.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* next = new QShortcut(key, PanelInput);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] {
      for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w)) {
          FinishTyping();
          return;
        }
      }
      if (bNext->isEnabled()) bNextClick();
    });
  }
  connect(tshRoom->bLoadProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::LoadProject);
  connect(tshRoom->bSaveProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::SaveProjectAs);
  return PanelInput;
}

QWidget* TMDIChildSmkCalk::CreateReportPane() {
  auto* pane = new QWidget(this);
  pane->setObjectName(QStringLiteral("PanelReport"));
  Report = new ReportViewer(pane);
  SetReportViewer(Report);
  Report->setObjectName(QStringLiteral("Report"));
  Report->SetBackgroundColour(kReportColour);

  bExpand = Button(QStringLiteral("Ра&звернуть"), "bExpand", pane);
  bExpand->hide();
  bReportToFile = Button(QStringLiteral("Отч&ет в файл"), "bReportToFile", pane);
  bFanSelect = Button(QStringLiteral("&Подбор вентилятора"), "bFanSelect", pane);
  bFanSelect->setEnabled(false);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 4, 4, 4);
  strip->setSpacing(6);
  strip->addWidget(bExpand);
  strip->addStretch(1);
  strip->addWidget(bReportToFile);
  strip->addWidget(bFanSelect);

  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Report, 1);
  layout->addLayout(strip);

  connect(bExpand, &QPushButton::clicked, this, [this] { SetInputPanelCollapsed(false); });
  connect(bReportToFile, &QPushButton::clicked, this, &TMDIChildSmkCalk::bReportToFileClick);
  connect(bFanSelect, &QPushButton::clicked, this, &TMDIChildSmkCalk::FanSelectionRequested);
  return pane;
}

// ------------------------------------------------------------ what core says

SmokePage* TMDIChildSmkCalk::PageOf(SmokePageView view) const {
  switch (view) {
    case SmokePageView::kBurningRoom:
      return tshRoom;
    case SmokePageView::kFireLoad:
      return tshFireLoad;
    case SmokePageView::kCorridor:
      return tshCorridor;
    case SmokePageView::kFirePlace:
      return tshFirePlace;
    case SmokePageView::kParking:
      return tshParking;
    case SmokePageView::kNetwork:
      break;
  }
  return tshNetwork;
}

void TMDIChildSmkCalk::ShowProject() {
  for (int i = 0; i < PageControl->count(); ++i) {
    static_cast<SmokePage*>(PageControl->widget(i))->ShowProject();
  }
}

void TMDIChildSmkCalk::ShowState() {
  const SmokeWizardState state = wizard_.State();
  PageControl->setCurrentWidget(PageOf(state.view));
  bBack->setEnabled(state.back_enabled);
  bNext->setText(WithMnemonic(state.forward_caption));
  bFanSelect->setEnabled(state.fan_selection_enabled);
  for (int i = 0; i < PageControl->count(); ++i) {
    static_cast<SmokePage*>(PageControl->widget(i))->ShowState(state);
  }
}

void TMDIChildSmkCalk::ShowReport() {
  const std::string& bytes = wizard_.Report().Document().Bytes();
  Report->LoadRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void TMDIChildSmkCalk::InputChanged() {
  InputsChanged();
  ShowState();
}

void TMDIChildSmkCalk::FinishTyping() { tshRoom->CommitOpeningEdit(); }

// ------------------------------------------------------------ wizard

void TMDIChildSmkCalk::bNextClick() {
  FinishTyping();
  const bool calculating = wizard_.Page() == kSmokePageCount;
  const std::optional<Message> message = wizard_.Next();
  ShowReport();
  ReportOfInputsShown();
  // After "Расчет" the engineer looks for the results, not the inputs.
  if (calculating && wizard_.ComputedValues().Calculation) {
    Report->ShowFrom(ToQt(kCalculatedValuesHeading));
  }
  // Going on to the car park page refills its edits.
  ShowProject();
  ShowState();
  if (message) ShowMessageBox(this, *message);
}

void TMDIChildSmkCalk::bBackClick() {
  wizard_.Back();
  ShowState();
}

void TMDIChildSmkCalk::SetInputPanelCollapsed(bool collapsed) {
  PanelInput->setVisible(!collapsed);
  bExpand->setVisible(collapsed);
}

void TMDIChildSmkCalk::bReportToFileClick() {
  ExportReport(this, *Report, ToQt(kReportExportTitle), ToQt(wizard_.Project().Edits.ProjectName));
}

// ------------------------------------------------------------ project files

void TMDIChildSmkCalk::LoadProject() {
  FinishTyping();
  if (!MaybeSaveChanges(ProjectNameForQuestion())) return;
  const QString file = AskFileToOpen(FileDialogs());
  if (!file.isEmpty()) LoadProjectFile(file);
}

bool TMDIChildSmkCalk::LoadProjectFile(const QString& file_name) {
  if (const std::optional<Message> message = wizard_.LoadProjectFile(FromQt(file_name))) {
    ShowMessageBox(this, *message);
    return false;
  }
  fire_load_dialog_->ResetUserList();
  ShowProject();
  tshNetwork->ShowSections(0);
  ShowState();
  ProjectFileLoaded(file_name, wizard_.LoadWarning());
  return true;
}

bool TMDIChildSmkCalk::SaveProjectAs() {
  FinishTyping();
  const std::optional<std::string> suggested =
      SuggestedSmkprjFileName(wizard_.Project().Edits.ProjectName);
  const QString file = AskFileToSave(FileDialogs(), suggested ? ToQt(*suggested) : QString());
  if (file.isEmpty()) return false;
  return SaveProjectFile(ToQt(WithSmkprjExtension(FromQt(file))));
}

bool TMDIChildSmkCalk::SaveProjectFile(const QString& file_name) {
  FinishTyping();
  if (const std::optional<Message> message =
          wizard_.SaveProjectFile(FromQt(file_name), ProjectCreatedNow())) {
    ShowMessageBox(this, *message);
    return false;
  }
  ProjectFileSaved(file_name);
  ShowState();
  return true;
}

ProjectFileDialogs TMDIChildSmkCalk::FileDialogs() {
  return ProjectFileDialogs::From(kSmkprjOpenTitle, kSmkprjSaveTitle, kSmkprjFilter,
                                  kSmkprjExtension);
}

QString TMDIChildSmkCalk::ProjectNameForQuestion() const {
  return ToQt(wizard_.Project().Edits.ProjectName);
}

}  // namespace loris
