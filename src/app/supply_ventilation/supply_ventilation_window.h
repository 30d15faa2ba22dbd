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

class TMDIChildInflowSmkVent : public CalculationWindow {
  Q_OBJECT
 public:
  explicit TMDIChildInflowSmkVent(QWidget* parent = nullptr);
  ~TMDIChildInflowSmkVent() override;

  static QString TitleFor(int variant_id);

  SupplyWizard& Wizard() { return wizard_; }
  const SupplyWizard& Wizard() const { return wizard_; }
  SupplyPageWidget* PageOf(SupplyPage page) const;

  // ---- the controls of this window's own
  QStackedWidget* PageControlSmk = nullptr;
  SupplyPageStart* tshStart = nullptr;

 protected:
  WizardStep WizardNext() override;
  void WizardBack() override;
  std::optional<Message> WizardLoad(const std::string& path) override;
  std::optional<Message> WizardLoadWarning() const override;
  std::optional<Message> WizardSave(const std::string& path, std::string_view created) override;
  const std::string& ReportBytes() const override;
  std::string ProjectName() const override;

  // The pages show their box texts with their state.
  void ShowState() override;

 private:
  QWidget* CreatePages(QWidget* panel);
  void AddPage(SupplyPageWidget* page);

  SupplyWizard wizard_;
  std::vector<SupplyPageWidget*> pages_;
};

}  // namespace loris
