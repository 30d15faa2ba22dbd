#pragma once
// A curve label of the series chart that answers a click: the series window
// opens the label move dialog for it.
#include <functional>

#include "fan_selection/chart_label.h"

namespace loris {

class SeriesChartLabel : public ChartLabel {
 public:
  SeriesChartLabel(QChart* chart, QAbstractSeries* series, int drop, QObject* context,
                   std::function<void()> clicked);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QObject* context_;
  std::function<void()> clicked_;
};

}  // namespace loris
