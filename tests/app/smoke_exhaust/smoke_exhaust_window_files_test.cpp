// The smoke exhaust window's project files and unsaved work: the file
// dialogs, "Сохранить" (Ctrl+S), projects named on the command line, and the
// question before a window with changes closes, alone or with the program.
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
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "reports/report_viewer.h"
#include "shell/main_window.h"
#include "smoke_exhaust/fire_load_dialog.h"
#include "smoke_exhaust/section_dialog.h"
#include "smoke_exhaust/shared_dialogs.h"
#include "smoke_exhaust/smoke_exhaust_window.h"
#include "smoke_exhaust/smoke_page_corridor.h"
#include "smoke_exhaust/smoke_page_fire_load.h"
#include "smoke_exhaust/smoke_page_fire_place.h"
#include "smoke_exhaust/smoke_page_network.h"
#include "smoke_exhaust/smoke_page_room.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_window_driver.h"

using namespace loris;
using namespace loris::window_testing;

// Each private slot runs as its own test under QTest, in declaration order, and cleanup runs after
// each one; unsavedChangesPrompt runs once per row that unsavedChangesPrompt_data adds.
class SmokeExhaustWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void commandLineProjectsOpenInWindows();
  void saveAndLoadThroughFileDialogs();
  void saveWithoutFileAsksForOne();
  void cellBeingTypedIsSavedAndRead();
  void unsavedChangesPrompt_data();
  void unsavedChangesPrompt();
  void programExitAsksEachWindowUntilCancelled();
  void unreadableValuesAreNamedOnLoad();
  void loadOverUnsavedChangesAsksAndMarksTheReport();
};

void SmokeExhaustWindowFilesTest::initTestCase() {
  // A Russian desktop: the comma is the decimal separator. The shared
  // dialogs take it when they are created, once per process.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  SharedDialogs::Create();
}

// Runs after every test function, so a modal box or dialog left open by a failed check does not
// block the next test. The Russian default locale is set again so each test starts with the comma
// as decimal separator.
void SmokeExhaustWindowFilesTest::cleanup() {
  CloseModalWindows();
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// Three paths go to the startup list, and the one in the middle does not exist. The test expects a
// window for each of the other two, in the order given, and one error box that names the missing
// file.
void SmokeExhaustWindowFilesTest::commandLineProjectsOpenInWindows() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString first = dir.filePath(QStringLiteral("first.smkprj"));
  const QString second = dir.filePath(QStringLiteral("second.smkprj"));
  const QString missing = dir.filePath(QStringLiteral("missing.smkprj"));
  // The room height is written with a comma, so the later check on EditRoomH shows that the text
  // reads back exactly as written under the comma separator.
  for (const auto& [file, name] : {std::pair{first, "Корпус 1"}, std::pair{second, "Корпус 2"}}) {
    SmokeProject project = DefaultSmokeProject(',');
    project.Edits.ProjectName = name;
    project.Edits.Numbers[static_cast<std::size_t>(SmokeEdit::kRoomH)] = "4,5";
    // The result is negated, so a false value means the file was written.
    QVERIFY(!SaveSmokeProjectFile(file.toStdString(), project, ',', "01.01.2025 0:00:00"));
  }

  Watchdog watchdog;
  // errors is created before the main window, so the box for the missing file is already watched
  // when the startup load shows it.
  BoxAnswer errors;
  TFormMain main_window;
  main_window.resize(1200, 800);
  main_window.SetStartupProjects({first, missing, second});
  main_window.show();
  main_window.activateWindow();
  QVERIFY(QTest::qWaitForWindowExposed(&main_window));

  // One window per readable file, instead of the empty first window.
  QTRY_COMPARE(main_window.TaskWindows().size(), 2);
  QTRY_COMPARE(errors.count(), 1);
  QCOMPARE(errors.icon(), QMessageBox::Critical);
  QCOMPARE(errors.title(), kCaption);
  QVERIFY2(errors.text().contains(QStringLiteral("missing.smkprj")), qPrintable(errors.text()));

  QStringList names;
  QStringList files;
  for (TaskWindow* task : main_window.TaskWindows()) {
    auto* window = qobject_cast<TMDIChildSmkCalk*>(task);
    QVERIFY(window);
    names << window->tshRoom->EditProjectName->text();
    files << window->ProjectFileName();
    QCOMPARE(window->tshRoom->EditRoomH->text(), QStringLiteral("4,5"));
    // A window filled from a file starts unmodified, so closing it would ask nothing.
    QVERIFY(!window->IsModified());
  }
  QCOMPARE(names, QStringList({QStringLiteral("Корпус 1"), QStringLiteral("Корпус 2")}));
  QCOMPARE(files, QStringList({first, second}));

  // Later projects opened the same way get the next window numbers.
  QVERIFY(main_window.OpenSmokeExhaustProject(first));
  QTRY_COMPARE(main_window.TaskWindows().size(), 3);
  TaskWindow* opened = main_window.TaskWindows().last();
  // The title names the file; "[*]" is the modified mark, empty while saved.
  QCOMPARE(opened->windowTitle(),
           TMDIChildSmkCalk::TitleFor(opened->VariantId()) + QStringLiteral(" - first.smkprj[*]"));
  QVERIFY(!opened->isWindowModified());
  // Every earlier window must have a smaller VariantId than the one just opened.
  for (TaskWindow* task : main_window.TaskWindows()) {
    if (task != opened) QVERIFY(task->VariantId() < opened->VariantId());
  }
}

