/*
 * Draws a supply calculation's pressure chart with Qt Charts. Each series becomes a line of
 * pressure against floor level, solid for closed doors and dashed for open ones. The lines lie
 * over a shaded band for the allowed range, and each failing point gets a separate red marker
 * series. Show rebuilds the whole chart on each call: it clears series and axes first, fits both
 * axes to the data and band with padding, and counts the failing marks it draws for FailingMarks.
 */
#include "supply_ventilation/pressure_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "shell/qt_text.h"
#include "supply_ventilation/pressure_chart_painting.h"

namespace loris {
namespace {

const QColor kBandFill(kPressureBandRgb);
const QColor kClosedColour(kPressureClosedRgb);
const QColor kOpenColour(kPressureOpenRgb);
const QColor kFailColour(kPressureFailRgb);

struct Extent {
  // Starting at +infinity and -infinity lets the first Add set both ends.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Add(double v) { low = std::min(low, v), high = std::max(high, v); }
  // A little room around what is drawn, so no mark sits on the frame.
  void Pad() {
    // The pad is 6% of the span but at least 1. For example, 20..150 pads by 7.8 to 12.2..157.8,
    // and a single value of 40 becomes 39..41.
    const double pad = std::max(1.0, (high - low) * 0.06);
    low -= pad, high += pad;
  }
};

void HideLegendOf(QChart* chart, QAbstractSeries* series) {
  // Hides only the series' legend entry; the series itself stays drawn.
  for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

// The view takes ownership of the new chart.
PressureChartView::PressureChartView(QWidget* parent) : QChartView(new QChart, parent) {
  setObjectName(QStringLiteral("PressureChart"));
  setRenderHint(QPainter::Antialiasing);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  chart()->setMargins(QMargins(2, 2, 2, 2));
  // The panel is narrow: small type keeps the legend whole.
  QFont small = font();
  // A font set in pixels reports no point size, so its pixel size is scaled instead, to no less
  // than 8; e.g. 12 px becomes 10.
  if (small.pointSizeF() > 0) {
    small.setPointSizeF(small.pointSizeF() * 0.85);
  } else {
    small.setPixelSize(std::max(8, small.pixelSize() * 85 / 100));
  }
  chart()->legend()->setFont(small);
  QFont title = small;
  title.setBold(true);
  chart()->setTitleFont(title);
  setMinimumHeight(260);
}

void PressureChartView::Show(const PressureChart& data) {
  QChart* c = chart();
  // removeAllSeries also deletes the series. The axes are removed and deleted by hand here, so a
  // repeated Show leaves no axes from the previous call.
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    delete axis;
  }
  // Reset before the early return, so an empty chart reports no failing marks.
  failing_marks_ = 0;
  c->setTitle(ToQt(data.title));
  if (data.Empty()) return;

  Extent x, y;
  for (const PressureChartSeries& s : data.series) {
    for (const PressureChartPoint& p : s.points) x.Add(p.value), y.Add(p.level);
  }
  // The band's ends widen the pressure axis, so a band lying beyond all points is still in view.
  if (data.band_min) x.Add(*data.band_min);
  if (data.band_max) x.Add(*data.band_max);
  x.Pad();
  y.Pad();

  auto* x_axis = new QValueAxis;
  x_axis->setTitleText(ToQt(data.value_title));
  x_axis->setRange(x.low, x.high);
  x_axis->applyNiceNumbers();
  x_axis->setLabelFormat(QStringLiteral("%.0f"));
  auto* y_axis = new QValueAxis;
  y_axis->setTitleText(ToQt(data.level_title));
  y_axis->setRange(y.low, y.high);
  y_axis->applyNiceNumbers();
  y_axis->setLabelFormat(QStringLiteral("%.0f"));
  // The band reaches the ends of the rounded axes.
  x.low = x_axis->min(), x.high = x_axis->max();
  y.low = y_axis->min(), y.high = y_axis->max();
  c->addAxis(x_axis, Qt::AlignBottom);
  c->addAxis(y_axis, Qt::AlignLeft);
  const auto add = [&](QAbstractSeries* series) {
    c->addSeries(series);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
  };

  if (data.band_min || data.band_max) {
    // An open side of the band runs to the axis end. For example, band_min 20 alone spans from 20
    // to the axis maximum and is named «норма от 20 Па».
    const double low = data.band_min.value_or(x.low), high = data.band_max.value_or(x.high);
    auto* upper = new QLineSeries;
    upper->append(low, y.high);
    upper->append(high, y.high);
    auto* lower = new QLineSeries;
    lower->append(low, y.low);
    lower->append(high, y.low);
    auto* band = new QAreaSeries(upper, lower);
    QString name = QStringLiteral("норма");
    if (data.band_min) name += QStringLiteral(" от ") + QString::number(*data.band_min);
    if (data.band_max) name += QStringLiteral(" до ") + QString::number(*data.band_max);
    band->setName(name + QStringLiteral(" Па"));
    band->setBrush(kBandFill);
    band->setPen(Qt::NoPen);
    // Added before the lines and marks, so it lies beneath them.
    add(band);
  }
  for (const PressureChartSeries& s : data.series) {
    const QColor colour = s.door_open ? kOpenColour : kClosedColour;
    auto* line = new QLineSeries;
    line->setName(ToQt(s.name).toLower());
    line->setPen(QPen(colour, 2, s.door_open ? Qt::DashLine : Qt::SolidLine));
    line->setPointsVisible(true);
    for (const PressureChartPoint& p : s.points) line->append(p.value, p.level);
    add(line);
    // Each failing floor its own mark, labelled with the floor's number.
    for (const PressureChartPoint& p : s.points) {
      if (p.pass) continue;
      // Each mark is a series of its own because the label format is set per series, which gives
      // each failing point its own floor number.
      auto* mark = new QScatterSeries;
      mark->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
      mark->setMarkerSize(11);
      mark->setColor(kFailColour);
      mark->setBorderColor(kFailColour);
      mark->append(p.value, p.level);
      mark->setPointLabelsFormat(QString::number(p.floor));
      mark->setPointLabelsVisible(true);
      mark->setPointLabelsClipping(false);
      add(mark);
      HideLegendOf(c, mark);
      ++failing_marks_;
    }
  }
}

}  // namespace loris
