#pragma once
// A framed text tied to a point of a chart, drawn a fixed number of pixels
// below it with a short line to the point: the curve labels of the results
// chart and the working point label of the characteristic view. Qt Charts'
// own point labels have neither frame nor ground.
#include <QChart>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QString>

namespace loris {

class ChartLabel : public QGraphicsItem {
 public:
  // `drop` pixels between the point and the top of the frame.
  ChartLabel(QChart* chart, QAbstractSeries* series, int drop);

  void SetText(const QString& text);
  void SetAnchor(QPointF value);  // in the series' values
  // No point: the label stays hidden until anchored again.
  void ClearAnchor();
  bool Anchored() const { return anchored_; }
  void SetFrame(const QColor& colour, int width);
  void SetGround(const QColor& colour);
  const QString& Text() const { return text_; }
  QColor Ground() const { return ground_; }
  int FrameWidth() const { return frame_width_; }

  // Follows the point after a zoom or a resize.
  void UpdatePosition();
  // Pixels further from the point than the drop, so that it clears another
  // label; the line to the point grows with it.
  void SetExtraDrop(double pixels);
  double ExtraDrop() const { return extra_; }
  // The frame in the chart's scene coordinates.
  QRectF SceneBox() const { return mapRectToScene(Box()); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF Box() const;  // in item coordinates, the point at (0, 0)

  QChart* chart_;
  QAbstractSeries* series_;
  int drop_;
  QString text_;
  QPointF anchor_;
  bool anchored_ = false;
  QColor frame_ = Qt::black;
  int frame_width_ = 1;
  QColor ground_ = Qt::white;
  QFont font_;
  double extra_ = 0;    // pixels added to the drop
  double shift_ = 0;    // pixels the frame is moved sideways to stay in view
  bool above_ = false;  // drawn above the point to stay in the plot
};

}  // namespace loris
