// The smoke exhaust window driven as a user drives it: its pages, the wizard
// buttons, the section commands and the fire-load slots. Every check compares
// what the window shows with what core says, or with the documented texts.
#include "smoke_exhaust/smoke_exhaust_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <vector>

#include "reports/report_export.h"
#include "reports/report_viewer.h"
#include "shell/main_window.h"
#include "smoke_exhaust/fire_load_dialog.h"
#include "smoke_exhaust/section_dialog.h"
#include "smoke_exhaust/shared_dialogs.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_page_corridor.h"
#include "smoke_exhaust/smoke_page_fire_load.h"
#include "smoke_exhaust/smoke_page_fire_place.h"
#include "smoke_exhaust/smoke_page_network.h"
#include "smoke_exhaust/smoke_page_parking.h"
#include "smoke_exhaust/smoke_page_room.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_window_driver.h"

using namespace loris;
using namespace loris::window_testing;

// Qt Test runs each private slot below as one test, in declaration order, with initTestCase once
// before them all; each test builds its own window, and the ones with a Watchdog set one up before
// anything can block.
class SmokeExhaustWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Runs after each test, so a locale switched by a data row or a modal window still open cannot
  // reach the next test.
  void cleanup();

  void newWindowShowsWhatCoreHolds();
  void defaultCorridorWalksToNetworkPage();
  void calculationCompletesTheReport();
  // Each *_data slot fills a table whose rows Qt Test feeds, one run per row, to the slot of the
  // same name without the suffix through QFETCH.
  void variantDecidesWhatThePagesShow_data();
  void variantDecidesWhatThePagesShow();
  void roomMinimumLayerWarning_data();
  void roomMinimumLayerWarning();
  void corridorRangeFollowsCeilingHeight_data();
  void corridorRangeFollowsCeilingHeight();
  void parkingPageIsRefilledFromTheRoom();
  void sectionCommandsGoThroughTheDialog();
  void fireLoadSlotsOpenTheDialog();
  void everyUserChangeIsUnsavedWork();
  void reportExportOffersTheProjectName();
  void inputPanelCollapsesAndExpands();
  void enterInABoxGoesOn();
};

void SmokeExhaustWindowTest::initTestCase() {
  // A Russian desktop: the comma is the decimal separator. The shared
  // dialogs take it when they are created, once per process.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  // Created here once, after the default locale is set, so every window of every test finds the
  // shared dialogs already built with the comma.
  SharedDialogs::Create();
}

