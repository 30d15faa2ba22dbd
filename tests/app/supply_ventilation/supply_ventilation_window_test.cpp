// The supply ventilation window on its real widgets: the walk of each kind
// of calculation to "Расчет" against core's report, and the boxes and groups
// the radios and "Далее" enable, empty or collapse.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "supply_ventilation/supply_pages_airlock.h"
#include "supply_window_driver.h"

using namespace loris;
using namespace loris::window_testing;

// Registers SupplyEdit with Qt's meta-type system so that QTest::addColumn<SupplyEdit> and QFETCH
// can carry it through the data rows.
Q_DECLARE_METATYPE(loris::SupplyEdit)

class SupplyVentilationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once, before any test function runs, so every test types numbers with the
  // comma as its decimal separator.
  void initTestCase();
  // Qt Test calls cleanup after each test function and after each data row, so CloseModalWindows
  // runs between them.
  void cleanup();

  // Each row gives the start-page variant index, one box to retype on whichever page holds it, the
  // text to type, and the number of "Далее" presses.
  void walkToCalculationShowsCoreReport_data();
  void walkToCalculationShowsCoreReport();
  void failedNextKeepsPageAndReport();
  void backAndEnterNavigate();
  void airlockExitsDisableStairwellCount();
  void noWindStairwellDisablesWindCoefficients_data();
  void noWindStairwellDisablesWindCoefficients();
  void undergroundStairwellShowsItsOwnGroups();
  void curtainVariantCollapsesAirlockGroup();
  void inputAfterReportMarksItStale();
};

void SupplyVentilationWindowTest::initTestCase() {
  // A Russian desktop: the comma is the decimal separator.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void SupplyVentilationWindowTest::cleanup() { CloseModalWindows(); }

void SupplyVentilationWindowTest::walkToCalculationShowsCoreReport_data() {
  QTest::addColumn<int>("variant");
  QTest::addColumn<SupplyEdit>("edit");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("presses");  // "Далее" from the start page up to the last page

  // The walk makes presses + 1 clicks: with 3, the loop runs for press = 0..3, so three clicks
  // read "Далее" and the fourth reads "Расчет".
  QTest::newRow("stairwell above ground") << 0 << SupplyEdit::kOGFloorQty << "12" << 3;
  // The typed text uses the comma, which matches the Russian locale set in initTestCase and the
  // ',' given to the oracle.
  QTest::newRow("stairwell below ground") << 1 << SupplyEdit::kOutsideDoorArea << "2,4" << 3;
  QTest::newRow("lift shaft above ground") << 2 << SupplyEdit::kLiftCageQty << "2" << 3;
  QTest::newRow("lift shaft below ground") << 3 << SupplyEdit::kLiftUUGFloorQty << "3" << 3;
  QTest::newRow("airlocks") << 4 << SupplyEdit::kTmbrDoorAirSpeed << "1,5" << 3;
  // With presses = 1, only two clicks are made: one from the start page and one on "Расчет".
  QTest::newRow("safety zones") << 5 << SupplyEdit::kZoneDoorQty << "3" << 1;
}

void SupplyVentilationWindowTest::walkToCalculationShowsCoreReport() {
  QFETCH(int, variant);
  QFETCH(SupplyEdit, edit);
  QFETCH(QString, typed);
  QFETCH(int, presses);

  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  QCOMPARE(window->bbNext->text(), QStringLiteral("&Далее"));
  QVERIFY(!window->bbPrev->isEnabled());
  // Choosing a variant already counts as an edit, so the window reports itself modified before
  // anything is typed.
  Click(window->tshStart->VariantRadios[variant]);
  QVERIFY(window->IsModified());

  // The same walk in core alone: the oracle.
  SupplyWizard oracle(',');
  oracle.SelectVariant(static_cast<SupplyVariant>(variant));

  // The answerer is made before the walk, so a message box raised by any click is caught and its
  // text becomes the failure message afterwards.
  BoxAnswer boxes;
  for (int press = 0; press <= presses; ++press) {
    // The page is compared before each click, so a page the window skips or repeats fails at the
    // step where it happens.
    QCOMPARE(ShownPage(*window), oracle.Page());
    QCOMPARE(window->bbNext->text(),
             press == presses ? QStringLiteral("&Расчет") : QStringLiteral("&Далее"));
    // The box is filled only when the walk reaches its page, and the same text goes into the
    // oracle, so both compute from identical input.
    if (PageOfBox(edit) == oracle.Page()) {
      Retype(BoxOf(*window, edit), typed);
      oracle.SetText(edit, typed.toStdString());
    }
    Click(window->bbNext);
    // A false value from Next counts as a step that passed; the oracle advances in step with the
    // window's click.
    QVERIFY(!oracle.Next());
    // After each click, the report shown must match the oracle's report byte for byte, not only
    // after "Расчет".
    QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(oracle));
  }
  QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
  // "Расчет" ran: the page stays and core holds the results shown.
  QVERIFY(IsLastSupplyPage(ShownPage(*window)));
  // A nonzero index means Results holds an alternative other than its first, which is taken here
  // to mean that results were stored.
  QVERIFY(window->Wizard().Results().index() != 0);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(window->Wizard()));
  QVERIFY(!window->JvRichEditOut->IsStale());
  // The viewer opens on the calculation, not on the inputs above it.
  QTextBlock heading = window->JvRichEditOut->document()->begin();
  while (heading.isValid() && heading.text().trimmed() != QStringLiteral("РАСЧЕТ")) {
    heading = heading.next();
  }
  QVERIFY(heading.isValid());
  // The heading counts as in view if its top lies within 40 pixels of the viewport's top, or if
  // the bar is already at its maximum and cannot scroll any further.
  QVERIFY(qAbs(window->JvRichEditOut->cursorRect(QTextCursor(heading)).top()) < 40 ||
          window->JvRichEditOut->verticalScrollBar()->value() ==
              window->JvRichEditOut->verticalScrollBar()->maximum());
}

