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

 protected:
  WizardStep WizardNext() override;
  const std::string& ReportBytes() const override;
  std::string ProjectName() const override;

  // The pages show their box texts with their state.
  void ShowState() override;
  void FocusInputBox(int box) override;

 private:
  QWidget* CreatePages(QWidget* panel);
  void AddPage(SupplyPageWidget* page);

  std::vector<SupplyPageWidget*> pages_;
};

}  // namespace loris
