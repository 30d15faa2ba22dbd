#pragma once
// The characteristic charts of the printed fan sheets: flat, without title
// or legend, two value axes with round ticks and bold titles (the left one
// turned upright), an optional right axis that carries no series, lines and
// marked points with their labels. Painted in sheet pixels.
#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace loris {

// Which value axis a line is drawn against.
enum class SheetAxis { kLeft, kRight, kOuterRight };

struct SheetChartLine {
  QList<QPointF> points;  // (flow, pressure)
  QPen pen;
  SheetAxis axis = SheetAxis::kLeft;
};

enum class MarkShape { kDiamond, kCircle, kTriangle };

struct SheetChartMarks {
  QList<QPointF> points;
  MarkShape shape = MarkShape::kCircle;
  double size = 3;  // half the mark's width, sheet pixels
  QColor brush = Qt::white;
  QColor pen = Qt::black;
  QStringList labels;  // one per point shown above it; empty: no labels
};

// A shaded strip across the plot between two values of the bottom axis
// (a band of allowed values), under the grid and the series.
struct SheetChartBand {
  double low = 0;
  double high = 0;
  QColor fill;
};

struct SheetChart {
  QRectF area;  // the whole chart, axis titles included
  QString bottom_title;
  QString left_title;
  // Right axes: with a title and no line only the title is drawn; with
  // lines, their own scale with ticks. The outer one stands beyond the other.
  QString right_title;  // empty: no right axis
  QString outer_right_title;
  std::vector<SheetChartLine> lines;
  std::vector<SheetChartMarks> marks;
  std::vector<SheetChartBand> bands;  // their bounds widen the bottom axis to show them
};

// Round axis limits and the step between ticks for values from `low` to
// `high`: about five to ten ticks at 1, 2, 2.5 or 5 times a power of ten.
struct AxisScale {
  double min = 0;
  double max = 1;
  double step = 1;
};
AxisScale NiceAxisScale(double low, double high);

void PaintSheetChart(QPainter* painter, const SheetChart& chart);

}  // namespace loris
