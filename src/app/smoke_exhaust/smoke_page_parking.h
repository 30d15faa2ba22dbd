#pragma once
// Page 3 of the smoke exhaust window for car parks, "Параметры очага пожара":
// the smoke layer's perimeter and area and the radiation heat loss.
#include "smoke_exhaust/smoke_page_common.h"

class QLineEdit;

namespace loris {

class SmokePageParking : public SmokePage {
  Q_OBJECT
 public:
  explicit SmokePageParking(SmokeWizard& wizard, QWidget* parent = nullptr);

  QLineEdit* EditSmokePerimeter = nullptr;
  QLineEdit* EditSmokeArea = nullptr;
  QLineEdit* EditHeatK = nullptr;
};

}  // namespace loris
