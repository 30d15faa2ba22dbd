#include "fan_series/series_chart_label.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QTimer>

namespace loris {

SeriesChartLabel::SeriesChartLabel(QChart* chart, QAbstractSeries* series, int drop,
                                   QObject* context, std::function<void()> clicked)
    : ChartLabel(chart, series, drop), context_(context), clicked_(std::move(clicked)) {
  setCursor(QCursor(Qt::PointingHandCursor));
}

void SeriesChartLabel::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Taken, so that the release comes here too.
  if (event->button() == Qt::LeftButton) event->accept();
}

void SeriesChartLabel::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // After the view has finished with the release (its zoom band), since the
  // dialog that opens is modal.
  QTimer::singleShot(0, context_, clicked_);
}

}  // namespace loris
