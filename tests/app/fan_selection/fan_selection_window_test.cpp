// The fan selection windows driven as a user drives them: the selection
// window's controls and "Подбор", the results chart, list and table, the data
// sheet, the characteristic view and the picture viewers. What the windows
// show is compared with what core answers for the same form.
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <optional>

// The driver of the smoke exhaust window tests: clicking, typing, boxes.
#include "../smoke_exhaust/smoke_window_driver.h"
#include "fan_catalogue_rows.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/chart_label.h"
#include "fan_selection/chosen_fan.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_characteristic_window.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_selection/fan_drawing_viewer.h"
#include "fan_selection/fan_photo_viewer.h"
#include "fan_selection/fan_pictures.h"
#include "fan_selection/fan_selection_window.h"
#include "fan_selection/selection_progress.h"
#include "fan_selection/selection_results_window.h"
#include "fan_selection/selection_run.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/work_database.h"
#include "fan_selection/zoom_chart_view.h"
#include "reports/print_preview.h"
#include "reports/report_viewer.h"
#include "shell/main_window.h"
#include "smoke_exhaust/accepted_fan.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_exhaust_window.h"

using namespace loris;
using namespace loris::window_testing;

namespace {

std::unique_ptr<TMDIChildSMK> NewSelectionWindow() {
  auto window = std::make_unique<TMDIChildSMK>();
  window->resize(1300, 700);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

void Type(TextSpinBox* box, const QString& text) { Retype(box->Edit(), text); }

// The duty that the test catalogue was laid out for.
void TypeDuty(TMDIChildSMK& window, const QString& pressure = QStringLiteral("600")) {
  Type(window.Input_T, QStringLiteral("20"));
  Type(window.Input_Q, QStringLiteral("4000"));
  Type(window.Form().RoofGroup() ? window.Input_Pst : window.Input_Ptotal, pressure);
}

void TickAll(QListWidget* list) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
}

QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

QStringList RowTexts(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* item = table->item(row, c);
    cells << (item ? item->text() : QString());
  }
  return cells;
}

// "Подбор" pressed: the text of the last box it showed, if any.
QStringList RunSelection(TMDIChildSMK& window) {
  BoxAnswer boxes;
  Click(window.Button1);
  return boxes.answered() ? QStringList{boxes.text()} : QStringList{};
}

// The shopping hall opened in the main window and walked up to and
// including "Расчет"; null when any step failed.
TMDIChildSmkCalk* CalculatedShoppingHall(TFormMain& main_window) {
  if (!main_window.OpenSmokeExhaustProject(
          QStringLiteral(LORIS_EXAMPLES_DIR "/shopping_hall.smkprj"))) {
    return nullptr;
  }
  main_window.resize(1366, 768);
  main_window.show();
  if (!QTest::qWaitForWindowExposed(&main_window)) return nullptr;
  TMDIChildSmkCalk* smoke = nullptr;
  for (TaskWindow* task : main_window.TaskWindows()) {
    if (!smoke) smoke = qobject_cast<TMDIChildSmkCalk*>(task);
  }
  if (!smoke) return nullptr;
  for (int i = 0; i < 8 && !smoke->bRun->isEnabled(); ++i) {
    BoxAnswer boxes;
    Click(smoke->bbNext);
    if (boxes.answered()) return nullptr;
  }
  return smoke;
}

}  // namespace

class FanSelectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void newWindowShowsTheCatalogueAndDefaults();
  void groupSwitchEnablesOneListAndOnePressure();
  void fireClassFollowsTheTemperature_data();
  void fireClassFollowsTheTemperature();
  void diametersAllOrTicked();
  void poleBoxesFilterTheSizes();
  void runMessagesAndFocus_data();
  void runMessagesAndFocus();
  void tableShowsWhatCoreLists();
  void chartListAndTableChooseTogether();
  void chartZoomsAndUnzooms();
  void handOverFromCalculatedProjectToCharacteristic();
  void eachCalculationWindowHandsOverItsOwnDuty();
  void acceptedFanGoesBackIntoItsProject();
  void viewersReportMissingPictures();
  void viewersShowPicturesFromTheirFolder();

 private:
  QTemporaryDir catalogue_dir_;
};

void FanSelectionWindowTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  QVERIFY(catalogue_dir_.isValid());
  const std::optional<std::string> error = WriteWindowTestCatalogue(catalogue_dir_.path());
  QVERIFY2(!error, error ? error->c_str() : "");
  qputenv("LORISPODBOR", catalogue_dir_.path().toUtf8());
  SelectionWindows::Create();
}

void FanSelectionWindowTest::cleanup() {
  CloseModalWindows();
  for (QWidget* shared :
       std::initializer_list<QWidget*>{SelectionWindows::Results(), SelectionWindows::DataSheet(),
                                       SelectionWindows::Characteristic(),
                                       SelectionWindows::Drawing(), SelectionWindows::Photo()}) {
    shared->hide();
  }
}

