/*
 * The main frame holds the calculation and fan windows in an MDI area, and shows a frameless start
 * menu child whenever the area is otherwise empty. On every activation the menu bar is rebuilt by
 * merging the active task window's own entries with the main entries by group index. Project files
 * are read by ReadKindedProjectFile to choose between a smoke exhaust window and a supply window,
 * and the windows' ProjectFileUsed signal feeds the recent list kept in program settings. The
 * Closing flag stops menu merging and the start menu from reacting while the frame or its children
 * go away. The first activation opens a default calculation or the queued startup projects, then
 * runs the help update.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "common/help_update.h"
#include "common/start_menu_geometry.h"
#include "common/task_numbering.h"
#include "fan_selection/fan_characteristic_window.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_selection/fan_selection_window.h"
#include "fan_selection/selection_results_window.h"
#include "fan_series/fan_series_window.h"
#include "fan_series/series_size_windows.h"
#include "shell/about_box.h"
#include "shell/description_window.h"
#include "shell/help_update_check.h"
#include "shell/help_window.h"
#include "shell/message_box.h"
#include "shell/program_settings.h"
#include "shell/qt_text.h"
#include "shell/start_menu.h"
#include "smoke_exhaust/smoke_exhaust_window.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "summary/building_summary_window.h"
#include "supply_ventilation/supply_project_file.h"
#include "supply_ventilation/supply_ventilation_window.h"

namespace loris {

// start_menu_height_ starts at the nominal height, so PlaceStartMenu has a size before any start
// menu reports its own.
TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent),
      start_menu_height_(kStartMenuNominalHeight),
      help_folders_(ProgramHelpFolders()) {
  setObjectName(QStringLiteral("FormMain"));
  const QString title = QStringLiteral("ЛОРИС-Дым");
  // The caption as it stands; no display name, so that Qt appends nothing to
  // the captions of the windows and dialogs.
  setWindowTitle(title);
  setMinimumSize(240, 180);

  mdi_area_ = new QMdiArea(this);
  mdi_area_->setObjectName(QStringLiteral("MdiArea"));
  mdi_area_->setFrameShape(QFrame::NoFrame);
  // The platform's application-workspace grey behind the child windows.
  mdi_area_->setBackground(QColor(0xAB, 0xAB, 0xAB));
  setCentralWidget(mdi_area_);
  // The filter sees resizes of the area itself, which need not coincide with a resize of the
  // frame, so the start menu is placed again then too.
  mdi_area_->installEventFilter(this);

  statusBar()->setObjectName(QStringLiteral("StatusBarMain"));
  statusBar()->setFixedHeight(24);
  statusBar()->setSizeGripEnabled(false);

  CreateActions();
  CreateMenus();

  // Every activation, including activation of no window with a null pointer, merges the menus
  // again and decides whether the start menu should appear or go.
  connect(mdi_area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
    if (Closing) return;
    MergeMenus(active);
    StartMenuLifecycle();
  });
  // This first merge and start menu check run by hand, since no activation has been signalled yet;
  // with no children, StartMenuLifecycle creates the start menu here.
  MergeMenus(nullptr);
  StartMenuLifecycle();
}

TFormMain::~TFormMain() {
  // Closing also stops StartMenuLifecycle and PlaceStartMenu, which the destroyed signals of the
  // sub-windows can still reach.
  Closing = true;
  // The children are hidden and destroyed after this body; nothing may react.
  disconnect(mdi_area_, nullptr, this, nullptr);
}

void TFormMain::CreateActions() {
  // Each action gets an object name and a status tip; an '&' in the text marks its menu
  // accelerator.
  auto make = [this](const QString& text, const QString& status, const char* name) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(status);
    return action;
  };
  ActionSmkFanSelect =
      make(QStringLiteral("Подбор вентиляторов &дымоудаления"),
           QStringLiteral("Выберите для подбора вентиляторов дымоудаления"), "ActionSmkFanSelect");
  ActionSmkFanParams = make(
      QStringLiteral("&Групповые характеристики вентиляторов дымоудаления по сериям"),
      QStringLiteral(
          "Выберите для просмотра групповых характеристик по сериям вентиляторов дымоудаления"),
      "ActionSmkFanParams");
  ActionDelSmkCalc = make(QStringLiteral("Расчет системы дымоудаления"),
                          QStringLiteral("Расчет системы дымоудаления"), "ActionDelSmkCalc");
  ActionInflowSmkVent = make(QStringLiteral("Расчет системы приточной противодымной вентиляции"),
                             QStringLiteral("Расчет системы приточной противодымной вентиляции"),
                             "ActionInflowSmkVent");
  FileExitItem =
      make(QStringLiteral("&Выход"), QStringLiteral("Выйти из программы"), "FileExitItem");
  NSmkFanDescr =
      make(QStringLiteral("&Серии вентиляторов дымоудаления"), QString(), "NSmkFanDescr");
  NAbout = make(QStringLiteral("&О программе"), QStringLiteral("О программе"), "NAbout");
  NHelp = make(QStringLiteral("&Инструкция"), QStringLiteral("Инструкция"), "NHelp");
  // F1 opens the help wherever the focus is, as in any desktop program.
  NHelp->setShortcut(QKeySequence::HelpContents);
  NHelp->setShortcutContext(Qt::ApplicationShortcut);

  connect(ActionSmkFanSelect, &QAction::triggered, this, &TFormMain::OpenFanSelection);
  connect(ActionSmkFanParams, &QAction::triggered, this, &TFormMain::OpenFanSeries);
  connect(ActionDelSmkCalc, &QAction::triggered, this, &TFormMain::OpenSmokeExhaust);
  connect(ActionInflowSmkVent, &QAction::triggered, this, &TFormMain::OpenSupplyVentilation);
  connect(FileExitItem, &QAction::triggered, this, &QWidget::close);
  // The help opens at the page of the window the user is in.
  connect(NHelp, &QAction::triggered, this, [this] {
    // The page is taken before ShowContents, which raises the help window and may change the
    // active window that ContextHelpPage looks at.
    const QString page = ContextHelpPage();
    // A null result (the file was missing or damaged, and that was already reported) or an empty
    // page leaves the help at its start page.
    if (THelpWindow* help = THelpWindow::ShowContents(this); help && !page.isEmpty()) {
      help->ShowPage(page);
    }
  });
  connect(NSmkFanDescr, &QAction::triggered, this, [this] { ShowFanSeriesDescription(this); });
  connect(NAbout, &QAction::triggered, this, [this] { ShowAboutBox(this); });
}

namespace {

// FanSeries and any value the switch does not name both end at the series page, so every kind gets
// a page.
QString HelpPageOf(TaskKind kind) {
  switch (kind) {
    case TaskKind::SmokeExhaust:
      return QStringLiteral("/smoke_exhaust.html");
    case TaskKind::SupplyVentilation:
      return QStringLiteral("/supply.html");
    case TaskKind::FanSelection:
      return QStringLiteral("/fan_selection.html");
    case TaskKind::FanSeries:
      break;
  }
  return QStringLiteral("/fan_series.html");
}

}  // namespace

// Top-level windows are checked by type first, then the active MDI child. A child that is not a
// TaskWindow, or no child, gives an empty page, and the help then opens at its start page.
QString TFormMain::ContextHelpPage() const {
  QWidget* active = QApplication::activeWindow();
  // The windows of a series size belong to the series window, the others of
  // a selection's results to the selection.
  if (qobject_cast<TForm_ResImage_UtilitySMK*>(active) ||
      qobject_cast<TResult_Form_UtilitySMK*>(active)) {
    return HelpPageOf(TaskKind::FanSeries);
  }
  if (qobject_cast<TFormGrPodborSMK*>(active) || qobject_cast<TForm_ResImageSMK*>(active) ||
      qobject_cast<TResult_FormSMK*>(active)) {
    return HelpPageOf(TaskKind::FanSelection);
  }
  if (QMdiSubWindow* sub = mdi_area_->activeSubWindow()) {
    if (auto* task = qobject_cast<TaskWindow*>(sub->widget())) return HelpPageOf(task->kind());
  }
  return {};
}

namespace {
// Up to eight paths are kept, newest first, under the RecentProjects key of the program settings.
constexpr int kRecentProjectCount = 8;
const QString kRecentKey = QStringLiteral("RecentProjects");
}  // namespace

void TFormMain::CreateMenus() {
  ActionOpenProject = new QAction(QStringLiteral("&Загрузить проект..."), this);
  ActionOpenProject->setObjectName(QStringLiteral("ActionOpenProject"));
  ActionOpenProject->setShortcut(QKeySequence::Open);
  ActionOpenProject->setShortcutContext(Qt::ApplicationShortcut);
  ActionOpenProject->setStatusTip(QStringLiteral("Загрузить проект из файла в новое окно"));
  addAction(ActionOpenProject);
  connect(ActionOpenProject, &QAction::triggered, this, &TFormMain::OpenProject);
  MenuRecent = new QMenu(QStringLiteral("&Недавние проекты"), this);
  MenuRecent->setObjectName(QStringLiteral("MenuRecent"));
  connect(MenuRecent, &QMenu::aboutToShow, this, &TFormMain::FillRecentMenu);
  FillRecentMenu();
  ActionBuildingSummary = new QAction(QStringLiteral("Сво&дка по зданию..."), this);
  ActionBuildingSummary->setObjectName(QStringLiteral("ActionBuildingSummary"));
  ActionBuildingSummary->setStatusTip(
      QStringLiteral("Рассчитать все проекты папки и показать их одной таблицей"));
  connect(ActionBuildingSummary, &QAction::triggered, this, &TFormMain::OpenBuildingSummary);

  // The file commands while no window with a project of its own is active;
  // a calculation window's "&Файл" takes their place.
  menu_file_ = new QMenu(QStringLiteral("&Файл"), this);
  menu_file_->setObjectName(QStringLiteral("MenuFileMain"));
  menu_file_->addAction(ActionOpenProject);
  menu_file_->addMenu(MenuRecent);
  menu_file_->addSeparator();
  menu_file_->addAction(ActionBuildingSummary);

  menu_open_ = new QMenu(QStringLiteral("&Открыть"), this);
  menu_open_->setObjectName(QStringLiteral("MenuOpen"));
  menu_open_->addAction(ActionSmkFanSelect);
  menu_open_->addAction(ActionSmkFanParams);
  menu_open_->addSeparator();
  menu_open_->addAction(ActionDelSmkCalc);
  menu_open_->addAction(ActionInflowSmkVent);
  menu_open_->addSeparator();
  menu_open_->addAction(FileExitItem);

  menu_help_ = new QMenu(QStringLiteral("&Справка"), this);
  menu_help_->setObjectName(QStringLiteral("MenuHelp"));
  menu_help_->addAction(NSmkFanDescr);
  menu_help_->addSeparator();
  menu_help_->addAction(NAbout);

  // "О" belongs to "&Открыть".
  MenuWindow = new QMenu(QStringLiteral("О&кно"), this);
  MenuWindow->setObjectName(QStringLiteral("MenuWindow"));
  // Only the actions with a standard key are added to the frame itself, so that their shortcuts
  // work application-wide. Every action is kept in window_actions_ so that FillWindowMenu can put
  // it back after clearing the menu.
  const auto window_action = [this](const QString& text, QKeySequence::StandardKey key, auto slot) {
    auto* action = new QAction(text, this);
    if (key != QKeySequence::UnknownKey) {
      action->setShortcuts(key);
      action->setShortcutContext(Qt::ApplicationShortcut);
      addAction(action);
    }
    // `slot` is a QMdiArea member pointer, so each command acts on the area directly.
    connect(action, &QAction::triggered, mdi_area_, slot);
    window_actions_.append(action);
    return action;
  };
  window_action(QStringLiteral("&Каскадом"), QKeySequence::UnknownKey,
                &QMdiArea::cascadeSubWindows);
  window_action(QStringLiteral("&Мозаикой"), QKeySequence::UnknownKey, &QMdiArea::tileSubWindows);
  window_action(QStringLiteral("&Следующее"), QKeySequence::NextChild,
                &QMdiArea::activateNextSubWindow);
  window_action(QStringLiteral("&Предыдущее"), QKeySequence::PreviousChild,
                &QMdiArea::activatePreviousSubWindow);
  connect(MenuWindow, &QMenu::aboutToShow, this, &TFormMain::FillWindowMenu);
  FillWindowMenu();

  // Group indices order the menu bar as 0 file, 1 open, 2 window and 3 help. "Инструкция" stands
  // as a bare action in group 3 after the help menu, so a child entry in group 3 replaces both of
  // them.
  main_entries_ = {{menu_file_->menuAction(), 0},
                   {menu_open_->menuAction(), 1},
                   {MenuWindow->menuAction(), 2},
                   {menu_help_->menuAction(), 3},
                   {NHelp, 3}};
}

void TFormMain::FillWindowMenu() {
  // Rebuilt at every aboutToShow, so the list of windows and their modified marks are current.
  MenuWindow->clear();
  MenuWindow->addActions(window_actions_);
  const QList<TaskWindow*> tasks = TaskWindows();
  // Cascade, tile, next and previous are disabled while TaskWindows finds no window.
  for (QAction* action : window_actions_) action->setEnabled(!tasks.isEmpty());
  if (tasks.isEmpty()) return;
  MenuWindow->addSeparator();
  QMdiSubWindow* active = mdi_area_->activeSubWindow();
  int number = 0;
  for (QMdiSubWindow* sub : mdi_area_->subWindowList()) {
    auto* task = qobject_cast<TaskWindow*>(sub->widget());
    if (!task) continue;
    ++number;
    QString title = task->windowTitle();
    // Titles carry Qt's [*] placeholder; it becomes a star for a modified window, as the title bar
    // shows it.
    title.replace(QStringLiteral("[*]"),
                  task->isWindowModified() ? QStringLiteral("*") : QString());
    // Only the first nine items get an accelerator: window 3 reads "&3 Title", window 12 reads "12
    // Title". An '&' in a title is doubled so that it shows literally.
    QAction* item = MenuWindow->addAction(
        (number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number)) +
        title.replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->setCheckable(true);
    item->setChecked(sub == active);
    // The QPointer turns null if the sub-window is gone by the time a stale menu item fires.
    connect(item, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) mdi_area_->setActiveSubWindow(sub);
    });
  }
}

QStringList TFormMain::RecentProjects() const {
  return ProgramSettings().value(kRecentKey).toStringList();
}

void TFormMain::AddRecentProject(const QString& file_name) {
  // Stored as an absolute path, so the same file reached by different relative paths gives one
  // entry.
  const QString path = QFileInfo(file_name).absoluteFilePath();
  QStringList list = RecentProjects();
  list.removeAll(path);
  list.prepend(path);
  while (list.size() > kRecentProjectCount) list.removeLast();
  ProgramSettings().setValue(kRecentKey, list);
  // Refilled at once, since task windows show this same menu through SetRecentProjectsMenu.
  FillRecentMenu();
}

void TFormMain::FillRecentMenu() {
  MenuRecent->clear();
  const QStringList list = RecentProjects();
  MenuRecent->setEnabled(!list.isEmpty());
  int number = 0;
  for (const QString& file : list) {
    ++number;
    QString text = QDir::toNativeSeparators(file);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item =
        MenuRecent->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(text) : text);
    connect(item, &QAction::triggered, this, [this, file] { OpenRecentProject(file); });
  }
}

void TFormMain::OpenRecentProject(const QString& file_name) {
  // A missing file is dropped from the list by its stored path and saved before the warning box
  // appears.
  if (!QFileInfo(file_name).isFile()) {
    QStringList list = RecentProjects();
    list.removeAll(file_name);
    ProgramSettings().setValue(kRecentKey, list);
    FillRecentMenu();
    ShowMessageBox(this, Message{Severity::kWarning,
                                 "Файл проекта \"" + FromQt(QDir::toNativeSeparators(file_name)) +
                                     "\" не найден.\nОн удален из списка недавних проектов."});
    return;
  }
  OpenProjectFile(file_name);
}

void TFormMain::OpenProject() {
  QFileDialog dialog(this, ToQt(kSmkprjOpenTitle));
  dialog.setObjectName(QStringLiteral("ProjectOpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QString smoke_filter = QStringLiteral("Проект расчета дымоудаления (*.smkprj)");
  // The supply filter is the text before the first '|' of kIsrprjFilter, trimmed. If there is no
  // '|', find gives npos and substr takes the whole string.
  const QString supply_filter = ToQt(kIsrprjFilter.substr(0, kIsrprjFilter.find('|'))).trimmed();
  dialog.setNameFilters(
      {QStringLiteral("Все проекты (*.smkprj *.isrprj)"), smoke_filter, supply_filter});
  const QStringList recent = RecentProjects();
  // The dialog starts in the folder of the most recent project. The chosen file goes to
  // OpenProjectFile, which picks the window from the kind ReadKindedProjectFile reports.
  if (!recent.isEmpty()) dialog.setDirectory(QFileInfo(recent.first()).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenProjectFile(dialog.selectedFiles().first());
}

namespace {
const QString kSummaryFolderKey = QStringLiteral("BuildingSummary/Folder");
}  // namespace

void TFormMain::OpenBuildingSummary() {
  // The folder of the last summary, else that of the last project.
  QString start = ProgramSettings().value(kSummaryFolderKey).toString();
  // A saved folder that no longer exists falls back to the newest project's folder, or to the home
  // folder when the list is empty.
  if (start.isEmpty() || !QFileInfo(start).isDir()) {
    const QStringList recent = RecentProjects();
    start = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
  }
  QFileDialog dialog(this, QStringLiteral("Сводка по зданию: папка проектов"));
  dialog.setObjectName(QStringLiteral("SummaryFolderDialog"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString folder = dialog.selectedFiles().first();
  // Remembered before the window opens, so the next summary starts here even if this one is closed
  // at once.
  ProgramSettings().setValue(kSummaryFolderKey, folder);
  ShowBuildingSummary(folder);
}

BuildingSummaryWindow* TFormMain::ShowBuildingSummary(const QString& folder) {
  // cleanPath on the absolute path makes "a/b/../c" and "a/c" the same folder when searching for
  // an open summary.
  const QString wanted = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  for (BuildingSummaryWindow* open : findChildren<BuildingSummaryWindow*>()) {
    // An open summary of the same folder is restored from minimised, shown and recalculated
    // instead of opening a second one.
    if (open->Folder() == wanted && open->isVisible()) {
      open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
      open->ShowCentred();
      open->Refresh();
      return open;
    }
  }
  auto* window = new BuildingSummaryWindow(
      wanted, LocaleDecimalSeparator(),
      [this](const QString& file) {
        // A project chosen in the summary opens in the MDI area; only on success is the frame
        // raised and activated over the summary.
        if (OpenProjectFile(file)) {
          raise();
          activateWindow();
        }
      },
      this);
  // The window is deleted on close, so findChildren above finds only summaries still alive, and
  // isVisible skips hidden ones.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->ShowCentred();
  window->Refresh();
  return window;
}

void TFormMain::MergeMenus(QMdiSubWindow* active) {
  // Merging as the original frame did: a child's entries replace the main
  // entries of the same group, and all entries stand in group order.
  QList<MenuEntry> child_entries;
  // Only a TaskWindow child contributes entries. The start menu, or no active window, leaves the
  // main entries alone.
  if (active) {
    if (auto* task = qobject_cast<TaskWindow*>(active->widget())) child_entries = task->OwnMenus();
  }
  QList<MenuEntry> merged;
  for (const MenuEntry& entry : main_entries_) {
    // For example, a child with entries in groups 0 and 2 removes the main "&Файл" and "О&кно".
    // The bar then reads: child file, "&Открыть", child window, "&Справка", "Инструкция".
    const bool replaced =
        std::any_of(child_entries.begin(), child_entries.end(),
                    [&](const MenuEntry& c) { return c.group_index == entry.group_index; });
    if (!replaced) merged.append(entry);
    // One Ctrl+O at a time: the child's own load command when it has one.
    if (entry.action == menu_file_->menuAction()) ActionOpenProject->setEnabled(!replaced);
  }
  merged.append(child_entries);
  // A stable sort keeps the order within a group: the help menu before "Инструкция", and the
  // child's entries in its own order.
  std::stable_sort(merged.begin(), merged.end(), [](const MenuEntry& a, const MenuEntry& b) {
    return a.group_index < b.group_index;
  });

  QList<QAction*> wanted;
  for (const MenuEntry& entry : merged) wanted.append(entry.action);
  // An unchanged bar is left as it is rather than being cleared and filled again on every
  // activation.
  if (menuBar()->actions() == wanted) return;
  menuBar()->clear();
  menuBar()->addActions(wanted);
}

QList<TaskWindow*> TFormMain::TaskWindows() const {
  QList<TaskWindow*> result;
  for (QMdiSubWindow* sub : mdi_area_->subWindowList()) {
    if (auto* task = qobject_cast<TaskWindow*>(sub->widget())) result.append(task);
  }
  return result;
}

TFormStartMenu* TFormMain::StartMenu() const {
  // Null once the start menu sub-window has been closed and destroyed.
  return start_menu_window_ ? qobject_cast<TFormStartMenu*>(start_menu_window_->widget()) : nullptr;
}

int TFormMain::CountTaskWindows(TaskKind kind) const {
  int count = 0;
  for (TaskWindow* task : TaskWindows()) {
    if (task->kind() == kind) ++count;
  }
  return count;
}

// The variant ids of the open windows of one kind, used to choose the id of the next such window.
QList<int> TFormMain::VariantIds(TaskKind kind) const {
  QList<int> ids;
  for (TaskWindow* task : TaskWindows()) {
    if (task->kind() == kind) ids.append(task->VariantId());
  }
  return ids;
}

TaskWindow* TFormMain::OpenTaskWindow(TaskWindow* window, const QString& title) {
  // Both the task widget and its sub-window are deleted on close.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetBaseTitle(title);
  window->SetRecentProjectsMenu(MenuRecent);
  // The summary stays within reach while a window's own "&Файл" stands in
  // for the main one, as the recent projects do.
  for (const MenuEntry& entry : window->OwnMenus()) {
    if (entry.group_index != 0 || !entry.action->menu()) continue;
    entry.action->menu()->addSeparator();
    entry.action->menu()->addAction(ActionBuildingSummary);
  }
  connect(window, &TaskWindow::ProjectFileUsed, this, &TFormMain::AddRecentProject);
  QMdiSubWindow* sub = mdi_area_->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A closed child leaves the area on destruction; only then may the start
  // menu come back.
  connect(sub, &QObject::destroyed, this,
          [this] { QTimer::singleShot(0, this, &TFormMain::StartMenuLifecycle); });
  // Showing and activating the child fires subWindowActivated, which merges its menus and closes
  // the start menu now that the area has two children.
  sub->showMaximized();
  mdi_area_->setActiveSubWindow(sub);
  return window;
}

TMDIChildSmkCalk* TFormMain::OpenSmokeExhaust() {
  const QList<int> list = VariantIds(TaskKind::SmokeExhaust);
  auto* window = new TMDIChildSmkCalk;
  // The new id is chosen against the ids already held by open smoke exhaust windows.
  window->SetVariantId(NextCalculationVariantId(std::vector<int>(list.begin(), list.end())));
  OpenTaskWindow(window, TMDIChildSmkCalk::TitleFor(window->VariantId()));
  // The duty of the window whose button was pressed, never another's.
  connect(window, &TMDIChildSmkCalk::FanSelectionRequested, this, [this, window] {
    if (const std::optional<SmokeFanDuty>& duty = window->Wizard().FanDuty()) {
      // Its sizes can be accepted into this window's project.
      AcceptTarget target{window, [window](const AcceptedFan& fan) { window->AcceptFan(fan); }};
      // Each request opens a new fan selection window, prefilled from the duty.
      OpenFanSelection()->Prefill(PrefillFanSelection(*duty), std::move(target));
    }
  });
  return window;
}

namespace {

// Loads the file into a window just opened for it; an empty window would pass
// for the project that could not be read, so it is closed again then.
bool LoadIntoNewWindow(CalculationWindow* window, const QString& file_name) {
  // On failure, closing the sub-window, which is the parent once the window is in the area,
  // removes the whole child. The bare window is closed only when it has no parent.
  if (window->LoadProjectFile(file_name)) return true;
  if (QWidget* sub = window->parentWidget()) {
    sub->close();
  } else {
    window->close();
  }
  return false;
}

}  // namespace

bool TFormMain::OpenSmokeExhaustProject(const QString& file_name) {
  return LoadIntoNewWindow(OpenSmokeExhaust(), file_name);
}

void TFormMain::OpenStartupProjects() {
  // The list is taken and cleared before loading, so it is used at most once.
  const QStringList file_names = startup_projects_;
  startup_projects_.clear();
  for (const QString& file_name : file_names) OpenProjectFile(file_name);
}

bool TFormMain::OpenProjectFile(const QString& file_name) {
  // The file is read here only to learn its kind; the window chosen then loads it again through
  // LoadProjectFile.
  const std::variant<KindedProjectFile, Message> read = ReadKindedProjectFile(FromQt(file_name));
  if (const Message* refused = std::get_if<Message>(&read)) {
    ShowMessageBox(this, *refused);
    return false;
  }
  if (std::get<KindedProjectFile>(read).kind == ProjectKind::kSmokeExhaust) {
    return OpenSmokeExhaustProject(file_name);
  }
  // Every kind other than smoke exhaust opens in a supply ventilation window.
  return LoadIntoNewWindow(OpenSupplyVentilation(), file_name);
}

TMDIChildInflowSmkVent* TFormMain::OpenSupplyVentilation() {
  const QList<int> list = VariantIds(TaskKind::SupplyVentilation);
  auto* window = new TMDIChildInflowSmkVent;
  window->SetVariantId(NextCalculationVariantId(std::vector<int>(list.begin(), list.end())));
  OpenTaskWindow(window, TMDIChildInflowSmkVent::TitleFor(window->VariantId()));
  return window;
}

TMDIChildSMK* TFormMain::OpenFanSelection() {
  // Fan windows are numbered from the count of those of the same kind open now, not from variant
  // ids.
  const int number = NextCountedWindowNumber(CountTaskWindows(TaskKind::FanSelection));
  auto* window = new TMDIChildSMK;
  OpenTaskWindow(window, TMDIChildSMK::TitleFor(number));
  return window;
}

void TFormMain::OpenFanSeries() {
  const int number = NextCountedWindowNumber(CountTaskWindows(TaskKind::FanSeries));
  OpenTaskWindow(new TFormChildUtilitySMK, TFormChildUtilitySMK::TitleFor(number));
}

// Runs on activation and after a sub-window is destroyed. An empty area gets a new start menu;
// once anything else stands beside the start menu, the start menu closes.
void TFormMain::StartMenuLifecycle() {
  if (Closing) return;
  const QList<QMdiSubWindow*> children = mdi_area_->subWindowList();
  if (children.isEmpty()) {
    // The start menu is given the four task actions and the status bar.
    auto* menu = new TFormStartMenu(ActionDelSmkCalc, ActionInflowSmkVent, ActionSmkFanSelect,
                                    ActionSmkFanParams, statusBar());
    auto* sub = new QMdiSubWindow(mdi_area_, Qt::SubWindow | Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("StartMenuWindow"));
    sub->setWidget(menu);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    mdi_area_->addSubWindow(sub);
    start_menu_window_ = sub;
    ++start_menus_created_;
    start_menu_height_ = menu->NominalHeight();
    connect(sub, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &TFormMain::StartMenuLifecycle); });
    // Placed both before and after show, since the area may position a newly shown sub-window
    // itself.
    PlaceStartMenu();
    sub->show();
    PlaceStartMenu();
    return;
  }
  if (start_menu_window_ && children.size() > 1) {
    QMdiSubWindow* menu = start_menu_window_;
    // The pointer is cleared before close, so PlaceStartMenu and StartMenu no longer treat the
    // closing window as the start menu. Its destroyed handler then finds other children and
    // creates nothing.
    start_menu_window_ = nullptr;
    menu->close();
  }
}

void TFormMain::PlaceStartMenu() {
  if (Closing || !start_menu_window_) return;
  // The MDI area is the client area between the menu bar and the status bar.
  const int status_height = statusBar()->isVisible() ? statusBar()->height() : 0;
  const StartMenuRect r =
      loris::PlaceStartMenu(mdi_area_->width(), mdi_area_->height() + status_height, status_height,
                            kStartMenuNominalWidth, start_menu_height_);
  start_menu_window_->setGeometry(r.left, r.top, r.width, r.height);
}

void TFormMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceStartMenu();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_area_ && event->type() == QEvent::Resize) PlaceStartMenu();
  return QMainWindow::eventFilter(watched, event);
}

void TFormMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Every activation calls FirstActivation, but only the first gets past its flag.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FirstActivation();
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Where nothing activates the window (a display without a window manager,
  // a desktop that keeps the focus elsewhere), the first window still opens
  // once the program has started.
  if (first_activation_pending_) QTimer::singleShot(0, this, &TFormMain::FirstActivation);
}

void TFormMain::FirstActivation() {
  // Both the activation change and the timer from showEvent can arrive here; the flag lets just
  // one of them through.
  if (!first_activation_pending_ || !isVisible()) return;
  first_activation_pending_ = false;
  // The help update waits for the first windows to show, and for any message
  // box of the projects to be answered: its downloads take no input.
  if (startup_projects_.isEmpty()) {
    // With no startup projects, a new smoke exhaust calculation opens at start.
    ActionDelSmkCalc->trigger();
    QTimer::singleShot(0, this, &TFormMain::UpdateHelpFile);
  } else {
    // Outside the activation handler: loading may show a message box.
    QTimer::singleShot(0, this, [this] {
      OpenStartupProjects();
      UpdateHelpFile();
    });
  }
}

void TFormMain::UpdateHelpFile() {
  const std::optional<HelpUpdateResult> result = RunHelpUpdateCheck(help_folders_);
  // An empty result ends here with nothing shown.
  if (!result) return;
  // Silent unless something changed: a folder that cannot be written (a
  // read-only installation) is said in the status bar, never in a box that
  // would come up at every start.
  if (result->installed()) {
    ShowStatusText(this, ToQt(kHelpInstalledStatus));
  } else if (result->error) {
    ShowStatusText(this, QStringLiteral("Справка не обновлена: ") + ToQt(*result->error));
  }
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // Set first, so the start menu is not recreated while the children go.
  Closing = true;
  // One child after the other: the first that keeps itself open (its user
  // chose to keep unsaved work) keeps the program running, and the children
  // after it are not asked.
  for (QMdiSubWindow* sub : mdi_area_->subWindowList()) {
    // close() returns false when the child stays open. Closing is then reset and
    // StartMenuLifecycle runs, so the frame carries on as before.
    if (sub->close()) continue;
    Closing = false;
    event->ignore();
    StartMenuLifecycle();
    return;
  }
  // Every child closed, so the frame closes too.
  event->accept();
}

}  // namespace loris
