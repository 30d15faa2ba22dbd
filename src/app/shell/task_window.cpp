/*
 * Gives task windows their shared project-file habits: the file menu, the open and save dialogs,
 * the bookkeeping after a load or a save, a title with the file name and modified mark, and the
 * unsaved-changes question on close. Subclasses implement LoadProject, SaveProjectAs,
 * SaveProjectFile and CompareWithProject; they call AskFileToOpen or AskFileToSave, then
 * ProjectFileLoaded or ProjectFileSaved. Those set the file name, which updates the title and
 * emits ProjectFileUsed, and then clear the modified flag. Closing runs MaybeSaveChanges, which
 * may call SaveProject, which uses SaveProjectFile or falls back to SaveProjectAs.
 */
#include "shell/task_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

#include "shell/message_box.h"
#include "shell/qt_text.h"

namespace loris {

// Example: filter "Projects (*.smkprj) |*.smkprj" is cut at '|' and trimmed to "Projects
// (*.smkprj)". Extension ".smkprj" loses its leading dots, giving "smkprj". A filter without '|'
// is kept whole.
ProjectFileDialogs ProjectFileDialogs::From(std::string_view open_title,
                                            std::string_view save_title, std::string_view filter,
                                            std::string_view extension) {
  // The dialogs list "Description (*.ext)"; core writes "Description (*.ext) |*.ext".
  return {ToQt(open_title), ToQt(save_title), ToQt(filter.substr(0, filter.find('|'))).trimmed(),
          ToQt(extension.substr(extension.find_first_not_of('.')))};
}

TaskWindow::TaskWindow(TaskKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

// Empty until CreateProjectFileMenu has run. Group 0 means this menu takes the place of the main
// window's group-0 entries.
QList<MenuEntry> TaskWindow::OwnMenus() const {
  if (file_menu_ == nullptr) return {};
  return {{file_menu_->menuAction(), 0}};
}

// Does nothing without a file menu, so call it after CreateProjectFileMenu.
void TaskWindow::SetRecentProjectsMenu(QMenu* menu) {
  if (file_menu_ == nullptr) return;
  file_menu_->addSeparator();
  file_menu_->addMenu(menu);
}

void TaskWindow::CreateProjectFileMenu() {
  // Parented to the window, so the menu is freed with it.
  file_menu_ = new QMenu(QStringLiteral("&Файл"), this);
  file_menu_->setObjectName(QStringLiteral("MenuFile"));
  ActionOpenFile = file_menu_->addAction(QStringLiteral("&Загрузить проект"));
  ActionOpenFile->setObjectName(QStringLiteral("ActionOpenFile"));
  ActionOpenFile->setShortcut(QKeySequence::Open);
  ActionSave = file_menu_->addAction(QStringLiteral("Сохранить"));
  ActionSave->setObjectName(QStringLiteral("ActionSave"));
  ActionSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  ActionSaveFile = file_menu_->addAction(QStringLiteral("Сохранить проект &как..."));
  ActionSaveFile->setObjectName(QStringLiteral("ActionSaveFile"));
  file_menu_->addSeparator();
  ActionCompare = file_menu_->addAction(QStringLiteral("Сра&внить с..."));
  ActionCompare->setObjectName(QStringLiteral("ActionCompare"));
  // Several windows share the main window: a shortcut belongs to the one
  // that has the focus.
  for (QAction* action : {ActionOpenFile, ActionSave}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  // The lambdas call the virtual commands, so a subclass's override runs; SaveProject's result is
  // dropped here.
  connect(ActionOpenFile, &QAction::triggered, this, [this] { LoadProject(); });
  connect(ActionSave, &QAction::triggered, this, [this] { SaveProject(); });
  connect(ActionSaveFile, &QAction::triggered, this, [this] { SaveProjectAs(); });
  connect(ActionCompare, &QAction::triggered, this, [this] { CompareWithProject(); });
}

QString TaskWindow::AskFileToOpen(const ProjectFileDialogs& dialogs) {
  QFileDialog dialog(this, dialogs.open_title);
  dialog.setObjectName(QStringLiteral("ProjectOpenDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The same dialog everywhere, also where the desktop offers none of its own.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(dialogs.filter);
  dialog.setDefaultSuffix(dialogs.suffix);
  // Preselecting the last file also opens the dialog in that file's folder.
  if (!file_name_.isEmpty()) dialog.selectFile(file_name_);
  // Cancel, or no file selected, gives an empty name, which callers take as "do nothing".
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString TaskWindow::AskFileToSave(const ProjectFileDialogs& dialogs, const QString& suggested) {
  QFileDialog dialog(this, dialogs.save_title);
  dialog.setObjectName(QStringLiteral("ProjectSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(dialogs.filter);
  dialog.setDefaultSuffix(dialogs.suffix);
  // The dialog opens in the last file's folder; `suggested` may then be a bare name.
  if (!file_name_.isEmpty()) dialog.setDirectory(QFileInfo(file_name_).absolutePath());
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

void TaskWindow::ProjectFileLoaded(const QString& file_name,
                                   const std::optional<Message>& warning) {
  // The name is set before the flag is cleared, so the title is rebuilt and then loses its
  // modified mark.
  SetProjectFileName(file_name);
  SetModified(false);
  ShowStatusText(
      this, QStringLiteral("Проект загружен из файла %1").arg(QDir::toNativeSeparators(file_name)));
  // The project is loaded all the same; the user learns which values of the
  // file were not taken as they stand.
  if (warning) ShowMessageBox(this, *warning);
}

bool TaskWindow::SaveProject() {
  // A project never saved goes through Save As. The result reaches MaybeSaveChanges, so a
  // cancelled dialog stops the close.
  if (file_name_.isEmpty()) return SaveProjectAs();
  return SaveProjectFile(file_name_);
}

void TaskWindow::ProjectFileSaved(const QString& file_name) {
  SetProjectFileName(file_name);
  SetModified(false);
  ShowStatusText(
      this, QStringLiteral("Проект сохранен в файл %1").arg(QDir::toNativeSeparators(file_name)));
}

void TaskWindow::SetBaseTitle(const QString& title) {
  base_title_ = title;
  UpdateTitle();
}

void TaskWindow::SetProjectFileName(const QString& file_name) {
  file_name_ = file_name;
  UpdateTitle();
  // Only a non-empty name is reported, so clearing the name adds nothing to the recent projects.
  if (!file_name.isEmpty()) emit ProjectFileUsed(file_name);
}

void TaskWindow::UpdateTitle() {
  QString title = base_title_;
  // Example: base "Расчет 1" with file "/a/p.smkprj" gives "Расчет 1 - p.smkprj[*]".
  if (!file_name_.isEmpty()) title += QStringLiteral(" - ") + QFileInfo(file_name_).fileName();
  // "[*]" shows as "*" while the window holds unsaved work.
  setWindowTitle(title + QStringLiteral("[*]"));
}

// Example: project " Зал " and file "/x/p.smkprj" give the question, a line break, then "«Зал»,
// p.smkprj". A blank project name and an empty file give the question alone.
QString SaveChangesQuestion(const QString& project_name, const QString& file_name) {
  QString text = QStringLiteral("Сохранить изменения в проекте?");
  QStringList names;
  if (!project_name.trimmed().isEmpty())
    names << QStringLiteral("«%1»").arg(project_name.trimmed());
  if (!file_name.isEmpty()) names << QFileInfo(file_name).fileName();
  if (!names.isEmpty()) text += QLatin1Char('\n') + names.join(QStringLiteral(", "));
  return text;
}

// Yes is the default. Esc gives Cancel, because Cancel is offered. Yes returns SaveProject's
// result, so a failed or cancelled save also returns false.
bool TaskWindow::MaybeSaveChanges(const QString& project_name) {
  if (!IsModified()) return true;
  const QMessageBox::StandardButton answer =
      AskQuestion(this, SaveChangesQuestion(project_name, file_name_),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Cancel) return false;
  return answer == QMessageBox::No || SaveProject();
}

void TaskWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSaveChanges(ProjectNameForQuestion())) {
    // An ignored event keeps the window and its work open.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace loris
