/*
 * Maps a model in millimetres onto a QPainter at one uniform scale and draws the elements of a
 * technical drawing on it. The Drafter constructor fixes scale_ and origin_ once, and At and Map
 * then convert every model point or path. Arrow sizes, gaps, pen widths and dimension offsets are
 * applied after mapping, so they stay in pixels. Every call sets its own pen, and calls that set a
 * brush reset it to none afterwards, so the calls can come in any order. The free functions turn a
 * length in mm into the number written on the drawing.
 */
#include "drafting.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace fan_pictures {

namespace {

// Pixel sizes, not millimetres. They are applied to already mapped points, so arrows and gaps look
// the same on every model.
constexpr double kArrowLength = 9;
constexpr double kArrowHalfWidth = 2.6;
constexpr double kExtensionGap = 3;        // between an edge and its extension line
constexpr double kExtensionOvershoot = 4;  // past the dimension line
constexpr double kTextGap = 2;

const QColor kInk(0x10, 0x10, 0x10);
const QColor kThinInk(0x30, 0x30, 0x30);

// Flat caps keep line ends from running past their end points, so extension and dimension lines
// end exactly where they are placed.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

}  // namespace

int DrawnLength(double mm) {
  // The test is on the unrounded value. For example, 347.6 mm gives lround(69.52)·5 = 350, while
  // 99.6 mm stays below 100 and becomes lround(99.6) = 100.
  if (mm >= 100) return static_cast<int>(std::lround(mm / 5) * 5);
  return static_cast<int>(std::lround(mm));
}

QString LengthText(double mm) { return QString::number(DrawnLength(mm)); }

QString DiameterText(double mm) { return QStringLiteral("Ø") + LengthText(mm); }

Drafter::Drafter(QPainter& painter, const QRectF& model, const QRectF& area, const Margins& margins)
    : painter_(painter) {
  const double width = area.width() - margins.left - margins.right;
  const double height = area.height() - margins.top - margins.bottom;
  // The smaller ratio makes the whole model fit, and the leftover space in the other direction is
  // split evenly on both sides. For example, a free area of 500×300 px and a model of 1000×400 mm
  // give min(0.5, 0.75) = 0.5, so the model is 200 px high with 50 px above and 50 px below.
  scale_ = std::min(width / model.width(), height / model.height());
  // Subtracting model.left()·scale_ makes origin_ the pixel of model (0, 0), even when the model
  // box starts at negative coordinates.
  const double left =
      area.left() + margins.left + (width - model.width() * scale_) / 2 - model.left() * scale_;
  const double top =
      area.top() + margins.top + (height - model.height() * scale_) / 2 - model.top() * scale_;
  origin_ = QPointF(left, top);
}

QPointF Drafter::At(double x, double y) const { return origin_ + QPointF(x, y) * scale_; }

QPainterPath Drafter::Map(const QPainterPath& mm) const {
  // Maps the path with the same affine transformation as At: a uniform scale, then a translation
  // by origin_.
  return QTransform(scale_, 0, 0, scale_, origin_.x(), origin_.y()).map(mm);
}

void Drafter::Outline(const QPainterPath& mm, const QBrush& fill) {
  painter_.setPen(Pen(kInk, 2));
  painter_.setBrush(fill);
  painter_.drawPath(Map(mm));
  // Resets the brush so that later lines and arrow heads are not filled with the outline's fill.
  painter_.setBrush(Qt::NoBrush);
}

void Drafter::Hidden(const QPainterPath& mm) {
  QPen pen = Pen(kThinInk, 1, Qt::CustomDashLine);
  pen.setDashPattern({6, 4});
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(Map(mm));
}

void Drafter::CentreLine(const QPointF& from_mm, const QPointF& to_mm) {
  QPen pen = Pen(kThinInk, 0.8, Qt::CustomDashLine);
  pen.setDashPattern({18, 4, 2, 4});
  painter_.setPen(pen);
  painter_.drawLine(At(from_mm), At(to_mm));
}

void Drafter::Arrow(const QPointF& tip, const QPointF& from) {
  QLineF line(tip, from);
  line.setLength(kArrowLength);
  const QPointF back = line.p2();
  // A unit normal of the tip-to-back segment, so that kArrowHalfWidth is measured in pixels on
  // each side of the shaft.
  const QPointF normal = QLineF(tip, back).normalVector().unitVector().p2() - tip;
  const QPolygonF head{tip, back + normal * kArrowHalfWidth, back - normal * kArrowHalfWidth};
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(kInk);
  painter_.drawPolygon(head);
  painter_.setBrush(Qt::NoBrush);
}

