#pragma once
// The pressure picture of a supply system painted for the exports: a PNG or
// PDF of its own, and the last page of a calculation report's PDF. The
// pressure runs along the bottom, the floor levels upwards; the closed-door
// band of the code is shaded and a floor that fails is marked red with its
// number.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

#include "reports/page_export.h"
#include "supply_ventilation/supply_pressure_chart.h"

class QPainter;

namespace loris {

// The picture's colours, the window's chart drawing it in the same ones.
inline constexpr QRgb kPressureBandRgb = 0xd8f0d8;    // the allowed band
inline constexpr QRgb kPressureClosedRgb = 0x1f4ea8;  // doors closed
inline constexpr QRgb kPressureOpenRgb = 0xd07a10;    // a door open
inline constexpr QRgb kPressureFailRgb = 0xd01010;    // a floor that fails

// Title, chart and legend inside `area`, in sheet pixels (96 per inch; the
// painter may be scaled for another resolution).
void PaintPressureChart(QPainter* painter, const QRectF& area, const PressureChart& chart);

// A white picture of `size` pixels holding the whole chart.
QImage PressureChartImage(const PressureChart& chart, QSize size = QSize(1000, 750));

// Writes the chart as a PDF (an A4 landscape sheet) when `path` ends in
// ".pdf", as a PNG otherwise; the file appears only when written completely.
ExportResult ExportPressureChart(const PressureChart& chart, const QString& path);

// A report page's text area (in page pixels at 150 per inch, see
// page_render.h) filled with the chart: the extra page of a report's PDF.
void PaintPressureChartPage(QPainter* painter, const QRect& text_area, const PressureChart& chart);

}  // namespace loris