void FanSelectionWindowTest::newWindowShowsTheCatalogueAndDefaults() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  // Series by their group, none ticked; diameters sorted as text, all
  // ticked and locked while "Всем" holds.
  QCOMPARE(Texts(window->ListViewCheckKr), QStringList({"ГАРТ крышный", "КРОВ-ДУ"}));
  QCOMPARE(Texts(window->ListViewCheckRadial), QStringList({"ВИХРЬ-ДУ"}));
  for (QListWidget* list : {window->ListViewCheckKr, window->ListViewCheckRadial}) {
    for (int i = 0; i < list->count(); ++i) QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
  }
  QCOMPARE(Texts(window->CheckListBox_D), QStringList({"400", "450", "500", "560", "630", "710"}));
  for (int i = 0; i < window->CheckListBox_D->count(); ++i) {
    QCOMPARE(window->CheckListBox_D->item(i)->checkState(), Qt::Checked);
  }
  QVERIFY(window->RadioButton1->isChecked());
  QVERIFY(!window->CheckListBox_D->isEnabled());
  for (QCheckBox* box : window->CheckBox) QVERIFY(box->isChecked());
  QCOMPARE(window->CheckBox[4]->text(), QStringLiteral("12-ти полюсные   (500 об/мин)"));
  QCOMPARE(window->TrackBar1->value(), 15);
  QCOMPARE(window->Input_DIAP->text(), QStringLiteral("15"));
  QVERIFY(window->Stoikost400->isChecked());
  QCOMPARE(window->Input_T->text(), QStringLiteral("20"));
  QCOMPARE(window->Input_Q->text(), QStringLiteral("0"));
  QCOMPARE(window->Button1->text(), QStringLiteral("Подбор"));
  QVERIFY(window->Button1->isDefault());

  // The band track bar writes its position; the form keeps it.
  window->TrackBar1->setFocus();
  QTest::keyClick(window->TrackBar1, Qt::Key_PageUp);
  QCOMPARE(window->Input_DIAP->text(), QStringLiteral("20"));
  QCOMPARE(window->Form().Band(), 20);
  QTest::keyClick(window->TrackBar1, Qt::Key_End);
  QCOMPARE(window->Input_DIAP->text(), QStringLiteral("30"));
}

void FanSelectionWindowTest::groupSwitchEnablesOneListAndOnePressure() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  auto roof_active = [&](bool roof) {
    QCOMPARE(window->RadioButtonKrysh->isChecked(), roof);
    QCOMPARE(window->RadioButton4->isChecked(), !roof);
    QCOMPARE(window->ListViewCheckKr->isEnabled(), roof);
    QCOMPARE(window->ListViewCheckRadial->isEnabled(), !roof);
    for (QWidget* w :
         {static_cast<QWidget*>(window->Input_Pst), static_cast<QWidget*>(window->LabPst),
          static_cast<QWidget*>(window->LabPstUnit)}) {
      QCOMPARE(w->isEnabled(), roof);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(window->Input_Ptotal), static_cast<QWidget*>(window->LabPtotal),
          static_cast<QWidget*>(window->LabPtotalUnit)}) {
      QCOMPARE(w->isEnabled(), !roof);
    }
    // The selected group's caption and list in blue, the other list grey.
    const QColor blue(Qt::blue);
    QCOMPARE(window->RadioButtonKrysh->palette().color(QPalette::WindowText) == blue, roof);
    QCOMPARE(window->RadioButton4->palette().color(QPalette::WindowText) == blue, !roof);
    QListWidget* active = roof ? window->ListViewCheckKr : window->ListViewCheckRadial;
    QListWidget* inactive = roof ? window->ListViewCheckRadial : window->ListViewCheckKr;
    QCOMPARE(active->palette().color(QPalette::Text), blue);
    QCOMPARE(inactive->palette().color(QPalette::Text), QColor(0x80, 0x80, 0x80));
    QCOMPARE(window->Form().RoofGroup(), roof);
  };
  roof_active(true);
  Click(window->RadioButton4);
  roof_active(false);
  Click(window->RadioButtonKrysh);
  roof_active(true);

  // Ticks in the inactive list stay but are not searched: with the radial
  // series ticked and the roof group selected, only roof sizes are listed.
  Click(window->RadioButton4);
  TickAll(window->ListViewCheckRadial);
  Click(window->RadioButtonKrysh);
  QCOMPARE(window->ListViewCheckRadial->item(0)->checkState(), Qt::Checked);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  QStringList names;
  for (const std::string& name : window->LastOutcome().names) names << Qt8(name);
  QCOMPARE(names, QStringList({"ГАРТ 5ДУ-4", "ГАРТ 5,6ДУ-6", "КРОВ-ДУ 4,5ДУ-2"}));

  // The radial group reads the total pressure field.
  Click(window->RadioButton4);
  for (int i = 0; i < window->ListViewCheckKr->count(); ++i) {
    QCOMPARE(window->ListViewCheckKr->item(i)->checkState(), Qt::Checked);
  }
  Type(window->Input_Ptotal, QStringLiteral("600"));
  QCOMPARE(RunSelection(*window), QStringList());
  names.clear();
  for (const std::string& name : window->LastOutcome().names) names << Qt8(name);
  QCOMPARE(names, QStringList({"ВИХРЬ-ДУ 4ДУ-4", "ВИХРЬ-ДУ 7,1ДУ-8"}));
  QCOMPARE(SelectionWindows::Results()->AxisY()->titleText(),
           QStringLiteral("Полное давление при заданной т-ре дыма, Па"));
}

void FanSelectionWindowTest::fireClassFollowsTheTemperature_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("hot600");
  QTest::newRow("400 stays 400 °C") << "400" << false;
  QTest::newRow("401 needs 600 °C") << "401" << true;
  QTest::newRow("400,5 needs 600 °C") << "400,5" << true;
  QTest::newRow("-20") << "-20" << false;
  QTest::newRow("600") << "600" << true;
}

