// The results window on the shipped catalogue with the duties of the
// examples: curve labels that never cover one another, a click that may miss
// a curve by a few pixels, and the table sorted by any column.
#include <QHeaderView>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "../smoke_exhaust/smoke_window_driver.h"
#include "fan_selection/chart_label.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_selection/fan_selection_window.h"
#include "fan_selection/selection_results_window.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/zoom_chart_view.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"

using namespace loris;
using namespace loris::window_testing;

Q_DECLARE_METATYPE(loris::SmokeFanDuty)

namespace {

// The duty of an example project, as its window hands it over.
std::optional<SmokeFanDuty> DutyOf(const char* example) {
  SmokeWizard wizard(',');
  wizard.SetCalculation(CalculateSmokeExhaust);
  if (wizard.LoadProjectFile(std::string(LORIS_EXAMPLES_DIR "/") + example)) return std::nullopt;
  if (WalkToCalculation(wizard).message) return std::nullopt;
  return wizard.FanDuty();
}

// A selection window filled from that duty, "Подбор" pressed.
std::unique_ptr<TMDIChildSMK> RunFor(const SmokeFanDuty& duty) {
  auto window = std::make_unique<TMDIChildSMK>();
  window->resize(1300, 700);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  window->Prefill(PrefillFanSelection(duty));
  BoxAnswer boxes;
  Click(window->Button1);
  if (boxes.answered()) return nullptr;
  return window;
}

QStringList Column(const QTableWidget* table, int column) {
  QStringList texts;
  for (int r = 0; r < table->rowCount(); ++r) {
    const QTableWidgetItem* item = table->item(r, column);
    texts << (item ? item->text() : QString());
  }
  return texts;
}

double Number(QString text) {
  text = text.section(QLatin1Char(' '), 0, 0).replace(QLatin1Char(','), QLatin1Char('.'));
  return text.remove(QLatin1Char('+')).toDouble();
}

}  // namespace

class SelectionResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();

  void labelsNeverCoverOneAnother_data();
  void labelsNeverCoverOneAnother();
  void clickNearACurveChoosesIt();
  void tableSortsByAnyColumnAndKeepsTheChoice();
};

void SelectionResultsTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  qputenv("LORISPODBOR", QByteArray(LORIS_SHIPPED_CATALOGUE_DIR));
  SelectionWindows::Create();
}

void SelectionResultsTest::cleanup() {
  CloseModalWindows();
  SelectionWindows::Results()->hide();
  SelectionWindows::DataSheet()->hide();
}

// The examples whose duty the catalogue can meet (the shopping hall's and
// the atrium's flows are beyond every roof fan of it), and duties with many
// sizes listed in both groups.
void SelectionResultsTest::labelsNeverCoverOneAnother_data() {
  QTest::addColumn<SmokeFanDuty>("duty");
  for (const char* example : {"office_corridor.smkprj", "underground_car_park.smkprj"}) {
    const std::optional<SmokeFanDuty> duty = DutyOf(example);
    QVERIFY(duty);
    QTest::newRow(example) << *duty;
  }
  QTest::newRow("roof, 8000 м³/ч") << SmokeFanDuty{true, false, 373.15, 8000, 300};
  QTest::newRow("radial, 20000 м³/ч") << SmokeFanDuty{false, false, 473.15, 20000, 600};
  QTest::newRow("radial, 10000 м³/ч") << SmokeFanDuty{false, false, 573.15, 10000, 1000};
}

void SelectionResultsTest::labelsNeverCoverOneAnother() {
  QFETCH(SmokeFanDuty, duty);
  auto window = RunFor(duty);
  QVERIFY(window);
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(QTest::qWaitForWindowExposed(results));
  QVERIFY(!results->CurveLabels().empty());
  // On the window as it opens and on a smaller one.
  for (const QSize size : {results->size(), QSize(900, 600)}) {
    results->showNormal();
    results->resize(size);
    QTest::qWait(50);
    std::vector<const ChartLabel*> shown;
    for (const ChartLabel* label : results->CurveLabels()) {
      if (label->isVisible()) shown.push_back(label);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        QVERIFY2(!shown[i]->SceneBox().intersects(shown[j]->SceneBox()),
                 qPrintable(shown[i]->Text() + QStringLiteral(" / ") + shown[j]->Text()));
      }
    }
  }
}

