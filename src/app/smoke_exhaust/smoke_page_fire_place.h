#pragma once
// Page 3 of the smoke exhaust window for the room variants, "Параметры очага
// пожара": completeness of combustion and radiation heat loss (Room and
// Gallery, with the gallery inputs for Gallery), or the smoke layer's
// perimeter and area and the radiation heat loss (Parking).
#include <QList>

#include "smoke_exhaust/smoke_page_common.h"

class QLineEdit;

namespace loris {

class SmokePageFirePlace : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageFirePlace(SmokeWizard& wizard, QWidget* parent = nullptr);

  void ShowState(const SmokeWizardState& state) override;

  QLineEdit* EditBurnK = nullptr;
  QLineEdit* EditHeatK = nullptr;
  // Gallery only.
  QLineEdit* EditISmkW = nullptr;
  QLineEdit* EditGlrSmkH = nullptr;
  QLineEdit* EditGTopH = nullptr;

 private:
  // Captions, edits and units of the gallery rows.
  QList<QWidget*> gallery_widgets_;
};

class SmokePageParking : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageParking(SmokeWizard& wizard, QWidget* parent = nullptr);

  QLineEdit* EditSmokePerimeter = nullptr;
  QLineEdit* EditSmokeArea = nullptr;
  QLineEdit* EditHeatK = nullptr;
};

}  // namespace loris
