/*
 * Draws a supply system's pressure chart with QPainter in sheet pixels, and places it in a PNG
 * image, a PDF sheet or a report page. ChartOf turns the chart's series and allowed band into a
 * SheetChart that PaintSheetChart draws. LegendOf builds the legend entries, and LayOutLegend
 * either measures them or draws them. PaintPressureChart measures the legend before drawing
 * anything, so it can size the plot to fit between the title and the legend. The image, export and
 * page functions only differ in the surface and rectangle they hand to PaintPressureChart.
 */
#include "supply_ventilation/pressure_chart_painting.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/number_format.h"
#include "reports/file_output.h"
#include "reports/page_render.h"
#include "reports/sheet_chart.h"
#include "reports/sheet_painting.h"

namespace loris {
namespace {

constexpr int kTitlePixels = 14;
// Sheet pixels per inch: the image's dots per metre, the PDF resolution and the report-page scale
// all derive from it.
constexpr double kSheetDpi = 96;
const QColor kBandFill(kPressureBandRgb);
const QColor kClosedColour(kPressureClosedRgb);
const QColor kOpenColour(kPressureOpenRgb);
const QColor kFailColour(kPressureFailRgb);

QString Qt8(const std::string& text) { return QString::fromStdString(text); }

QString Decimal(double value) { return Qt8(FormatShortest(value, ',')); }

SheetChart ChartOf(const PressureChart& chart, const QRectF& area) {
  SheetChart sheet;
  sheet.area = area;
  sheet.bottom_title = Qt8(chart.value_title);
  sheet.left_title = Qt8(chart.level_title);
  // A band is drawn only when at least one bound is set.
  if (chart.band_min || chart.band_max) {
    // A band open on one side reaches the edge of what is drawn.
    double low = chart.band_min.value_or(0), high = chart.band_max.value_or(low);
    // Example: band_min 20, no band_max, points at 15…40 Pa: low stays 20 and high starts at 20
    // and grows to 40. With both bounds set the loop changes nothing. With no points, an unset max
    // leaves a band of zero height.
    for (const PressureChartSeries& s : chart.series) {
      for (const PressureChartPoint& p : s.points) {
        if (!chart.band_min) low = std::min(low, p.value);
        if (!chart.band_max) high = std::max(high, p.value);
      }
    }
    sheet.bands.push_back({low, high, kBandFill});
  }
  for (const PressureChartSeries& s : chart.series) {
    const QColor colour = s.door_open ? kOpenColour : kClosedColour;
    SheetChartLine line;
    line.pen = QPen(colour, 1.5, s.door_open ? Qt::DashLine : Qt::SolidLine);
    // Each series adds two mark sets, even when one is empty, so sheet.marks holds two entries per
    // series in series order.
    SheetChartMarks passed{{}, MarkShape::kCircle, 3, Qt::white, colour, {}};
    SheetChartMarks failed{{}, MarkShape::kDiamond, 4.5, kFailColour, kFailColour, {}};
    for (const PressureChartPoint& p : s.points) {
      // Pressure runs along x and the floor level up y.
      const QPointF at(p.value, p.level);
      // The line passes through every point, passing or not.
      line.points << at;
      if (p.pass) {
        passed.points << at;
      } else {
        failed.points << at;
        // Labels stay index-for-index with failed.points.
        failed.labels << QString::number(p.floor);
      }
    }
    sheet.lines.push_back(line);
    sheet.marks.push_back(passed);
    sheet.marks.push_back(failed);
  }
  return sheet;
}

struct LegendEntry {
  QString text;
  std::function<void(QPainter*, QRectF)> sign;
};

constexpr double kSignWidth = 22;
constexpr double kSignGap = 4;
constexpr double kEntryGap = 18;

std::vector<LegendEntry> LegendOf(const PressureChart& chart) {
  std::vector<LegendEntry> entries;
  if (chart.band_min || chart.band_max) {
    QString text = QStringLiteral("допустимо при закрытых дверях: ");
    // Example: bounds 20 and 50 give "…от 20 до 50 Па". A single bound gives only its own part.
    if (chart.band_min) text += QStringLiteral("от ") + Decimal(*chart.band_min) + ' ';
    if (chart.band_max) text += QStringLiteral("до ") + Decimal(*chart.band_max) + ' ';
    text += QStringLiteral("Па");
    entries.push_back({text, [](QPainter* painter, QRectF box) {
                         // The band swatch is inset 2 px at the top and bottom, so it looks like a
                         // strip.
                         painter->fillRect(box.adjusted(0, 2, 0, -2), kBandFill);
                       }});
  }
  for (const PressureChartSeries& s : chart.series) {
    const QColor colour = s.door_open ? kOpenColour : kClosedColour;
    const Qt::PenStyle style = s.door_open ? Qt::DashLine : Qt::SolidLine;
    // Series names are shown lowercased, with the series' colour and dash style.
    entries.push_back({Qt8(s.name).toLower(), [colour, style](QPainter* painter, QRectF box) {
                         painter->setPen(QPen(colour, 1.5, style));
                         painter->drawLine(QPointF(box.left(), box.center().y()),
                                           QPointF(box.right(), box.center().y()));
                       }});
  }
  // The failure entry is appended even when no point fails, so the legend is never empty.
  entries.push_back(
      {QStringLiteral("не выполнено (номер этажа)"), [](QPainter* painter, QRectF box) {
         painter->setPen(kFailColour);
         painter->setBrush(kFailColour);
         const QPointF c = box.center();
         const double s = 4.5;
         painter->drawPolygon(QPolygonF(
             {c + QPointF(0, -s), c + QPointF(s, 0), c + QPointF(0, s), c + QPointF(-s, 0)}));
       }});
  return entries;
}

// Lays the entries out in rows as wide as `width` allows (each entry starts
// a row when it does not fit after the last); with a painter, draws them
// from `top_left`. Returns the rows' height.
double LayOutLegend(QPainter* painter, QPointF top_left, double width,
                    const std::vector<LegendEntry>& entries) {
  const QFont font = SheetFont(kSheetTextPixels);
  const QFontMetricsF metrics(font);
  double x = 0, y = 0;
  for (const LegendEntry& entry : entries) {
    const double w = kSignWidth + kSignGap + metrics.horizontalAdvance(entry.text);
    // The x > 0 test puts an entry wider than `width` alone on its row rather than wrapping
    // forever. Example: width 300 and entries 200 and 150 wide: the first ends at x = 218, and 218
    // + 150 > 300 starts a new row.
    if (x > 0 && x + w > width) {
      x = 0;
      y += metrics.height() + 2;
    }
    // Without a painter only the arithmetic runs, so the measured height equals the drawn one.
    if (painter != nullptr) {
      // save/restore keeps the pen and brush the sign lambdas set from reaching later entries.
      painter->save();
      painter->setFont(font);
      const QRectF box(top_left.x() + x, top_left.y() + y, kSignWidth, metrics.height());
      entry.sign(painter, box);
      painter->setPen(Qt::black);
      DrawSheetText(painter, QPointF(box.right() + kSignGap, box.top()), entry.text);
      painter->restore();
    }
    x += w + kEntryGap;
  }
  // Height = the last row's y plus one line.
  return y + metrics.height();
}

}  // namespace

void PaintPressureChart(QPainter* painter, const QRectF& area, const PressureChart& chart) {
  painter->save();
  const QFont title_font = SheetFont(kTitlePixels);
  QFont bold = title_font;
  bold.setBold(true);
  painter->setFont(bold);
  const QFontMetricsF title_metrics(bold);
  const QString title = Qt8(chart.title);
  painter->setPen(Qt::black);
  DrawSheetText(
      painter, {area.center().x() - title_metrics.horizontalAdvance(title) / 2, area.top()}, title);
  const std::vector<LegendEntry> legend = LegendOf(chart);
  // First pass: measure only, to reserve the legend's height.
  const double legend_height = LayOutLegend(nullptr, {}, area.width(), legend);
  // The plot sits 8 px under the title and 10 px above the legend. Example: title 20 and legend 30
  // tall leave a plot height of h − 68.
  const QRectF plot_area(area.left(), area.top() + title_metrics.height() + 8, area.width(),
                         area.height() - title_metrics.height() - 8 - legend_height - 10);
  PaintSheetChart(painter, ChartOf(chart, plot_area));
  // The legend is flush with the area's bottom edge.
  LayOutLegend(painter, {area.left(), area.bottom() - legend_height}, area.width(), legend);
  painter->restore();
}

QImage PressureChartImage(const PressureChart& chart, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  // 96 / 0.0254 ≈ 3779.5, stored as 3780 dots per metre.
  image.setDotsPerMeterX(qRound(kSheetDpi / 0.0254));
  image.setDotsPerMeterY(qRound(kSheetDpi / 0.0254));
  QPainter painter(&image);
  // Example: the default 1000×750 image gives a 960×718 area after the 20/16 px margins.
  PaintPressureChart(&painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(20, 16, -20, -16),
                     chart);
  return image;
}

ExportResult ExportPressureChart(const PressureChart& chart, const QString& path) {
  ExportResult result;
  // The whole file is built in memory; nothing is written to `path` until the bytes are complete.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The extension test ignores case; any other ending gives a PNG.
  if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("ЛОРИС-Дым"));
    writer.setTitle(Qt8(chart.title));
    // At 96 dpi, one PDF device pixel is one sheet pixel, so no scaling is needed.
    writer.setResolution(static_cast<int>(kSheetDpi));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
    // The painter starts at the corner of the area inside the margins.
    const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
    PaintPressureChart(&painter, QRectF(0, 0, paint.width(), paint.height()), chart);
    // end() finishes the PDF into the buffer, and its failure gets the same message as begin().
    if (!painter.end()) {
      result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PDF"));
      return result;
    }
  } else if (!PressureChartImage(chart).save(&buffer, "PNG")) {
    result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания PNG"));
    return result;
  }
  // On failure ReplaceFileAtomically fills the error and `files` stays empty.
  if (!ReplaceFileAtomically(path, bytes, &result.error)) return result;
  result.files << path;
  return result;
}

void PaintPressureChartPage(QPainter* painter, const QRect& text_area, const PressureChart& chart) {
  painter->save();
  // The chart is laid out in sheet pixels; the page has 150 per inch.
  const double scale = kPageDpi / kSheetDpi;
  painter->translate(text_area.topLeft());
  painter->scale(scale, scale);
  // Example: text area 1000 px wide at scale 150/96 = 1.5625 gives 640 sheet px. Only three
  // quarters of the text area's height is used.
  const QRectF sheet(0, 0, text_area.width() / scale, text_area.height() / scale * 0.75);
  // An 8 sheet-pixel inset all round.
  PaintPressureChart(painter, sheet.adjusted(8, 8, -8, -8), chart);
  painter->restore();
}

}  // namespace loris
