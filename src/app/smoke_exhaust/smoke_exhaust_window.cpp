/*
 * Runs one smoke exhaust calculation as a wizard over six stacked pages, with the wizard logic in
 * core's SmokeWizard. The constructor builds the pages, the fan selection button and the
 * accepted-fan label. Pages write what the user types into the wizard and emit Changed, which
 * reaches the base window's InputChanged. The Show… overrides then read the wizard back: State
 * picks the page and buttons, Text fills the edits, and Accepted gives the fan label.
 */
#include "smoke_exhaust/smoke_exhaust_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <initializer_list>
#include <optional>
#include <string>

#include "reports/report_viewer.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "smoke_exhaust/fire_load_dialog.h"
#include "smoke_exhaust/room_calculation.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_input_limits.h"
#include "smoke_exhaust/smoke_page_common.h"
#include "smoke_exhaust/smoke_page_corridor.h"
#include "smoke_exhaust/smoke_page_fire_load.h"
#include "smoke_exhaust/smoke_page_fire_place.h"
#include "smoke_exhaust/smoke_page_network.h"
#include "smoke_exhaust/smoke_page_parking.h"
#include "smoke_exhaust/smoke_page_room.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace loris {

TMDIChildSmkCalk::TMDIChildSmkCalk(QWidget* parent)
    : WizardWindow(TaskKind::SmokeExhaust,
                   {kSmkprjOpenTitle, kSmkprjSaveTitle, kSmkprjFilter, kSmkprjExtension}, parent) {
  setObjectName(QStringLiteral("MDIChildSmkCalk"));
  // "Расчет" runs the calculation of the variant and the network.
  Wizard().SetCalculation(CalculateSmokeExhaust);

  // Assemble calls CreatePages with the left panel, so every tsh… pointer is set after this line;
  // the connections to tshRoom below depend on that.
  Assemble([this](QWidget* panel) { return CreatePages(panel); });
  bRun = AddReportButton(QStringLiteral("&Подбор вентилятора"), "bRun");
  connect(bRun, &QPushButton::clicked, this, &TMDIChildSmkCalk::FanSelectionRequested);
  LabAcceptedFan = new QLabel(this);
  LabAcceptedFan->setObjectName(QStringLiteral("LabAcceptedFan"));
  LabAcceptedFan->hide();
  AddReportNote(LabAcceptedFan);
  connect(tshRoom->bLoadProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::LoadProject);
  connect(tshRoom->bSaveProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::SaveProjectAs);
  ShowAll();
}

void TMDIChildSmkCalk::AcceptFan(const AcceptedFan& fan) {
  Wizard().SetAcceptedFan(fan);
  SetModified(true);
  // The calculation shown stays what it was: a report older than the inputs
  // stays marked so.
  const bool stale = JvRichEditOut->IsStale();
  ShowReport();
  JvRichEditOut->SetStale(stale);
  // Its lines end the report.
  JvRichEditOut->verticalScrollBar()->setValue(JvRichEditOut->verticalScrollBar()->maximum());
  ShowStatusText(this, QStringLiteral("Принят вентилятор: ") + ToQt(fan.designation));
}

void TMDIChildSmkCalk::ReportShown() { ShowAcceptedFan(); }

std::optional<SystemDrawing> TMDIChildSmkCalk::SystemDrawingShown() const {
  return SmokeSystemDrawing(Wizard());
}

void TMDIChildSmkCalk::ShowAcceptedFan() {
  const std::optional<AcceptedFan>& fan = Wizard().Accepted();
  // The label is hidden when no fan is accepted. When the choice is stale, the text turns red and
  // bold, and the tooltip explains the staleness only if a fan duty is available. Otherwise the
  // tooltip describes the fan.
  LabAcceptedFan->setVisible(fan.has_value());
  if (!fan) return;
  const bool stale = Wizard().AcceptedFanIsStale();
  LabAcceptedFan->setText(QStringLiteral("Принят: ") + ToQt(fan->designation) +
                          (stale ? QStringLiteral(" — выбор устарел") : QString()));
  LabAcceptedFan->setStyleSheet(stale ? QStringLiteral("color: #c00000; font-weight: bold;")
                                      : QString());
  LabAcceptedFan->setToolTip(stale && Wizard().FanDuty()
                                 ? ToQt(AcceptedFanStaleText(*fan, *Wizard().FanDuty()))
                                 : ToQt(AcceptedFanText(*fan)));
}

