// The series window driven as a user drives it: a series chosen from the
// list, a size chosen in the table, its label moved and stored, its data
// sheet, characteristic and photograph.
#include "fan_series/fan_series_window.h"

#include <QApplication>
#include <QChart>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QValueAxis>
#include <functional>

#include "../fan_selection/fan_catalogue_rows.h"
#include "../smoke_exhaust/smoke_window_driver.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/chart_label.h"
#include "fan_selection/fan_photo_viewer.h"
#include "fan_selection/fan_selection_window.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/zoom_chart_view.h"
#include "fan_series/label_move_dialog.h"
#include "fan_series/series_chart_label.h"
#include "fan_series/series_size_windows.h"
#include "reports/print_preview.h"
#include "shell/description_window.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

// Five roof sizes with A = 1000 … 1400 and one radial size.
std::optional<std::string> WriteSeriesCatalogue(const QString& folder) {
  std::vector<CatalogueRow> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(ParabolaSize("КРОВ-ДУ", 315 + 50 * i, 4, false, 1000 + 100 * i, i % 2 == 0));
  }
  rows.push_back(ParabolaSize("ОСЬ-ДУ", 500, 2, true, 900));
  return WriteCatalogue(std::filesystem::path(folder.toStdString()) / kCatalogueFileName, rows);
}

// Presses one button of the label dialog each time it shows.
class LabelDialogScript {
 public:
  using Step = std::function<QPushButton*(TForm_YarlykChange*)>;
  // The timer polls every 10 ms for as long as the script object lives, so the script must be
  // built before the call that opens the dialog modally: that call blocks in the dialog's own
  // event loop, and the timer keeps firing inside it.
  explicit LabelDialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(10);
    // Capturing this is bounded by the member order: timer_ is declared last, so it is destroyed
    // first and stops calling Poll before steps_ and last_ go away.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  // Counts the showings that were handed a step; a showing rejected after the steps run out is not
  // counted.
  int shown() const { return shown_; }

 private:
  // Reacts only to the active modal widget when it is a visible TForm_YarlykChange; anything else,
  // or a showing already handled, is left alone until a later tick.
  void Poll() {
    auto* dialog = qobject_cast<TForm_YarlykChange*>(QApplication::activeModalWidget());
    // last_ keeps one showing from getting two presses across several ticks, since the dialog
    // stays up until the deferred click lands.
    if (!dialog || !dialog->isVisible() || dialog == last_) return;
    last_ = dialog;
    // Once every step is used, any further showing is rejected, which ends the label loop; with
    // one step the second showing is rejected, the Esc path of the last test.
    if (shown_ >= static_cast<int>(steps_.size())) {
      dialog->reject();
      return;
    }
    // A step may edit the increment field before it returns the button to press; shown_ advances
    // here, so each step runs once.
    QPushButton* button = steps_[static_cast<std::size_t>(shown_++)](dialog);
    // Shown anew by the window after each move.
    QTimer::singleShot(0, [this, button] {
      // Cleared before the click so the next showing is recognised even when the window shows the
      // same dialog object again.
      last_ = nullptr;
      button->click();
    });
  }
  std::vector<Step> steps_;
  int shown_ = 0;
  TForm_YarlykChange* last_ = nullptr;
  QTimer timer_;
};

// Presses `button`, which opens the print preview modally, and closes the
// preview with Esc; the preview's caption, or empty when none opened.
QString PreviewTitleAfter(QPushButton* button) {
  // Filled by the queued lambda; it stays empty when the preview never becomes the active modal
  // widget.
  QString title;
  // Queued before the click because mouseClick does not return while the modal preview runs; the
  // lambda then runs inside the preview's event loop, and capturing by reference is bounded by
  // this function waiting.
  QTimer::singleShot(0, [&] {
    // Waits until the preview is up; on failure the macro returns from the lambda, leaving title
    // empty.
    QTRY_VERIFY(qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget()));
    auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
    title = preview->windowTitle();
    QVERIFY(preview->PageCount() >= 1);
    // Esc closes the preview, which lets the mouseClick below return.
    QTest::keyClick(preview, Qt::Key_Escape);
  });
  QTest::mouseClick(button, Qt::LeftButton);
  return title;
}

