#pragma once
// Page 3 of the smoke exhaust window for halls and atriums, "Параметры очага
// пожара": completeness of combustion and radiation heat loss, with the
// gallery inputs for Gallery.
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

}  // namespace loris
