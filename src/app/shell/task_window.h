#pragma once
// Base of the task windows that live in the main window's MDI area. A task
// window owns its whole state and frees itself when closed. It may bring its
// own top-level menu entries, merged into the main menu while it is active.
#include <QList>
#include <QWidget>
#include <optional>
#include <string_view>

#include "common/message.h"

class QAction;
class QMenu;

namespace loris {

enum class TaskKind { SmokeExhaust, SupplyVentilation, FanSelection, FanSeries };

// One top-level entry of a menu bar with its merge group: while a child is
// active, its entries replace the main window's entries of the same group.
struct MenuEntry {
  QAction* action = nullptr;
  int group_index = 0;
};

// What the open and save dialogs of one kind of project file show.
struct ProjectFileDialogs {
  QString open_title;
  QString save_title;
  QString filter;  // "Description (*.ext)"
  QString suffix;  // "ext", added to a name typed without one

  // From the texts of core: "Description (*.ext) |*.ext" and ".ext".
  static ProjectFileDialogs From(std::string_view open_title, std::string_view save_title,
                                 std::string_view filter, std::string_view extension);
};

class TaskWindow : public QWidget {
  Q_OBJECT
 public:
  TaskWindow(TaskKind kind, QWidget* parent = nullptr);

  TaskKind kind() const { return kind_; }

  // 0-based number of a calculation window (its title shows VariantId + 1);
  // -1 for the kinds that carry none.
  int VariantId() const { return variant_id_; }
  void SetVariantId(int id) { variant_id_ = id; }

  // The window's own "&Файл" menu, when it has one (CreateProjectFileMenu).
  virtual QList<MenuEntry> OwnMenus() const;

  // The commands of that menu: "&Загрузить проект" (Ctrl+O), "Сохранить"
  // (Ctrl+S), "Сохранить проект &как...".
  QAction* ActionOpenFile = nullptr;
  QAction* ActionSave = nullptr;
  QAction* ActionSaveFile = nullptr;
  // "Сра&внить с...": the project against another file.
  QAction* ActionCompare = nullptr;

  // ---- the habits every window with a project shares
  // The title the main window gives; the project file's name and the
  // modified mark follow it.
  void SetBaseTitle(const QString& title);
  const QString& BaseTitle() const { return base_title_; }

  // The file last loaded or saved; empty for a project never saved.
  const QString& ProjectFileName() const { return file_name_; }
  void SetProjectFileName(const QString& file_name);

  // Unsaved work: an input changed since the project was created, loaded or
  // saved.
  bool IsModified() const { return isWindowModified(); }
  void SetModified(bool modified) { setWindowModified(modified); }

  // Before unsaved work would be lost (closing the window, loading another
  // project): asks whether to save it, naming the project. True when the
  // command may go on: nothing unsaved, saved now, or not wanted.
  bool MaybeSaveChanges(const QString& project_name);
  // "&Загрузить проект": the open dialog, then the load.
  virtual void LoadProject() {}
  // "Сохранить": the last file, else as "Сохранить проект &как...";
  // false when nothing was saved.
  bool SaveProject();
  virtual bool SaveProjectAs() { return false; }
  // Saves to the file given; a refusal is reported in a box; false then.
  virtual bool SaveProjectFile(const QString& /*file_name*/) { return false; }
  // "Сра&внить с...": the open dialog, then what differs.
  virtual void CompareWithProject() {}
  // The main window's list of recent projects, for the window's own file
  // menu.
  virtual void SetRecentProjectsMenu(QMenu* menu);

 signals:
  // A project file was loaded or saved: the main window lists it among the
  // recent projects.
  void ProjectFileUsed(const QString& file_name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The project name the unsaved-changes question names.
  virtual QString ProjectNameForQuestion() const { return QString(); }

  // Creates the "&Файл" menu with its commands.
  void CreateProjectFileMenu();
  // The file chosen in the open dialog (the last file preselected); empty
  // when the user cancels.
  QString AskFileToOpen(const ProjectFileDialogs& dialogs);
  // The file chosen in the save dialog, in the last file's folder with
  // `suggested` offered; empty when the user cancels.
  QString AskFileToSave(const ProjectFileDialogs& dialogs, const QString& suggested);
  // After a load or a save of `file_name`: the title, no unsaved work, and
  // the status bar says so. After a load a warning of the load is shown in
  // a box.
  void ProjectFileLoaded(const QString& file_name, const std::optional<Message>& warning);
  void ProjectFileSaved(const QString& file_name);

 private:
  void UpdateTitle();

  TaskKind kind_;
  int variant_id_ = -1;
  QString base_title_;
  QString file_name_;
  QMenu* file_menu_ = nullptr;
};

// «Сохранить изменения в проекте?», with the project's name and file on the
// next line when it has them.
QString SaveChangesQuestion(const QString& project_name, const QString& file_name);

}  // namespace loris
