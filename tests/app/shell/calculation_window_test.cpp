// The frame both calculation windows share, run on each of the two real
// windows: its controls under the same names, with the same mnemonics, and
// those mnemonics pressing the buttons they stand on.
#include "shell/calculation_window.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "../supply_ventilation/supply_window_driver.h"
#include "reports/report_viewer.h"
#include "smoke_exhaust/smoke_input_limits.h"
#include "supply_ventilation/supply_input_limits.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

std::unique_ptr<CalculationWindow> NewCalculationWindow(const QString& kind) {
  if (kind == QStringLiteral("smoke")) return NewWindow();
  return NewSupplyWindow();
}

// Alt and a Cyrillic capital letter, as a user presses a button's mnemonic
// (QTest::keyClick takes ASCII keys only).
void PressAlt(QWidget* window, char16_t letter) {
  QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(letter), QString(QChar(letter)),
                      Qt::AltModifier);
}

}  // namespace

class CalculationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void sharedControlsCarryTheirNames_data();
  void sharedControlsCarryTheirNames();
  void mnemonicsPressTheButtons_data();
  void mnemonicsPressTheButtons();
  void messagesNameEveryBoxAsItsLabelReads();
  void aStopPutsTheFocusInTheBoxWithItsTextSelected();
  void aQuestionGoesOnOnlyWhenConfirmed();
};

void CalculationWindowTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void CalculationWindowTest::cleanup() { CloseModalWindows(); }

void CalculationWindowTest::sharedControlsCarryTheirNames_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("smoke exhaust") << QStringLiteral("smoke");
  QTest::newRow("supply ventilation") << QStringLiteral("supply");
}

void CalculationWindowTest::sharedControlsCarryTheirNames() {
  QFETCH(QString, kind);
  auto window = NewCalculationWindow(kind);
  QVERIFY(window);

  const std::pair<QWidget*, QString> controls[] = {
      {window->PanelIn, QStringLiteral("PanelIn")},
      {window->bbHidePanIn, QStringLiteral("bbHidePanIn")},
      {window->bbPrev, QStringLiteral("bbPrev")},
      {window->bbNext, QStringLiteral("bbNext")},
      {window->JvRichEditOut, QStringLiteral("JvRichEditOut")},
      {window->bbShowPanIn, QStringLiteral("bbShowPanIn")},
      {window->bbSaveToFile, QStringLiteral("bbSaveToFile")},
  };
  for (const auto& [control, name] : controls) {
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->objectName(), name);
    // One control of the name in the window: a search by name finds it.
    QCOMPARE(window->findChildren<QWidget*>(name).size(), 1);
  }
  // The buttons stand where their panel is.
  for (QWidget* button : {window->bbHidePanIn, window->bbPrev, window->bbNext}) {
    QCOMPARE(button->parentWidget(), window->PanelIn);
  }
  // ... and the report's below it, on the pane that holds the report.
  auto* report_pane = window->findChild<QWidget*>(QStringLiteral("PanelOut"));
  QVERIFY(report_pane && report_pane->isAncestorOf(window->JvRichEditOut));
  QCOMPARE(window->bbShowPanIn->parentWidget(), report_pane);
  QCOMPARE(window->bbSaveToFile->parentWidget(), report_pane);

  QCOMPARE(window->bbPrev->text(), QStringLiteral("&Назад"));
  QCOMPARE(window->bbNext->text(), QStringLiteral("&Далее"));
  QCOMPARE(window->bbSaveToFile->text(), QStringLiteral("Отч&ет в файл"));
  QCOMPARE(window->bbShowPanIn->text(), QStringLiteral("Ра&звернуть"));
  QVERIFY(!window->bbShowPanIn->isVisible());
  QCOMPARE(window->bbHidePanIn->text(), QStringLiteral("«"));
  QCOMPARE(window->bbHidePanIn->toolTip(), QStringLiteral("Свернуть"));
  QCOMPARE(window->bbHidePanIn->width(), 25);
  QCOMPARE(window->PanelIn->width(), 417);
  QCOMPARE(window->JvRichEditOut->BackgroundColour(), QColor(255, 251, 240));
  // Only the smoke exhaust window hands its results to a fan selection.
  QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("bRun")) != nullptr,
           kind == QStringLiteral("smoke"));
}

void CalculationWindowTest::mnemonicsPressTheButtons_data() {
  sharedControlsCarryTheirNames_data();
}

