#pragma once
// The supply smoke ventilation calculation window: the wizard pages on the
// left, the report on the right, the project commands in its own "&Файл"
// menu.
//
// Every rule is core's SupplyWizard: the window hands it what the user types
// and presses and shows what it answers (the page, the boxes enabled and
// their texts, the groups, the report). The frame, the buttons and the
// project files are CalculationWindow's; what this window adds is its pages.
#include <QString>
#include <vector>

#include "shell/calculation_window.h"
#include "supply_ventilation/supply_wizard.h"

class QStackedWidget;

namespace loris {

class RequirementLimitsDialog;
class SupplyCompliancePanel;
class SupplyPageStart;
class SupplyPageWidget;

class TMDIChildInflowSmkVent : public WizardWindow<SupplyWizard> {
  Q_OBJECT
 public:
  explicit TMDIChildInflowSmkVent(QWidget* parent = nullptr);

  static QString TitleFor(int variant_id);
  SupplyPageWidget* PageOf(SupplyPage page) const;

  // ---- the controls of this window's own
  QStackedWidget* PageControlSmk = nullptr;
  SupplyPageStart* tshStart = nullptr;
  SupplyCompliancePanel* Compliance = nullptr;

  // «Пределы проекта...»: the dialog, then the checks written anew.
  void EditRequirementLimits();
  // The limits the dialog took, as «ОК» hands them over.
  void ApplyRequirementLimits(const RequirementLimitsDialog& dialog);
  // «Сохранить график...»: the save dialog, then SaveChartTo.
  void SaveChart();
  // Writes the pressure picture (PNG, or PDF by the extension); a failure is
  // shown in a box, success in the status bar.
  bool SaveChartTo(const QString& path);

 protected:
  WizardStep WizardNext() override;
  const std::string& ReportBytes() const override;
  std::string ProjectName() const override;

  // The pages show their box texts with their state.
  void ShowState() override;
  void FocusInputBox(int box) override;
  void ReportShown() override;
  ExtraPages ReportPdfOwnPages() const override;
  std::optional<SystemDrawing> SystemDrawingShown() const override;

 private:
  QWidget* CreatePages(QWidget* panel);
  void AddPage(SupplyPageWidget* page);

  std::vector<SupplyPageWidget*> pages_;
};

}  // namespace loris
