#include "common/maker_logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace loris {

QImage PaintMakerLogo(int size, QColor foreground, QColor background) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  if (size <= 0) return image;

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(size / 2.0, size / 2.0);
  const double r = size / 2.0;

  // Outer ring: the casing of an axial smoke fan.
  QPen ring(foreground, std::max(1.0, r * 0.12));
  painter.setPen(ring);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), r * 0.88, r * 0.88);

  // Three swept blades around the hub.
  QPainterPath blade;
  blade.moveTo(0, 0);
  blade.cubicTo(r * 0.25, -r * 0.15, r * 0.55, -r * 0.55, r * 0.18, -r * 0.72);
  blade.cubicTo(r * 0.02, -r * 0.45, -r * 0.10, -r * 0.20, 0, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(foreground);
  for (int i = 0; i < 3; ++i) {
    painter.drawPath(QTransform().rotate(120.0 * i).map(blade));
  }
  painter.drawEllipse(QPointF(0, 0), r * 0.14, r * 0.14);
  return image;
}

}  // namespace loris