void SmokeExhaustWindowTest::cleanup() {
  // Any box or dialog left open would otherwise sit modal over the windows of the next test.
  CloseModalWindows();
  // roomMinimumLayerWarning switches the default to ru_RU or C per row; putting Russian back keeps
  // the comma that every later test types and compares.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void SmokeExhaustWindowTest::newWindowShowsWhatCoreHolds() {
  auto window = NewWindow();
  QVERIFY(window);
  const SmokeWizard& wizard = window->Wizard();
  // The separator core uses follows the Russian default set in initTestCase; every expected text
  // below is written with a comma.
  QCOMPARE(wizard.Separator(), ',');

  // Page 1 with its title, the buttons as core's state says.
  QCOMPARE(window->PageControl->currentWidget(), window->tshRoom);
  QCOMPARE(window->tshRoom->Title()->text(), QStringLiteral("  Параметры горящего помещения"));
  // Prev is off on the first page, and bRun stays off until a calculation has enabled fan
  // selection in core.
  QVERIFY(!window->bbPrev->isEnabled());
  QCOMPARE(window->bbNext->text(), QStringLiteral("&Далее"));
  QVERIFY(!window->bRun->isEnabled());
  QCOMPARE(window->bRun->text(), QStringLiteral("&Подбор вентилятора"));
  QCOMPARE(window->bRun->objectName(), QStringLiteral("bRun"));
  QCOMPARE(window->bbSaveToFile->text(), QStringLiteral("Отч&ет в файл"));
  QCOMPARE(window->bbPrev->text(), QStringLiteral("&Назад"));
  // A fixed width of the input panel; inputPanelCollapsesAndExpands measures the report against
  // it.
  QCOMPARE(window->PanelIn->width(), 417);

  // Every edit shows the text core keeps for it, the defaults among them.
  for (SmokeEdit edit : AllEdits()) {
    QLineEdit* widget = EditOf(*window, edit);
    // The enum value as the failure message names the edit that has no widget.
    QVERIFY2(widget, qPrintable(QString::number(static_cast<int>(edit))));
    // The window must show core's text verbatim, not a number re-formatted by the widget.
    QCOMPARE(widget->text(), Qt8(wizard.Text(edit)));
  }
  // The loop above only proves window and core agree; these spot checks pin the defaults
  // themselves, so a wrong default in both cannot pass.
  QCOMPARE(window->tshRoom->EditRoomH->text(), QStringLiteral("3,9"));
  QCOMPARE(window->tshCorridor->EditCrdrH->text(), QStringLiteral("5"));
  QCOMPARE(window->tshNetwork->EditWindSpeed->text(), QStringLiteral("4,9"));
  // Row 0 of the opening grid holds the default opening (width 1, height 2,1); row 1 is the empty
  // row for a further opening.
  QCOMPARE(window->tshRoom->OpeningGrid->item(0, 0)->text(), QStringLiteral("1"));
  QCOMPARE(window->tshRoom->OpeningGrid->item(0, 1)->text(), QStringLiteral("2,1"));
  QCOMPARE(window->tshRoom->OpeningGrid->item(1, 0)->text(), QString());
  QCOMPARE(window->tshRoom->OpeningGrid->horizontalHeaderItem(0)->text(),
           QStringLiteral("Ширина Ai, м"));
  // The default choices on page 1: corridor variant, public building, in town, no sprinklers.
  QVERIFY(window->tshRoom->rbCalcCorridor->isChecked());
  QVERIFY(window->tshRoom->rbPublic->isChecked());
  QVERIFY(window->tshRoom->rbInTown->isChecked());
  QVERIFY(window->tshRoom->rbAuptNone->isChecked());
  QCOMPARE(window->tshRoom->cbRoomSizeVariant->count(), 2);
  QCOMPARE(window->tshRoom->cbRoomSizeVariant->itemText(1),
           QStringLiteral("Площадь пола + Ширина + Высота"));
  QCOMPARE(window->tshRoom->bLoadProject->toolTip(), QStringLiteral("Загрузить проект из файла"));
  QCOMPARE(window->tshRoom->bSaveProject->toolTip(), QStringLiteral("Сохранить проект в файл"));

  // The ten slots as core shows them.
  const SmokeProject& project = wizard.Project();
  for (int i = 0; i < kFireLoadSlotCount; ++i) {
    // ShowFireLoadSlot is core's formatting of one slot with the comma; the window must print the
    // same panel, energy and burn-rate texts for each of the ten.
    const FireLoadSlotView view = ShowFireLoadSlot(project.FireLoads[static_cast<std::size_t>(i)],
                                                   project.FireLoadMaterials, ',');
    const auto& slot = window->tshFireLoad->Slot(i);
    QCOMPARE(slot.Panel->text(), Qt8(view.Panel));
    QCOMPARE(slot.Energy->text(), Qt8(view.EnergyLabel));
    QCOMPARE(slot.BurnRate->text(), Qt8(view.BurnRateLabel));
  }
  // Slot 0 holds the default load with mass 500; the mass is not part of the view, so it is
  // checked on its own here.
  QCOMPARE(window->tshFireLoad->Slot(0).Panel->text(),
           QStringLiteral(" Мебель; дерево + облицовка"));
  QCOMPARE(window->tshFireLoad->Slot(0).Energy->text(), QStringLiteral("14,4 МДж/кг"));
  QCOMPARE(window->tshFireLoad->Slot(0).Mass->text(), QStringLiteral("500"));
  // An empty slot reads " - - -".
  QCOMPARE(window->tshFireLoad->Slot(9).Panel->text(), QStringLiteral(" - - -"));

  // The section grid: core's header rows and the empty row, the buttons.
  QTableWidget* grid = window->tshNetwork->StringGrid_Ychastki;
  QCOMPARE(grid->columnCount(), kSectionGridColumns);
  for (int column = 0; column < kSectionGridColumns; ++column) {
    // Every column keeps its width from the shared table kSectionGridColumnWidths.
    QCOMPARE(grid->columnWidth(column), kSectionGridColumnWidths[static_cast<std::size_t>(column)]);
  }
  QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("№\nНазвание"));
  QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Проходное\nсеч-е F, м2"));
  QCOMPARE(grid->horizontalHeaderItem(5)->text(), QStringLiteral("\nМатериал"));
  // With no sections core still yields its header rows and one empty row, and the grid must match
  // it cell for cell.
  QCOMPARE(GridTexts(grid), CoreGridTexts(project.Sections, 0, ','));
  // The empty row is current, yet with no section only Add is enabled; Edit, group edit and Remove
  // need a section.
  QCOMPARE(grid->currentRow(), 0);
  QVERIFY(window->tshNetwork->bAdd->isEnabled());
  for (QPushButton* button :
       {window->tshNetwork->bEdit, window->tshNetwork->bEditGroup, window->tshNetwork->bRemove}) {
    QVERIFY(!button->isEnabled());
  }
  QCOMPARE(window->tshNetwork->bEditGroup->toolTip(), QStringLiteral("Изменить группу этажей"));

  // The cream report with core's preamble.
  QCOMPARE(window->JvRichEditOut->BackgroundColour(), QColor(255, 251, 240));
  // Before any step the report already holds core's preamble; the bytes compared are the RTF, so
  // formatting counts as well as text.
  QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(wizard));
  QVERIFY(window->JvRichEditOut->isReadOnly());
  QCOMPARE(window->JvRichEditOut->lineWrapMode(), QTextEdit::NoWrap);

  // The own menu, merged in group 0, with the save commands.
  const QList<MenuEntry> menus = window->OwnMenus();
  // The window contributes exactly one top menu, merged into group 0 of the shell menus.
  QCOMPARE(menus.size(), 1);
  QCOMPARE(menus[0].group_index, 0);
  QCOMPARE(menus[0].action->text(), QStringLiteral("&Файл"));
  QStringList entries;
  for (QAction* action : menus[0].action->menu()->actions()) entries << action->text();
  // The empty QString stands for the separator, whose action has no text.
  QCOMPARE(entries, QStringList({QStringLiteral("&Загрузить проект"), QStringLiteral("Сохранить"),
                                 QStringLiteral("Сохранить проект &как..."), QString(),
                                 QStringLiteral("Сра&внить с...")}));
  QCOMPARE(window->ActionSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  // Building the window and filling its defaults is not unsaved work.
  QVERIFY(!window->IsModified());
}

