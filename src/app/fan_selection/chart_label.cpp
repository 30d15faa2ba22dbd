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
  UpdatePosition();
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
  const QPointF at = chart_->mapToPosition(anchor_, series_);
  setPos(at);
  // Hidden while its point is outside the plot, as after a zoom.
  setVisible(chart_->plotArea().contains(at));
}

QRectF ChartLabel::Box() const {
  const QFontMetricsF metrics(font_);
  const double width = metrics.horizontalAdvance(text_) + 8;
  const double height = metrics.height() + 4;
  return QRectF(-width / 2, drop_, width, height);
}

QRectF ChartLabel::boundingRect() const {
  const double pad = frame_width_ + 1;
  return Box().united(QRectF(-1, -1, 2, 2)).adjusted(-pad, -pad, pad, pad);
}

void ChartLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF box = Box();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(frame_, 1));
  painter->drawLine(QPointF(0, 0), QPointF(0, box.top()));
  painter->setPen(QPen(frame_, frame_width_));
  painter->setBrush(ground_);
  painter->drawRect(box);
  painter->setPen(Qt::black);
  painter->setFont(font_);
  painter->drawText(box, Qt::AlignCenter, text_);
}

}  // namespace loris
