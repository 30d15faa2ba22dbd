#pragma once
// Driving the supply ventilation window from a test as a user would. The
// typing, clicking and box-answering helpers are the smoke window's.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "../smoke_exhaust/smoke_window_driver.h"
#include "reports/report_viewer.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_page_common.h"
#include "supply_ventilation/supply_page_start.h"
#include "supply_ventilation/supply_ventilation_window.h"

namespace loris::window_testing {

inline std::unique_ptr<TMDIChildInflowSmkVent> NewSupplyWindow() {
  auto window = std::make_unique<TMDIChildInflowSmkVent>();
  window->resize(1200, 720);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// The box of `edit` on whichever page holds it.
inline QLineEdit* BoxOf(const TMDIChildInflowSmkVent& window, SupplyEdit edit) {
  return window.PageOf(PageOfBox(edit))->EditOf(edit);
}

inline QRadioButton* RadioOf(const TMDIChildInflowSmkVent& window, SupplyPage page, SupplyFlag flag,
                             bool value) {
  return window.PageOf(page)->RadioOf(flag, value);
}

inline SupplyPage ShownPage(const TMDIChildInflowSmkVent& window) {
  return static_cast<SupplyPageWidget*>(window.PageControlSmk->currentWidget())->Page();
}

// "Далее" as often as asked; every step must pass without a box.
inline void NextSupplyPages(TMDIChildInflowSmkVent& window, int count) {
  BoxAnswer boxes;
  for (int i = 0; i < count; ++i) Click(window.bbNext);
  QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
}

inline QByteArray CoreReport(const SupplyWizard& wizard) {
  const std::string& bytes = wizard.Report().Bytes();
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace loris::window_testing
