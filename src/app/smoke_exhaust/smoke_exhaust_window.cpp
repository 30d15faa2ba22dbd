#include "smoke_exhaust/smoke_exhaust_window.h"

#include <QPushButton>
#include <QStackedWidget>
#include <initializer_list>
#include <optional>
#include <string>

#include "shell/qt_text.h"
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

namespace loris {

TMDIChildSmkCalk::TMDIChildSmkCalk(QWidget* parent)
    : CalculationWindow(TaskKind::SmokeExhaust,
                        {kSmkprjOpenTitle, kSmkprjSaveTitle, kSmkprjFilter, kSmkprjExtension},
                        parent),
      wizard_(LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("MDIChildSmkCalk"));
  // "Расчет" runs the calculation of the variant and the network.
  wizard_.SetCalculation(CalculateSmokeExhaust);
  SharedDialogs::Create();
  fire_load_dialog_ = new TFormFireLoad(wizard_.Separator(), this);

  Assemble([this](QWidget* panel) { return CreatePages(panel); });
  bRun = AddReportButton(QStringLiteral("&Подбор вентилятора"), "bRun");
  connect(bRun, &QPushButton::clicked, this, &TMDIChildSmkCalk::FanSelectionRequested);
  connect(tshRoom->bLoadProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::LoadProject);
  connect(tshRoom->bSaveProject, &QPushButton::clicked, this, &TMDIChildSmkCalk::SaveProjectAs);
  ShowAll();
}

TMDIChildSmkCalk::~TMDIChildSmkCalk() = default;

QString TMDIChildSmkCalk::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы вытяжной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

QWidget* TMDIChildSmkCalk::CreatePages(QWidget* panel) {
  PageControl = new QStackedWidget(panel);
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
  return PageControl;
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

void TMDIChildSmkCalk::ShowLoadedProject() {
  // The fire load dialog's user list starts on «НЕ ЗАДАНО» again, the
  // network grid on the first section of the project loaded.
  fire_load_dialog_->ResetUserList();
  ShowProject();
  tshNetwork->ShowSections(0);
}

void TMDIChildSmkCalk::ShowState() {
  const SmokeWizardState state = wizard_.State();
  PageControl->setCurrentWidget(PageOf(state.view));
  ShowButtons(state.back_enabled, state.forward_caption);
  bRun->setEnabled(state.fan_selection_enabled);
  for (int i = 0; i < PageControl->count(); ++i) {
    static_cast<SmokePage*>(PageControl->widget(i))->ShowState(state);
  }
}

void TMDIChildSmkCalk::FinishTyping() { tshRoom->CommitOpeningEdit(); }

// ------------------------------------------------------------ the wizard

WizardStep TMDIChildSmkCalk::WizardNext() {
  const bool calculating = wizard_.Page() == kSmokePageCount;
  WizardStep step;
  step.message = wizard_.Next();
  // A refused press shows the report as far as its steps wrote it.
  step.report_rebuilt = true;
  if (calculating && wizard_.ComputedValues().Calculation) {
    step.results_heading = ToQt(kCalculatedValuesHeading);
  }
  return step;
}

void TMDIChildSmkCalk::WizardBack() { wizard_.Back(); }

std::optional<Message> TMDIChildSmkCalk::WizardLoad(const std::string& path) {
  return wizard_.LoadProjectFile(path);
}

std::optional<Message> TMDIChildSmkCalk::WizardLoadWarning() const { return wizard_.LoadWarning(); }

std::optional<Message> TMDIChildSmkCalk::WizardSave(const std::string& path,
                                                    std::string_view created) {
  return wizard_.SaveProjectFile(path, created);
}

const std::string& TMDIChildSmkCalk::ReportBytes() const {
  return wizard_.Report().Document().Bytes();
}

std::string TMDIChildSmkCalk::ProjectName() const { return wizard_.Project().Edits.ProjectName; }

}  // namespace loris
