/*
 * Implements the supply ventilation window on WizardWindow<SupplyWizard>. The constructor builds
 * the page stack, puts the compliance panel beside the report and wires the buttons; the overrides
 * pass work between the frame and the wizard. Every page goes through AddPage, which keeps pages_
 * in stack order and routes each page's Changed signal to InputChanged. ShowState takes one
 * SupplyWizardState and applies it to the stack, the buttons and all pages, while WizardNext turns
 * Wizard().Next() into a WizardStep. The rest serves the report: the compliance panel, the
 * pressure chart as an extra PDF page or a saved file, and project limits that rewrite the checks
 * without a new calculation.
 */
#include "supply_ventilation/supply_ventilation_window.h"

#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <optional>
#include <string>

#include "reports/report_export.h"
#include "reports/report_viewer.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"
#include "supply_ventilation/pressure_chart_painting.h"
#include "supply_ventilation/requirement_limits_dialog.h"
#include "supply_ventilation/supply_compliance_panel.h"
#include "supply_ventilation/supply_page_start.h"
#include "supply_ventilation/supply_pages_airlock.h"
#include "supply_ventilation/supply_pages_lift.h"
#include "supply_ventilation/supply_pages_stairwell.h"
#include "supply_ventilation/supply_pressure_chart.h"
#include "supply_ventilation/supply_project_file.h"

namespace loris {

TMDIChildInflowSmkVent::TMDIChildInflowSmkVent(QWidget* parent)
    : WizardWindow(TaskKind::SupplyVentilation,
                   {kIsrprjOpenTitle, kIsrprjSaveTitle, kIsrprjFilter, kIsrprjExtension}, parent) {
  setObjectName(QStringLiteral("MDIChildInflowSmkVent"));
  // Assemble must run before the connections below: it calls CreatePages, which sets
  // PageControlSmk and tshStart.
  Assemble([this](QWidget* panel) { return CreatePages(panel); });
  Compliance = new SupplyCompliancePanel(this);
  AddBesideReport(Compliance);
  connect(Compliance->Limits, &QPushButton::clicked, this,
          &TMDIChildInflowSmkVent::EditRequirementLimits);
  connect(Compliance->SaveChart, &QPushButton::clicked, this, &TMDIChildInflowSmkVent::SaveChart);
  connect(tshStart->SpeedButtonOpenFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::LoadProject);
  connect(tshStart->SpeedButtonSaveFile, &QToolButton::clicked, this,
          &TMDIChildInflowSmkVent::SaveProjectAs);
  ShowAll();
}

// variant_id counts from zero and the title from one, so variant 0 is titled "Вариант 1".
QString TMDIChildInflowSmkVent::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы приточной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

void TMDIChildInflowSmkVent::AddPage(SupplyPageWidget* page) {
  pages_.push_back(page);
  // Pages are appended to pages_ and to the stack together, so both hold them in the same order.
  PageControlSmk->addWidget(page);
  connect(page, &SupplyPageWidget::Changed, this, &TMDIChildInflowSmkVent::InputChanged);
}

QWidget* TMDIChildInflowSmkVent::CreatePages(QWidget* panel) {
  PageControlSmk = new QStackedWidget(panel);
  PageControlSmk->setObjectName(QStringLiteral("PageControlSmk"));
  tshStart = new SupplyPageStart(Wizard(), PageControlSmk);
  AddPage(tshStart);
  // After the start page, twelve creators follow in this order, thirteen pages in all. Every
  // creator has the same signature, so one list of function pointers serves them all.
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
    // Linear search by page id; the first match wins, and nullptr comes back when no page has that
    // id.
    if (widget->Page() == page) return widget;
  }
  return nullptr;
}

void TMDIChildInflowSmkVent::ShowState() {
  const SupplyWizardState state = Wizard().State();
  PageControlSmk->setCurrentWidget(PageOf(state.page));
  ShowButtons(state.back_enabled, state.forward_caption);
  // Every page is refreshed, not only the current one, so a hidden page already matches the state
  // when a later press shows it.
  for (SupplyPageWidget* page : pages_) page->Refresh(state);
}

// ------------------------------------------------------------ the wizard

