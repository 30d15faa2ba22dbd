#include "smoke_exhaust/smoke_exhaust_window.h"

#include <QAction>
#include <QMenu>

namespace loris {

TMDIChildSmkCalk::TMDIChildSmkCalk(QWidget* parent) : TaskWindow(TaskKind::SmokeExhaust, parent) {
  menu_file_ = new QMenu(QStringLiteral("&Файл"), this);
  ActionOpenFile = menu_file_->addAction(QStringLiteral("&Загрузить проект"));
  ActionSaveFile = menu_file_->addAction(QStringLiteral("Сохранить проект &как..."));
  ActionOpenFile->setEnabled(false);
  ActionSaveFile->setEnabled(false);
}

QString TMDIChildSmkCalk::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы вытяжной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

QList<MenuEntry> TMDIChildSmkCalk::OwnMenus() const { return {{menu_file_->menuAction(), 0}}; }

}  // namespace loris
