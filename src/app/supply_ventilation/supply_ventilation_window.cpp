#include "supply_ventilation/supply_ventilation_window.h"

#include <QStackedWidget>
#include <QToolButton>
#include <optional>
#include <string>

#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "supply_ventilation/supply_page_start.h"
#include "supply_ventilation/supply_pages_airlock.h"
#include "supply_ventilation/supply_pages_lift.h"
#include "supply_ventilation/supply_pages_stairwell.h"
#include "supply_ventilation/supply_project_file.h"

namespace loris {

TMDIChildInflowSmkVent::TMDIChildInflowSmkVent(QWidget* parent)
    : WizardWindow(TaskKind::SupplyVentilation,
                   {kIsrprjOpenTitle, kIsrprjSaveTitle, kIsrprjFilter, kIsrprjExtension}, parent) {
  setObjectName(QStringLiteral("MDIChildInflowSmkVent"));
  Assemble([this](QWidget* panel) { return CreatePages(panel); });
  connect(tshStart->SpeedButtonOpenFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::LoadProject);
  connect(tshStart->SpeedButtonSaveFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::SaveProjectAs);
  ShowAll();
}

QString TMDIChildInflowSmkVent::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы приточной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

void TMDIChildInflowSmkVent::AddPage(SupplyPageWidget* page) {
  pages_.push_back(page);
  PageControlSmk->addWidget(page);
  connect(page, &SupplyPageWidget::Changed, this, &TMDIChildInflowSmkVent::InputChanged);
}

QWidget* TMDIChildInflowSmkVent::CreatePages(QWidget* panel) {
  PageControlSmk = new QStackedWidget(panel);
  PageControlSmk->setObjectName(QStringLiteral("PageControlSmk"));
  tshStart = new SupplyPageStart(Wizard(), PageControlSmk);
  AddPage(tshStart);
  for (auto* create : {CreateStairwellAbovePage, CreateStairwellUnderPage, CreateStairwellAirPage,
                       CreateStairwellOpeningsPage, CreateLiftAbovePage, CreateLiftUnderPage,
                       CreateLiftShaftPage, CreateLiftAirPage, CreateAirlockKindPage,
                       CreateAirlockBuildingPage, CreateAirlockDoorsPage, CreateSafetyZonePage}) {
    AddPage(create(Wizard(), PageControlSmk));
  }
  return PageControlSmk;
}

// ------------------------------------------------------------ what core says

SupplyPageWidget* TMDIChildInflowSmkVent::PageOf(SupplyPage page) const {
  for (SupplyPageWidget* widget : pages_) {
    if (widget->Page() == page) return widget;
  }
  return nullptr;
}

void TMDIChildInflowSmkVent::ShowState() {
  const SupplyWizardState state = Wizard().State();
  PageControlSmk->setCurrentWidget(PageOf(state.page));
  ShowButtons(state.back_enabled, state.forward_caption);
  for (SupplyPageWidget* page : pages_) page->Refresh(state);
}

// ------------------------------------------------------------ the wizard

WizardStep TMDIChildInflowSmkVent::WizardNext() {
  const bool calculating = IsLastSupplyPage(Wizard().Page());
  WizardStep step;
  step.message = Wizard().Next();
  // A refused press leaves the project and the report as the press before.
  step.report_rebuilt = !step.message;
  if (step.report_rebuilt && calculating) step.results_heading = ToQt(kSupplyCalculationHeading);
  return step;
}

void TMDIChildInflowSmkVent::FocusInputBox(int box) {
  if (box < 0 || box >= kSupplyEditCount) return;
  for (SupplyPageWidget* page : pages_) {
    if (QLineEdit* edit = page->EditOf(static_cast<SupplyEdit>(box))) FocusForTyping(edit);
  }
}

const std::string& TMDIChildInflowSmkVent::ReportBytes() const { return Wizard().Report().Bytes(); }

std::string TMDIChildInflowSmkVent::ProjectName() const { return Wizard().Project().ProjectName; }

}  // namespace loris