void SmokeExhaustWindowFilesTest::saveAndLoadThroughFileDialogs() {
  Watchdog watchdog(60000);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());

  auto source = NewWindow();
  QVERIFY(source);
  Retype(source->tshRoom->EditProjectName, QStringLiteral("Корпус А"));
  // The opening grid belongs to Corridor; the project keeps it for all variants.
  TypeInCell(source->tshRoom->OpeningGrid, 0, 0, QStringLiteral("1,2"));
  // The gallery variant, H_НЗ 3 and the 3x3 sprinkler AUPT are set on the room page. The fire-load
  // mass is set one page on, and two sections with height 6 are added two pages after that, so the
  // saved file holds values from every page.
  Click(source->tshRoom->rbCalcGallery);
  Retype(source->tshRoom->EditNoSmkH, QStringLiteral("3"));
  Click(source->tshRoom->rbAupt3x3);
  NextPages(*source, 1);
  Retype(source->tshFireLoad->Slot(0).Mass, QStringLiteral("750"));
  NextPages(*source, 2);
  AddSections(*source, 2, QStringLiteral("Этаж"), QStringLiteral("6"));
  QVERIFY(source->IsModified());

  // "Сохранить проект как..." from the menu: its dialog, a name typed without extension.
  {
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          QCOMPARE(d->windowTitle(),
                   QStringLiteral("Сохранение файла проекта расчета дымоудаления"));
          QCOMPARE(d->nameFilters(),
                   QStringList({QStringLiteral("Проект расчета дымоудаления (*.smkprj)")}));
          QCOMPARE(d->defaultSuffix(), QStringLiteral("smkprj"));
          QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
          auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(name);
          // The offered name is the project name plus the default suffix: "Корпус А" becomes
          // "Корпус А.smkprj".
          QCOMPARE(name->text(), QStringLiteral("Корпус А.smkprj"));
          d->setDirectory(dir.path());
          // Only "proj" is typed. The default suffix turns it into proj.smkprj, the path checked
          // after the dialog.
          Retype(name, QStringLiteral("proj"));
          QTest::keyClick(name, Qt::Key_Return);
        },
        QStringLiteral("ProjectSaveDialog"));
    source->ActionSaveFile->trigger();
    QVERIFY(dialog.ran());
  }
  const QString file = dir.filePath(QStringLiteral("proj.smkprj"));
  QVERIFY(QFileInfo::exists(file));
  // The paths are compared through QFileInfo so that two spellings of the same file still match.
  QCOMPARE(QFileInfo(source->ProjectFileName()), QFileInfo(file));
  QVERIFY(!source->IsModified());
  const SmokeProject saved = ReadProject(file);
  QCOMPARE(Qt8(saved.ProjectName), QStringLiteral("Корпус А"));
  QCOMPARE(saved.CalcVariant, SmokeVariant::kGallery);
  QCOMPARE(saved.AUPT, kAuptSprinklers3x3);
  // The "1,2" typed in the grid is read with the comma separator, so the file holds 1.2.
  QCOMPARE(saved.OpeningW[0], 1.2);
  QCOMPARE(saved.FireLoads[0].Mass, 750.0);
  QCOMPARE(saved.Sections.size(), std::size_t{2});
  QCOMPARE(saved.Sections[1].HL, 6.0);

  // Another window, on page 2, loads it through the page-1 button.
  auto target = NewWindow();
  QVERIFY(target);
  NextPages(*target, 1);
  // The report is captured before the load, because loading must not change its text. Only moving
  // forward rebuilds it.
  const QByteArray report_before = target->JvRichEditOut->RtfBytes();
  {
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          QCOMPARE(d->windowTitle(), QStringLiteral("Открытие файла проекта расчета дымоудаления"));
          QCOMPARE(d->nameFilters(),
                   QStringList({QStringLiteral("Проект расчета дымоудаления (*.smkprj)")}));
          QCOMPARE(d->defaultSuffix(), QStringLiteral("smkprj"));
          QCOMPARE(d->acceptMode(), QFileDialog::AcceptOpen);
          d->selectFile(file);
          auto* buttons = d->findChild<QDialogButtonBox*>();
          QVERIFY(buttons);
          QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        },
        QStringLiteral("ProjectOpenDialog"));
    // The load button is on the room page, so the window, left on page 2, is first moved back.
    Click(target->bbPrev);
    Click(target->tshRoom->bLoadProject);
    QVERIFY(dialog.ran());
  }
  QCOMPARE(target->PageControl->currentWidget(), target->tshRoom);
  // After the load the window stands on the first page, where "back" has nowhere to go.
  QVERIFY(!target->bbPrev->isEnabled());
  QCOMPARE(target->JvRichEditOut->RtfBytes(), report_before);
  QVERIFY(!target->IsModified());
  QCOMPARE(QFileInfo(target->ProjectFileName()), QFileInfo(file));
  // Every edit as core fills it from the file (both H_НЗ edits show the one
  // value saved), the typed ones as they were typed.
  const SmokeProject loaded = ReadProject(file);
  // Each edit must show the file's stored text unchanged, not a value reformatted after parsing.
  for (SmokeEdit edit : AllEdits()) {
    QCOMPARE(EditOf(*target, edit)->text(), Qt8(loaded.Edits[edit]));
  }
  QCOMPARE(target->tshRoom->EditNoSmkH->text(), QStringLiteral("3"));
  // The file keeps one H_НЗ value, and both the room edit and the corridor edit show it.
  QCOMPARE(target->tshCorridor->EditNoSmkH->text(), QStringLiteral("3"));
  QCOMPARE(target->tshRoom->EditProjectName->text(), QStringLiteral("Корпус А"));
  QVERIFY(target->tshRoom->rbCalcGallery->isChecked());
  QVERIFY(target->tshRoom->rbAupt3x3->isChecked());
  // With the gallery variant chosen, the H_НЗ edit is shown and the openings group is hidden.
  QVERIFY(target->tshRoom->EditNoSmkH->isVisible());
  QVERIFY(!target->tshRoom->gbOpenings->isVisible());
  QCOMPARE(target->tshRoom->OpeningGrid->item(0, 0)->text(), QStringLiteral("1,2"));
  QCOMPARE(target->tshFireLoad->Slot(0).Mass->text(), QStringLiteral("750"));
  QCOMPARE(target->tshFireLoad->Slot(0).Panel->text(), source->tshFireLoad->Slot(0).Panel->text());
  QCOMPARE(GridTexts(target->tshNetwork->StringGrid_Ychastki),
           GridTexts(source->tshNetwork->StringGrid_Ychastki));
  // After the load, the section grid's current row is the first one, which leaves the remove
  // button enabled.
  QCOMPARE(target->tshNetwork->StringGrid_Ychastki->currentRow(), 0);
  QVERIFY(target->tshNetwork->bRemove->isEnabled());

  // Ctrl+S saves to the file loaded, without a dialog.
  target->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(target.get()));
  Retype(target->tshRoom->EditProjectName, QStringLiteral("Корпус Б"));
  QVERIFY(target->IsModified());
  {
    // Any dialog that does appear is rejected so the test cannot hang. ran() must stay false,
    // because a loaded file is saved to directly.
    WhenShown<QFileDialog> no_dialog([](QFileDialog* d) { d->reject(); });
    target->tshRoom->EditProjectName->setFocus();
    QTest::keyClick(target->tshRoom->EditProjectName, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!no_dialog.ran());
  }
  QVERIFY(!target->IsModified());
  QCOMPARE(Qt8(ReadProject(file).ProjectName), QStringLiteral("Корпус Б"));
}

