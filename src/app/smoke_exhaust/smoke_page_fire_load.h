#pragma once
// Page 2 of the smoke exhaust window, "Параметры горючих веществ": the ten
// fire-load slots (a click on a slot's panel opens "Горючая нагрузка" for
// it), or the heat release power for a car park, and the room air
// temperature.
#include <array>
#include <functional>

#include "smoke_exhaust/fire_load_catalogue.h"
#include "smoke_exhaust/smoke_page_common.h"

class QLineEdit;

namespace loris {

class TFormFireLoad;

class SmokePageFireLoad : public SmokePage {
  Q_OBJECT
 public:
  // `dialog` gives the window's own fire-load dialog (made when first asked
  // for).
  SmokePageFireLoad(SmokeWizard& wizard, std::function<TFormFireLoad*()> dialog,
                    QWidget* parent = nullptr);

  void ShowProject() override;
  void ShowState(const SmokeWizardState& state) override;

  // One slot: its panel (the material), the two value labels and the mass.
  struct SlotControls {
    ClickLabel* Panel = nullptr;
    QLabel* Energy = nullptr;    // Q_н
    QLabel* BurnRate = nullptr;  // ψ
    QLineEdit* Mass = nullptr;   // kg
  };
  const SlotControls& Slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }

  // Opens the fire-load dialog for a slot, as a click on its panel does.
  void ChooseSlotMaterial(int index);

  QWidget* PanelSlots = nullptr;      // the ten slots (not Parking)
  QWidget* PanelFirePower = nullptr;  // Q_f (Parking)
  QLineEdit* EditFirePower = nullptr;
  QLineEdit* EditAirTemp = nullptr;

 private:
  QWidget* CreateSlots();
  void ShowSlot(int index);

  std::function<TFormFireLoad*()> dialog_;
  std::array<SlotControls, kFireLoadSlotCount> slots_{};
};

}  // namespace loris