WizardStep TMDIChildInflowSmkVent::WizardNext() {
  // Read before Next, which may move to another page. On the last page a successful press is the
  // calculation, and only then does the step carry the results heading.
  const bool calculating = IsLastSupplyPage(Wizard().Page());
  WizardStep step;
  step.message = Wizard().Next();
  // A refused press leaves the project and the report as the press before.
  step.report_rebuilt = !step.message;
  if (step.report_rebuilt && calculating) step.results_heading = ToQt(kSupplyCalculationHeading);
  return step;
}

void TMDIChildInflowSmkVent::FocusInputBox(int box) {
  // box is a plain index from the base class; values outside the SupplyEdit range are dropped
  // before the cast.
  if (box < 0 || box >= kSupplyEditCount) return;
  for (SupplyPageWidget* page : pages_) {
    // Each page that has a box for this edit gets the focus call; the loop does not stop at the
    // first match.
    if (QLineEdit* edit = page->EditOf(static_cast<SupplyEdit>(box))) FocusForTyping(edit);
  }
}

// ------------------------------------------------------------ the checks

void TMDIChildInflowSmkVent::ReportShown() {
  Compliance->Show(Wizard().Compliance(), Wizard().Separator());
}

ExtraPages TMDIChildInflowSmkVent::ReportPdfOwnPages() const {
  PressureChart chart = SupplyPressureChart(Wizard().Compliance());
  // An empty chart adds no page to the PDF.
  if (chart.Empty()) return {};
  // The chart is moved into the painter callback, so it lives as long as the callback and not just
  // this call.
  return {[chart = std::move(chart)](QPainter* painter, const QRect& area) {
    PaintPressureChartPage(painter, area, chart);
  }};
}

std::optional<SystemDrawing> TMDIChildInflowSmkVent::SystemDrawingShown() const {
  return SupplySystemDrawing(Wizard());
}

void TMDIChildInflowSmkVent::EditRequirementLimits() {
  RequirementLimitsDialog dialog(Wizard().Requirements(), Wizard().Separator(), this);
  if (dialog.exec() == QDialog::Accepted) ApplyRequirementLimits(dialog);
}

void TMDIChildInflowSmkVent::ApplyRequirementLimits(const RequirementLimitsDialog& dialog) {
  // A copy of the limits is taken before the dialog's bounds are applied. If the bounds leave them
  // equal, the function returns without marking the project modified or rewriting the report.
  const RequirementOverrides before = Wizard().Requirements();
  for (const RequirementLimitsDialog::Bound& bound : dialog.Bounds()) {
    Wizard().SetRequirementBound(bound.id, bound.max, bound.value);
  }
  if (Wizard().Requirements() == before) return;
  // The limits are the project's: unsaved work, and the checks of the report
  // shown are written with them at once.
  SetModified(true);
  // The calculation shown stays what it was: a report older than the inputs
  // stays marked so.
  const bool stale = JvRichEditOut->IsStale();
  ShowReport();
  JvRichEditOut->SetStale(stale);
  JvRichEditOut->ShowFrom(ToQt(kComplianceHeading));
  ShowStatusText(this, QStringLiteral("Пределы проекта изменены, проверка требований в отчете "
                                      "выполнена заново."));
}

void TMDIChildInflowSmkVent::SaveChart() {
  QString base = SuggestedReportFileName(ToQt(Wizard().Project().ProjectName));
  // When the project name yields no suggested name, "График" is used, so the offered file name is
  // never just " - давления.png".
  if (base.isEmpty()) base = QStringLiteral("График");
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Сохранить график давлений"), base + QStringLiteral(" - давления.png"),
      QStringLiteral("Рисунок PNG (*.png);;Документ PDF (*.pdf)"));
  // An empty path means the dialog was cancelled, and nothing is written.
  if (path.isEmpty()) return;
  SaveChartTo(path);
}

bool TMDIChildInflowSmkVent::SaveChartTo(const QString& path) {
  // The chart is built again from the current compliance results, not taken from what the panel
  // shows.
  const ExportResult result = ExportPressureChart(SupplyPressureChart(Wizard().Compliance()), path);
  if (!result.ok()) {
    ShowMessageBox(this, Message{Severity::kError, FromQt(result.error)});
    return false;
  }
  ShowStatusText(this, QStringLiteral("График давлений сохранен: ") + path);
  return true;
}

// Returns a reference into the wizard's report, so it is valid only as long as that report is.
const std::string& TMDIChildInflowSmkVent::ReportBytes() const { return Wizard().Report().Bytes(); }

std::string TMDIChildInflowSmkVent::ProjectName() const { return Wizard().Project().ProjectName; }

}  // namespace loris