// The default variant is used, so one press leads to kOG1, where the floor count is typed.
void SupplyVentilationWindowTest::failedNextKeepsPageAndReport() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  NextSupplyPages(*window, 1);
  // The report is taken before the failing press, so it can be shown to be untouched afterwards.
  const QByteArray report = window->JvRichEditOut->RtfBytes();
  // More floors than a 32-bit count holds.
  Retype(BoxOf(*window, SupplyEdit::kOGFloorQty), QStringLiteral("99999999999"));
  BoxAnswer box;
  Click(window->bbNext);
  // QTRY_VERIFY keeps the event loop running until the box is answered or its timeout passes.
  QTRY_VERIFY(box.answered());
  QCOMPARE(ShownPage(*window), SupplyPage::kOG1);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), report);
}

// Variant 3 takes two presses to reach kLift2, and "Назад" must return along that variant's own
// pages.
void SupplyVentilationWindowTest::backAndEnterNavigate() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  Click(window->tshStart->VariantRadios[3]);
  NextSupplyPages(*window, 2);
  QCOMPARE(ShownPage(*window), SupplyPage::kLift2);
  const QByteArray report = window->JvRichEditOut->RtfBytes();
  // "Назад" from the shaft page of the underground lift leads to its own first page.
  Click(window->bbPrev);
  QCOMPARE(ShownPage(*window), SupplyPage::kLiftUG1);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), report);
  // Enter in a box goes on as "Далее" does.
  QLineEdit* box = BoxOf(*window, SupplyEdit::kLiftUUGFloorQty);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(ShownPage(*window), SupplyPage::kLift2);
  // These two presses lead from kLift2 through kLiftUG1 back to kStart, where "Назад" is disabled.
  Click(window->bbPrev);
  Click(window->bbPrev);
  QCOMPARE(ShownPage(*window), SupplyPage::kStart);
  QVERIFY(!window->bbPrev->isEnabled());
}

void SupplyVentilationWindowTest::airlockExitsDisableStairwellCount() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  NextSupplyPages(*window, 1);
  QLineEdit* count = BoxOf(*window, SupplyEdit::kOGStairWellQty);
  QLineEdit* height = BoxOf(*window, SupplyEdit::kBuildingHeight);
  // Floor exits through airlocks by default: the stairwell count is not asked.
  QVERIFY(!count->isEnabled());
  QVERIFY(count->text().isEmpty());
  QVERIFY(height->isEnabled());
  QCOMPARE(height->text(), QStringLiteral("31,5"));

  // Turning the radio on refills the count with "3", and turning it off again empties the box.
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kExitsToSWViaDoor, true));
  QVERIFY(count->isEnabled());
  QCOMPARE(count->text(), QStringLiteral("3"));
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kExitsToSWViaDoor, false));
  QVERIFY(!count->isEnabled());
  QVERIFY(count->text().isEmpty());

  // No outer wall: no building height.
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kSWJoinWall, false));
  QVERIFY(!height->isEnabled());
  QVERIFY(height->text().isEmpty());
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kSWJoinWall, true));
  QVERIFY(height->isEnabled());
  QCOMPARE(height->text(), QStringLiteral("31,5"));
}

