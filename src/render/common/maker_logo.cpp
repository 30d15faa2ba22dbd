/*
 * Draws a ring with three curved filled blades around a round hub, scaled to a square of a given
 * size. It can draw through a caller's painter or into a new transparent or filled image. The
 * program icon draws the same figure in white, centred on a dark rounded tile. The image overloads
 * create a premultiplied ARGB picture, fill it and pass a painter on it to the painter overloads.
 * Those save and restore the painter's state, so the caller's transform, pen and brush survive.
 */
#include "common/maker_logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace loris {

void PaintMakerLogo(QPainter* painter, double size, QColor foreground) {
  // A non-positive size draws nothing and leaves the painter untouched.
  if (size <= 0) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // With the origin at the square's centre, every coordinate below is a fraction of the radius r,
  // so the figure scales with size; for example, size 64 gives r 32 and a ring radius of 28.16.
  painter->translate(size / 2.0, size / 2.0);
  const double r = size / 2.0;

  // Outer ring: the casing of an axial smoke fan.
  QPen ring(foreground, std::max(1.0, r * 0.12));
  // The pen is never thinner than one pixel, so at size 10 (r 5, r * 0.12 = 0.6) the ring is still
  // drawn 1 pixel wide.
  painter->setPen(ring);
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QPointF(0, 0), r * 0.88, r * 0.88);

  // Three swept blades around the hub.
  QPainterPath blade;
  blade.moveTo(0, 0);
  blade.cubicTo(r * 0.25, -r * 0.15, r * 0.55, -r * 0.55, r * 0.18, -r * 0.72);
  blade.cubicTo(r * 0.02, -r * 0.45, -r * 0.10, -r * 0.20, 0, 0);
  painter->setPen(Qt::NoPen);
  painter->setBrush(foreground);
  for (int i = 0; i < 3; ++i) {
    // The copies are turned by 0, 120 and 240 degrees about the hub at the origin.
    painter->drawPath(QTransform().rotate(120.0 * i).map(blade));
  }
  painter->drawEllipse(QPointF(0, 0), r * 0.14, r * 0.14);
  painter->restore();
}

QImage PaintMakerLogo(int size, QColor foreground, QColor background) {
  // A negative size is clamped to zero so QImage gets valid dimensions; the result is then an
  // empty image.
  QImage image(std::max(size, 0), std::max(size, 0), QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  if (size <= 0) return image;
  QPainter painter(&image);
  PaintMakerLogo(&painter, size, foreground);
  return image;
}

void PaintProgramIcon(QPainter* painter, double size) {
  if (size <= 0) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Desktop icons keep a little room around their tile.
  const double margin = size / 16;
  const double tile = size - 2 * margin;
  painter->setPen(Qt::NoPen);
  // The colour of the start menu's logo strip.
  painter->setBrush(QColor(0x58, 0x0C, 0x0C));
  painter->drawRoundedRect(QRectF(margin, margin, tile, tile), tile * 0.18, tile * 0.18);
  const double logo = tile * 0.86;
  // The logo takes 86% of the tile and is centred in it; for example, size 64 gives margin 4, tile
  // 56, logo 48.16 and an offset of 7.92 on both axes.
  painter->translate(margin + (tile - logo) / 2, margin + (tile - logo) / 2);
  PaintMakerLogo(painter, logo, Qt::white);
  painter->restore();
}

QImage PaintProgramIcon(int size) {
  QImage image(std::max(size, 0), std::max(size, 0), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (size <= 0) return image;
  QPainter painter(&image);
  PaintProgramIcon(&painter, size);
  return image;
}

}  // namespace loris