void SelectionResultsTest::clickNearACurveChoosesIt() {
  const std::optional<SmokeFanDuty> duty = DutyOf("office_corridor.smkprj");
  QVERIFY(duty);
  auto window = RunFor(*duty);
  QVERIFY(window);
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(QTest::qWaitForWindowExposed(results));
  QVERIFY(results->CurveSeries().size() >= 2);
  results->ChooseRow(0);
  // A few pixels beside the middle of the last curve, where no other passes.
  const int last = static_cast<int>(results->CurveSeries().size()) - 1;
  QLineSeries* curve = results->CurveSeries()[static_cast<std::size_t>(last)];
  const QPointF middle = results->Chart()->mapToPosition(curve->at(curve->count() / 2), curve);
  const QPoint on = results->Chart1->mapFromScene(results->Chart()->mapToScene(middle));
  QTest::mouseClick(results->Chart1->viewport(), Qt::LeftButton, {}, on + QPoint(0, 4));
  QCOMPARE(results->ChosenRow(), last);
  // Far from every curve a click chooses nothing else.
  results->ChooseRow(0);
  const QRectF plot = results->Chart()->plotArea();
  const QPoint corner =
      results->Chart1->mapFromScene(results->Chart()->mapToScene(plot.topLeft() + QPointF(3, 3)));
  QTest::mouseClick(results->Chart1->viewport(), Qt::LeftButton, {}, corner);
  QCOMPARE(results->ChosenRow(), 0);
}

void SelectionResultsTest::tableSortsByAnyColumnAndKeepsTheChoice() {
  const std::optional<SmokeFanDuty> duty = DutyOf("office_corridor.smkprj");
  QVERIFY(duty);
  auto window = RunFor(*duty);
  QVERIFY(window);
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QTableWidget* table = results->StringPODBOR;
  QVERIFY(table->rowCount() >= 3);
  results->ChooseRow(1);
  const QString chosen = table->item(results->TableRowOf(1), 1)->text();

  // The working flow (column 2), by a click on its header: ascending, then
  // descending; the numbers compare as numbers.
  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  QStringList flows = Column(table, 2);
  for (int r = 1; r < flows.size(); ++r) QVERIFY(Number(flows[r - 1]) <= Number(flows[r]));
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  flows = Column(table, 2);
  for (int r = 1; r < flows.size(); ++r) QVERIFY(Number(flows[r - 1]) >= Number(flows[r]));
  // The deviation, signed: "-14.7" before "+3.4".
  table->sortItems(table->columnCount() - 3, Qt::AscendingOrder);
  const QStringList deviations = Column(table, table->columnCount() - 3);
  for (int r = 1; r < deviations.size(); ++r) {
    QVERIFY(Number(deviations[r - 1]) <= Number(deviations[r]));
  }

  // The size chosen stays chosen wherever its row went, and a click on a
  // row chooses the size that row shows: curve, list and data sheet agree.
  QCOMPARE(table->item(table->currentRow(), 1)->text(), chosen);
  ClickCell(table, 0, 1);
  const int size = results->SizeOfTableRow(0);
  QCOMPARE(results->ChosenRow(), size);
  QCOMPARE(results->ListBoxPODBOR->currentRow(), size);
  QCOMPARE(results->CurveSeries()[static_cast<std::size_t>(size)]->pen().width(), 2);
  Click(results->bDetail);
  QCOMPARE(QString::fromStdString(SelectionWindows::DataSheet()->Chosen().designation),
           table->item(0, 1)->text().trimmed());
}

QTEST_MAIN(SelectionResultsTest)
#include "selection_results_test.moc"
