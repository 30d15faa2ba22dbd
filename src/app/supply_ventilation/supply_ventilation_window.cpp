#include "supply_ventilation/supply_ventilation_window.h"

#include <QAction>
#include <QMenu>

namespace loris {

TMDIChildInflowSmkVent::TMDIChildInflowSmkVent(QWidget* parent)
    : TaskWindow(TaskKind::SupplyVentilation, parent) {
  menu_file_ = new QMenu(QStringLiteral("&Файл"), this);
  menu_file_->addAction(QStringLiteral("&Загрузить проект"))->setEnabled(false);
  menu_file_->addAction(QStringLiteral("Сохранить проект &как..."))->setEnabled(false);
}

QString TMDIChildInflowSmkVent::TitleFor(int variant_id) {
  return QStringLiteral("Расчет системы приточной противодымной вентиляции - Вариант ") +
         QString::number(variant_id + 1);
}

QList<MenuEntry> TMDIChildInflowSmkVent::OwnMenus() const {
  return {{menu_file_->menuAction(), 0}};
}

}  // namespace loris