// Plain "save" on a window that has no file falls back to the save dialog. Rejecting that dialog
// must leave the window modified and still without a file name.
void SmokeExhaustWindowFilesTest::saveWithoutFileAsksForOne() {
  Watchdog watchdog;
  auto window = NewWindow();
  QVERIFY(window);
  // A name that would lead the dialog into another folder is not offered.
  Retype(window->tshRoom->EditProjectName, QStringLiteral("../Корпус"));
  // The sentinel text differs from the expected empty name, so the check fails if the lambda never
  // read the field.
  QString offered = QStringLiteral("not read");
  {
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          offered = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
          d->reject();
        },
        QStringLiteral("ProjectSaveDialog"));
    window->ActionSave->trigger();
    QVERIFY(dialog.ran());
  }
  // The "../" in the project name is what makes the offered name empty here.
  QCOMPARE(offered, QString());
  QVERIFY(window->IsModified());
  QVERIFY(window->ProjectFileName().isEmpty());
}

void SmokeExhaustWindowFilesTest::cellBeingTypedIsSavedAndRead() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("cell.smkprj"));
  auto window = NewWindow();
  QVERIFY(window);
  // The window is saved once first, so Ctrl+S later has a file and writes it without opening a
  // dialog.
  QVERIFY(window->SaveProjectFile(file));
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window.get()));

  // Ctrl+S in the middle of typing a cell saves what the cell shows.
  QTableWidget* grid = window->tshRoom->OpeningGrid;
  TypeInCell(grid, 1, 1, "2,4");
  // The second cell is left in the middle of typing, as the comment above says, so the save has to
  // take the text the editor shows.
  TypeInCell(grid, 1, 0, "0,8", false);
  // The focus is in the cell editor, so the shortcut is pressed where the user's typing is.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  // Column 0 holds the width and column 1 the height: row 1 typed as 0,8 and 2,4 is read back as
  // 0.8 and 2.4.
  QCOMPARE(ReadProject(file).OpeningW[1], 0.8);
  QCOMPARE(ReadProject(file).OpeningH[1], 2.4);

  // And "Далее" reads it.
  TypeInCell(grid, 2, 1, "2,2");
  TypeInCell(grid, 2, 0, "0,9", false);
  window->bbNext->click();
  // "Далее" also reads the cell that is still open, so the wizard's project holds 0.9 for row 2.
  QCOMPARE(window->Wizard().Project().OpeningW[2], 0.9);
}