void SmokeExhaustWindowTest::defaultCorridorWalksToNetworkPage() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  // A core wizard given the same input: the window must show its report.
  SmokeWizard reference(',');
  Retype(window->tshRoom->EditProjectName, QStringLiteral("Торговый центр"));
  reference.SetProjectNameText("Торговый центр");

  // page and title are what must show after the step, back whether Prev is enabled there, forward
  // the Next caption without its & accelerator.
  struct Step {
    SmokePage* page;
    const char* title;
    bool back;
    const char* forward;
  };
  const Step steps[] = {
      {window->tshFireLoad, "  Параметры горючих веществ", true, "Далее"},
      {window->tshCorridor, "  Параметры смежного коридора", true, "Далее"},
      {window->tshNetwork, "  Параметры сети вытяжной противодымной вентиляции", true, "Расчет"},
  };
  for (const Step& step : steps) {
    NextPages(*window, 1);
    // On each of these steps the reference Next returns false, and the window must likewise have
    // moved on.
    QVERIFY(!reference.Next());
    QCOMPARE(window->PageControl->currentWidget(), step.page);
    QCOMPARE(step.page->Title()->text(), QString::fromUtf8(step.title));
    QCOMPARE(window->bbPrev->isEnabled(), step.back);
    // On the network page the Next button turns into "Расчет", which starts the calculation.
    QCOMPARE(window->bbNext->text(), QStringLiteral("&") + QString::fromUtf8(step.forward));
    QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(reference));
  }

  // "Расчет" without a network section: the warning, and page 4 stays.
  {
    // The box is answered within this block; the scope ends its capture before the next steps.
    BoxAnswer box;
    Click(window->bbNext);
    // QTRY_COMPARE keeps the event loop turning until the box appears, since it is not shown
    // within the click itself.
    QTRY_COMPARE(box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("Необходимо задать хотя бы один участок сети."));
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.title(), kCaption);
    QCOMPARE(box.buttons(), QStringList({QStringLiteral("OK")}));
  }
  // The reference Next returns true for the same blocked step; the window stays on page 4, and its
  // report must still be what core gives after the refusal.
  QVERIFY(reference.Next());
  QCOMPARE(window->PageControl->currentWidget(), window->tshNetwork);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(reference));

  // "Назад" leaves the report as it is and walks back to page 1.
  const QByteArray shown = window->JvRichEditOut->RtfBytes();
  // Three Prev clicks walk back from page 4 over corridor and fire load to the room, where Prev
  // turns off again.
  Click(window->bbPrev);
  QCOMPARE(window->PageControl->currentWidget(), window->tshCorridor);
  QCOMPARE(window->bbNext->text(), QStringLiteral("&Далее"));
  Click(window->bbPrev);
  Click(window->bbPrev);
  QCOMPARE(window->PageControl->currentWidget(), window->tshRoom);
  QVERIFY(!window->bbPrev->isEnabled());
  QCOMPARE(window->JvRichEditOut->RtfBytes(), shown);
}

void SmokeExhaustWindowTest::calculationCompletesTheReport() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  // Two storeys with the value "5", which sectionCommandsGoThroughTheDialog shows lands in each
  // section's horizontal length HL.
  NextPages(*window, 3);
  AddSections(*window, 2, QStringLiteral("Этаж"), QStringLiteral("5"));
  {
    BoxAnswer boxes;
    Click(window->bbNext);
    // No box answered means the calculation met no warning; the text of any box becomes the
    // failure message.
    QVERIFY2(!boxes.answered(), qPrintable(boxes.text()));
  }
  // The calculation stays on page 4 and puts its values into the report below the inputs.
  QCOMPARE(window->PageControl->currentWidget(), window->tshNetwork);
  const QString shown = window->JvRichEditOut->toPlainText();
  QVERIFY(shown.contains(QStringLiteral("РАСЧЕТНЫЕ ВЕЛИЧИНЫ")));
  // The viewer opens on the calculated values, not on the inputs above them.
  const QTextCursor heading =
      window->JvRichEditOut->document()->find(QStringLiteral("РАСЧЕТНЫЕ ВЕЛИЧИНЫ"));
  QVERIFY(!heading.isNull());
  // The viewer has scrolled down, and the heading's block lies within 40 pixels of the top of the
  // view, so the user sees the results first.
  QVERIFY(window->JvRichEditOut->verticalScrollBar()->value() > 0);
  QVERIFY(qAbs(window->JvRichEditOut->cursorRect(QTextCursor(heading.block())).top()) < 40);

  // The same project in core, calculated: the window shows exactly its report.
  SmokeWizard reference(',');
  reference.SetCalculation(CalculateSmokeExhaust);
  // Three steps reach page 4 with the same defaults; the window's sections are then copied in, so
  // the fourth Next calculates the same project.
  for (int i = 0; i < 3; ++i) QVERIFY(!reference.Next());
  reference.Project().Sections = window->Wizard().Project().Sections;
  QVERIFY(!reference.Next());
  // A passed calculation enables fan selection in core, which is what the window's bRun must
  // mirror.
  QVERIFY(reference.State().fan_selection_enabled);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(reference));
  // The calculation hands its duty over to fan selection.
  QVERIFY(window->bRun->isEnabled());
}

void SmokeExhaustWindowTest::variantDecidesWhatThePagesShow_data() {
  // radio is the objectName of the variant button; the bools say what is enabled or visible; page3
  // is the objectName of the third page for that variant.
  QTest::addColumn<QString>("radio");
  QTest::addColumn<bool>("building_type");
  QTest::addColumn<bool>("openings");
  QTest::addColumn<bool>("no_smoke_zone");
  QTest::addColumn<bool>("fire_load_slots");
  QTest::addColumn<QString>("page3");
  QTest::addColumn<bool>("gallery");

  // Only Corridor keeps the building type and openings and hides the no-smoke-zone height; only
  // Parking swaps the fire-load slots for a fire-power edit; only Gallery shows the gallery fields
  // on the fire-place page.
  QTest::newRow("Corridor") << "rbCalcCorridor" << true << true << false << true << "tshCorridor"
                            << false;
  QTest::newRow("Room") << "rbCalcRoom" << false << false << true << true << "tshFirePlace"
                        << false;
  QTest::newRow("Gallery") << "rbCalcGallery" << false << false << true << true << "tshFirePlace"
                           << true;
  QTest::newRow("Parking") << "rbCalcParking" << false << false << true << false << "tshParking"
                           << false;
}