void FanSelectionWindowTest::fireClassFollowsTheTemperature() {
  QFETCH(QString, typed);
  QFETCH(bool, hot600);
  auto window = NewSelectionWindow();
  QVERIFY(window);
  // From the other class, so that a rule that does nothing is seen.
  if (hot600) {
    Click(window->Stoikost400);
  } else {
    Click(window->Stoikost600);
  }
  Type(window->Input_T, typed);
  QCOMPARE(window->Stoikost600->isChecked(), hot600);
  QCOMPARE(window->Stoikost400->isChecked(), !hot600);
  QCOMPARE(window->Form().FireClass600(), hot600);
  // A window opened from the menu has no handed-over pressure: the rule
  // writes 0 into the pressure field of the group.
  QCOMPARE(window->Input_Pst->text(), QStringLiteral("0"));

  // The class may still be chosen by hand afterwards.
  Click(hot600 ? window->Stoikost400 : window->Stoikost600);
  QCOMPARE(window->Form().FireClass600(), !hot600);
}

void FanSelectionWindowTest::diametersAllOrTicked() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  Click(window->RadioButton2);
  QVERIFY(window->CheckListBox_D->isEnabled());
  QVERIFY(!window->Form().AllDiameters());
  // Only 560 left: the one ГАРТ size of that diameter is listed.
  for (int i = 0; i < window->CheckListBox_D->count(); ++i) {
    QListWidgetItem* item = window->CheckListBox_D->item(i);
    item->setCheckState(item->text() == QStringLiteral("560") ? Qt::Checked : Qt::Unchecked);
  }
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  QCOMPARE(window->LastOutcome().names, std::vector<std::string>({"ГАРТ 5,6ДУ-6"}));

  // None ticked: the run stops with its message.
  window->CheckListBox_D->item(3)->setCheckState(Qt::Unchecked);
  QCOMPARE(RunSelection(*window),
           QStringList({"Отметьте галочкой хотя бы один! диаметр колеса, чтобы произвести "
                        "подбор?!"}));

  // "Всем" ticks them all again and locks the list.
  Click(window->RadioButton1);
  QVERIFY(!window->CheckListBox_D->isEnabled());
  for (int i = 0; i < window->CheckListBox_D->count(); ++i) {
    QCOMPARE(window->CheckListBox_D->item(i)->checkState(), Qt::Checked);
  }
}

void FanSelectionWindowTest::poleBoxesFilterTheSizes() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  // Without the 4-pole box the 4-pole ГАРТ size is gone.
  Click(window->CheckBox[1]);
  QVERIFY(!window->Form().PoleTicked(1));
  QCOMPARE(RunSelection(*window), QStringList());
  QCOMPARE(window->LastOutcome().names,
           std::vector<std::string>({"ГАРТ 5,6ДУ-6", "КРОВ-ДУ 4,5ДУ-2"}));
  // Without any box the run stops at once.
  for (QCheckBox* box : window->CheckBox) {
    if (box->isChecked()) Click(box);
  }
  QCOMPARE(RunSelection(*window),
           QStringList({"Отметьте галочкой хотя бы одну! позицию Диапазопа подбора по частоте "
                        "вращения рабочих колес (по полюсности электродвигателя рабочих колес)"}));
}

void FanSelectionWindowTest::runMessagesAndFocus_data() {
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("flow");
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<bool>("series");
  QTest::addColumn<QString>("last_box");
  QTest::addColumn<int>("boxes");
  QTest::addColumn<QString>("focus");
  QTest::newRow("temperature no number")
      << "2о"
      << "4000"
      << "600" << true
      << " Разделитель (допустим \",\") можно указать в Пуск/Настройка/Панель "
         "управления/Язык и стандарты/Числа/Разделитель целой и дробной части числа! "
      << 3 << "Input_T";
  QTest::newRow("no flow") << "20"
                           << "0"
                           << "600" << true
                           << "Количество подаваемого воздуха должено быть больше нуля!!!" << 1
                           << "Input_Q";
  QTest::newRow("no pressure")
      << "20"
      << "4000"
      << "" << true
      << " Разделитель (допустим \",\") можно указать в Пуск/Настройка/Панель "
         "управления/Язык и стандарты/Числа/Разделитель целой и дробной части числа! "
      << 3 << "Input_Pst";
  QTest::newRow("no series")
      << "20"
      << "4000"
      << "600" << false
      << "Отметьте галочкой, из каких серий вентиляторов необходимо произвести подбор?!" << 1 << "";
  QTest::newRow("nothing in the band")
      << "20"
      << "4000"
      << "5" << true
      << "Измените (увеличьте) диапазон / выделите больше серий вентиляторов / обратите "
         "внимание на положение рабочей точки (Расход/Давление)?!"
      << 2 << "";
}

void FanSelectionWindowTest::runMessagesAndFocus() {
  QFETCH(QString, temperature);
  QFETCH(QString, flow);
  QFETCH(QString, pressure);
  QFETCH(bool, series);
  QFETCH(QString, last_box);
  QFETCH(int, boxes);
  QFETCH(QString, focus);
  auto window = NewSelectionWindow();
  QVERIFY(window);
  if (series) TickAll(window->ListViewCheckKr);
  Type(window->Input_T, temperature);
  Type(window->Input_Q, flow);
  Type(window->Input_Pst, pressure);
  SelectionWindows::Results()->hide();
  {
    BoxAnswer answer;
    Click(window->Button1);
    QCOMPARE(answer.count(), boxes);
    QCOMPARE(answer.text(), last_box);
  }
  // The progress window is gone and no results are shown.
  QVERIFY(!SelectionWindows::Progress()->isVisible());
  QVERIFY(!SelectionWindows::Results()->isVisible());
  // Enter in a field runs "Подбор" as well.
  {
    BoxAnswer again;
    QTest::keyClick(window->Input_Q->Edit(), Qt::Key_Return);
    QCOMPARE(again.count(), boxes);
    QCOMPARE(again.text(), last_box);
  }
  if (!focus.isEmpty()) {
    QWidget* focused = window->focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), focus);
  }
}