// Each row gives the button pressed on the question, whether close() succeeds, and the project
// name the file must hold afterwards.
void SmokeExhaustWindowFilesTest::unsavedChangesPrompt_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<QString>("name_in_file");
  QTest::newRow("Да saves") << "Да" << true << "Изменено";
  QTest::newRow("Нет discards") << "Нет" << true << "Сохранено";
  QTest::newRow("Отмена keeps the window") << "Отмена" << false << "Сохранено";
}

void SmokeExhaustWindowFilesTest::unsavedChangesPrompt() {
  QFETCH(QString, answer);
  QFETCH(bool, closes);
  QFETCH(QString, name_in_file);

  Watchdog watchdog;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("prompt.smkprj"));
  auto window = NewWindow();
  QVERIFY(window);
  Retype(window->tshRoom->EditProjectName, QStringLiteral("Сохранено"));
  QVERIFY(window->SaveProjectFile(file));

  // Nothing changed: no question.
  {
    BoxAnswer box;
    QVERIFY(window->close());
    QVERIFY(!box.answered());
  }
  window->show();

  Retype(window->tshRoom->EditProjectName, QStringLiteral("Изменено"));
  BoxAnswer box(answer);
  QCOMPARE(window->close(), closes);
  QCOMPARE(box.count(), 1);
  // The question names the project in «» and, because this window has a file, the file name after
  // a comma. The load test shows the form without a file: «Мой» alone.
  QCOMPARE(box.text(), QStringLiteral("Сохранить изменения в проекте?\n«Изменено», prompt.smkprj"));
  QCOMPARE(box.title(), kCaption);
  QCOMPARE(box.icon(), QMessageBox::Question);
  // The buttons are sorted before comparing, so only the set of labels is checked and not their
  // order.
  QStringList buttons = box.buttons();
  buttons.sort();
  QCOMPARE(buttons,
           QStringList({QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));
  QCOMPARE(window->isVisible(), !closes);
  QCOMPARE(Qt8(ReadProject(file).ProjectName), name_in_file);
  // Only "Да" clears the modified state. "Нет" closes but leaves the flag set, and "Отмена" keeps
  // the window as it was.
  QCOMPARE(window->IsModified(), answer != QStringLiteral("Да"));

  // "Да" for a project never saved asks for a file; cancelling it keeps the window.
  if (answer == QStringLiteral("Да")) {
    // This window has never been saved, so "Да" must first ask for a file. Rejecting that dialog
    // cancels the close.
    auto unsaved = NewWindow();
    QVERIFY(unsaved);
    Click(unsaved->tshRoom->rbLiving);
    BoxAnswer yes(QStringLiteral("Да"));
    WhenShown<QFileDialog> dialog([](QFileDialog* d) { d->reject(); },
                                  QStringLiteral("ProjectSaveDialog"));
    QVERIFY(!unsaved->close());
    QVERIFY(dialog.ran());
    QVERIFY(unsaved->isVisible());
    QVERIFY(unsaved->IsModified());
  }
}

