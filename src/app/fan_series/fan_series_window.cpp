#include "fan_series/fan_series_window.h"

namespace loris {

TFormChildUtilitySMK::TFormChildUtilitySMK(QWidget* parent)
    : TaskWindow(TaskKind::FanSeries, parent) {}

QString TFormChildUtilitySMK::TitleFor(int number) {
  return QStringLiteral("Групповые характеристики по сериям вентиляторов дымоудаления - Вариант ") +
         QString::number(number);
}

}  // namespace loris