// Missing cells give empty strings, so whole rows, blank ones included, compare against a full
// list of column texts.
QStringList RowTexts(const QTableWidget* table, int row) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* item = table->item(row, c);
    texts << (item ? item->text() : QString());
  }
  return texts;
}

}  // namespace

// Every slot opens a fresh series window; the shared windows of SelectionWindows and SeriesWindows
// persist between slots and are hidden in cleanup.
class FanSeriesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void seriesFillsListTableAndChart();
  void chosenSizeGoesOnTopAndBlinks();
  void labelMovesAlongItsCurveAndIsStored();
  void detailOpensSheetAndCharacteristicAtStartFlow();
  void photoDescriptionAndPrintOfTheSeries();

 private:
  // Returns nullptr when the window is never exposed, so each caller checks it with QVERIFY;
  // activateWindow lets the blink test wait for the window to become active.
  std::unique_ptr<TFormChildUtilitySMK> NewWindow() {
    auto window = std::make_unique<TFormChildUtilitySMK>();
    window->resize(1300, 760);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
  }
  // Linear search of the list by exact text; returns -1 when the series is absent.
  int IndexOf(const TFormChildUtilitySMK& window, const QString& series) {
    for (int i = 0; i < window.Open_ListView->count(); ++i) {
      if (window.Open_ListView->item(i)->text() == series) return i;
    }
    return -1;
  }
  // Lives as long as the test object, so the folder named by LORISPODBOR and XDG_DATA_HOME exists
  // for every slot and is removed at the end.
  QTemporaryDir catalogue_dir_;
};

// The Russian locale makes the window print decimals with a comma, as in "1,1" and "4,15" below.
void FanSeriesWindowTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  QVERIFY(catalogue_dir_.isValid());
  const std::optional<std::string> error = WriteSeriesCatalogue(catalogue_dir_.path());
  // WriteSeriesCatalogue returns an error text on failure, which becomes the failure message.
  QVERIFY2(!error, error ? error->c_str() : "");
  qputenv("LORISPODBOR", catalogue_dir_.path().toUtf8());
  // A user copy of the catalogue must not come from the machine's own data.
  qputenv("XDG_DATA_HOME", (catalogue_dir_.path() + QStringLiteral("/user")).toUtf8());
  // Created only after both variables are set, so the shared windows read the catalogue written
  // above.
  SelectionWindows::Create();
}

// Hiding the shared windows after each slot keeps one test's sheet or photo from being visible to
// the next.
void FanSeriesWindowTest::cleanup() {
  CloseModalWindows();
  SeriesWindows::SizeSheet()->hide();
  SeriesWindows::Characteristic()->hide();
  SelectionWindows::Photo()->hide();
}

void FanSeriesWindowTest::seriesFillsListTableAndChart() {
  auto window = NewWindow();
  QVERIFY(window);
  QListWidget* list = window->Open_ListView;
  // One entry per series in the catalogue written in initTestCase.
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(0)->text(), QStringLiteral("КРОВ-ДУ"));
  QVERIFY(!list->item(0)->icon().isNull());
  QVERIFY(!window->bDetail->isEnabled());
  QVERIFY(!window->bPhoto->isEnabled());
  QVERIFY(!window->bPrint->isEnabled());  // no series to print yet

  // One size still shows three numbered rows.
  list->setCurrentRow(IndexOf(*window, QStringLiteral("ОСЬ-ДУ")));
  QTableWidget* grid = window->StringGrid_vent;
  QCOMPARE(grid->rowCount(), 3);
  // The size comes from the single radial row, 500 with 2 in its designation; the decimals use the
  // Russian comma.
  QCOMPARE(RowTexts(grid, 0), (QStringList{"1", "ОСЬ-ДУ 5ДУ-2", "500", "2900", "1,1", "2", "3",
                                           "1,5", "50", "          +", ""}));
  QCOMPARE(RowTexts(grid, 2), (QStringList{"3", "", "", "", "", "", "", "", "", "", ""}));
  QCOMPARE(window->AxisY()->titleText(), QStringLiteral("Полное давление при т-ре 20°C, Па"));
  QVERIFY(window->bDetail->isEnabled());
  QVERIFY(window->bPrint->isEnabled());

  list->setCurrentRow(IndexOf(*window, QStringLiteral("КРОВ-ДУ")));
  QCOMPARE(grid->rowCount(), 5);
  QCOMPARE(window->AxisY()->titleText(), QStringLiteral("Статическое давление при т-ре 20°C, Па"));
  QCOMPARE(grid->horizontalHeaderItem(4)->text(),
           QStringLiteral("Мощность максимальная\n   на валу, Nв,кВт   "));
  // For the roof series column 4 is narrowed to 2 pixels although its header text is still set.
  QCOMPARE(grid->columnWidth(4), 2);
  QCOMPARE(grid->columnWidth(1), 125);
  for (int r = 0; r < 5; ++r) {
    // Curves and labels are numbered from 1, so table row r goes with curve r + 1; slots 0 and 6
    // stay empty.
    QLineSeries* curve = window->CurveSeries(r + 1);
    QCOMPARE(curve->name(), grid->item(r, 1)->text());
    QCOMPARE(curve->count(), 25);  // five intervals of five steps
    QCOMPARE(window->LabelSeries(r + 1)->count(), 1);
    QVERIFY(window->Label(r + 1)->Anchored());
  }
  QCOMPARE(window->CurveSeries(6)->count(), 0);
  QCOMPARE(window->CurveSeries(0)->count(), 0);
  // The third size puts its label on its last point.
  QCOMPARE(window->LabelSeries(3)->at(0).x(), 6000.0);
}