void SmokeExhaustWindowTest::variantDecidesWhatThePagesShow() {
  QFETCH(QString, radio);
  QFETCH(bool, building_type);
  QFETCH(bool, openings);
  QFETCH(bool, no_smoke_zone);
  QFETCH(bool, fire_load_slots);
  QFETCH(QString, page3);
  QFETCH(bool, gallery);

  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  SmokePageRoom* room = window->tshRoom;
  // Away from Corridor first, so that every row sees the radio act.
  Click(radio == QLatin1String("rbCalcCorridor") ? room->rbCalcParking : room->rbCalcCorridor);
  // The radio is looked up by the objectName given in the data row.
  auto* button = room->findChild<QRadioButton*>(radio);
  QVERIFY(button);
  Click(button);
  QVERIFY(button->isChecked());

  QCOMPARE(room->rbLiving->isEnabled(), building_type);
  QCOMPARE(room->rbPublic->isEnabled(), building_type);
  QCOMPARE(room->gbOpenings->isVisible(), openings);
  QCOMPARE(room->EditNoSmkH->isVisible(), no_smoke_zone);

  // Page 2 shows either the ten fire-load slots or the single fire-power edit, never both.
  NextPages(*window, 1);
  QCOMPARE(window->tshFireLoad->Slot(0).Panel->isVisible(), fire_load_slots);
  QCOMPARE(window->tshFireLoad->EditFirePower->isVisible(), !fire_load_slots);
  // The air temperature is asked for in every variant.
  QVERIFY(window->tshFireLoad->EditAirTemp->isVisible());

  NextPages(*window, 1);
  // The third page depends on the variant: corridor, fire place, or parking.
  QCOMPARE(window->PageControl->currentWidget()->objectName(), page3);
  QCOMPARE(window->tshFirePlace->EditISmkW->isVisible(), gallery);
  QCOMPARE(window->tshFirePlace->EditGTopH->isVisible(), gallery);

  // The second caption line selects its radio as well.
  Click(window->bbPrev);
  Click(window->bbPrev);
  // A click on the caption's second line must act like a click on the radio, and core must get the
  // gallery variant with its visibility rules.
  QTest::mouseClick(room->LabelCalcGallery, Qt::LeftButton);
  QVERIFY(room->rbCalcGallery->isChecked());
  QCOMPARE(window->Wizard().Project().Choices.Variant, SmokeVariant::kGallery);
  QVERIFY(room->EditNoSmkH->isVisible());
  QVERIFY(!room->gbOpenings->isVisible());
}

void SmokeExhaustWindowTest::roomMinimumLayerWarning_data() {
  // locale is the default locale set before the window is built; minimum is the expected number in
  // that locale's notation.
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("h_nz");
  QTest::addColumn<QString>("minimum");
  QTest::newRow("comma") << "ru_RU"
                         << "3,2"
                         << "0,78";
  QTest::newRow("point") << "C"
                         << "3.2"
                         << "0.78";
}

void SmokeExhaustWindowTest::roomMinimumLayerWarning() {
  QFETCH(QString, locale);
  QFETCH(QString, h_nz);
  QFETCH(QString, minimum);
  // The warning text formats its number with the locale in force, so the point row expects "0.78".
  QLocale::setDefault(QLocale(locale));

  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  Click(window->tshRoom->rbCalcRoom);
  // Room height 3,9 and no-smoke height 3,2 leave a layer of 3.9 - 3.2 = 0.7 m, below 20% of 3.9 =
  // 0.78 m, so Next must refuse.
  Retype(window->tshRoom->EditNoSmkH, h_nz);
  {
    BoxAnswer box;
    Click(window->bbNext);
    QTRY_COMPARE(box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("Предельная толщина дымового слоя (Разница между\n"
                                        "Высотой помещения и Высотой незадымляемой зоны)\n"
                                        "должна быть не менее\n") +
                             minimum + QStringLiteral(" м  (20% от высоты помещения)."));
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.buttons().size(), 1);
  }
  // The refusal keeps page 1, and Prev stays off.
  QCOMPARE(window->PageControl->currentWidget(), window->tshRoom);
  QVERIFY(!window->bbPrev->isEnabled());

  // H_sm = 3.9 - 3 = 0.9 is enough.
  Retype(window->tshRoom->EditNoSmkH, QStringLiteral("3"));
  NextPages(*window, 1);
  QCOMPARE(window->PageControl->currentWidget(), window->tshFireLoad);
}

void SmokeExhaustWindowTest::corridorRangeFollowsCeilingHeight_data() {
  // height is the corridor ceiling, h_nz the no-smoke-zone height typed, hint the range label
  // expected for that ceiling.
  QTest::addColumn<QString>("height");
  QTest::addColumn<QString>("h_nz");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QString>("message");  // empty: the page is left

  // For a 5 m ceiling the range is 0.4 * 5 = 2 to 0.5 * 5 = 2.5 m, as the text itself spells out.
  const QString range5 = QStringLiteral(
      "Высота незадымляемой зоны Hнз должна быть в диапазоне\n"
      "от 2 до 2,5 м  (0,4*hк - 0,5*hк).");
  // Both bounds are inclusive: 2 and 2,5 pass, 1,9 and 2,6 are refused with the same text.
  QTest::newRow("lower bound") << "5"
                               << "2"
                               << "(от 2 до 2,5 м)" << QString();
  QTest::newRow("upper bound") << "5"
                               << "2,5"
                               << "(от 2 до 2,5 м)" << QString();
  QTest::newRow("below") << "5"
                         << "1,9"
                         << "(от 2 до 2,5 м)" << range5;
  QTest::newRow("above") << "5"
                         << "2,6"
                         << "(от 2 до 2,5 м)" << range5;
  // A 6 m ceiling moves the range to 0.4 * 6 = 2.4 up to 0.5 * 6 = 3, so 2,5 now lies inside.
  QTest::newRow("higher ceiling") << "6"
                                  << "2,5"
                                  << "(от 2,4 до 3 м)" << QString();
}