void SmokeExhaustWindowFilesTest::programExitAsksEachWindowUntilCancelled() {
  Watchdog watchdog;
  TFormMain main_window;
  main_window.resize(1200, 800);
  main_window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main_window));
  while (main_window.TaskWindows().size() < 2) main_window.ActionDelSmkCalc->trigger();
  QList<TMDIChildSmkCalk*> windows;
  for (TaskWindow* task : main_window.TaskWindows()) {
    auto* window = qobject_cast<TMDIChildSmkCalk*>(task);
    QVERIFY(window);
    // Every window gets an unsaved change, so each one has a reason to ask on exit.
    Retype(window->tshRoom->EditProjectName, QStringLiteral("Несохраненный"));
    windows << window;
  }

  {
    BoxAnswer cancel(QStringLiteral("Отмена"));
    QVERIFY(!main_window.close());
    // The first window keeps the program; the second is not asked.
    QCOMPARE(cancel.count(), 1);
  }
  QVERIFY(main_window.isVisible());
  QCOMPARE(main_window.TaskWindows().size(), 2);
  // After a cancelled exit the main window is no longer closing, so a later close starts the
  // questions over.
  QVERIFY(!main_window.IsClosing());

  BoxAnswer discard(QStringLiteral("Нет"));
  QVERIFY(main_window.close());
  // "Нет" on both windows lets the program close, and exactly two boxes are shown.
  QCOMPARE(discard.count(), 2);
}

// A file with a value no number can be read from still loads, and a warning
// box names the key; the value stands in its box as written, and «Далее»
// stops on it with the focus there, its text selected for typing over.
void SmokeExhaustWindowFilesTest::unreadableValuesAreNamedOnLoad() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("odd.smkprj"));
  {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The file is written by hand so that RoomH holds text that cannot be read as a number, while
    // RoomW and the name are valid.
    out.write("[Project]\r\nName=Odd\r\n[Room]\r\nRoomH=abc\r\nRoomW=7\r\n");
  }
  Watchdog watchdog;
  TMDIChildSmkCalk window;
  window.show();
  BoxAnswer boxes;
  // The load still succeeds: one bad value does not reject the whole file.
  QVERIFY(window.LoadProjectFile(file));
  QTRY_COMPARE(boxes.count(), 1);
  QCOMPARE(boxes.icon(), QMessageBox::Warning);
  QVERIFY2(boxes.text().contains(QStringLiteral(
               "[Room] RoomH = \"abc\": оставлено в поле «Высота, h», исправьте его")),
           qPrintable(boxes.text()));
  QCOMPARE(window.tshRoom->EditProjectName->text(), QStringLiteral("Odd"));
  QCOMPARE(window.tshRoom->EditRoomW->text(), QStringLiteral("7"));
  QCOMPARE(window.tshRoom->EditRoomH->text(), QStringLiteral("abc"));
  QCOMPARE(window.ProjectFileName(), file);

  // The window is made active so that focus can move into it when "Далее" stops on the bad edit.
  QApplication::setActiveWindow(&window);
  window.bbNextClick();
  QTRY_COMPARE(boxes.count(), 2);
  QCOMPARE(boxes.icon(), QMessageBox::Critical);
  // The error gives the allowed range for the height, more than 0 and at most 1000 m.
  QCOMPARE(boxes.text(), QStringLiteral("«Высота, h»: «abc» - не число.\n"
                                        "Допустимо: больше 0 и не больше 1000 м."));
  // Page 1 is the first page, so the wizard did not move on.
  QCOMPARE(window.Wizard().Page(), 1);
  QCOMPARE(window.focusWidget(), window.tshRoom->EditRoomH);
  QCOMPARE(window.tshRoom->EditRoomH->selectedText(), QStringLiteral("abc"));
}