void FanSeriesWindowTest::chosenSizeGoesOnTopAndBlinks() {
  auto window = NewWindow();
  QVERIFY(window);
  window->Open_ListView->setCurrentRow(IndexOf(*window, QStringLiteral("КРОВ-ДУ")));
  QTableWidget* grid = window->StringGrid_vent;
  // Row 1 is size 2: curve 2 takes chart position 5 and curve 5 moves to position 2, the label
  // series following kSeriesChartSlots further on.
  ClickCell(grid, 1, 1);
  QCOMPARE(window->DrawOrder().Chosen(), 1);
  QList<QAbstractSeries*> series = window->Chart()->series();
  // The chosen curve is drawn where the last row's was, and its label too.
  QCOMPARE(series.at(5), window->CurveSeries(2));
  QCOMPARE(series.at(2), window->CurveSeries(5));
  QCOMPARE(series.at(kSeriesChartSlots + 5), window->LabelSeries(2));
  QCOMPARE(window->CurveSeries(2)->pen().width(), 2);
  QCOMPARE(window->Label(2)->FrameWidth(), 3);
  QCOMPARE(window->Label(1)->FrameWidth(), 1);

  // A click on another curve chooses its row; the first exchange goes back.
  window->SeriesClicked(window->CurveSeries(4));
  // Curve 4 belongs to row 3.
  QCOMPARE(grid->currentRow(), 3);
  series = window->Chart()->series();
  // The earlier swap of curves 2 and 5 is undone before curves 4 and 5 are swapped.
  QCOMPARE(series.at(2), window->CurveSeries(2));
  QCOMPARE(series.at(5), window->CurveSeries(4));
  QCOMPARE(window->CurveSeries(2)->pen().width(), 1);

  // The last row moves nothing.
  ClickCell(grid, 4, 1);
  series = window->Chart()->series();
  // Row 4 is size 5, whose curve already sits in the last position, so the chart order stays as it
  // was.
  for (int s = 0; s < kSeriesChartSlots; ++s) QCOMPARE(series.at(s), window->CurveSeries(s));

  // Blinking while active: plain in odd seconds, chosen in even ones.
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QVERIFY(window->Blinking());
  // The argument is a second count: 11 is odd and shows the plain look, 12 is even and shows the
  // chosen one.
  window->BlinkTick(11);
  QCOMPARE(window->CurveSeries(5)->pen().width(), 1);
  QCOMPARE(window->Label(5)->Ground(), QColor(Qt::white));
  window->BlinkTick(12);
  QCOMPARE(window->CurveSeries(5)->pen().width(), 2);
  QCOMPARE(window->Label(5)->Ground(), QColor(0xFF, 0xFF, 0xCF));
  QCOMPARE(window->Label(5)->FrameWidth(), 3);
  window->hide();
  QVERIFY(!window->Blinking());
}

