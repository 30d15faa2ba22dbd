/*
 * Drag-to-zoom for a Qt chart view, and a helper that sets a chart's axes. A left press shows a
 * rubber band of the view's own, and the release decides: a tiny move is reported as clickedAt, a
 * leftward drag restores the range kept by SetHome, and a drag right and down zooms into the
 * dragged rectangle. Both zoom paths emit zoomed.
 */
#include "fan_selection/zoom_chart_view.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <cstdlib>

namespace loris {

namespace {
// A press and release closer than this is a click, not a drag.
constexpr int kMinDrag = 4;  // pixels
}  // namespace

// Only the first axis of each direction is set, with top as minimum and bottom as maximum; nice
// numbers may widen a value axis beyond `values`.
void SetAxisRanges(QChart* chart, const QRectF& values) {
  const QList<QAbstractAxis*> x = chart->axes(Qt::Horizontal);
  const QList<QAbstractAxis*> y = chart->axes(Qt::Vertical);
  // Round tick values keep the labels short enough to read.
  if (!x.isEmpty()) {
    x.first()->setRange(values.left(), values.right());
    if (auto* axis = qobject_cast<QValueAxis*>(x.first())) axis->applyNiceNumbers();
  }
  if (!y.isEmpty()) {
    y.first()->setRange(values.top(), values.bottom());
    if (auto* axis = qobject_cast<QValueAxis*>(y.first())) axis->applyNiceNumbers();
  }
}

ZoomChartView::ZoomChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRenderHint(QPainter::Antialiasing);
  // The built-in band is off; the handlers below drive their own, so a leftward drag can un-zoom.
  setRubberBand(QChartView::NoRubberBand);
  band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
  band_->hide();
}

// Sets the axes at once as well as keeping the range for Unzoom.
void ZoomChartView::SetHome(const QRectF& values) {
  home_ = values;
  SetAxisRanges(chart(), home_);
}

void ZoomChartView::Unzoom() {
  SetAxisRanges(chart(), home_);
  emit zoomed();
}

void ZoomChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    origin_ = event->position().toPoint();
    dragging_ = true;
    band_->setGeometry(QRect(origin_, QSize()));
    band_->show();
  }
  QChartView::mousePressEvent(event);
}

void ZoomChartView::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) band_->setGeometry(QRect(origin_, event->position().toPoint()).normalized());
  QChartView::mouseMoveEvent(event);
}

void ZoomChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    band_->hide();
    const QPoint end = event->position().toPoint();
    const QPoint delta = end - origin_;
    // Example: press (100, 50), release (102, 53) is a click; release at (60, 200) un-zooms
    // whatever the vertical move; a drag right but upwards does nothing.
    if (std::abs(delta.x()) < kMinDrag && std::abs(delta.y()) < kMinDrag) {
      emit clickedAt(end);
    } else if (delta.x() <= -kMinDrag) {
      Unzoom();
    } else if (delta.x() >= kMinDrag && delta.y() >= kMinDrag) {
      // Clipped to the plot area; a rectangle of 1 px or less across after clipping is ignored.
      const QRectF area = QRectF(origin_, end).intersected(chart()->plotArea());
      if (area.width() > 1 && area.height() > 1) {
        chart()->zoomIn(area);
        emit zoomed();
      }
    }
  }
  QChartView::mouseReleaseEvent(event);
}

}  // namespace loris
