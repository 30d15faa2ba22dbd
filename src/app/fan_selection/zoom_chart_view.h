#pragma once
// A chart view zoomed by dragging a rectangle: from its upper left corner
// towards the lower right zooms into it, any drag to the left returns to the
// whole chart.
#include <QChartView>
#include <QPoint>

class QRubberBand;

namespace loris {

class ZoomChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ZoomChartView(QChart* chart, QWidget* parent = nullptr);

  // The full range of the axes, restored by un-zooming.
  void SetHome(const QRectF& values);
  void Unzoom();

 signals:
  void zoomed();
  // A left click that was no drag, at a point of the viewport.
  void clickedAt(QPoint at);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRubberBand* band_ = nullptr;
  QPoint origin_;
  bool dragging_ = false;
  QRectF home_;
};

// Sets the first horizontal and vertical axes of the chart to `values`.
void SetAxisRanges(QChart* chart, const QRectF& values);

}  // namespace loris