// Row one is the only row without wind. Each other row changes exactly one of its three flags, and
// the coefficients come back.
void SupplyVentilationWindowTest::noWindStairwellDisablesWindCoefficients_data() {
  QTest::addColumn<bool>("join_wall");
  QTest::addColumn<bool>("with_exit");
  QTest::addColumn<bool>("first_floor_apart");
  QTest::addColumn<bool>("wind");

  QTest::newRow("inner stairwell with its own exit") << false << true << true << false;
  QTest::newRow("at an outer wall") << true << true << true << true;
  QTest::newRow("no exit of its own") << false << false << true << true;
  QTest::newRow("first floor opens into it") << false << true << false << true;
}

void SupplyVentilationWindowTest::noWindStairwellDisablesWindCoefficients() {
  QFETCH(bool, join_wall);
  QFETCH(bool, with_exit);
  QFETCH(bool, first_floor_apart);
  QFETCH(bool, wind);

  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  NextSupplyPages(*window, 1);
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kSWJoinWall, join_wall));
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kSWWithExit, with_exit));
  Click(RadioOf(*window, SupplyPage::kOG1, SupplyFlag::kFirstFloorNotJoinSW, first_floor_apart));
  // The second press moves from kOG1 to kStair2, where the coefficient boxes are.
  NextSupplyPages(*window, 1);
  QCOMPARE(ShownPage(*window), SupplyPage::kStair2);
  for (SupplyEdit edit : {SupplyEdit::kKoefWW, SupplyEdit::kKoefWS, SupplyEdit::kKoefW0}) {
    QLineEdit* box = BoxOf(*window, edit);
    QCOMPARE(box->isEnabled(), wind);
    // Disabled coefficient boxes are empty, and enabled ones hold text.
    QCOMPARE(box->text().isEmpty(), !wind);
  }
  // Wind speed stays enabled, holding "5", whatever the three flags are.
  QVERIFY(BoxOf(*window, SupplyEdit::kWindSpeed)->isEnabled());
  QCOMPARE(BoxOf(*window, SupplyEdit::kWindSpeed)->text(), QStringLiteral("5"));
}

void SupplyVentilationWindowTest::undergroundStairwellShowsItsOwnGroups() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  Click(window->tshStart->VariantRadios[1]);
  NextSupplyPages(*window, 3);
  QCOMPARE(ShownPage(*window), SupplyPage::kStair3);
  // The page pointer is kept, because the same kStair3 widget is checked again after switching to
  // variant 0.
  QWidget* page = window->PageOf(SupplyPage::kStair3);
  QVERIFY(!page->findChild<QGroupBox*>(QStringLiteral("gbWindows"))->isVisible());
  QVERIFY(!page->findChild<QGroupBox*>(QStringLiteral("gbOGFanSelect"))->isVisible());
  QVERIFY(page->findChild<QGroupBox*>(QStringLiteral("gbUGFanSelect"))->isVisible());
  QVERIFY(BoxOf(*window, SupplyEdit::kAirEntryHeadInterval)->isVisible());
  // Below ground the outside exit is always part of the calculation.
  QVERIFY(BoxOf(*window, SupplyEdit::kOutsideDoorArea)->isEnabled());

  // Back to the stairwell above ground: its window group and fan data return.
  for (int i = 0; i < 3; ++i) Click(window->bbPrev);
  Click(window->tshStart->VariantRadios[0]);
  NextSupplyPages(*window, 3);
  QVERIFY(page->findChild<QGroupBox*>(QStringLiteral("gbWindows"))->isVisible());
  QVERIFY(page->findChild<QGroupBox*>(QStringLiteral("gbOGFanSelect"))->isVisible());
  QVERIFY(!page->findChild<QGroupBox*>(QStringLiteral("gbUGFanSelect"))->isVisible());
}