void FanSelectionWindowTest::tableShowsWhatCoreLists() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  Click(window->Stoikost600);
  QCOMPARE(RunSelection(*window), QStringList());
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(results->isVisible());
  QCOMPARE(results->windowTitle(), QStringLiteral("ЛОРИС: Выберите вентилятор дымоудаления"));

  // The same form run by core on its own work tables.
  const CatalogueOpenResult opened = Catalogue::Open(
      std::filesystem::path(catalogue_dir_.path().toStdString()) / kCatalogueFileName);
  QVERIFY(opened.catalogue);
  SelectionWorkDatabase work;
  const SelectionOutcome core = RunFanSelection(window->Form(), *opened.catalogue, work);
  QVERIFY(core.shown);
  QCOMPARE(results->StringPODBOR->rowCount(), static_cast<int>(core.listed.size()));
  QCOMPARE(results->ListBoxPODBOR->count(), static_cast<int>(core.names.size()));
  for (std::size_t r = 0; r < core.listed.size(); ++r) {
    QStringList expected = {QString::number(r + 1)};
    for (const std::string& cell : ResultTableCells(core.listed[r])) expected << Qt8(cell);
    QCOMPARE(RowTexts(results->StringPODBOR, static_cast<int>(r)), expected);
    QCOMPARE(results->ListBoxPODBOR->item(static_cast<int>(r))->text(),
             Qt8(core.listed[r].designation));
  }
  // Worked by hand (see the catalogue): the working flows, and the 600 °C
  // class marks the size without the rating.
  QCOMPARE(results->StringPODBOR->item(0, 1)->text(), QStringLiteral("ГАРТ 5ДУ-4"));
  QVERIFY(std::abs(results->StringPODBOR->item(0, 2)->text().toInt() - 4156) <= 1);
  QVERIFY(std::abs(results->StringPODBOR->item(1, 2)->text().toInt() - 3855) <= 1);
  QVERIFY(std::abs(results->StringPODBOR->item(2, 2)->text().toInt() - 4284) <= 1);
  QCOMPARE(results->StringPODBOR->item(0, 10)->text(), QStringLiteral("          +"));
  QCOMPARE(results->StringPODBOR->item(1, 10)->text(), QStringLiteral("          -"));

  // Headers in two rows, the fire class column by the class of the run.
  QCOMPARE(results->StringPODBOR->horizontalHeaderItem(10)->text(),
           QStringLiteral("Огнестойкость\n600°C/2часа"));
  QCOMPARE(results->StringPODBOR->horizontalHeaderItem(2)->text(),
           QStringLiteral("Ист. Расход\nQи (м3/час)"));
  QCOMPARE(results->StringPODBOR->columnWidth(1), 127);
  QCOMPARE(results->StringPODBOR->columnWidth(4), 2);

  // The chart: the network curve through the band, the required point, one
  // curve per size in its colour with its designation as title.
  QCOMPARE(results->NetworkSeries()->count(), 31);
  QCOMPARE(results->NetworkSeries()->at(0).x(), core.Qmin);
  QCOMPARE(results->RequiredSeries()->at(0), QPointF(4000, 600));
  QCOMPARE(results->AxisX()->titleText(), QStringLiteral("Расход, (м3/час)"));
  QVERIFY(results->AxisX()->titleFont().bold());
  QCOMPARE(results->AxisY()->titleText(),
           QStringLiteral("Статическое давление при заданной т-ре дыма, Па"));
  QCOMPARE(results->CurveSeries().size(), core.listed.size());
  for (std::size_t r = 0; r < core.listed.size(); ++r) {
    QLineSeries* curve = results->CurveSeries()[r];
    QCOMPARE(curve->name(), Qt8(core.listed[r].designation));
    QCOMPARE(curve->count(), static_cast<int>(core.listed[r].chart_points.size()));
    QCOMPARE(curve->pen().color().rgb() & 0xFFFFFF, ColourToRgb(CurveColours(int(r) + 1)));
    QCOMPARE(results->CurveLabels()[r]->Text(), Qt8(core.listed[r].designation));
  }
}

