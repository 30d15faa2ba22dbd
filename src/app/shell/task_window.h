#pragma once
// Base of the task windows that live in the main window's MDI area. A task
// window owns its whole state and frees itself when closed. It may bring its
// own top-level menu entries, merged into the main menu while it is active.
#include <QList>
#include <QWidget>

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

class TaskWindow : public QWidget {
  Q_OBJECT
 public:
  TaskWindow(TaskKind kind, QWidget* parent = nullptr);

  TaskKind kind() const { return kind_; }

  // 0-based number of a calculation window (its title shows VariantId + 1);
  // -1 for the kinds that carry none.
  int VariantId() const { return variant_id_; }
  void SetVariantId(int id) { variant_id_ = id; }

  virtual QList<MenuEntry> OwnMenus() const { return {}; }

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
  // Saves the project ("Сохранить"); false when nothing was saved.
  virtual bool SaveProject() { return true; }
  // The main window's list of recent projects, for the window's own file
  // menu.
  virtual void SetRecentProjectsMenu(QMenu* /*menu*/) {}

 signals:
  // A project file was loaded or saved: the main window lists it among the
  // recent projects.
  void ProjectFileUsed(const QString& file_name);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The project name the unsaved-changes question names.
  virtual QString ProjectNameForQuestion() const { return QString(); }

 private:
  void UpdateTitle();

  TaskKind kind_;
  int variant_id_ = -1;
  QString base_title_;
  QString file_name_;
};

// «Сохранить изменения в проекте?», with the project's name and file on the
// next line when it has them.
QString SaveChangesQuestion(const QString& project_name, const QString& file_name);

}  // namespace loris
