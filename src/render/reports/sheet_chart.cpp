/*
 * Paints a flat chart of lines, marks and shaded bands into `chart.area`, with round tick steps
 * from NiceAxisScale. PaintSheetChart first gathers the data range from left-axis lines, marks and
 * bands, then takes room for tick labels and axis titles out of the area to get the plot
 * rectangle. It then paints bands, grid and ticks, the frame, the titles, each right axis with its
 * own scale, the clipped series, and finally the marks with their labels. A line on a right axis
 * gets its own scale, and is drawn at all, only when that axis has a title. The painter's state is
 * saved on entry and restored at the end.
 */
#include "reports/sheet_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "reports/sheet_painting.h"

namespace loris {
namespace {

// Sizes in sheet pixels: the tick label font, the length of a tick mark, and the spacing between
// ticks, labels and titles.
constexpr int kTickPixels = 9;
constexpr int kTickLength = 4;
constexpr int kGap = 3;

// Uses just enough decimals to show the step exactly, at most 6. For step 2.5: 2.5 is not whole,
// 25 is, so 1 decimal, and the value 5 prints as 5,0. For step 0.25 it uses 2 decimals.
QString TickText(double value, double step) {
  int decimals = 0;
  while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) -
                                  std::round(step * std::pow(10.0, decimals))) > 1e-9) {
    ++decimals;
  }
  // The callers' `v += step` loops leave tiny residues near zero. Anything within a billionth of a
  // step is treated as zero.
  if (std::abs(value) < step * 1e-9) value = 0;  // no "-0"
  QString text = QString::number(value, 'f', decimals);
  // Comma as the decimal separator, as on the printed sheets.
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text;
}

// The largest font up to `pixels` whose line of `text` fits in `width`.
QFont FittedFont(const QString& text, int pixels, double width) {
  QFont font = SheetFont(pixels);
  // Shrinks one pixel at a time and stops at 6 pixels, so a text too long even then is drawn at 6
  // pixels and overruns `width`.
  while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    font = SheetFont(--pixels);
  }
  return font;
}

// The mark's outline centred on `at`, with `s` as half its width. Polygons repeat their first
// point to close. The triangle's apex is `s` above the point and its base `s` below, since y grows
// downwards.
QPainterPath MarkPath(MarkShape shape, QPointF at, double s) {
  QPainterPath path;
  switch (shape) {
    case MarkShape::kDiamond:
      path.addPolygon(QPolygonF({at + QPointF(0, -s), at + QPointF(s, 0), at + QPointF(0, s),
                                 at + QPointF(-s, 0), at + QPointF(0, -s)}));
      break;
    case MarkShape::kCircle:
      path.addEllipse(at, s, s);
      break;
    case MarkShape::kTriangle:
      path.addPolygon(QPolygonF(
          {at + QPointF(0, -s), at + QPointF(s, s), at + QPointF(-s, s), at + QPointF(0, -s)}));
      break;
  }
  return path;
}

}  // namespace

// Non-finite input gives the default 0..1 with step 1, and reversed bounds are swapped. The step
// is the first of 1, 2, 2.5, 5 or 10 times a power of ten not below a sixth of the range. Example
// 0..730: raw 121.7, power 100, 100 < 121.7 but 200 fits, so step 200, min 0, max ceil(3.65)·200 =
// 800.
AxisScale NiceAxisScale(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (high < low) std::swap(low, high);
  // Equal bounds would make `raw` zero and its logarithm infinite. They are widened by the larger
  // of 1 and a tenth of the value: 50..50 becomes 45..55.
  if (high - low < 1e-9) {
    const double pad = std::max(1.0, std::abs(high) * 0.1);
    low -= pad;
    high += pad;
  }
  const double raw = (high - low) / 6;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power * 10;
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (factor * power >= raw) {
      step = factor * power;
      break;
    }
  }
  AxisScale scale;
  scale.step = step;
  // The 1e-9 keeps a bound that is a multiple of the step, give or take rounding, from moving out
  // by a whole step.
  scale.min = std::floor(low / step + 1e-9) * step;
  scale.max = std::ceil(high / step - 1e-9) * step;
  return scale;
}