void FanSelectionWindowTest::chartListAndTableChooseTogether() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(QTest::qWaitForWindowExposed(results));

  auto chosen = [&](int row) {
    QCOMPARE(results->ChosenRow(), row);
    QCOMPARE(results->ListBoxPODBOR->currentRow(), row);
    QCOMPARE(results->StringPODBOR->currentRow(), row);
    const ListedSize& size = results->Outcome().listed[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < results->CurveSeries().size(); ++i) {
      const bool is_chosen = static_cast<int>(i) == row;
      QCOMPARE(results->CurveSeries()[i]->pen().width(), is_chosen ? 2 : 1);
      QCOMPARE(results->CurveLabels()[i]->FrameWidth(), is_chosen ? 3 : 1);
      QCOMPARE(results->CurveLabels()[i]->Ground(),
               is_chosen ? QColor(0xFF, 0xFF, 0xCF) : QColor(Qt::white));
    }
    // The working point in red and the guides from beside it to the axes.
    QCOMPARE(results->ChosenPointSeries()->count(), 1);
    QCOMPARE(results->ChosenPointSeries()->at(0), QPointF(size.Qw, double(size.Pw)));
    const QList<QPointF> h = results->GuideHorizontal()->points();
    const QList<QPointF> v = results->GuideVertical()->points();
    QCOMPARE(h.size(), 2);
    QCOMPARE(h[0], QPointF(size.Qw - 0.01 * size.Qw, double(size.Pw)));
    QCOMPARE(h[1], QPointF(results->AxisX()->min(), double(size.Pw)));
    QCOMPARE(v[0], QPointF(size.Qw, size.Pw - 0.05 * size.Pw));
    QCOMPARE(v[1], QPointF(size.Qw, results->AxisY()->min()));
  };
  // Whatever row is chosen, chart, list and table agree on it.
  chosen(results->ChosenRow());

  // In the table.
  ClickCell(results->StringPODBOR, 2, 1);
  chosen(2);
  // In the list.
  QTest::mouseClick(
      results->ListBoxPODBOR->viewport(), Qt::LeftButton, {},
      results->ListBoxPODBOR->visualItemRect(results->ListBoxPODBOR->item(1)).center());
  chosen(1);
  // On the chart: a click on the middle of a curve.
  QLineSeries* curve = results->CurveSeries()[0];
  const QPointF middle = curve->at(curve->count() / 2);
  const QPoint at = results->Chart1->mapFromScene(results->Chart()->mapToPosition(middle, curve));
  QTest::mouseClick(results->Chart1->viewport(), Qt::LeftButton, {}, at);
  chosen(0);
  // The network curve has no table row: nothing changes.
  results->SeriesClicked(results->NetworkSeries());
  chosen(0);

  // A second run keeps the row chosen before while the list still has it.
  ClickCell(results->StringPODBOR, 1, 1);
  QCOMPARE(RunSelection(*window), QStringList());
  chosen(1);
}

void FanSelectionWindowTest::chartZoomsAndUnzooms() {
  auto window = NewSelectionWindow();
  QVERIFY(window);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(QTest::qWaitForWindowExposed(results));
  QValueAxis* x = results->AxisX();
  const double x0 = x->min(), x1 = x->max();
  const QRectF plot = results->Chart()->plotArea();
  QWidget* viewport = results->Chart1->viewport();
  auto drag = [&](QPointF from, QPointF to) {
    const QPoint a = results->Chart1->mapFromScene(from);
    const QPoint b = results->Chart1->mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, a);
    QTest::mouseMove(viewport, (a + b) / 2);
    QTest::mouseMove(viewport, b);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, b);
  };
  // From the upper left corner: the axes close in on the rectangle.
  drag(plot.topLeft() + QPointF(plot.width() * 0.25, plot.height() * 0.25),
       plot.topLeft() + QPointF(plot.width() * 0.75, plot.height() * 0.75));
  QVERIFY(x->min() > x0);
  QVERIFY(x->max() < x1);
  // From upper right towards lower left: back to the whole chart.
  drag(plot.topLeft() + QPointF(plot.width() * 0.75, plot.height() * 0.25),
       plot.topLeft() + QPointF(plot.width() * 0.25, plot.height() * 0.75));
  QCOMPARE(x->min(), x0);
  QCOMPARE(x->max(), x1);
}

// Two smoke exhaust windows calculate, A first and then B: A's "Подбор
// вентилятора" opens the selection with A's duty, not with B's.
void FanSelectionWindowTest::eachCalculationWindowHandsOverItsOwnDuty() {
  Watchdog watchdog(60000);
  TFormMain main_window;
  main_window.resize(1366, 768);
  main_window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main_window));
  QList<TMDIChildSmkCalk*> windows;
  for (const char* example : {"/office_corridor.smkprj", "/underground_car_park.smkprj"}) {
    QVERIFY(main_window.OpenSmokeExhaustProject(QStringLiteral(LORIS_EXAMPLES_DIR) + example));
    TMDIChildSmkCalk* window = nullptr;
    for (TaskWindow* task : main_window.TaskWindows()) {
      auto* smoke = qobject_cast<TMDIChildSmkCalk*>(task);
      if (smoke && !windows.contains(smoke)) window = smoke;
    }
    QVERIFY(window);
    windows.append(window);
    for (int i = 0; i < 8 && !window->bRun->isEnabled(); ++i) {
      BoxAnswer boxes;
      Click(window->bbNext);
      QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
    }
    QVERIFY(window->bRun->isEnabled());
  }
  const FanSelectionPrefill a = PrefillFanSelection(*windows[0]->Wizard().FanDuty());
  const FanSelectionPrefill b = PrefillFanSelection(*windows[1]->Wizard().FanDuty());
  QVERIFY(a.Flow != b.Flow);

  Click(windows[0]->bRun);
  TMDIChildSMK* selection = nullptr;
  for (TaskWindow* task : main_window.TaskWindows()) {
    if (auto* s = qobject_cast<TMDIChildSMK*>(task)) selection = s;
  }
  QVERIFY(selection);
  QCOMPARE(selection->Input_Q->text(), QString::number(a.Flow));
  QCOMPARE(selection->Input_T->text(), QString::number(a.Temperature));
}

