#pragma once
// The main window: a multiple-document frame in which every task runs as a
// child window, the main menu (merged with the active child's own menu), the
// status bar and the start menu shown while no task window is open.
#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <filesystem>

#include "common/help_update.h"
#include "shell/task_window.h"

class QAction;
class QMdiArea;
class QMenu;

namespace loris {

class BuildingSummaryWindow;
class TFormStartMenu;
class TMDIChildSMK;
class TMDIChildInflowSmkVent;
class TMDIChildSmkCalk;

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  QMdiArea* MdiArea() const { return mdi_area_; }
  // The start menu's window in the MDI area, or null when there is none.
  QMdiSubWindow* StartMenuWindow() const { return start_menu_window_; }
  TFormStartMenu* StartMenu() const;
  // How many start menus were created in this run (tests watch for flashes).
  int StartMenusCreated() const { return start_menus_created_; }
  bool IsClosing() const { return Closing; }

  // Task windows in the MDI area, without the start menu.
  QList<TaskWindow*> TaskWindows() const;

  // Project files named on the command line: the first activation opens each
  // in a new smoke exhaust window instead of an empty one.
  void SetStartupProjects(const QStringList& file_names) { startup_projects_ = file_names; }
  // Opens a ".smkprj" file in a new smoke exhaust window. A file that cannot
  // be read is reported and its window closed again; false then.
  bool OpenSmokeExhaustProject(const QString& file_name);
  // Opens a project file in the window of its kind, told by its content
  // whatever its extension. A file that cannot be read or holds no project
  // of the program is reported, and no window opens; false then.
  bool OpenProjectFile(const QString& file_name);

  // The help page of the window the user is in ("/supply.html"); empty for
  // the start menu, which gets the title page.
  QString ContextHelpPage() const;

  // "Загрузить проект..." of the main menu (Ctrl+O, also while only the
  // start menu shows): the open dialog, then a window with the project.
  void OpenProject();
  // The recent projects, newest first, as the program's settings keep them.
  QStringList RecentProjects() const;
  void AddRecentProject(const QString& file_name);
  // Opens a recent project; a file that is gone is removed from the list
  // with a message.
  void OpenRecentProject(const QString& file_name);
  // "Сводка по зданию...": asks for a folder, then shows its summary.
  void OpenBuildingSummary();
  // The summary window of `folder` (one a folder), filled anew when opened.
  BuildingSummaryWindow* ShowBuildingSummary(const QString& folder);

  QAction* ActionSmkFanSelect = nullptr;
  QAction* ActionSmkFanParams = nullptr;
  QAction* ActionDelSmkCalc = nullptr;
  QAction* ActionInflowSmkVent = nullptr;
  QAction* FileExitItem = nullptr;
  QAction* NSmkFanDescr = nullptr;
  QAction* NAbout = nullptr;
  QAction* NHelp = nullptr;
  QAction* ActionOpenProject = nullptr;      // "Загрузить проект..." (Ctrl+O)
  QMenu* MenuRecent = nullptr;               // "Недавние проекты"
  QAction* ActionBuildingSummary = nullptr;  // "Сводка по зданию..."
  QMenu* MenuWindow = nullptr;               // "Окно"

  // True until the first activation of this window has been handled: the
  // first smoke exhaust window (or the projects named on the command line)
  // has then been opened.
  bool FirstActivationPending() const { return first_activation_pending_; }
  // A main window that opens no first window of its own: for a frame whose
  // windows are opened by its caller (the tests of the frame).
  void SkipFirstActivation() { first_activation_pending_ = false; }
  // The folders whose help the first activation brings up to date: the
  // program's (ProgramHelpFolders) unless set otherwise (by the tests).
  void SetHelpFolders(const HelpFolders& folders) { help_folders_ = folders; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  TaskWindow* OpenTaskWindow(TaskWindow* window, const QString& title);
  TMDIChildSmkCalk* OpenSmokeExhaust();
  void OpenStartupProjects();
  void FirstActivation();
  void UpdateHelpFile();
  TMDIChildInflowSmkVent* OpenSupplyVentilation();
  TMDIChildSMK* OpenFanSelection();
  void OpenFanSeries();
  int CountTaskWindows(TaskKind kind) const;
  QList<int> VariantIds(TaskKind kind) const;

  // Runs on every change of the active child and after a child is gone.
  void StartMenuLifecycle();
  void PlaceStartMenu();
  void MergeMenus(QMdiSubWindow* active);
  void FillRecentMenu();
  void FillWindowMenu();

  QMdiArea* mdi_area_ = nullptr;
  QPointer<QMdiSubWindow> start_menu_window_;
  int start_menus_created_ = 0;
  bool Closing = false;
  // Height of the start menu's strip and links, known once one was created.
  int start_menu_height_;
  QList<MenuEntry> main_entries_;
  QMenu* menu_file_ = nullptr;
  QMenu* menu_open_ = nullptr;
  QMenu* menu_help_ = nullptr;
  QList<QAction*> window_actions_;  // cascade, tile, next, previous
  QStringList startup_projects_;
  bool first_activation_pending_ = true;
  HelpFolders help_folders_;
};

}  // namespace loris