void PaintSheetChart(QPainter* painter, const SheetChart& chart) {
  // The ranges start empty (low at +infinity, high at -infinity), so the first point sets both.
  double x_low = std::numeric_limits<double>::infinity(), x_high = -x_low;
  double y_low = x_low, y_high = -x_low;
  auto extend = [&](const QList<QPointF>& points) {
    for (const QPointF& p : points) {
      x_low = std::min(x_low, p.x()), x_high = std::max(x_high, p.x());
      y_low = std::min(y_low, p.y()), y_high = std::max(y_high, p.y());
    }
  };
  for (const SheetChartLine& line : chart.lines) {
    if (line.axis == SheetAxis::kLeft) {
      // Left-axis lines widen both axes.
      extend(line.points);
    } else {
      // Right lines share the flow axis only.
      for (const QPointF& p : line.points) {
        x_low = std::min(x_low, p.x()), x_high = std::max(x_high, p.x());
      }
    }
  }
  // Marks are always drawn against the left scale, so they widen both axes.
  for (const SheetChartMarks& marks : chart.marks) extend(marks.points);
  for (const SheetChartBand& band : chart.bands) {
    // A band widens only the bottom axis: its bounds enter at the y already found. With no lines
    // or marks on the left axis, the loop stops at the first band and bands add nothing.
    if (!std::isfinite(y_low)) break;  // a band alone has no height to show
    extend({QPointF(band.low, y_low), QPointF(band.high, y_low)});
  }
  // With nothing to show, both axes run 0..1. With only right-axis lines, x is set but y stays
  // empty, and NiceAxisScale turns the non-finite y bounds into 0..1.
  if (!std::isfinite(x_low)) x_low = 0, x_high = 1, y_low = 0, y_high = 1;
  const AxisScale xs = NiceAxisScale(x_low, x_high);
  const AxisScale ys = NiceAxisScale(y_low, y_high);

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const QFont tick_font = SheetFont(kTickPixels);
  const QFontMetricsF tick_metrics(tick_font);
  const QFont title_font = SheetFont(kSheetTextPixels);
  const double title_height = QFontMetricsF(title_font).height();

  double y_label_width = 0;
  // Adding half a step to the bound makes sure the tick at `max` is reached despite rounding in
  // the sum. The same bound is used in every tick loop below.
  for (double v = ys.min; v <= ys.max + ys.step / 2; v += ys.step) {
    y_label_width = std::max(y_label_width, tick_metrics.horizontalAdvance(TickText(v, ys.step)));
  }
  const QRectF& a = chart.area;
  // From the left edge: the upright left title, a gap, the widest y label, a gap and the tick.
  const double left = a.left() + title_height + kGap + y_label_width + kGap + kTickLength;
  // The right axes: a title alone, or a scale of their lines with ticks.
  struct RightAxis {
    // Points at a title string in `chart`, which outlives this call.
    const QString* title = nullptr;
    SheetAxis axis = SheetAxis::kRight;
    bool scaled = false;
    AxisScale scale;
    double label_width = 0;
    // Width taken right of the plot: ticks and labels only when the axis has its own scale, then
    // the upright title between two gaps.
    double Width(double title_h) const {
      return (scaled ? kTickLength + kGap + label_width : 0) + kGap + title_h + kGap;
    }
  };
  std::vector<RightAxis> rights;
  // The inner right axis comes first, so the outer one is placed beyond it.
  for (const auto& [title, which] : {std::pair(&chart.right_title, SheetAxis::kRight),
                                     std::pair(&chart.outer_right_title, SheetAxis::kOuterRight)}) {
    // An empty title means no axis at all, and lines drawn against it are skipped later.
    if (title->isEmpty()) continue;
    RightAxis r{title, which, false, AxisScale{}, 0};
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const SheetChartLine& line : chart.lines) {
      if (line.axis != which) continue;
      for (const QPointF& p : line.points) low = std::min(low, p.y()), high = std::max(high, p.y());
    }
    if (std::isfinite(low)) {
      r.scaled = true;
      // The scale always includes zero. Lines with values 3..8 give NiceAxisScale(0, 8): step 2,
      // scale 0..8.
      r.scale = NiceAxisScale(std::min(0.0, low), high);
      for (double v = r.scale.min; v <= r.scale.max + r.scale.step / 2; v += r.scale.step) {
        r.label_width =
            std::max(r.label_width, tick_metrics.horizontalAdvance(TickText(v, r.scale.step)));
      }
    }
    rights.push_back(r);
  }
  double rights_width = 0;
  for (const RightAxis& r : rights) rights_width += r.Width(title_height);
  // With no right axis, room is kept for the last bottom tick label, which is centred on the
  // plot's right edge.
  const double right =
      a.right() -
      (rights.empty() ? tick_metrics.horizontalAdvance(TickText(xs.max, xs.step)) : rights_width);
  // The top y tick label is centred on the frame's top edge, so the top keeps one label height
  // free.
  const double top = a.top() + tick_metrics.height();
  // Below the plot: the tick, its labels, a gap, the bottom title and a gap.
  const double bottom =
      a.bottom() - (kTickLength + tick_metrics.height() + kGap + title_height + kGap);
  const QRectF plot(QPointF(left, top), QPointF(right, bottom));
  // Linear from the left and bottom scales to the plot, with y inverted. Right-axis lines use
  // their own y scale instead.
  auto map = [&](QPointF p) {
    return QPointF(plot.left() + (p.x() - xs.min) / (xs.max - xs.min) * plot.width(),
                   plot.bottom() - (p.y() - ys.min) / (ys.max - ys.min) * plot.height());
  };

  for (const SheetChartBand& band : chart.bands) {
    // Bands are clamped to the plot and painted first, so the grid and series lie over them.
    const double x0 = std::clamp(map({band.low, ys.min}).x(), plot.left(), plot.right());
    const double x1 = std::clamp(map({band.high, ys.min}).x(), plot.left(), plot.right());
    painter->fillRect(QRectF(QPointF(x0, plot.top()), QPointF(x1, plot.bottom())), band.fill);
  }

  // Grid, frame and ticks.
  painter->setFont(tick_font);
  QPen grid(QColor(0xb0, 0xb0, 0xb0), 0.5, Qt::DotLine);
  QPen axis(Qt::black, 1);
  // For each bottom tick: a dotted grid line, a tick below the frame, and the label centred under
  // it.
  for (double v = xs.min; v <= xs.max + xs.step / 2; v += xs.step) {
    const double x = map({v, ys.min}).x();
    painter->setPen(grid);
    painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter->setPen(axis);
    painter->drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
    const QString text = TickText(v, xs.step);
    DrawSheetText(
        painter, {x - tick_metrics.horizontalAdvance(text) / 2, plot.bottom() + kTickLength}, text);
  }
  // Left ticks point outwards, and each label is right-aligned against its tick and centred on its
  // height.
  for (double v = ys.min; v <= ys.max + ys.step / 2; v += ys.step) {
    const double y = map({xs.min, v}).y();
    painter->setPen(grid);
    painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter->setPen(axis);
    painter->drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
    const QString text = TickText(v, ys.step);
    DrawSheetText(painter,
                  {plot.left() - kTickLength - kGap - tick_metrics.horizontalAdvance(text),
                   y - tick_metrics.height() / 2},
                  text);
  }
  painter->setPen(axis);
  painter->setBrush(Qt::NoBrush);
  // The frame goes last, over the grid's ends.
  painter->drawRect(plot);

  // Axis titles: the bottom one centred under the ticks, the left and right
  // ones turned upright along their axes.
  painter->setFont(FittedFont(chart.bottom_title, kSheetTextPixels, a.width()));
  {
    const double w = QFontMetricsF(painter->font()).horizontalAdvance(chart.bottom_title);
    // Centred under the plot, not the area, and placed near the area's bottom edge.
    DrawSheetText(painter, {plot.center().x() - w / 2, a.bottom() - title_height - kGap / 2.0},
                  chart.bottom_title);
  }
  // The title is rotated about a point at `x` on the plot's vertical centre: -90 reads bottom to
  // top, 90 top to bottom. Its font is shrunk to fit the plot's height.
  auto upright = [&](const QString& title, double x, double angle) {
    if (title.isEmpty()) return;
    painter->setFont(FittedFont(title, kSheetTextPixels, plot.height()));
    const double w = QFontMetricsF(painter->font()).horizontalAdvance(title);
    painter->save();
    painter->translate(x, plot.center().y());
    painter->rotate(angle);
    DrawSheetText(painter, {-w / 2, -title_height / 2}, title);
    painter->restore();
  };
  upright(chart.left_title, a.left() + title_height / 2, -90);
  // `axis_x` walks outwards from the plot's right edge, one axis width at a time.
  double axis_x = plot.right();
  for (const RightAxis& r : rights) {
    if (r.scaled) {
      painter->setFont(tick_font);
      painter->setPen(axis);
      painter->drawLine(QPointF(axis_x, plot.top()), QPointF(axis_x, plot.bottom()));
      for (double v = r.scale.min; v <= r.scale.max + r.scale.step / 2; v += r.scale.step) {
        const double y =
            plot.bottom() - (v - r.scale.min) / (r.scale.max - r.scale.min) * plot.height();
        painter->drawLine(QPointF(axis_x, y), QPointF(axis_x + kTickLength, y));
        DrawSheetText(painter, {axis_x + kTickLength + kGap, y - tick_metrics.height() / 2},
                      TickText(v, r.scale.step));
      }
    }
    const double width = r.Width(title_height);
    // The title sits in the outer part of the axis's width, beyond its labels.
    upright(*r.title, axis_x + width - title_height / 2, 90);
    axis_x += width;
  }

  // The series, clipped to the plot; marks and their labels on top.
  painter->save();
  // The clip is one pixel larger than the plot, so a line along the frame is not cut in half.
  painter->setClipRect(plot.adjusted(-1, -1, 1, 1));
  for (const SheetChartLine& line : chart.lines) {
    // Fewer than two points make no line.
    if (line.points.size() < 2) continue;
    const RightAxis* own = nullptr;
    for (const RightAxis& r : rights) {
      // Only a right axis with a scale can own a line. Left lines keep `own` null, because no
      // RightAxis has the left axis.
      if (r.axis == line.axis && r.scaled) own = &r;
    }
    // A right-axis line with no scaled axis of its own is not drawn.
    if (line.axis != SheetAxis::kLeft && own == nullptr) continue;
    QPolygonF polyline;
    for (const QPointF& p : line.points) {
      if (own == nullptr) {
        polyline << map(p);
      } else {
        const double y = plot.bottom() - (p.y() - own->scale.min) /
                                             (own->scale.max - own->scale.min) * plot.height();
        polyline << QPointF(map(p).x(), y);
      }
    }
    painter->setPen(line.pen);
    painter->drawPolyline(polyline);
  }
  // The clip ends before the marks, so marks and labels near the frame are drawn whole.
  painter->restore();
  painter->setFont(tick_font);
  for (const SheetChartMarks& marks : chart.marks) {
    for (int i = 0; i < marks.points.size(); ++i) {
      const QPointF at = map(marks.points[i]);
      painter->setPen(QPen(marks.pen, 1));
      painter->setBrush(marks.brush);
      painter->drawPath(MarkPath(marks.shape, at, marks.size));
      // The labels list may be shorter than the points, and any point beyond it, or with an empty
      // label, has no box.
      if (i >= marks.labels.size() || marks.labels[i].isEmpty()) continue;
      // The label in a framed box a little above its point, joined to it.
      const QString& text = marks.labels[i];
      const QSizeF size(tick_metrics.horizontalAdvance(text) + 4, tick_metrics.height() + 1);
      // The box's bottom is 8 pixels above the mark's top, and a thin line joins the two.
      const QRectF box(at.x() - size.width() / 2, at.y() - marks.size - 8 - size.height(),
                       size.width(), size.height());
      painter->setPen(QPen(Qt::black, 0.5));
      painter->drawLine(QPointF(at.x(), at.y() - marks.size), QPointF(at.x(), box.bottom()));
      painter->setBrush(Qt::white);
      painter->drawRect(box);
      painter->setPen(Qt::black);
      DrawSheetText(painter, box.topLeft() + QPointF(2, 0.5), text);
    }
  }
  // Matches the save at the start of the function.
  painter->restore();
}

}  // namespace loris