void FanSelectionWindowTest::acceptedFanGoesBackIntoItsProject() {
  Watchdog watchdog(60000);
  // A selection opened on its own has no project to take a fan.
  {
    auto alone = NewSelectionWindow();
    QVERIFY(alone);
    TickAll(alone->ListViewCheckKr);
    TypeDuty(*alone);
    QCOMPARE(RunSelection(*alone), QStringList());
    QVERIFY(SelectionWindows::Results()->isVisible());
    QVERIFY(!SelectionWindows::Results()->bAccept->isEnabled());
    SelectionWindows::Results()->hide();
  }

  TFormMain main_window;
  TMDIChildSmkCalk* smoke = CalculatedShoppingHall(main_window);
  QVERIFY(smoke);
  QVERIFY(!smoke->LabAcceptedFan->isVisible());
  Click(smoke->bRun);
  TMDIChildSMK* window = nullptr;
  for (TaskWindow* task : main_window.TaskWindows()) {
    if (auto* selection = qobject_cast<TMDIChildSMK*>(task)) window = selection;
  }
  QVERIFY(window);
  // The test catalogue's duty: not the project's, so the choice is stale.
  if (!window->Form().RoofGroup()) Click(window->RadioButtonKrysh);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(results->bAccept->isEnabled());
  ClickCell(results->StringPODBOR, 1, 1);
  Click(results->bAccept);

  const std::optional<AcceptedFan>& accepted = smoke->Wizard().Accepted();
  QVERIFY(accepted.has_value());
  QCOMPARE(accepted->designation, std::string("ГАРТ 5,6ДУ-6"));
  QCOMPARE(accepted->Q, 4000.0);
  QVERIFY(smoke->IsModified());
  QVERIFY(smoke->Wizard().AcceptedFanIsStale());
  QVERIFY(smoke->LabAcceptedFan->isVisible());
  QCOMPARE(smoke->LabAcceptedFan->text(), QStringLiteral("Принят: ГАРТ 5,6ДУ-6 — выбор устарел"));
  QVERIFY(smoke->JvRichEditOut->document()->toPlainText().contains(
      QStringLiteral("Принят вентилятор: ГАРТ 5,6ДУ-6 (D = 560 мм")));
  QVERIFY(smoke->JvRichEditOut->document()->toPlainText().contains(
      QStringLiteral("Выбор устарел: вентилятор подобран для L = 4000 м3/ч")));

  // Saved with the project and shown again when it is opened.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("торговый зал.smkprj"));
  QVERIFY(smoke->SaveProjectFile(file));
  TMDIChildSmkCalk reopened;
  QVERIFY(reopened.LoadProjectFile(file));
  QVERIFY(reopened.Wizard().Accepted().has_value());
  QCOMPARE(reopened.Wizard().Accepted()->designation, std::string("ГАРТ 5,6ДУ-6"));
  QVERIFY(reopened.LabAcceptedFan->isVisibleTo(&reopened));

  // The data sheet takes a size the same way; once the project's window is
  // closed there is nowhere to put one.
  ClickCell(results->StringPODBOR, 0, 1);
  Click(results->bDetail);
  TForm_ResImageSMK* sheet = SelectionWindows::DataSheet();
  QTRY_VERIFY(sheet->isVisible());
  QVERIFY(sheet->bAccept->isVisible());
  QVERIFY(sheet->bAccept->isEnabled());
  Click(sheet->bAccept);
  QCOMPARE(smoke->Wizard().Accepted()->designation, sheet->Chosen().designation);
  smoke->SetModified(false);
  delete smoke->parentWidget();  // the window closed
  Click(sheet->bAccept);
  QVERIFY(!sheet->bAccept->isEnabled());
  Click(results->bAccept);
  QVERIFY(!results->bAccept->isEnabled());
  sheet->hide();
  results->hide();
}

