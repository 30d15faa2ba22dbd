/*
 * Drives the main window TFormMain through its task commands, start menu, menus, shortcuts and
 * project files, and checks what the user would see. Each test builds its own main window, and
 * most call SkipFirstActivation so that no calculation window opens on its own. The tests then
 * trigger the window's actions and read back the MDI area's sub-windows, their titles and the menu
 * bar. The helpers in the anonymous namespace list and close task windows by title with the "[*]"
 * placeholder removed, so the tests compare against a kind prefix plus a number. The tests that
 * touch files point user-scope INI settings at a temporary directory and run under a Watchdog.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "../smoke_exhaust/smoke_window_driver.h"
#include "fan_selection/fan_selection_window.h"
#include "shell/help_file_check.h"
#include "shell/help_window.h"
#include "shell/link_label.h"
#include "shell/start_menu.h"
#include "smoke_exhaust/smoke_exhaust_window.h"
#include "supply_ventilation/supply_ventilation_window.h"

using namespace loris;

namespace {

// Lists only the sub-windows whose widget casts to TaskWindow, in the MDI area's list order. Any
// other sub-window, such as the start menu, is skipped, so an area that holds only the start menu
// gives an empty list.
QStringList Titles(const TFormMain& w) {
  QStringList titles;
  for (QMdiSubWindow* sub : w.MdiArea()->subWindowList()) {
    // As shown: the modified mark's placeholder is not part of it.
    if (qobject_cast<TaskWindow*>(sub->widget())) {
      titles << sub->windowTitle().remove(QStringLiteral("[*]"));
    }
  }
  return titles;
}

// Returns the menu bar's top-level entries with their '&' mnemonics kept, as the tests write them.
QStringList MenuBarTexts(TFormMain& w) {
  QStringList texts;
  for (QAction* a : w.menuBar()->actions()) texts << a->text();
  return texts;
}

// Closes the task window with the given title and lets it be destroyed.
void CloseTask(TFormMain& w, const QString& title) {
  // Matches on the title with "[*]" removed and closes only the first match. The QPointer then
  // waits until the sub-window is actually deleted, because close() alone may leave the object
  // alive until deferred deletion runs.
  for (QMdiSubWindow* sub : w.MdiArea()->subWindowList()) {
    if (sub->windowTitle().remove(QStringLiteral("[*]")) == title) {
      QPointer<QMdiSubWindow> guard(sub);
      sub->close();
      QTRY_VERIFY(guard.isNull());
      return;
    }
  }
  // Reached only when no open sub-window has the title.
  QFAIL(qPrintable("no window titled " + title));
}

// The titles are read once before closing, so the loop never walks a list that the closing
// changes. When two windows share a title, as selectionWindowsCountOpenOnes makes, each CloseTask
// closes the first match it finds, and so both close in turn.
void CloseAllTasks(TFormMain& w) {
  for (const QString& title : Titles(w)) CloseTask(w, title);
  // Lets queued work that follows the closings run before the caller checks anything.
  QCoreApplication::processEvents();
}

// Title prefixes of the four task kinds; the window's number is appended, as in kSmokeTitle + "1".
const QString kSmokeTitle =
    QStringLiteral("Расчет системы вытяжной противодымной вентиляции - Вариант ");
const QString kSupplyTitle =
    QStringLiteral("Расчет системы приточной противодымной вентиляции - Вариант ");
const QString kSelectTitle = QStringLiteral("Подбор вентиляторов дымоудаления - Вариант ");
const QString kSeriesTitle =
    QStringLiteral("Групповые характеристики по сериям вентиляторов дымоудаления - Вариант ");

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstActivationOpensSmokeExhaustWindow();
  void firstWindowOpensWithoutActivation();
  void startMenuShownExactlyWhileNoTaskWindowIsOpen();
  void startMenuGeometryInLargeAndTinyWindows();
  void calculationWindowsNeverRepeatOpenNumbers();
  void selectionWindowsCountOpenOnes();
  void childMenuMergesInFrontOfMainMenu();
  void startMenuLinksHoverAndRun();
  void menuCommandsShowTheirStatusText();
  void exitShowsNoStartMenu();
  void recentProjectsAndCtrlOWithOnlyTheStartMenu();
  void windowMenuListsAndSwitchesWindows();
  void projectsOpenInTheWindowOfTheirKind();
  void f1OpensTheHelpPageOfTheActiveWindow();
  void startMenuWorksFromTheKeyboard();
};

// Under a display without a window manager nothing activates the main
// window; the first calculation window opens all the same.
void MainWindowTest::firstWindowOpensWithoutActivation() {
  // WA_ShowWithoutActivating keeps show() from activating the window. The first calculation window
  // must therefore appear without the activation path, and QTRY waits for it.
  TFormMain w;
  w.setAttribute(Qt::WA_ShowWithoutActivating);
  w.resize(1024, 768);
  w.show();
  QTRY_COMPARE(Titles(w), QStringList{kSmokeTitle + "1"});
  QVERIFY(!w.FirstActivationPending());
}

void MainWindowTest::firstActivationOpensSmokeExhaustWindow() {
  TFormMain w;
  // A new main window still owes its first-activation window.
  QVERIFY(w.FirstActivationPending());
  QCOMPARE(w.windowTitle(), QStringLiteral("ЛОРИС-Дым"));
  // Before activation the start menu stands in the empty frame.
  QVERIFY(w.StartMenuWindow() != nullptr);
  w.resize(1024, 768);
  w.show();
  w.activateWindow();
  // Only after a real activation does the first smoke exhaust window open. The start menu then
  // leaves and the new window is the single sub-window, maximized.
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QTRY_COMPARE(Titles(w), QStringList{kSmokeTitle + "1"});
  QVERIFY(!w.FirstActivationPending());
  QTRY_VERIFY(w.StartMenuWindow() == nullptr);
  QTRY_COMPARE(w.MdiArea()->subWindowList().size(), 1);
  QVERIFY(w.MdiArea()->activeSubWindow()->isMaximized());

  // Later activations open nothing.
  w.clearFocus();
  // The first-activation flag is already cleared, so this second activation must not open a second
  // window. The qWait gives any queued opening time to run before the count is checked.
  w.activateWindow();
  QTest::qWait(20);
  QCOMPARE(Titles(w).size(), 1);
}

void MainWindowTest::startMenuShownExactlyWhileNoTaskWindowIsOpen() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(900, 600);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.StartMenuWindow() != nullptr);
  // The start menu is itself a sub-window, and here it is the only one.
  QCOMPARE(w.MdiArea()->subWindowList().size(), 1);

  // Each task command removes it...
  for (QAction* action :
       {w.ActionDelSmkCalc, w.ActionInflowSmkVent, w.ActionSmkFanSelect, w.ActionSmkFanParams}) {
    action->trigger();
    QTRY_VERIFY(w.StartMenuWindow() == nullptr);
    // The count stays at 1, so the start menu's sub-window is removed when a task window takes its
    // place, not kept hidden beside it.
    QTRY_COMPARE(w.MdiArea()->subWindowList().size(), 1);
    // ...and closing the last task window brings it back.
    CloseAllTasks(w);
    QTRY_VERIFY(w.StartMenuWindow() != nullptr);
    QCOMPARE(w.MdiArea()->subWindowList().size(), 1);
  }

  // With two windows open, closing one keeps the start menu away.
  w.ActionDelSmkCalc->trigger();
  w.ActionSmkFanSelect->trigger();
  QTRY_VERIFY(w.StartMenuWindow() == nullptr);
  CloseTask(w, kSelectTitle + "1");
  // A QTRY here would pass at once, before anything ran. Processing events and waiting instead
  // gives any queued start-menu creation the chance to happen before the check that it did not.
  QCoreApplication::processEvents();
  QTest::qWait(10);
  QVERIFY(w.StartMenuWindow() == nullptr);
  CloseAllTasks(w);
  QTRY_VERIFY(w.StartMenuWindow() != nullptr);
}

void MainWindowTest::startMenuGeometryInLargeAndTinyWindows() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1200, 800);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QMdiSubWindow* menu = w.StartMenuWindow();
  QVERIFY(menu);
  const int area_w = w.MdiArea()->width();
  // Reads the client area, not the main window, because the menu is centred within the area.
  const int area_h = w.MdiArea()->height();
  // Nominal 515 x (33 + 161), minus 4, centred in the free client area.
  QTRY_COMPARE(menu->geometry(), QRect((area_w - 515) / 2, (area_h - 194) / 2, 511, 190));

  // The smallest main window: the menu shrinks to the client size minus 10, minus 4.
  w.resize(240, 180);
  // Waits until the resize has taken effect before reading the area's new size.
  QTRY_COMPARE(w.size(), QSize(240, 180));
  const int small_w = w.MdiArea()->width();
  const int small_h = w.MdiArea()->height();
  // Both sides are below the nominal size, so the shrinking branch is what this part of the test
  // checks.
  QVERIFY(small_w < 515 && small_h < 194);
  // The menu sits at 5,5 with (client − 10) − 4 on each side, which is client − 14.
  QTRY_COMPARE(menu->geometry(), QRect(5, 5, small_w - 14, small_h - 14));

  // Growing the window centres it again.
  w.resize(1000, 700);
  QTRY_COMPARE(menu->geometry(), QRect((w.MdiArea()->width() - 515) / 2,
                                       (w.MdiArea()->height() - 194) / 2, 511, 190));
}

void MainWindowTest::calculationWindowsNeverRepeatOpenNumbers() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  // A new calculation window takes one more than the largest number open of its kind.
  for (int i = 0; i < 3; ++i) w.ActionDelSmkCalc->trigger();
  QCOMPARE(Titles(w), (QStringList{kSmokeTitle + "1", kSmokeTitle + "2", kSmokeTitle + "3"}));
  CloseTask(w, kSmokeTitle + "1");
  w.ActionDelSmkCalc->trigger();
  // Windows 2 and 3 are still open, so the new one is 3 + 1 = 4, not the freed 1.
  QVERIFY(Titles(w).contains(kSmokeTitle + "4"));
  QCOMPARE(Titles(w).size(), 3);

  // The supply windows number on their own.
  w.ActionInflowSmkVent->trigger();
  w.ActionInflowSmkVent->trigger();
  QVERIFY(Titles(w).contains(kSupplyTitle + "1"));
  QVERIFY(Titles(w).contains(kSupplyTitle + "2"));
  CloseTask(w, kSupplyTitle + "2");
  w.ActionInflowSmkVent->trigger();
  QVERIFY(Titles(w).contains(kSupplyTitle + "2"));  // the largest open is 1, so 2 again
  CloseAllTasks(w);
  // With none open, numbering starts over.
  w.ActionDelSmkCalc->trigger();
  QCOMPARE(Titles(w), QStringList{kSmokeTitle + "1"});
}

void MainWindowTest::selectionWindowsCountOpenOnes() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  // Selection windows take one more than the number of windows of their kind that are open,
  // whatever numbers those windows carry.
  for (int i = 0; i < 3; ++i) w.ActionSmkFanSelect->trigger();
  CloseTask(w, kSelectTitle + "1");
  w.ActionSmkFanSelect->trigger();
  QStringList titles = Titles(w);
  // Windows 2 and 3 are open after closing 1, so the new one gets 2 + 1 = 3, the same number as
  // one already open.
  QCOMPARE(titles.count(kSelectTitle + "3"), 2);  // two windows share a number

  w.ActionSmkFanParams->trigger();
  w.ActionSmkFanParams->trigger();
  CloseTask(w, kSeriesTitle + "1");
  w.ActionSmkFanParams->trigger();
  // Only window 2 is open after closing 1, so the new one gets 1 + 1 = 2.
  QCOMPARE(Titles(w).count(kSeriesTitle + "2"), 2);
  CloseAllTasks(w);
}

void MainWindowTest::childMenuMergesInFrontOfMainMenu() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  // The main window's own menu bar with no child window open.
  const QStringList main_only{"&Файл", "&Открыть", "О&кно", "&Справка", "&Инструкция"};
  QCOMPARE(MenuBarTexts(w), main_only);

  w.ActionDelSmkCalc->trigger();
  QMdiSubWindow* smoke = w.MdiArea()->activeSubWindow();
  // The smoke window merges its menus in front of the main menu, and the texts stay the same
  // because its File menu replaces the main one.
  QTRY_COMPARE(MenuBarTexts(w), main_only);
  QMenu* file_menu = w.menuBar()->actions().first()->menu();
  QCOMPARE(file_menu->objectName(), QStringLiteral("MenuFile"));  // the window's own
  QVERIFY(file_menu);
  // Separators appear in this list as entries with empty text.
  QStringList file_entries;
  for (QAction* a : file_menu->actions()) file_entries << a->text();
  QCOMPARE(file_entries,
           (QStringList{"&Загрузить проект", "Сохранить", "Сохранить проект &как...", "",
                        "Сра&внить с...", "", "&Недавние проекты", "", "Сво&дка по зданию..."}));
  // The main Open-project command is disabled while the smoke window is active.
  QVERIFY(!w.ActionOpenProject->isEnabled());

  // A window without a menu of its own: the main menu alone.
  w.ActionSmkFanSelect->trigger();
  QTRY_COMPARE(MenuBarTexts(w), main_only);
  // The active selection window has no menu of its own, so the main window's File menu and the
  // Open command come back.
  QTRY_COMPARE(w.menuBar()->actions().first()->menu()->objectName(),
               QStringLiteral("MenuFileMain"));
  QVERIFY(w.ActionOpenProject->isEnabled());
  w.MdiArea()->setActiveSubWindow(smoke);
  QTRY_COMPARE(MenuBarTexts(w).first(), QStringLiteral("&Файл"));

  QStringList open_entries;
  // The second menu's entries, with separators as empty strings.
  for (QAction* a : w.menuBar()->actions().at(1)->menu()->actions()) open_entries << a->text();
  QCOMPARE(open_entries,
           (QStringList{"Подбор вентиляторов &дымоудаления",
                        "&Групповые характеристики вентиляторов дымоудаления по сериям", "",
                        "Расчет системы дымоудаления",
                        "Расчет системы приточной противодымной вентиляции", "", "&Выход"}));
  CloseAllTasks(w);
  QTRY_COMPARE(MenuBarTexts(w), main_only);
}

void MainWindowTest::startMenuLinksHoverAndRun() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  TFormStartMenu* menu = w.StartMenu();
  QVERIFY(menu);

  // One row per start-menu link: its caption, the status text it shows on hover, its cursor, and
  // the title of the window it opens.
  struct LinkCase {
    LinkLabel* label;
    QString caption;
    QString status;
    Qt::CursorShape cursor;
    QString opened_title;
  };
  const QList<LinkCase> cases{
      {menu->LabelDelSmkCalc, "Расчет системы дымоудаления", "Расчет системы дымоудаления",
       Qt::PointingHandCursor, kSmokeTitle + "1"},
      {menu->LabelInflowSmkVent, "Расчет системы приточной противодымной вентиляции", "",
       Qt::ArrowCursor, kSupplyTitle + "1"},
      {menu->LabelSmkFanSelect, "Подбор вентиляторов дымоудаления",
       "Выберите для подбора вентиляторов дымоудаления", Qt::PointingHandCursor,
       kSelectTitle + "1"},
      {menu->LabelSmkFanParams, "Групповые характеристики вентиляторов дымоудаления по сериям",
       "Выберите для просмотра групповых характеристик по сериям вентиляторов дымоудаления",
       Qt::PointingHandCursor, kSeriesTitle + "1"},
  };
  for (const LinkCase& c : cases) {
    QCOMPARE(c.label->text(), c.caption);
    QCOMPARE(c.label->cursor().shape(), c.cursor);
    QCOMPARE(c.label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A hand-made enter event at 2,2 carries local, scene and global positions, so the hover path
    // runs without moving a real mouse.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), c.label->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(c.label, &enter);
    QCOMPARE(c.label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(w.statusBar()->currentMessage(), c.status);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(c.label, &leave);
    QCOMPARE(c.label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Leaving the link restores black and clears the status bar.
    QCOMPARE(w.statusBar()->currentMessage(), QString());
  }

  // A click runs the command; the start menu goes away.
  QPointer<TFormStartMenu> guard(menu);
  QTest::mouseClick(menu->LabelSmkFanSelect, Qt::LeftButton);
  // The click opens the window at once, but the old start menu is deleted later, so only its
  // deletion is waited for.
  QCOMPARE(Titles(w), QStringList{kSelectTitle + "1"});
  QTRY_VERIFY(guard.isNull());
  CloseAllTasks(w);
  // The new start menu's link opens the smoke exhaust calculation.
  QTRY_VERIFY(w.StartMenu());
  QTest::mouseClick(w.StartMenu()->LabelDelSmkCalc, Qt::LeftButton);
  QCOMPARE(Titles(w), QStringList{kSmokeTitle + "1"});
  CloseAllTasks(w);
}

void MainWindowTest::menuCommandsShowTheirStatusText() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QList<QPair<QAction*, QString>> cases{
      {w.ActionSmkFanSelect, "Выберите для подбора вентиляторов дымоудаления"},
      {w.ActionSmkFanParams,
       "Выберите для просмотра групповых характеристик по сериям вентиляторов дымоудаления"},
      {w.ActionDelSmkCalc, "Расчет системы дымоудаления"},
      {w.ActionInflowSmkVent, "Расчет системы приточной противодымной вентиляции"},
      {w.FileExitItem, "Выйти из программы"},
      {w.NAbout, "О программе"},
      {w.NHelp, "Инструкция"},
  };
  for (const auto& [action, text] : cases) {
    // Highlighting an entry sends its status tip to the main window.
    action->showStatusText(&w);
    QCOMPARE(w.statusBar()->currentMessage(), text);
  }
  QCOMPARE(w.statusBar()->height(), 24);
}

void MainWindowTest::exitShowsNoStartMenu() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  w.ActionDelSmkCalc->trigger();
  w.ActionInflowSmkVent->trigger();
  w.ActionSmkFanSelect->trigger();
  QTRY_VERIFY(w.StartMenuWindow() == nullptr);
  // Counts start menus made so far. The exit must not add one even though it closes the last task
  // window.
  const int created = w.StartMenusCreated();
  QList<QPointer<QMdiSubWindow>> children;
  for (QMdiSubWindow* sub : w.MdiArea()->subWindowList()) children << sub;

  // Triggering exit marks the window as closing and hides it at once. The children are then
  // destroyed, waited for through the QPointers.
  w.FileExitItem->trigger();
  QVERIFY(w.IsClosing());
  QVERIFY(!w.isVisible());
  for (const auto& child : children) QTRY_VERIFY(child.isNull());
  // Gives any deferred start-menu creation time to run before the counter is compared.
  QTest::qWait(20);
  QCOMPARE(w.StartMenusCreated(), created);
  QVERIFY(w.StartMenuWindow() == nullptr);
}

// Ctrl+O works while only the start menu shows; a project loaded or saved
// joins the recent list (kept in the settings); a recent file that is gone
// is removed with a message.
void MainWindowTest::recentProjectsAndCtrlOWithOnlyTheStartMenu() {
  using namespace loris::window_testing;
  Watchdog watchdog(60000);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // Points user-scope INI settings at the temporary directory; the test expects the recent list to
  // start empty there.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
  const QString first = dir.filePath(QStringLiteral("first.smkprj"));
  const QString gone = dir.filePath(QStringLiteral("gone.smkprj"));
  for (const QString& file : {first, gone}) {
    SmokeProject project = DefaultSmokeProject(',');
    // The test treats a false result from the save as success; both files hold a default smoke
    // project.
    QVERIFY(!SaveSmokeProjectFile(file.toStdString(), project, ',', "01.01.2025 0:00:00"));
  }

  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.StartMenuWindow() != nullptr);
  QVERIFY(w.RecentProjects().isEmpty());
  QVERIFY(!w.MenuRecent->isEnabled());
  QCOMPARE(w.ActionOpenProject->shortcut(), QKeySequence(QKeySequence::Open));
  {
    // Set up before Ctrl+O so that it is waiting when the dialog named "ProjectOpenDialog"
    // appears. The handler picks the directory, types the file name and presses Return.
    WhenShown<QFileDialog> dialog(
        [&](QFileDialog* d) {
          d->setDirectory(dir.path());
          auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          Retype(name, QStringLiteral("gone.smkprj"));
          QTest::keyClick(name, Qt::Key_Return);
        },
        QStringLiteral("ProjectOpenDialog"));
    // Ctrl+O must reach the Open command while the start menu is the only sub-window.
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialog.ran());
  }
  // Opening gone.smkprj, which still exists at this point, makes one task window and puts the file
  // on the recent list.
  QTRY_COMPARE(w.TaskWindows().size(), 1);
  QCOMPARE(w.RecentProjects(), QStringList{gone});
  QVERIFY(w.OpenSmokeExhaustProject(first));
  // The latest project is put at the head of the list.
  QCOMPARE(w.RecentProjects(), (QStringList{first, gone}));
  // Kept in the settings: another main window sees the list.
  {
    TFormMain other;
    // A second main window reads the same list from the settings.
    QCOMPARE(other.RecentProjects(), (QStringList{first, gone}));
  }

  QVERIFY(QFile::remove(gone));
  {
    // Created before the action so that it catches the message box about the missing file.
    BoxAnswer box;
    w.OpenRecentProject(gone);
    QTRY_COMPARE(box.count(), 1);
    QVERIFY2(box.text().contains(QStringLiteral("gone.smkprj")), qPrintable(box.text()));
    QVERIFY(box.text().contains(QStringLiteral("удален из списка недавних проектов")));
  }
  QCOMPARE(w.RecentProjects(), QStringList{first});
  // No new window opened for the missing file; the two windows are those of the earlier loads.
  QCOMPARE(w.TaskWindows().size(), 2);
  CloseAllTasks(w);
}

// The content tells the kind, whatever the extension: a supply project named
// ".smkprj" opens in a supply window, a smoke one named ".isrprj" in a smoke
// window, a file of no kind in none; a smoke window asked to load a supply
// project refuses and keeps what it shows.
void MainWindowTest::projectsOpenInTheWindowOfTheirKind() {
  using namespace loris::window_testing;
  Watchdog watchdog(60000);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
  const QString stairs = dir.filePath(QStringLiteral("stairs.smkprj"));
  const QString hall = dir.filePath(QStringLiteral("HALL.ISRPRJ"));
  const QString notes = dir.filePath(QStringLiteral("notes.smkprj"));
  // The copies swap the extensions: the supply-kind example is saved as .smkprj, the smoke one as
  // an upper-case .ISRPRJ.
  QVERIFY(QFile::copy(QStringLiteral(LORIS_EXAMPLES_DIR "/office_stairwell.isrprj"), stairs));
  QVERIFY(QFile::copy(QStringLiteral(LORIS_EXAMPLES_DIR "/shopping_hall.smkprj"), hall));
  {
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An INI-like file that names no project kind.
    file.write("[Project]\r\nName=notes\r\n");
  }

  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.OpenProjectFile(stairs));
  QVERIFY(w.OpenProjectFile(hall));
  QCOMPARE(w.TaskWindows().size(), 2);
  // TaskWindows lists the windows in the order they opened: the supply project first, then the
  // smoke one.
  auto* supply = qobject_cast<TMDIChildInflowSmkVent*>(w.TaskWindows().at(0));
  auto* smoke = qobject_cast<TMDIChildSmkCalk*>(w.TaskWindows().at(1));
  QVERIFY(supply);
  QVERIFY(smoke);
  QVERIFY(!smoke->Wizard().Project().Edits.ProjectName.empty());
  {
    BoxAnswer box;
    // A file of no kind is refused with a message and opens no window.
    QVERIFY(!w.OpenProjectFile(notes));
    QTRY_COMPARE(box.count(), 1);
    QVERIFY2(box.text().contains(QStringLiteral("не является проектом программы")),
             qPrintable(box.text()));
  }
  QCOMPARE(w.TaskWindows().size(), 2);

  // The name is kept so that the refused load below can be shown to leave it unchanged.
  const std::string name_before = smoke->Wizard().Project().Edits.ProjectName;
  {
    BoxAnswer box;
    QVERIFY(!smoke->LoadProjectFile(stairs));
    QTRY_COMPARE(box.count(), 1);
    QVERIFY2(box.text().contains(QStringLiteral("проект приточной противодымной вентиляции")) &&
                 box.text().contains(QStringLiteral("проект расчета дымоудаления")),
             qPrintable(box.text()));
  }
  QCOMPARE(smoke->Wizard().Project().Edits.ProjectName, name_before);
  // The refused file's name must not reach the window title either.
  QVERIFY(!smoke->windowTitle().contains(QStringLiteral("stairs")));
  CloseAllTasks(w);
}

// F1 opens the help at the page of the window it was pressed in; the start
// menu alone gets the title page.
void MainWindowTest::f1OpensTheHelpPageOfTheActiveWindow() {
  using namespace loris::window_testing;
  Watchdog watchdog(60000);
  SetHelpCheckProgram(QStringLiteral(LORIS_PROGRAM));
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Presses F1 in the focused widget, or in the main window when nothing has focus. It reads the
  // page of the visible help window, then closes that window so the next call finds the next one.
  const auto help_page = [&] {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F1);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* help = qobject_cast<THelpWindow*>(top); help && help->isVisible()) {
        const QString page = help->CurrentPage();
        help->close();
        return page;
      }
    }
    return QStringLiteral("no help window");
  };
  QCOMPARE(help_page(), QStringLiteral("/index.html"));
  w.ActionInflowSmkVent->trigger();
  // Waits until the new window is active, because F1 goes to the active window.
  QTRY_VERIFY(w.MdiArea()->activeSubWindow() != nullptr);
  QCOMPARE(help_page(), QStringLiteral("/supply.html"));
  w.ActionDelSmkCalc->trigger();
  // Each newly triggered window becomes the active one, so F1 follows the last command.
  QCOMPARE(help_page(), QStringLiteral("/smoke_exhaust.html"));
  w.ActionSmkFanParams->trigger();
  QCOMPARE(help_page(), QStringLiteral("/fan_series.html"));
  CloseAllTasks(w);
}

// The start menu without a mouse: the focus goes from link to link with the
// arrow keys (showing as the mouse would), Enter runs the link.
void MainWindowTest::startMenuWorksFromTheKeyboard() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  TFormStartMenu* menu = w.StartMenu();
  QVERIFY(menu);
  menu->LabelInflowSmkVent->setFocus();
  QTRY_VERIFY(menu->LabelInflowSmkVent->hasFocus());
  // Up from the supply link moves the focus to the smoke calculation link above it. The newly
  // focused link turns blue and shows its status text, as on hover.
  QTest::keyClick(menu->LabelInflowSmkVent, Qt::Key_Up);
  QVERIFY(menu->LabelDelSmkCalc->hasFocus());
  QCOMPARE(menu->LabelDelSmkCalc->palette().color(QPalette::WindowText), QColor(Qt::blue));
  QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Расчет системы дымоудаления"));

  QTest::keyClick(menu->LabelDelSmkCalc, Qt::Key_Down);
  QVERIFY(menu->LabelInflowSmkVent->hasFocus());
  // The link that lost the focus goes back to black.
  QCOMPARE(menu->LabelDelSmkCalc->palette().color(QPalette::WindowText), QColor(Qt::black));
  QTest::keyClick(menu->LabelInflowSmkVent, Qt::Key_Down);
  QVERIFY(menu->LabelSmkFanSelect->hasFocus());
  QTest::keyClick(menu->LabelSmkFanSelect, Qt::Key_Up);
  QVERIFY(menu->LabelInflowSmkVent->hasFocus());

  // Return runs the focused link as a click would.
  QTest::keyClick(menu->LabelInflowSmkVent, Qt::Key_Return);
  QTRY_COMPARE(w.TaskWindows().size(), 1);
  QVERIFY(qobject_cast<TMDIChildInflowSmkVent*>(w.TaskWindows().first()));
  CloseAllTasks(w);
}

void MainWindowTest::windowMenuListsAndSwitchesWindows() {
  TFormMain w;
  w.SkipFirstActivation();
  w.resize(1000, 700);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.ActionDelSmkCalc->trigger();
  w.ActionDelSmkCalc->trigger();
  QTRY_COMPARE(w.TaskWindows().size(), 2);
  // The window list is built when the menu is about to show, so the signal is emitted by hand to
  // build it without opening the menu.
  emit w.MenuWindow->aboutToShow();
  QStringList entries;
  for (QAction* a : w.MenuWindow->actions()) entries << a->text();
  QCOMPARE(entries.mid(0, 4), (QStringList{"&Каскадом", "&Мозаикой", "&Следующее", "&Предыдущее"}));
  // Four commands, a separator at index 4, and one entry for each open window.
  QCOMPARE(entries.size(), 7);  // the four commands, a separator and the two windows
  QVERIFY(entries.at(5).startsWith(QStringLiteral("&1 ") + kSmokeTitle + "1"));
  QVERIFY(entries.at(6).startsWith(QStringLiteral("&2 ") + kSmokeTitle + "2"));
  // The second smoke window opened last, so it is the active one.
  QVERIFY(w.MenuWindow->actions().at(6)->isChecked());  // the active one

  // Ctrl+Tab goes to the other window, and the list follows.
  QMdiSubWindow* before = w.MdiArea()->activeSubWindow();
  QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
  QTRY_VERIFY(w.MdiArea()->activeSubWindow() != before);
  // The list is rebuilt on each show, so it has to be shown again before the check moves to entry
  // 5.
  emit w.MenuWindow->aboutToShow();
  QVERIFY(w.MenuWindow->actions().at(5)->isChecked());
  // Choosing an entry activates its window.
  w.MenuWindow->actions().at(6)->trigger();
  QTRY_COMPARE(w.MdiArea()->activeSubWindow(), before);
  CloseAllTasks(w);
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