void FanSeriesWindowTest::labelMovesAlongItsCurveAndIsStored() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  window->Open_ListView->setCurrentRow(IndexOf(*window, QStringLiteral("КРОВ-ДУ")));
  // Size 2 (r = 1): label at 48 % of 6000 m³/h.
  QCOMPARE(window->LabelSeries(2)->at(0).x(), 2880.0);
  TForm_YarlykChange* dialog = window->LabelDialog();
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Перемещение ярлычка"));
  // The increment field starts at 50.
  QCOMPARE(dialog->Input_Increment->text(), QStringLiteral("50"));
  QCOMPARE(dialog->bLeft->toolTip(), QStringLiteral("Смещение ярлычка влево"));
  {
    // A step that is no number, then 500 to the right seven times: the label
    // stops on the last point; "ОК" keeps it there.
    BoxAnswer box;
    const auto right = [](TForm_YarlykChange* d) { return d->bRight; };
    std::vector<LabelDialogScript::Step> steps = {[](TForm_YarlykChange* d) {
      d->Input_Increment->setText(QStringLiteral("abc"));
      return d->bRight;
    }};
    steps.push_back([](TForm_YarlykChange* d) {
      d->Input_Increment->setText(QStringLiteral("500"));
      return d->bRight;
    });
    // From 2880 the step of 500 gives 3380, and the seven presses that follow give 3880, 4380,
    // 4880, 5380 and 5880, then stop twice at 6000, the last point; the "abc" step only raises the
    // message box.
    for (int i = 0; i < 7; ++i) steps.push_back(right);
    steps.push_back([](TForm_YarlykChange* d) { return d->bOk; });
    LabelDialogScript script(steps);
    // Returns only when the script's last step, OK, has closed the dialog.
    window->LabelClicked(2);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("Ошибочная запись числа: abcЗадайте необходимое число "
                                        "едениц смещения (целое число)."));
  }
  QCOMPARE(window->LabelSeries(2)->at(0).x(), 6000.0);
  QVERIFY(window->Label(2)->Anchored());
  // Stored: a new window reads the series with the label where it was left.
  auto again = NewWindow();
  QVERIFY(again);
  again->Open_ListView->setCurrentRow(IndexOf(*again, QStringLiteral("КРОВ-ДУ")));
  QCOMPARE(again->LabelSeries(2)->at(0).x(), 6000.0);
  // The window opened second reads the label back at 6000, the value left there by OK.
  QVERIFY(again->View().sizes[1].row.LogMarks);
  // One move to the left, then Esc: the label moves but is not stored.
  {
    LabelDialogScript script({[](TForm_YarlykChange* d) {
      d->Input_Increment->setText(QStringLiteral("500"));
      return d->bLeft;
    }});
    again->LabelClicked(2);
    // The second showing, the Esc path, is rejected by the script.
    QCOMPARE(script.shown(), 1);
  }
  // 6000 − 500 = 5500 in this window only, since the rejected dialog stored nothing and the third
  // window still reads 6000.
  QCOMPARE(again->LabelSeries(2)->at(0).x(), 5500.0);
  auto third = NewWindow();
  third->Open_ListView->setCurrentRow(IndexOf(*third, QStringLiteral("КРОВ-ДУ")));
  QCOMPARE(third->LabelSeries(2)->at(0).x(), 6000.0);
}