// Loading another project over unsaved work asks first, naming the project;
// "Отмена" keeps everything. A load marks the report shown as out of date
// until the next "Далее", and the title names the file loaded.
void SmokeExhaustWindowFilesTest::loadOverUnsavedChangesAsksAndMarksTheReport() {
  Watchdog watchdog(60000);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString other = dir.filePath(QStringLiteral("other.smkprj"));
  {
    SmokeProject project = DefaultSmokeProject(',');
    project.Edits.ProjectName = "Другой";
    QVERIFY(!SaveSmokeProjectFile(other.toStdString(), project, ',', "01.01.2025 0:00:00"));
  }
  TFormMain main_window;
  main_window.SkipFirstActivation();
  main_window.resize(1200, 800);
  main_window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main_window));
  main_window.ActionDelSmkCalc->trigger();
  QTRY_COMPARE(main_window.TaskWindows().size(), 1);
  auto* window = qobject_cast<TMDIChildSmkCalk*>(main_window.TaskWindows().first());
  QVERIFY(window);
  Retype(window->tshRoom->EditProjectName, QStringLiteral("Мой"));
  // One step forward builds a report, so the report is fresh before any load.
  NextPages(*window, 1);
  QVERIFY(!window->JvRichEditOut->IsStale());
  QVERIFY(window->IsModified());

  // Answers the save question with the given button and, if the open dialog appears, picks
  // other.smkprj. It returns the question text and whether the dialog ran.
  const auto load = [&](const QString& answer) {
    BoxAnswer box(answer);
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          d->setDirectory(dir.path());
          auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          Retype(name, QStringLiteral("other.smkprj"));
          QTest::keyClick(name, Qt::Key_Return);
        },
        QStringLiteral("ProjectOpenDialog"));
    window->ActionOpenFile->trigger();
    // The text is returned only when exactly one box was shown, so a missing or extra box gives an
    // empty text that fails the comparison.
    return std::pair{box.count() == 1 ? box.text() : QString(), dialog.ran()};
  };

  const auto [cancel_text, cancel_dialog] = load(QStringLiteral("Отмена"));
  // This window has no file yet, so the question names only the project, with no ", file" part.
  QCOMPARE(cancel_text, QStringLiteral("Сохранить изменения в проекте?\n«Мой»"));
  // "Отмена" stops before the open dialog, so nothing is loaded and the typed name stays.
  QVERIFY(!cancel_dialog);
  QCOMPARE(window->tshRoom->EditProjectName->text(), QStringLiteral("Мой"));
  QVERIFY(window->IsModified());

  const auto [discard_text, discard_dialog] = load(QStringLiteral("Нет"));
  // With "Нет" the changes are dropped, the dialog opens and the other project replaces them
  // without a save.
  QVERIFY(discard_dialog);
  QCOMPARE(window->tshRoom->EditProjectName->text(), QStringLiteral("Другой"));
  QVERIFY(!window->IsModified());
  QVERIFY(window->windowTitle().endsWith(QStringLiteral(" - other.smkprj[*]")));
  QCOMPARE(main_window.statusBar()->currentMessage(),
           QStringLiteral("Проект загружен из файла ") + QDir::toNativeSeparators(other));
  // The report still shows the first project's pages: marked until "Далее".
  QVERIFY(window->JvRichEditOut->IsStale());
  QVERIFY(window->JvRichEditOut->StaleBanner()->isVisible());
  // One "Далее" rebuilds the report and clears the stale mark.
  NextPages(*window, 1);
  QVERIFY(!window->JvRichEditOut->IsStale());
}

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SmokeExhaustWindowFilesTest)
#include "smoke_exhaust_window_files_test.moc"