void SmokeExhaustWindowTest::corridorRangeFollowsCeilingHeight() {
  QFETCH(QString, height);
  QFETCH(QString, h_nz);
  QFETCH(QString, hint);
  QFETCH(QString, message);

  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  // Two steps from the room page reach the corridor page in the default corridor variant.
  NextPages(*window, 2);
  SmokePageCorridor* corridor = window->tshCorridor;
  QCOMPARE(window->PageControl->currentWidget(), corridor);
  // The label already shows the range for the default ceiling of 5 before anything is typed.
  QCOMPARE(corridor->LabelNoSmkHRange->text(), QStringLiteral("(от 2 до 2,5 м)"));

  Retype(corridor->EditCrdrH, height);
  // Retyping the ceiling updates the label at once, and its text is core's CorridorHint, not one
  // built by the page.
  QCOMPARE(corridor->LabelNoSmkHRange->text(), hint);
  QCOMPARE(corridor->LabelNoSmkHRange->text(), Qt8(window->Wizard().CorridorHint()));
  Retype(corridor->EditNoSmkH, h_nz);

  BoxAnswer box;
  Click(window->bbNext);
  // With no message expected, Next must pass silently onto the network page; otherwise the page
  // stays with the warning.
  if (message.isEmpty()) {
    QVERIFY2(!box.answered(), qPrintable(box.text()));
    QCOMPARE(window->PageControl->currentWidget(), window->tshNetwork);
  } else {
    QTRY_COMPARE(box.count(), 1);
    QCOMPARE(box.text(), message);
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(window->PageControl->currentWidget(), corridor);
  }
}

void SmokeExhaustWindowTest::parkingPageIsRefilledFromTheRoom() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  SmokePageRoom* room = window->tshRoom;
  Click(room->rbCalcParking);
  room->cbRoomSizeVariant->setFocus();
  // Down moves the combo from entry 0 to entry 1, floor area plus width plus height.
  QTest::keyClick(room->cbRoomSizeVariant, Qt::Key_Down);
  QCOMPARE(room->cbRoomSizeVariant->currentIndex(), 1);
  // In that size variant the floor-area edit is shown and the length edit hidden.
  QVERIFY(room->EditFloorA->isVisible());
  QVERIFY(!room->EditRoomL->isVisible());
  Retype(room->EditFloorA, QStringLiteral("1200"));
  NextPages(*window, 1);
  // Parking shows the fire-power edit on page 2 instead of the slots.
  Retype(window->tshFireLoad->EditFirePower, QStringLiteral("6000"));
  NextPages(*window, 1);

  QCOMPARE(window->PageControl->currentWidget(), window->tshParking);
  // The parking page is filled from what was given on the earlier pages: the area comes over as
  // typed, and perimeter and heat factor are refilled on arrival.
  QCOMPARE(window->tshParking->EditSmokePerimeter->text(), QStringLiteral("140"));
  QCOMPARE(window->tshParking->EditSmokeArea->text(), QStringLiteral("1200"));
  QCOMPARE(window->tshParking->EditHeatK->text(), QStringLiteral("0,75"));
  // The typed fire power reached core as a number.
  QCOMPARE(window->Wizard().Project().FirePower, 6000.0);
}