void Drafter::Extension(const QPointF& from, const QPointF& to) {
  QLineF line(from, to);
  // Edges closer to the dimension line than the gap get no extension line. Otherwise the line
  // starts kExtensionGap px off the edge and runs kExtensionOvershoot px past the dimension line.
  if (line.length() <= kExtensionGap) return;
  const double length = line.length();
  line.setLength(length + kExtensionOvershoot);
  QLineF start(from, to);
  start.setLength(kExtensionGap);
  painter_.setPen(Pen(kThinInk, 0.8));
  painter_.drawLine(start.p2(), line.p2());
}

void Drafter::HorizontalDimension(const QPointF& a_mm, const QPointF& b_mm, double offset,
                                  const QString& text) {
  const QPointF a = At(a_mm);
  const QPointF b = At(b_mm);
  // Because y grows downward, the lower point has the larger y. A positive offset is measured from
  // it and a negative one from the upper point, so the line clears both points.
  const double y = offset >= 0 ? std::max(a.y(), b.y()) + offset : std::min(a.y(), b.y()) + offset;
  const QPointF line_a(a.x(), y);
  const QPointF line_b(b.x(), y);
  Extension(a, line_a);
  Extension(b, line_b);
  painter_.setPen(Pen(kInk, 1));
  painter_.drawLine(line_a, line_b);
  Arrow(line_a, line_b);
  Arrow(line_b, line_a);
  const QFontMetricsF metrics(painter_.font());
  const double middle = (line_a.x() + line_b.x()) / 2;
  painter_.setPen(kInk);
  // The text is centred on the line by its advance width, and its baseline is placed the descent
  // plus kTextGap above the line, so descenders do not touch it.
  painter_.drawText(
      QPointF(middle - metrics.horizontalAdvance(text) / 2, y - kTextGap - metrics.descent()),
      text);
}

void Drafter::VerticalDimension(const QPointF& a_mm, const QPointF& b_mm, double offset,
                                const QString& text) {
  const QPointF a = At(a_mm);
  const QPointF b = At(b_mm);
  const double x = offset >= 0 ? std::max(a.x(), b.x()) + offset : std::min(a.x(), b.x()) + offset;
  const QPointF line_a(x, a.y());
  const QPointF line_b(x, b.y());
  Extension(a, line_a);
  Extension(b, line_b);
  painter_.setPen(Pen(kInk, 1));
  painter_.drawLine(line_a, line_b);
  Arrow(line_a, line_b);
  Arrow(line_b, line_a);
  const QFontMetricsF metrics(painter_.font());
  const double middle = (line_a.y() + line_b.y()) / 2;
  painter_.save();
  // Translates to the left of the line's midpoint, then rotates by −90°. Local x then points up
  // the page and local y points right. The text, centred on local x with its baseline at 0, sits
  // left of the line and reads upward.
  painter_.translate(x - kTextGap - metrics.descent(), middle);
  painter_.rotate(-90);
  painter_.setPen(kInk);
  painter_.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, 0), text);
  painter_.restore();
}

void Drafter::Leader(const QPointF& at_mm, double angle, double length, const QString& text) {
  const QPointF tip = At(at_mm);
  // With y pointing down, 0° points right and positive angles turn clockwise on the screen, so 90°
  // points down.
  const double radians = angle * M_PI / 180;
  const QPointF knee = tip + QPointF(std::cos(radians), std::sin(radians)) * length;
  const QFontMetricsF metrics(painter_.font());
  const double shelf = metrics.horizontalAdvance(text) + 2 * kTextGap;
  // A leader that heads left gets its shelf extended to the left. The text starts kTextGap past
  // the shelf's left end in both cases, so it never crosses the slanted part of the leader.
  const bool to_left = std::cos(radians) < 0;
  const QPointF end = knee + QPointF(to_left ? -shelf : shelf, 0);
  painter_.setPen(Pen(kInk, 1));
  painter_.drawLine(tip, knee);
  painter_.drawLine(knee, end);
  Arrow(tip, knee);
  painter_.setPen(kInk);
  painter_.drawText(
      QPointF(std::min(knee.x(), end.x()) + kTextGap, knee.y() - kTextGap - metrics.descent()),
      text);
}

}  // namespace fan_pictures