void CalculationWindowTest::mnemonicsPressTheButtons() {
  QFETCH(QString, kind);
  Watchdog watchdog;
  auto window = NewCalculationWindow(kind);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  BoxAnswer boxes;

  PressAlt(window.get(), u'Д');  // «&Далее»
  QTRY_VERIFY(window->bbPrev->isEnabled());
  PressAlt(window.get(), u'Н');  // «&Назад»
  QTRY_VERIFY(!window->bbPrev->isEnabled());

  // «Ра&звернуть» stands on the report's strip while the panel is folded away.
  Click(window->bbHidePanIn);
  QVERIFY(!window->PanelIn->isVisible());
  QVERIFY(window->bbShowPanIn->isVisible());
  PressAlt(window.get(), u'З');
  QTRY_VERIFY(window->PanelIn->isVisible());
  QVERIFY(!window->bbShowPanIn->isVisible());

  // «Отч&ет в файл» opens the report's save dialog.
  WhenShown<QFileDialog> dialog([](QFileDialog* d) { d->reject(); },
                                QStringLiteral("ReportSaveDialog"));
  PressAlt(window.get(), u'Е');
  QTRY_VERIFY(dialog.ran());
  QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
}

namespace {

// The text of the label whose buddy is `box`, as one line without its colon;
// a word broken with a hyphen at the line end is whole again.
QString LabelOf(const QWidget* window, const QLineEdit* box) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() != box) continue;
    QString text = label->text();
    text.replace(QStringLiteral("-\n"), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text;
  }
  return QString();
}

}  // namespace

// The messages of the input checks name a box by the text core keeps for it:
// that text must be what the box's label shows.
void CalculationWindowTest::messagesNameEveryBoxAsItsLabelReads() {
  auto smoke = NewWindow();
  for (const SmokeEdit edit : AllEdits()) {
    const QLineEdit* box = EditOf(*smoke, edit);
    QVERIFY(box);
    QCOMPARE(LabelOf(smoke.get(), box), Qt8(SmokeInputLimits(edit).label));
  }
  auto supply = NewSupplyWindow();
  for (int i = 0; i < kSupplyEditCount; ++i) {
    const auto edit = static_cast<SupplyEdit>(i);
    const QLineEdit* box = BoxOf(*supply, edit);
    QVERIFY(box);
    QCOMPARE(LabelOf(supply.get(), box), Qt8(SupplyInputLimits(edit).label));
  }
}

void CalculationWindowTest::aStopPutsTheFocusInTheBoxWithItsTextSelected() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  BoxAnswer boxes;
  Click(window->bbNext);
  QCOMPARE(ShownPage(*window), SupplyPage::kOG1);
  QLineEdit* floors = BoxOf(*window, SupplyEdit::kOGFloorQty);
  Retype(floors, QStringLiteral("abc"));
  Click(window->bbNext);
  QTRY_COMPARE(boxes.count(), 1);
  QCOMPARE(boxes.icon(), QMessageBox::Critical);
  QCOMPARE(boxes.text(),
           QStringLiteral("«Число этажей, Nнэ»: «abc» - не число.\nДопустимо: от 1 до 200."));
  QCOMPARE(ShownPage(*window), SupplyPage::kOG1);
  QTRY_COMPARE(window->focusWidget(), floors);
  QCOMPARE(floors->selectedText(), QStringLiteral("abc"));
  // Typing goes over the selection: the value put right, «Далее» goes on.
  QTest::keyClicks(floors, QStringLiteral("12"));
  QCOMPARE(floors->text(), QStringLiteral("12"));
  Click(window->bbNext);
  QCOMPARE(ShownPage(*window), SupplyPage::kStair2);
  QCOMPARE(boxes.count(), 1);
}

void CalculationWindowTest::aQuestionGoesOnOnlyWhenConfirmed() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  Click(window->bbNext);
  QLineEdit* storey = BoxOf(*window, SupplyEdit::kOGFloorHeight);
  Retype(storey, QStringLiteral("25"));
  {
    BoxAnswer no(QStringLiteral("Нет"));
    Click(window->bbNext);
    QTRY_COMPARE(no.count(), 1);
    QCOMPARE(no.icon(), QMessageBox::Question);
    QCOMPARE(no.buttons(), (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    QVERIFY(no.text().endsWith(QStringLiteral("\nПродолжить?")));
    QCOMPARE(ShownPage(*window), SupplyPage::kOG1);
    QTRY_COMPARE(window->focusWidget(), storey);
    QCOMPARE(storey->selectedText(), QStringLiteral("25"));
  }
  {
    BoxAnswer yes(QStringLiteral("Да"));
    Click(window->bbNext);
    QTRY_COMPARE(ShownPage(*window), SupplyPage::kStair2);
    QCOMPARE(yes.count(), 1);
  }
  // Back and on again with the same value: not asked again.
  BoxAnswer none;
  Click(window->bbPrev);
  Click(window->bbNext);
  QCOMPARE(ShownPage(*window), SupplyPage::kStair2);
  QVERIFY2(!none.answered(), qPrintable(none.text()));
}

QTEST_MAIN(CalculationWindowTest)
#include "calculation_window_test.moc"