void SmokeExhaustWindowTest::sectionCommandsGoThroughTheDialog() {
  Watchdog watchdog(40000);
  auto window = NewWindow();
  QVERIFY(window);
  NextPages(*window, 3);
  SmokePageNetwork* network = window->tshNetwork;
  QTableWidget* grid = network->StringGrid_Ychastki;
  const SectionList& sections = window->Wizard().Project().Sections;
  // CoreGridTexts also reports through selected which grid row core would make current for the
  // wanted section; the grid's current row must agree with it.
  const auto grid_matches_core = [&](int wanted) {
    int selected = -1;
    QCOMPARE(GridTexts(grid), CoreGridTexts(sections, wanted, ',', &selected));
    QCOMPARE(grid->currentRow(), selected);
  };

  // Three storeys at once; the grid selects the last.
  AddSections(*window, 3, QStringLiteral("Этаж"), QStringLiteral("4"));
  QCOMPARE(sections.size(), std::size_t{3});
  for (const Ychastok_record& record : sections) {
    QCOMPARE(Qt8(record.Storey), QStringLiteral("Этаж"));
    QCOMPARE(record.HL, 4.0);
    QCOMPARE(record.VL, 3.0);
  }
  // Each section takes two grid rows, its number above its storey name, so section i sits in rows
  // 2i and 2i+1: three sections fill 6 rows, and the last, index 2, starts at row 4.
  QCOMPARE(grid->rowCount(), 6);
  QCOMPARE(grid->currentRow(), 4);
  // CurrentSection counts from 0, while the grid numbers sections from 1, hence "3" in row 4.
  QCOMPARE(network->CurrentSection(), std::optional<int>(2));
  grid_matches_core(2);
  QCOMPARE(grid->item(4, 0)->text(), QStringLiteral("3"));
  QCOMPARE(grid->item(5, 0)->text(), QStringLiteral("Этаж"));
  QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("Гориз."));
  for (QPushButton* button : {network->bEdit, network->bEditGroup, network->bRemove}) {
    QVERIFY(button->isEnabled());
  }
  // Adding sections is unsaved work.
  QVERIFY(window->IsModified());

  // Edit the second section from its lower row.
  ClickCell(grid, 3, 0);
  QCOMPARE(network->CurrentSection(), std::optional<int>(1));
  QString caption;
  {
    // The handler runs once the modal dialog is shown and answers it from inside; ran tells
    // whether it was ever shown.
    WhenShown<TdgSMKCalkYchastok> dialog([&](TdgSMKCalkYchastok* d) {
      caption = d->windowTitle();
      Retype(d->EditName, QStringLiteral("Второй"));
      Retype(d->Part(DuctPart::kVertical).EditLength, QStringLiteral("3,5"));
      Click(d->bOk);
    });
    Click(network->bEdit);
    QVERIFY(dialog.ran());
  }
  // The dialog caption numbers the section from 1.
  QCOMPARE(caption, QStringLiteral("Параметры участка сети 2"));
  QCOMPARE(Qt8(sections[1].Storey), QStringLiteral("Второй"));
  QCOMPARE(sections[1].VL, 3.5);
  QCOMPARE(Qt8(sections[0].Storey), QStringLiteral("Этаж"));
  QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("Второй"));
  // The vertical length shows in column 3 of the lower row, formatted with the comma.
  QCOMPARE(grid->item(3, 3)->text(), QStringLiteral("3,5"));
  grid_matches_core(1);

  // A double click edits as well; "Отмена" changes nothing.
  {
    WhenShown<TdgSMKCalkYchastok> dialog([&](TdgSMKCalkYchastok* d) {
      caption = d->windowTitle();
      Retype(d->EditName, QStringLiteral("не сохранится"));
      Click(d->bCancel);
    });
    ClickCell(grid, 0, 0);
    // The double click lands on the centre of cell (0, 0) in viewport coordinates, where mouse
    // events of the grid arrive.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY(dialog.ran());
  }
  QCOMPARE(caption, QStringLiteral("Параметры участка сети 1"));
  // Cancel must leave the section's name as it was, though a new one was typed.
  QCOMPARE(Qt8(sections[0].Storey), QStringLiteral("Этаж"));

  // A group: «2-3», an empty length keeps the lengths, ζ and the shaft
  // material change.
  ClickCell(grid, 0, 0);
  {
    WhenShown<TdgSMKCalkYchastok> dialog([&](TdgSMKCalkYchastok* d) {
      caption = d->windowTitle();
      // The storey list "2-3" picks sections 2 and 3 as numbered in the grid, indices 1 and 2;
      // section index 0 is left out of the group.
      Click(d->rbListed);
      Retype(d->EditStoreyList, QStringLiteral("2-3"));
      // In a group the horizontal length starts empty, and an empty field means the lengths of the
      // sections stay.
      QCOMPARE(d->Part(DuctPart::kHorizontal).EditLength->text(), QString());
      Retype(d->Part(DuctPart::kHorizontal).EditZeta, QStringLiteral("0,5"));
      // The material is changed only where this box is ticked; without it the group would keep
      // each section's material.
      Click(d->Part(DuctPart::kVertical).cbChange);
      for (QRadioButton* material : d->Part(DuctPart::kVertical).rbMaterial) {
        if (material->text() == QStringLiteral("Бетон")) Click(material);
      }
      Click(d->bOk);
    });
    Click(network->bEditGroup);
    QVERIFY(dialog.ran());
  }
  QCOMPARE(caption, QStringLiteral("Параметры участка сети - Группа"));
  // The section outside the group keeps ζ 0 and metal.
  QCOMPARE(sections[0].HZ, 0.0);
  QCOMPARE(Qt8(sections[0].VMtrl), QStringLiteral("Металл"));
  // Both members get ζ 0.5 and concrete with material code 2, and keep their own lengths and
  // names: HL 4, VL 3.5 and 3.0.
  for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
    QCOMPARE(sections[i].HZ, 0.5);
    QCOMPARE(Qt8(sections[i].VMtrl), QStringLiteral("Бетон"));
    QCOMPARE(sections[i].VMtrlCode, std::uint8_t{2});
    QCOMPARE(sections[i].HL, 4.0);
  }
  QCOMPARE(sections[1].VL, 3.5);
  QCOMPARE(sections[2].VL, 3.0);
  QCOMPARE(Qt8(sections[1].Storey), QStringLiteral("Второй"));
  grid_matches_core(0);
  // Row 3 is the lower row of section index 1, where column 5 shows its material.
  QCOMPARE(grid->item(3, 5)->text(), QStringLiteral("Бетон"));

  // Delete the second one: "Нет" keeps it, "Да" removes it.
  for (const char* answer : {"Нет", "Да"}) {
    // Row 2 is the upper row of section index 1, which the question names as section 2.
    ClickCell(grid, 2, 3);
    BoxAnswer box{QString::fromUtf8(answer)};
    Click(network->bRemove);
    QTRY_COMPARE(box.count(), 1);
    QCOMPARE(box.text(), QStringLiteral("Удалить участок 2 сети?"));
    QStringList buttons = box.buttons();
    // The order of Yes and No depends on the platform style, so the captions are compared sorted.
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    QCOMPARE(box.title(), kCaption);
  }
  // After removing index 1 the former third section moves up to index 1, still with VL 3.0.
  QCOMPARE(sections.size(), std::size_t{2});
  QCOMPARE(Qt8(sections[1].Storey), QStringLiteral("Этаж"));
  QCOMPARE(sections[1].VL, 3.0);
  grid_matches_core(1);

  // With sections "Расчет" passes page 4.
  {
    BoxAnswer box;
    Click(window->bbNext);
    QVERIFY2(!box.answered(), qPrintable(box.text()));
  }
  QCOMPARE(window->PageControl->currentWidget(), network);
  QCOMPARE(window->JvRichEditOut->RtfBytes(), CoreReport(window->Wizard()));
  // The button follows the wizard: enabled once the network is calculated.
  QCOMPARE(window->bRun->isEnabled(), window->Wizard().State().fan_selection_enabled);
  QVERIFY(window->bRun->isEnabled());

  // Removing the last sections empties the grid and disables the buttons.
  for (int left = 2; left > 0; --left) {
    ClickCell(grid, 2 * left - 2, 0);
    BoxAnswer box{QStringLiteral("Да")};
    Click(network->bRemove);
    QTRY_COMPARE(box.count(), 1);
  }
  QVERIFY(sections.empty());
  // With no section left the grid falls back to the single empty row and Edit, group edit and
  // Remove turn off.
  QCOMPARE(grid->rowCount(), 1);
  grid_matches_core(0);
  for (QPushButton* button : {network->bEdit, network->bEditGroup, network->bRemove}) {
    QVERIFY(!button->isEnabled());
  }
}

