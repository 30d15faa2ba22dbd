#pragma once
// Drafting on a QPainter: a model in millimetres (y down) mapped onto pixels,
// outlines, hidden and centre lines, and dimensions with arrows and numbers
// whose sizes stay in pixels whatever the scale of the model.
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace fan_pictures {

// A length of the drawing as it is written on it: whole millimetres, larger
// ones rounded to 5 mm as catalogue drawings give them.
int DrawnLength(double mm);
QString LengthText(double mm);
QString DiameterText(double mm);

struct Margins {
  double left = 0, top = 0, right = 0, bottom = 0;  // px
};

class Drafter {
 public:
  // Fits `model` (mm) into `area` (px), leaving `margins` around it for the
  // dimensions, at the same scale in x and y, centred.
  Drafter(QPainter& painter, const QRectF& model, const QRectF& area, const Margins& margins);

  double Scale() const { return scale_; }  // px per mm
  QPointF At(double x, double y) const;
  QPointF At(const QPointF& mm) const { return At(mm.x(), mm.y()); }
  QPainterPath Map(const QPainterPath& mm) const;

  // Visible edges; `fill` paints the inside first, hiding what lies behind.
  void Outline(const QPainterPath& mm, const QBrush& fill = Qt::NoBrush);
  void Hidden(const QPainterPath& mm);
  void CentreLine(const QPointF& from_mm, const QPointF& to_mm);

  // A horizontal dimension between two points, its line `offset` px below the
  // lower of them (above the upper one when negative).
  void HorizontalDimension(const QPointF& a_mm, const QPointF& b_mm, double offset,
                           const QString& text);
  // A vertical dimension, its line `offset` px right of the rightmost point
  // (left of the leftmost one when negative); the text reads upwards.
  void VerticalDimension(const QPointF& a_mm, const QPointF& b_mm, double offset,
                         const QString& text);
  // A leader from a point of an edge, `angle` degrees (0 right, 90 down) and
  // `length` px away, ending in a shelf that carries the text.
  void Leader(const QPointF& at_mm, double angle, double length, const QString& text);

 private:
  void Arrow(const QPointF& tip, const QPointF& from);
  void Extension(const QPointF& from, const QPointF& to);

  QPainter& painter_;
  double scale_ = 1;
  QPointF origin_;  // px of the model's (0, 0)
};

}  // namespace fan_pictures