void SupplyVentilationWindowTest::curtainVariantCollapsesAirlockGroup() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  Click(window->tshStart->VariantRadios[4]);
  NextSupplyPages(*window, 1);
  QWidget* kinds = window->PageOf(SupplyPage::kAirlock1);
  // The kinds page is kept, so that the two "Назад" presses below can return to it and pick
  // another radio.
  Click(kinds->findChild<QRadioButton*>(QStringLiteral("rbTmbrVar7")));
  NextSupplyPages(*window, 1);
  // A curtain has no inside temperature to ask for.
  QLineEdit* inside = BoxOf(*window, SupplyEdit::kTmbrInsideAirTemp);
  QVERIFY(!inside->isEnabled());
  QVERIFY(inside->text().isEmpty());
  NextSupplyPages(*window, 1);
  QWidget* page = window->PageOf(SupplyPage::kAirlock3);
  auto* airlock = page->findChild<QGroupBox*>(QStringLiteral("gbTmbrTambourParams"));
  auto* curtain = page->findChild<QGroupBox*>(QStringLiteral("gbTmbrScreenParams"));
  // A collapsed group must also shrink to at most 2 pixels high, not merely hide its boxes.
  QVERIFY(IsCollapsedGroup(airlock));
  QVERIFY(airlock->height() <= 2);
  QVERIFY(!BoxOf(*window, SupplyEdit::kTmbrDoorArea)->isVisible());
  QVERIFY(!IsCollapsedGroup(curtain));
  QVERIFY(BoxOf(*window, SupplyEdit::kTmbrNozzleWidth)->isVisible());
  // The floor tips follow the floor counts from the page before: the defaults give "от 1 до 9" and
  // "от -1 до -4".
  QCOMPARE(page->findChild<QLabel*>(QStringLiteral("LabTmbrOGPressFloorTip"))->text(),
           QStringLiteral("(от 1 до 9)"));
  QCOMPARE(page->findChild<QLabel*>(QStringLiteral("LabTmbrUGPressFloorTip"))->text(),
           QStringLiteral("(от -1 до -4)"));

  // A plain airlock the other way round, with the floors now typed.
  Click(window->bbPrev);
  Click(window->bbPrev);
  Click(kinds->findChild<QRadioButton*>(QStringLiteral("rbTmbrVar0")));
  NextSupplyPages(*window, 1);
  QVERIFY(inside->isEnabled());
  // Re-enabling the inside temperature refills it with "16".
  QCOMPARE(inside->text(), QStringLiteral("16"));
  Retype(BoxOf(*window, SupplyEdit::kTmbrOGFloorQty), QStringLiteral("25"));
  Retype(BoxOf(*window, SupplyEdit::kTmbrUGFloorQty), QStringLiteral("0"));
  NextSupplyPages(*window, 1);
  QVERIFY(!IsCollapsedGroup(airlock));
  // The height is polled, since the expanded group may need turns of the event loop before it is
  // laid out.
  QTRY_VERIFY(airlock->height() > 2);
  QVERIFY(BoxOf(*window, SupplyEdit::kTmbrDoorArea)->isVisible());
  QVERIFY(IsCollapsedGroup(curtain));
  QVERIFY(!BoxOf(*window, SupplyEdit::kTmbrNozzleWidth)->isVisible());
  // With 25 floors above ground the tip reads "(от 1 до 25)"; with 0 below ground the underground
  // tip is empty.
  QCOMPARE(page->findChild<QLabel*>(QStringLiteral("LabTmbrOGPressFloorTip"))->text(),
           QStringLiteral("(от 1 до 25)"));
  QVERIFY(page->findChild<QLabel*>(QStringLiteral("LabTmbrUGPressFloorTip"))->text().isEmpty());
}

// For variant 5, two presses reach "Расчет" and run it (presses = 1 in the walk table), so the
// report is fresh at first.
void SupplyVentilationWindowTest::inputAfterReportMarksItStale() {
  Watchdog watchdog;
  auto window = NewSupplyWindow();
  QVERIFY(window);
  Click(window->tshStart->VariantRadios[5]);
  NextSupplyPages(*window, 2);
  QVERIFY(!window->JvRichEditOut->IsStale());
  Retype(BoxOf(*window, SupplyEdit::kZoneDoorArea), QStringLiteral("2,2"));
  QVERIFY(window->JvRichEditOut->IsStale());
  // The typed text reaches the core wizard at once, without another press.
  QCOMPARE(window->Wizard().Text(SupplyEdit::kZoneDoorArea), std::string("2,2"));
  NextSupplyPages(*window, 1);
  QVERIFY(!window->JvRichEditOut->IsStale());
}

QTEST_MAIN(SupplyVentilationWindowTest)
#include "supply_ventilation_window_test.moc"