void SmokeExhaustWindowTest::fireLoadSlotsOpenTheDialog() {
  Watchdog watchdog(40000);
  auto window = NewWindow();
  QVERIFY(window);
  NextPages(*window, 1);
  SmokePageFireLoad* page = window->tshFireLoad;
  const SmokeProject& project = window->Wizard().Project();

  // OK on the first standard material.
  {
    WhenShown<TFormFireLoad> dialog([](TFormFireLoad* d) {
      // Down moves from the "НЕ ЗАДАНО" entry to the first standard material.
      QCOMPARE(d->cbStandard->currentIndex(), 0);  // an empty slot opens on "НЕ ЗАДАНО"
      d->cbStandard->setFocus();
      QTest::keyClick(d->cbStandard, Qt::Key_Down);
      Click(d->bOkStandard);
    });
    // A click on the slot's panel label opens the material dialog for that slot.
    QTest::mouseClick(page->Slot(1).Panel, Qt::LeftButton);
    QVERIFY(dialog.ran());
  }
  // Combo entry 1 is stored as index 0, the first standard material, since entry 0 is the not-set
  // line.
  QCOMPARE(project.FireLoads[1].Index, 0);
  QCOMPARE(page->Slot(1).Panel->text(),
           QStringLiteral(" Здание 1-2 степени огнестойкости; мебель + бытовые изделия"));
  QCOMPARE(page->Slot(1).Energy->text(), QStringLiteral("13,8 МДж/кг"));
  QCOMPARE(page->Slot(1).BurnRate->text(), QStringLiteral("0,0145 кг/м2/с"));
  QVERIFY(window->IsModified());

  // "Отмена" leaves the slot and the project as they were.
  auto fresh = NewWindow();
  QVERIFY(fresh);
  NextPages(*fresh, 1);
  {
    WhenShown<TFormFireLoad> dialog([](TFormFireLoad* d) {
      d->cbStandard->setFocus();
      QTest::keyClick(d->cbStandard, Qt::Key_Down);
      Click(d->bCancelStandard);
    });
    QTest::mouseClick(fresh->tshFireLoad->Slot(2).Panel, Qt::LeftButton);
    QVERIFY(dialog.ran());
  }
  // A cancelled choice leaves the slot empty in core and on screen.
  QCOMPARE(fresh->Wizard().Project().FireLoads[2].Index, kNoFireLoadIndex);
  QCOMPARE(fresh->tshFireLoad->Slot(2).Panel->text(), QStringLiteral(" - - -"));
  QVERIFY(!fresh->IsModified());

  // A user material added and then cancelled stays with the project: unsaved work.
  {
    WhenShown<TFormFireLoad> dialog([](TFormFireLoad* d) {
      QTabBar* tabs = d->PageControl->tabBar();
      // Tab 1 is the tab of user materials, with its own Add and Cancel.
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
      Click(d->bAdd);
      Click(d->bCancelUser);
    });
    QTest::mouseClick(fresh->tshFireLoad->Slot(3).Panel, Qt::LeftButton);
    QVERIFY(dialog.ran());
  }
  // The material added stays in the project's list although the dialog was cancelled, and the
  // window counts that as unsaved work.
  QCOMPARE(fresh->Wizard().Project().FireLoadMaterials.UserCount(), 1);
  QCOMPARE(fresh->tshFireLoad->Slot(3).Panel->text(), QStringLiteral(" - - -"));
  QVERIFY(fresh->IsModified());

  // The masses typed reach core and the report of the next "Далее".
  Retype(page->Slot(1).Mass, QStringLiteral("250"));
  QCOMPARE(Qt8(project.FireLoads[1].MassText), QStringLiteral("250"));
  NextPages(*window, 1);
  QCOMPARE(project.FireLoads[1].Mass, 250.0);
  // 750 is slot 0's default 500 plus the 250 typed in slot 1.
  QCOMPARE(window->Wizard().Results().TotalMass, 750.0);
}

void SmokeExhaustWindowTest::everyUserChangeIsUnsavedWork() {
  Watchdog watchdog(40000);
  struct Change {
    const char* name;
    // make performs the change on the window; reached_core tells whether core's project holds its
    // result.
    int pages;  // "Далее" before the change
    std::function<void(TMDIChildSmkCalk&)> make;
    std::function<bool(const SmokeProject&)> reached_core;
  };
  const std::vector<Change> changes = {
      {"project name", 0,
       [](TMDIChildSmkCalk& w) { TypeText(w.tshRoom->EditProjectName, "Склад"); },
       [](const SmokeProject& p) { return p.Edits.ProjectName == "Склад"; }},
      {"room height", 0, [](TMDIChildSmkCalk& w) { Retype(w.tshRoom->EditRoomH, "4,2"); },
       [](const SmokeProject& p) { return p.Edits[SmokeEdit::kRoomH] == "4,2"; }},
      {"variant radio", 0, [](TMDIChildSmkCalk& w) { Click(w.tshRoom->rbCalcRoom); },
       [](const SmokeProject& p) { return p.Choices.Variant == SmokeVariant::kRoom; }},
      {"variant second line", 0,
       [](TMDIChildSmkCalk& w) { QTest::mouseClick(w.tshRoom->LabelCalcRoom, Qt::LeftButton); },
       [](const SmokeProject& p) { return p.Choices.Variant == SmokeVariant::kRoom; }},
      {"building type", 0, [](TMDIChildSmkCalk& w) { Click(w.tshRoom->rbLiving); },
       [](const SmokeProject& p) { return p.Choices.Living; }},
      {"location", 0, [](TMDIChildSmkCalk& w) { Click(w.tshRoom->rbOutOfTown); },
       [](const SmokeProject& p) { return !p.Choices.InTown; }},
      {"sprinklers", 0, [](TMDIChildSmkCalk& w) { Click(w.tshRoom->rbAupt4x4); },
       [](const SmokeProject& p) { return p.Choices.AUPT == kAuptSprinklers4x4; }},
      {"size variant", 0,
       [](TMDIChildSmkCalk& w) {
         // Down moves the size combo from entry 0 to entry 1, the floor-area variant.
         w.tshRoom->cbRoomSizeVariant->setFocus();
         QTest::keyClick(w.tshRoom->cbRoomSizeVariant, Qt::Key_Down);
       },
       [](const SmokeProject& p) { return p.Choices.RoomSizeVariant == kRoomSizeFloorArea; }},
      {"opening cell", 0,
       [](TMDIChildSmkCalk& w) { TypeInCell(w.tshRoom->OpeningGrid, 1, 0, "1,5"); },
       [](const SmokeProject& p) { return p.Edits.Openings[1][0] == "1,5"; }},
      {"slot mass", 1, [](TMDIChildSmkCalk& w) { Retype(w.tshFireLoad->Slot(4).Mass, "12"); },
       [](const SmokeProject& p) { return p.FireLoads[4].MassText == "12"; }},
      {"room air", 1, [](TMDIChildSmkCalk& w) { Retype(w.tshFireLoad->EditAirTemp, "18"); },
       [](const SmokeProject& p) { return p.Edits[SmokeEdit::kAirTemp] == "18"; }},
      {"corridor length", 2, [](TMDIChildSmkCalk& w) { Retype(w.tshCorridor->EditCrdrL, "31"); },
       [](const SmokeProject& p) { return p.Edits[SmokeEdit::kCrdrL] == "31"; }},
      {"wind", 3, [](TMDIChildSmkCalk& w) { Retype(w.tshNetwork->EditWindSpeed, "5"); },
       [](const SmokeProject& p) { return p.Edits[SmokeEdit::kWindSpeed] == "5"; }},
      {"section added", 3, [](TMDIChildSmkCalk& w) { AddSections(w, 1, "Кровля", "0"); },
       [](const SmokeProject& p) { return p.Sections.size() == 1; }},
  };
  // Each change gets a fresh window, so one change cannot mark another's window as modified.
  for (const Change& change : changes) {
    auto window = NewWindow();
    QVERIFY(window);
    NextPages(*window, change.pages);
    // Walking the pages with Next alone is not unsaved work; only the change itself may set the
    // flag.
    QVERIFY2(!window->IsModified(), change.name);
    change.make(*window);
    QVERIFY2(window->IsModified(), change.name);
    QVERIFY2(change.reached_core(window->Wizard().Project()), change.name);
  }
}