void FanSelectionWindowTest::handOverFromCalculatedProjectToCharacteristic() {
  Watchdog watchdog(60000);
  TFormMain main_window;
  TMDIChildSmkCalk* smoke = CalculatedShoppingHall(main_window);
  QVERIFY(smoke);
  QVERIFY(smoke->bRun->isEnabled());
  QVERIFY(smoke->Wizard().FanDuty().has_value());
  const FanSelectionPrefill prefill = PrefillFanSelection(*smoke->Wizard().FanDuty());
  QVERIFY(prefill.Flow > 0);

  Click(smoke->bRun);
  TMDIChildSMK* window = nullptr;
  for (TaskWindow* task : main_window.TaskWindows()) {
    if (auto* selection = qobject_cast<TMDIChildSMK*>(task)) window = selection;
  }
  QVERIFY(window);
  QCOMPARE(window->parentWidget()->windowTitle().remove(QStringLiteral("[*]")),
           QStringLiteral("Подбор вентиляторов дымоудаления - Вариант 1"));
  // Group with every series ticked, class, temperature, flow, pressure.
  QCOMPARE(window->RadioButtonKrysh->isChecked(), prefill.RoofGroup);
  QListWidget* list = prefill.RoofGroup ? window->ListViewCheckKr : window->ListViewCheckRadial;
  for (int i = 0; i < list->count(); ++i) QCOMPARE(list->item(i)->checkState(), Qt::Checked);
  QCOMPARE(window->Stoikost600->isChecked(), prefill.FireClass600);
  QCOMPARE(window->Input_T->text(), QString::number(prefill.Temperature));
  QCOMPARE(window->Input_Q->text(), QString::number(prefill.Flow));
  TextSpinBox* pressure = prefill.RoofGroup ? window->Input_Pst : window->Input_Ptotal;
  QCOMPARE(pressure->text(), QString::number(prefill.Pressure));
  // A new temperature scales the handed-over pressure to it.
  Type(window->Input_T, QStringLiteral("300"));
  QCOMPARE(pressure->text(),
           QString::number(
               std::nearbyint(prefill.HandedPressure * prefill.HandedTemperature / (300 + 273))));

  // The duty of the test catalogue, then "Подбор".
  if (!prefill.RoofGroup) Click(window->RadioButtonKrysh);
  TickAll(window->ListViewCheckKr);
  TypeDuty(*window);
  QCOMPARE(RunSelection(*window), QStringList());
  TFormGrPodborSMK* results = SelectionWindows::Results();
  QVERIFY(results->isVisible());
  QCOMPARE(results->focusWidget(), results->ListBoxPODBOR);

  // The second size, then its data sheet by a double click on the table.
  ClickCell(results->StringPODBOR, 1, 1);
  const ListedSize size = results->Outcome().listed[1];
  QTest::mouseDClick(
      results->StringPODBOR->viewport(), Qt::LeftButton, {},
      results->StringPODBOR->visualRect(results->StringPODBOR->model()->index(1, 1)).center());
  TForm_ResImageSMK* sheet = SelectionWindows::DataSheet();
  QTRY_VERIFY(sheet->isVisible());
  QCOMPARE(sheet->windowTitle(), QStringLiteral("ЛОРИС: Характеристики вентилятора дымоудаления"));
  QCOMPARE(sheet->GroupBox1->title(),
           QStringLiteral("Характеристики выбранного вентилятора дымоудаления:  ГАРТ 5,6ДУ-6"));
  QCOMPARE(sheet->StringGrid1->item(0, 0)->text(), QStringLiteral("Расход воздуха - Qв, м3/час"));
  QCOMPARE(sheet->StringGrid1->item(0, 1)->text(), results->StringPODBOR->item(1, 2)->text());
  QCOMPARE(sheet->StringGrid1->item(2, 1)->text(), QStringLiteral("560"));
  // Ends in a Latin "a", as the window has always written it.
  QCOMPARE(sheet->StringGrid1->item(6, 0)->text(), QStringLiteral("Огнестойкость 400°C - 2 часa:"));
  // Esc closes the sheet as «Закрыть» does; a double click shows it again.
  QTest::keyClick(sheet->StringGrid1, Qt::Key_Escape);
  QVERIFY(!sheet->isVisible());
  QTest::mouseDClick(
      results->StringPODBOR->viewport(), Qt::LeftButton, {},
      results->StringPODBOR->visualRect(results->StringPODBOR->model()->index(1, 1)).center());
  QTRY_VERIFY(sheet->isVisible());
  QCOMPARE(sheet->StringGrid1->item(6, 1)->text(), QStringLiteral("+"));
  QCOMPARE(sheet->Chosen().designation, std::string("ГАРТ 5,6ДУ-6"));
  QCOMPARE(sheet->Chosen().D, 560);

  // "Печать": the printed sheet of this size at the run's temperature, with
  // the network curve through the working point, previewed until Esc.
  QVERIFY(sheet->bPrint->isEnabled());
  {
    const SelectionSheetData printed = sheet->PrintData();
    QCOMPARE(printed.report_title,
             std::string("ЛОРИС: Печать характеристик вентилятора дымоудаления:  ГАРТ 5,6ДУ-6"));
    QCOMPARE(printed.lines[2].value, std::string("20"));
    QCOMPARE(printed.lines[5].value, std::string("560"));
    QCOMPARE(printed.fan_curve.size(), std::size_t(100));
    QCOMPARE(printed.fan_curve.back().x, 6000.0);
    QCOMPARE(printed.network_curve.back().x, sheet->Chosen().Qw * 31 / 30);
    QString title;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget()));
      auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
      title = preview->windowTitle();
      QCOMPARE(preview->PageCount(), 1);
      QTest::keyClick(preview, Qt::Key_Escape);
    });
    Click(sheet->bPrint);
    QCOMPARE(title, QString::fromStdString(printed.report_title));
  }

  // The characteristic with its working point on the curve.
  Click(sheet->bCharts);
  TResult_FormSMK* view = SelectionWindows::Characteristic();
  QTRY_VERIFY(view->isVisible());
  QCOMPARE(view->windowTitle(),
           QStringLiteral("ЛОРИС: Графики характеристик вентилятора дымоудаления:  ГАРТ 5,6ДУ-6"));
  QCOMPARE(view->Chart()->title(), QStringLiteral("Размерная характеристика"));
  QCOMPARE(view->AxisX()->titleText(), QStringLiteral("Расход воздуха (м3/час)"));
  QCOMPARE(view->AxisY()->titleText(), QStringLiteral("Давление, Па"));
  QCOMPARE(view->AxisPower()->titleText(), QStringLiteral("Мощность,N кВт"));
  // 20 points in each of the 5 intervals, ending on the last catalogue point.
  QCOMPARE(view->SeriesH()->count(), 100);
  QCOMPARE(view->SeriesH()->at(99), QPointF(6000, 800 * (1 - 36.0 / 49)));
  const double qw = sheet->Chosen().Qw;
  QCOMPARE(view->Input_RT->text(), QString::number(qw));
  QCOMPARE(view->SeriesPoint()->count(), 1);
  QCOMPARE(view->SeriesPoint()->at(0).y(), std::nearbyint(800 * (1 - (qw / 7000) * (qw / 7000))));
  QVERIFY(std::abs(size.Qw - qw) < 1);

  // Moved past the end of the curve the point goes, and back it returns.
  Retype(view->Input_RT, QStringLiteral("5900"));
  Retype(view->Input_INC_DEC, QStringLiteral("100"));
  Click(view->bRight);
  QCOMPARE(view->Input_RT->text(), QStringLiteral("6000"));
  QCOMPARE(view->SeriesPoint()->count(), 0);
  Click(view->bLeft);
  QCOMPARE(view->Input_RT->text(), QStringLiteral("5900"));
  QCOMPARE(view->SeriesPoint()->count(), 1);
  QCOMPARE(view->SeriesPoint()->at(0), QPointF(5900, 232));  // 800·(1 − (59/70)²) = 231.7
  // "( | )" puts it where the field says; a field with no number is named.
  Retype(view->Input_RT, QStringLiteral("3500"));
  Click(view->bFix);
  QCOMPARE(view->SeriesPoint()->at(0), QPointF(3500, 600));
  // The power on its axis, the efficiency on its own; at the point
  // 3500 · 600 / (3600 · 1000 · 0,85) = 68,6 %, of fan and motor for ГАРТ.
  QCOMPARE(view->SeriesPower()->count(), 100);
  QCOMPARE(view->SeriesPower()->at(99), QPointF(6000, 1.1));
  QVERIFY(view->SeriesEfficiency()->isVisible());
  QCOMPARE(view->AxisEfficiency()->titleText(), QStringLiteral("КПД вентилятора с двигателем, %"));
  QCOMPARE(view->LabEfficiency->text(), QStringLiteral("КПД в рабочей точке: 68,6 % (с двиг.)"));
  // Enter in the flow field does the same.
  Retype(view->Input_RT, QStringLiteral("5900"));
  QTest::keyClick(view->Input_RT, Qt::Key_Return);
  QCOMPARE(view->SeriesPoint()->at(0), QPointF(5900, 232));
  Retype(view->Input_RT, QStringLiteral("3500"));
  QTest::keyClick(view->Input_RT, Qt::Key_Enter);
  QCOMPARE(view->SeriesPoint()->at(0), QPointF(3500, 600));
  Retype(view->Input_INC_DEC, QStringLiteral("5o"));
  {
    BoxAnswer box;
    Click(view->bRight);
    QCOMPARE(box.text(), QStringLiteral("Ошибочная запись числа: 5o"));
  }
  QCOMPARE(view->focusWidget(), view->Input_INC_DEC);
  QCOMPARE(view->Input_RT->text(), QStringLiteral("3500"));
  Click(view->bClose);
  QVERIFY(!view->isVisible());
}

