#pragma once
// Page 3 of the smoke exhaust window for the Corridor variant, "Параметры
// смежного коридора": the corridor, its exit door, the ceiling height with
// the admissible range of the smoke-free zone beside H_НЗ, and the level of
// the first storey served.
#include "smoke_exhaust/smoke_page_common.h"

class QLineEdit;

namespace loris {

class SmokePageCorridor : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageCorridor(SmokeWizard& wizard, QWidget* parent = nullptr);

  void ShowState(const SmokeWizardState& state) override;

  QLineEdit* EditCrdrL = nullptr;
  QLineEdit* EditCrdrA = nullptr;
  QLineEdit* EditDoorA = nullptr;
  QLineEdit* EditDoorH = nullptr;
  QLineEdit* EditCrdrH = nullptr;
  QLineEdit* EditNoSmkH = nullptr;
  QLabel* LabelNoSmkHRange = nullptr;  // "(от 2 до 2,5 м)"
  QLineEdit* EditFloor1Lvl = nullptr;
};

}  // namespace loris