void SmokeExhaustWindowTest::reportExportOffersTheProjectName() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  // A report with nothing but its heading belongs to no inputs.
  Retype(window->tshRoom->EditProjectName, QStringLiteral("Корпус"));
  // Typed before any step, the name does not make the report stale: a report of only its heading
  // holds no input.
  QVERIFY(!window->JvRichEditOut->IsStale());
  // One step builds the report with the name "Корпус"; typing "Корпус В" afterwards leaves the
  // report behind the inputs.
  NextPages(*window, 1);
  Click(window->bbPrev);
  Retype(window->tshRoom->EditProjectName, QStringLiteral("Корпус В"));
  // The report shown was built before the name was typed.
  QVERIFY(window->JvRichEditOut->IsStale());
  QString title;
  QString offered;
  {
    // "Да" answers the question about the stale report, and export goes on to the file dialog.
    BoxAnswer stale(QStringLiteral("Да"));
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          title = d->windowTitle();
          // "fileNameEdit" is the name of the file-name field in Qt's own non-native file dialog,
          // read here for the offered name.
          offered = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
          // Rejecting the dialog ends export without writing a file.
          d->reject();
        },
        QStringLiteral("ReportSaveDialog"));
    Click(window->bbSaveToFile);
    QVERIFY(dialog.ran());
    QCOMPARE(stale.count(), 1);
    QCOMPARE(stale.text(), StaleReportExportQuestion());
  }
  QCOMPARE(title, QStringLiteral("Сохранить отчет как текстовый файл"));
  // The name offered is the one now typed, not the one inside the stale report.
  QCOMPARE(offered, QStringLiteral("Корпус В"));
}

void SmokeExhaustWindowTest::inputPanelCollapsesAndExpands() {
  auto window = NewWindow();
  QVERIFY(window);
  // While the panel is open, only the collapse button is shown.
  QVERIFY(!window->bbShowPanIn->isVisible());
  QCOMPARE(window->bbHidePanIn->toolTip(), QStringLiteral("Свернуть"));
  QCOMPARE(window->bbHidePanIn->width(), 25);
  const int report_width = window->JvRichEditOut->width();
  Click(window->bbHidePanIn);
  QVERIFY(!window->PanelIn->isVisible());
  QVERIFY(window->bbShowPanIn->isVisible());
  QCOMPARE(window->bbShowPanIn->text(), QStringLiteral("Ра&звернуть"));
  // The report widens only when the layout has run, which happens later in the event loop.
  QTRY_VERIFY(window->JvRichEditOut->width() > report_width);
  Click(window->bbShowPanIn);
  QVERIFY(window->PanelIn->isVisible());
  QVERIFY(!window->bbShowPanIn->isVisible());
  // Expanding again gives the report back exactly its old width.
  QTRY_COMPARE(window->JvRichEditOut->width(), report_width);
}

// Enter in a box of a page does what "Далее" does.
void SmokeExhaustWindowTest::enterInABoxGoesOn() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  QCOMPARE(window->PageControl->currentWidget(), window->tshRoom);
  // In the opening grid Enter finishes the cell and stays on the page.
  TypeInCell(window->tshRoom->OpeningGrid, 1, 0, QStringLiteral("0,9"));
  QCOMPARE(window->PageControl->currentWidget(), window->tshRoom);
  QCOMPARE(window->Wizard().Project().Edits.Openings[1][0], std::string("0,9"));
  window->tshRoom->EditRoomH->setFocus();
  Retype(window->tshRoom->EditRoomH, QStringLiteral("4,2"));
  // Return in a line edit of page 1 passes the page, and the retyped height reaches core as 4.2.
  QTest::keyClick(window->tshRoom->EditRoomH, Qt::Key_Return);
  QCOMPARE(window->PageControl->currentWidget(), window->tshFireLoad);
  QCOMPARE(window->Wizard().Project().RoomH, 4.2);
  // The keypad Enter in a mass field of page 2 goes on as well; Page counts from 1, so two steps
  // from the room page give 3.
  QTest::keyClick(window->tshFireLoad->Slot(0).Mass, Qt::Key_Enter);
  QCOMPARE(window->Wizard().Page(), 3);
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(SmokeExhaustWindowTest)
#include "smoke_exhaust_window_test.moc"