void FanSelectionWindowTest::viewersReportMissingPictures() {
  TForm_ResImageSMK* sheet = SelectionWindows::DataSheet();
  std::vector<std::string> cells(14);
  cells[1] = "ГАРТ 3,15ДУ-4";
  sheet->ShowSheet(MakeDataSheet(cells, 0, true, 1, 1));
  QTemporaryDir empty;
  SelectionWindows::Drawing()->SetFolder(empty.path().toStdString());
  SelectionWindows::Photo()->SetFolder(empty.path().toStdString());
  {
    BoxAnswer box;
    Click(sheet->bDrawing);
    QCOMPARE(box.count(), 1);
    QVERIFY2(box.text().contains(QStringLiteral("ГАРТ 3,15ДУ-4.bmp")), qPrintable(box.text()));
    QCOMPARE(box.icon(), QMessageBox::Critical);
  }
  TForm_Razmer* drawing = SelectionWindows::Drawing();
  QVERIFY(drawing->isVisible());
  QVERIFY(!drawing->HasPicture());
  QCOMPARE(drawing->windowTitle(),
           QStringLiteral("ЛОРИС: Основные размеры вентилятора дымоудаления:  ГАРТ 3,15ДУ-4"));
  QTest::keyClick(drawing, Qt::Key_Escape);
  QVERIFY(!drawing->isVisible());
  {
    BoxAnswer box;
    Click(sheet->bPhoto);
    QCOMPARE(box.count(), 1);
    // This size has the second photograph of its series.
    QCOMPARE(box.text(), QStringLiteral("Не найден файл:  ГАРТb.bmp   в каталоге из которого "
                                        "запущена программа"));
  }
  TForm_Foto* photo = SelectionWindows::Photo();
  QVERIFY(photo->isVisible());
  QVERIFY(!photo->HasPicture());
  QCOMPARE(photo->windowTitle(), QStringLiteral("ЛОРИС: Фотография серии: ГАРТ"));
  QVERIFY(photo->width() >= 200 && photo->height() >= 100);
  Click(photo->bOk);
  QVERIFY(!photo->isVisible());
}

void FanSelectionWindowTest::viewersShowPicturesFromTheirFolder() {
  QTemporaryDir folder;
  QImage picture(320, 200, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QVERIFY(picture.save(folder.filePath(QStringLiteral("КРОВ-ДУ 4,5ДУ-2.bmp")), "BMP"));
  QVERIFY(picture.save(folder.filePath(QStringLiteral("КРОВ-ДУ.bmp")), "BMP"));
  TForm_Razmer* drawing = SelectionWindows::Drawing();
  TForm_Foto* photo = SelectionWindows::Photo();
  drawing->SetFolder(folder.path().toStdString());
  photo->SetFolder(folder.path().toStdString());
  {
    BoxAnswer none;
    drawing->ShowFor("КРОВ-ДУ 4,5ДУ-2");
    photo->ShowFor("КРОВ-ДУ 4,5ДУ-2");
    QVERIFY2(!none.answered(), qPrintable(none.text()));
  }
  QVERIFY(drawing->HasPicture());
  QVERIFY(photo->HasPicture());
  // The photo window takes the size of its picture.
  QVERIFY(photo->width() >= 320 && photo->height() >= 200);

  // A designation that would leave the folder is not followed.
  BoxAnswer refused;
  drawing->ShowFor("../КРОВ-ДУ 4,5ДУ-2");
  QCOMPARE(refused.count(), 1);
  QVERIFY(!drawing->HasPicture());
}

QTEST_MAIN(FanSelectionWindowTest)
#include "fan_selection_window_test.moc"
