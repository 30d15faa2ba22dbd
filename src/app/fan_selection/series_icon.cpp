/*
 * Draws a 16×16 antialiased icon on a transparent ground with a dark grey outline: for `roof` a
 * filled triangle hood over a small box, otherwise a filled disc with spokes from its centre.
 */
#include "fan_selection/series_icon.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace loris {

QIcon SeriesIcon(bool roof) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
  if (roof) {
    painter.setBrush(QColor(0xB0, 0xC4, 0xDE));
    painter.drawPolygon(QPolygonF({QPointF(2, 9), QPointF(8, 3), QPointF(14, 9)}));
    painter.drawRect(QRectF(5, 9, 6, 5));
  } else {
    painter.setBrush(QColor(0xDE, 0xC4, 0xB0));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    // Six spokes 60° apart, each 5 px long from the centre (8, 8).
    for (int i = 0; i < 6; ++i) {
      const double a = i * 3.14159265358979 / 3;
      painter.drawLine(QPointF(8, 8), QPointF(8 + 5 * std::cos(a), 8 + 5 * std::sin(a)));
    }
  }
  return QIcon(picture);
}

}  // namespace loris
