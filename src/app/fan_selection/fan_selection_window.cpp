#include "fan_selection/fan_selection_window.h"

namespace loris {

TMDIChildSMK::TMDIChildSMK(QWidget* parent) : TaskWindow(TaskKind::FanSelection, parent) {}

QString TMDIChildSMK::TitleFor(int number) {
  return QStringLiteral("Подбор вентиляторов дымоудаления - Вариант ") + QString::number(number);
}

}  // namespace loris