QString TMDIChildSmkCalk::TitleFor(int variant_id) {
  // variant_id is zero-based: variant 0 is titled "Вариант 1".
  return QStringLiteral("Расчет системы вытяжной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

QWidget* TMDIChildSmkCalk::CreatePages(QWidget* panel) {
  PageControl = new QStackedWidget(panel);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  tshRoom = new SmokePageRoom(Wizard(), PageControl);
  tshFireLoad = new SmokePageFireLoad(
      Wizard(), [this] { return FireLoadDialog(); }, PageControl);
  tshCorridor = new SmokePageCorridor(Wizard(), PageControl);
  tshFirePlace = new SmokePageFirePlace(Wizard(), PageControl);
  tshParking = new SmokePageParking(Wizard(), PageControl);
  tshNetwork = new SmokePageNetwork(Wizard(), PageControl);
  // The order added is the stack order (room 0 … network 5), which the loops in ShowProject,
  // ShowState and FocusInputBox follow. Every page's Changed goes to InputChanged.
  for (SmokePage* page : std::initializer_list<SmokePage*>{tshRoom, tshFireLoad, tshCorridor,
                                                           tshFirePlace, tshParking, tshNetwork}) {
    PageControl->addWidget(page);
    connect(page, &SmokePage::Changed, this, &TMDIChildSmkCalk::InputChanged);
  }
  return PageControl;
}

// ------------------------------------------------------------ what core says

SmokePage* TMDIChildSmkCalk::PageOf(SmokePageView view) const {
  // kNetwork and any value outside the listed cases fall through to the network page.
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

TFormFireLoad* TMDIChildSmkCalk::FireLoadDialog() {
  // Made on first use: most windows never open it, and the window itself
  // opens sooner.
  if (!fire_load_dialog_) fire_load_dialog_ = new TFormFireLoad(Wizard().Separator(), this);
  return fire_load_dialog_;
}

void TMDIChildSmkCalk::ShowProject() {
  for (int i = 0; i < PageControl->count(); ++i) {
    // The static_cast holds because CreatePages is the only place widgets are added to
    // PageControl, and all of them are SmokePage.
    static_cast<SmokePage*>(PageControl->widget(i))->ShowProject();
  }
}

void TMDIChildSmkCalk::ShowLoadedProject() {
  // The fire load dialog's user list starts on «НЕ ЗАДАНО» again, the
  // network grid on the first section of the project loaded.
  // A dialog not made yet starts there anyway.
  if (fire_load_dialog_) fire_load_dialog_->ResetUserList();
  ShowProject();
  tshNetwork->ShowSections(0);
  ShowAcceptedFan();
}

void TMDIChildSmkCalk::ShowState() {
  const SmokeWizardState state = Wizard().State();
  PageControl->setCurrentWidget(PageOf(state.view));
  ShowButtons(state.back_enabled, state.forward_caption);
  bRun->setEnabled(state.fan_selection_enabled);
  // Every page gets the state, not only the one shown, so hidden pages are already up to date when
  // they are switched to.
  for (int i = 0; i < PageControl->count(); ++i) {
    static_cast<SmokePage*>(PageControl->widget(i))->ShowState(state);
  }
}

void TMDIChildSmkCalk::FinishTyping() { tshRoom->CommitOpeningEdit(); }

// A box below kSmokeEditCount is a SmokeEdit value; other numbers are opening grid cells
// (OpeningBox) or fire-load mass slots (MassBox). A number matching none of these moves no focus.
void TMDIChildSmkCalk::FocusInputBox(int box) {
  if (box >= 0 && box < kSmokeEditCount) {
    // H_НЗ and r have a box on two pages: the one shown is meant.
    QLineEdit* found = nullptr;
    for (int i = 0; i < PageControl->count(); ++i) {
      auto* page = static_cast<SmokePage*>(PageControl->widget(i));
      QLineEdit* edit = page->EditOf(static_cast<SmokeEdit>(box));
      // The first page in stack order that binds the edit is kept unless a later one is the
      // current page. If a box is on the room page and on another page that is shown, the shown
      // one wins.
      if (edit != nullptr && (found == nullptr || page == PageControl->currentWidget())) {
        found = edit;
      }
    }
    FocusForTyping(found);
    return;
  }
  for (int row = 0; row < kOpeningRowCount; ++row) {
    for (int column : {kOpeningWidthColumn, kOpeningHeightColumn}) {
      if (box != OpeningBox(row, column)) continue;
      // The grid gets focus first, then the cell is made current and its editor opened, so typing
      // goes straight into that cell.
      tshRoom->OpeningGrid->setFocus(Qt::OtherFocusReason);
      tshRoom->OpeningGrid->setCurrentCell(row, column);
      tshRoom->OpeningGrid->editItem(tshRoom->OpeningGrid->item(row, column));
      return;
    }
  }
  for (int slot = 0; slot < kFireLoadSlotCount; ++slot) {
    if (box == MassBox(slot)) FocusForTyping(tshFireLoad->Slot(slot).Mass);
  }
}

// ------------------------------------------------------------ the wizard

WizardStep TMDIChildSmkCalk::WizardNext() {
  // Read before Next(), which can move the page. A press on the last page runs the calculation,
  // and only a successful calculation adds the results heading.
  const bool calculating = Wizard().Page() == kSmokePageCount;
  WizardStep step;
  step.message = Wizard().Next();
  // A refused press shows the report as far as its steps wrote it.
  step.report_rebuilt = true;
  if (calculating && Wizard().ComputedValues().Calculation) {
    step.results_heading = ToQt(kCalculatedValuesHeading);
  }
  return step;
}

const std::string& TMDIChildSmkCalk::ReportBytes() const {
  return Wizard().Report().Document().Bytes();
}

std::string TMDIChildSmkCalk::ProjectName() const { return Wizard().Project().Edits.ProjectName; }

}  // namespace loris
