#pragma once
// The smoke exhaust calculation window: four wizard pages on the left, the
// growing report on the right, the project commands in its own "&Файл" menu.
//
// Every rule is core's SmokeWizard: the window hands it what the user types
// and presses and shows what it answers (the page, the buttons, the message
// box, the report). The frame, the buttons and the project files are
// CalculationWindow's; what this window adds is its pages, the fire load
// dialog and «Подбор вентилятора».
#include <QString>

#include "shell/calculation_window.h"
#include "smoke_exhaust/smoke_wizard.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace loris {

class SmokePage;
class SmokePageCorridor;
class SmokePageFireLoad;
class SmokePageFirePlace;
class SmokePageNetwork;
class SmokePageParking;
class SmokePageRoom;
class TFormFireLoad;

class TMDIChildSmkCalk : public WizardWindow<SmokeWizard> {
  Q_OBJECT
 public:
  explicit TMDIChildSmkCalk(QWidget* parent = nullptr);

  static QString TitleFor(int variant_id);

  // ---- the controls of this window's own
  QStackedWidget* PageControl = nullptr;
  SmokePageRoom* tshRoom = nullptr;
  SmokePageFireLoad* tshFireLoad = nullptr;
  SmokePageCorridor* tshCorridor = nullptr;
  SmokePageFirePlace* tshFirePlace = nullptr;
  SmokePageParking* tshParking = nullptr;
  SmokePageNetwork* tshNetwork = nullptr;
  QPushButton* bRun = nullptr;       // «Подбор вентилятора»
  QLabel* LabAcceptedFan = nullptr;  // the fan accepted for the project, if any

  // «Принять» in a selection run from this window's duty: the fan goes into
  // the project (unsaved work) and the report's last lines.
  void AcceptFan(const AcceptedFan& fan);

  // The window's fire-load dialog, made the first time it is needed.
  TFormFireLoad* FireLoadDialog();

 signals:
  // «Подбор вентилятора»: the main window opens a selection window filled
  // from this window's fan duty (Wizard().FanDuty()).
  void FanSelectionRequested();

 protected:
  WizardStep WizardNext() override;
  const std::string& ReportBytes() const override;
  std::string ProjectName() const override;

  void ShowState() override;
  void ShowProject() override;
  void ShowLoadedProject() override;
  void FinishTyping() override;
  void FocusInputBox(int box) override;
  void ReportShown() override;
  std::optional<SystemDrawing> SystemDrawingShown() const override;

 private:
  void ShowAcceptedFan();
  QWidget* CreatePages(QWidget* panel);
  SmokePage* PageOf(SmokePageView view) const;

  TFormFireLoad* fire_load_dialog_ = nullptr;
};

}  // namespace loris