void FanSeriesWindowTest::detailOpensSheetAndCharacteristicAtStartFlow() {
  auto window = NewWindow();
  QVERIFY(window);
  window->Open_ListView->setCurrentRow(IndexOf(*window, QStringLiteral("КРОВ-ДУ")));
  // Row 2 is the third size: 315 + 50 · 2 = 415 mm with A = 1200, hence the designation checked
  // below.
  ClickCell(window->StringGrid_vent, 2, 1);
  Click(window->bDetail);
  TForm_ResImage_UtilitySMK* sheet = SeriesWindows::SizeSheet();
  QVERIFY(sheet->isVisible());
  QCOMPARE(sheet->windowTitle(), QStringLiteral("ЛОРИС: Характеристики вентилятора дымоудаления"));
  QCOMPARE(sheet->GroupBox1->title(),
           QStringLiteral("Характеристики выбранного вентилятора дымоудаления:  КРОВ-ДУ 4,15ДУ-4"));
  QCOMPARE(sheet->StringGrid1->rowCount(), 9);
  QCOMPARE(sheet->StringGrid1->item(0, 1)->text(), QStringLiteral("415   мм"));
  QCOMPARE(sheet->StringGrid1->item(5, 0)->text(), QStringLiteral("Огнестойкость / 600°C - 2часа"));
  QCOMPARE(sheet->StringGrid1->item(5, 1)->text(), QStringLiteral("+"));
  QCOMPARE(sheet->StringGrid1->item(7, 1)->text(), QStringLiteral("42   кг"));
  QVERIFY(sheet->bPhoto->isHidden());
  QVERIFY(sheet->bPrint->isEnabled());

  const SizeSheetData data = sheet->SizePrintData();
  QCOMPARE(QString::fromStdString(data.designation), QStringLiteral("КРОВ-ДУ 4,15ДУ-4"));
  // The sheet's print data carries the fan curve as 100 points.
  QCOMPARE(data.fan_curve.size(), std::size_t{100});
  QCOMPARE(
      PreviewTitleAfter(sheet->bPrint),
      QStringLiteral("ЛОРИС: Печать характеристик вентилятора дымоудаления:  КРОВ-ДУ 4,15ДУ-4"));

  Click(sheet->bCharts);
  TResult_Form_UtilitySMK* chart = SeriesWindows::Characteristic();
  QVERIFY(chart->isVisible());
  QCOMPARE(
      chart->windowTitle(),
      QStringLiteral("ЛОРИС: Графики характеристик вентилятора дымоудаления:  КРОВ-ДУ 4,15ДУ-4"));
  // 0.85 · 6000 = 5100 m³/h; A = 1200: 1200·(1 − (51/70)²) = 563 Pa.
  QCOMPARE(chart->Input_RT->text(), QStringLiteral("5100"));
  QCOMPARE(chart->SeriesPoint()->count(), 1);
  QCOMPARE(chart->SeriesPoint()->at(0), QPointF(5100, 563));
  // Up to exactly the last flow the point stays; beyond it goes.
  chart->Input_RT->setText(QStringLiteral("5950"));
  Click(chart->bRight);
  QCOMPARE(chart->SeriesPoint()->count(), 1);
  QCOMPARE(chart->SeriesPoint()->at(0).x(), 6000.0);
  Click(chart->bRight);
  QCOMPARE(chart->SeriesPoint()->count(), 0);
  QVERIFY(chart->View()->toolTip().startsWith(QStringLiteral("Для увелич. масштаба")));
}

void FanSeriesWindowTest::photoDescriptionAndPrintOfTheSeries() {
  auto window = NewWindow();
  QVERIFY(window);
  window->Open_ListView->setCurrentRow(IndexOf(*window, QStringLiteral("КРОВ-ДУ")));
  QTemporaryDir empty;
  // An empty folder makes the photograph missing, so pressing the button yields one message box.
  SelectionWindows::Photo()->SetFolder(empty.path().toStdString());
  {
    BoxAnswer box;
    Click(window->bPhoto);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("Не найден файл:  КРОВ-ДУ.bmp   в каталоге из которого "
                                        "запущена программа"));
  }
  // The caption names the series even though no photograph was found.
  QCOMPARE(SelectionWindows::Photo()->windowTitle(),
           QStringLiteral("ЛОРИС: Фотография серии: КРОВ-ДУ"));

  // The series' own description from the program's data folder.
  Click(window->bDescription);
  TFormManual* description = DescriptionWindow(window.get());
  QTRY_VERIFY(description->isVisible());
  QVERIFY(description->RichEdit_Manual->toPlainText().startsWith(QStringLiteral("КРОВ-ДУ")));
  QCOMPARE(description->PrintTitle(), QStringLiteral("Описание серий вентиляторов дымоудаления:"));
  description->close();

  // One row and one label for each of the five roof sizes.
  const SeriesSheetData data = window->PrintData();
  QCOMPARE(QString::fromStdString(data.heading),
           QStringLiteral("Характеристики вентиляторов: КРОВ-ДУ"));
  QCOMPARE(data.rows.size(), std::size_t{5});
  QCOMPARE(data.labels.size(), std::size_t{5});
  QCOMPARE(QString::fromStdString(data.rows[4].Num), QStringLiteral("5"));
  QCOMPARE(PreviewTitleAfter(window->bPrint),
           QStringLiteral("ЛОРИС: Печать характеристик выбранной серии вентиляторов:"));
}

QTEST_MAIN(FanSeriesWindowTest)
#include "fan_series_window_test.moc"
