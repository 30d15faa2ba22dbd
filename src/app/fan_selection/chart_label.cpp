#include "fan_selection/chart_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace loris {

ChartLabel::ChartLabel(QChart* chart, QAbstractSeries* series, int drop)
    : QGraphicsItem(chart), chart_(chart), series_(series), drop_(drop) {
  font_ = chart->font();
  setZValue(20);
}

void ChartLabel::SetText(const QString& text) {
  prepareGeometryChange();
  text_ = text;
  update();
}

void ChartLabel::SetAnchor(QPointF value) {
  anchor_ = value;
  anchored_ = true;
  UpdatePosition();
}

void ChartLabel::ClearAnchor() {
  anchored_ = false;
  hide();
}

void ChartLabel::SetFrame(const QColor& colour, int width) {
  prepareGeometryChange();
  frame_ = colour;
  frame_width_ = width;
  update();
}

void ChartLabel::SetGround(const QColor& colour) {
  ground_ = colour;
  update();
}

void ChartLabel::UpdatePosition() {
  if (!anchored_) return;
  const QPointF at = chart_->mapToPosition(anchor_, series_);
  setPos(at);
  // Hidden while its point is outside the plot, as after a zoom.
  const QRectF plot = chart_->plotArea();
  setVisible(plot.adjusted(-1, -1, 1, 1).contains(at));
  // A label at the end of a curve on the right edge would be cut off by the
  // chart's border: it moves left, its line still pointing at the point.
  // The frame where it would stand without moving.
  const QRectF moved = Box();
  const QRectF box(-moved.width() / 2, drop_ + extra_, moved.width(), moved.height());
  const double right = chart_->rect().right() - 2;
  const double left = chart_->rect().left() + 2;
  double shift = 0;
  if (at.x() + box.right() > right) shift = right - (at.x() + box.right());
  if (at.x() + box.left() + shift < left) shift = left - (at.x() + box.left());
  // Below the plot it would cover the axis labels: it goes above the point.
  const bool above = at.y() + box.bottom() > plot.bottom() + 1;
  if (shift != shift_ || above != above_) {
    prepareGeometryChange();
    shift_ = shift;
    above_ = above;
  }
}

void ChartLabel::SetExtraDrop(double pixels) {
  if (pixels == extra_) return;
  prepareGeometryChange();
  extra_ = pixels;
  UpdatePosition();
}

QRectF ChartLabel::Box() const {
  const QFontMetricsF metrics(font_);
  const double width = metrics.horizontalAdvance(text_) + 8;
  const double height = metrics.height() + 4;
  const double top = above_ ? -drop_ - extra_ - height : drop_ + extra_;
  return QRectF(-width / 2 + shift_, top, width, height);
}

QRectF ChartLabel::boundingRect() const {
  const double pad = frame_width_ + 1;
  return Box().united(QRectF(-1, -1, 2, 2)).adjusted(-pad, -pad, pad, pad);
}

void ChartLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF box = Box();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(frame_, 1));
  painter->drawLine(QPointF(0, 0), QPointF(0, above_ ? box.bottom() : box.top()));
  painter->setPen(QPen(frame_, frame_width_));
  painter->setBrush(ground_);
  painter->drawRect(box);
  painter->setPen(Qt::black);
  painter->setFont(font_);
  painter->drawText(box, Qt::AlignCenter, text_);
}

}  // namespace loris
