#pragma once
// The main window: a multiple-document frame in which every task runs as a
// child window, the main menu (merged with the active child's own menu), the
// status bar and the start menu shown while no task window is open.
#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

#include "shell/task_window.h"

class QAction;
class QMdiArea;
class QMenu;

namespace loris {

class TFormStartMenu;
class TMDIChildSMK;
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

  QAction* ActionSmkFanSelect = nullptr;
  QAction* ActionSmkFanParams = nullptr;
  QAction* ActionDelSmkCalc = nullptr;
  QAction* ActionInflowSmkVent = nullptr;
  QAction* FileExitItem = nullptr;
  QAction* NSmkFanDescr = nullptr;
  QAction* NAbout = nullptr;
  QAction* NHelp = nullptr;

 protected:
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
  void OpenSupplyVentilation();
  TMDIChildSMK* OpenFanSelection();
  void OpenFanSeries();
  int CountTaskWindows(TaskKind kind) const;
  QList<int> VariantIds(TaskKind kind) const;

  // Runs on every change of the active child and after a child is gone.
  void StartMenuLifecycle();
  void PlaceStartMenu();
  void MergeMenus(QMdiSubWindow* active);

  QMdiArea* mdi_area_ = nullptr;
  QPointer<QMdiSubWindow> start_menu_window_;
  int start_menus_created_ = 0;
  bool Closing = false;
  // Height of the start menu's strip and links, known once one was created.
  int start_menu_height_;
  QList<MenuEntry> main_entries_;
  QMenu* menu_open_ = nullptr;
  QMenu* menu_help_ = nullptr;
  QStringList startup_projects_;
};

// True from program start until the main window's first activation has been
// handled (one main window per process).
bool FirstActivationPending();

}  // namespace loris
