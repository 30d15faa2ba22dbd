#include "shell/task_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>

#include "shell/message_box.h"

namespace loris {

TaskWindow::TaskWindow(TaskKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void TaskWindow::SetBaseTitle(const QString& title) {
  base_title_ = title;
  UpdateTitle();
}

void TaskWindow::SetProjectFileName(const QString& file_name) {
  file_name_ = file_name;
  UpdateTitle();
  if (!file_name.isEmpty()) emit ProjectFileUsed(file_name);
}

void TaskWindow::UpdateTitle() {
  QString title = base_title_;
  if (!file_name_.isEmpty()) title += QStringLiteral(" - ") + QFileInfo(file_name_).fileName();
  // "[*]" shows as "*" while the window holds unsaved work.
  setWindowTitle(title + QStringLiteral("[*]"));
}

QString SaveChangesQuestion(const QString& project_name, const QString& file_name) {
  QString text = QStringLiteral("Сохранить изменения в проекте?");
  QStringList names;
  if (!project_name.trimmed().isEmpty())
    names << QStringLiteral("«%1»").arg(project_name.trimmed());
  if (!file_name.isEmpty()) names << QFileInfo(file_name).fileName();
  if (!names.isEmpty()) text += QLatin1Char('\n') + names.join(QStringLiteral(", "));
  return text;
}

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
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

}  // namespace loris
