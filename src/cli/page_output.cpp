/*
 * Writes a report's page files in a fixed order: the pressure chart, the drawing, the JPEG pages,
 * then the PDF. It stops at the first error, so later files are not written. An offscreen GUI
 * application started here is held until the function returns. The RTF is read and paginated only
 * when JPEG or PDF pages are wanted, and a single paginator serves both.
 */
#include "page_output.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>
#include <QtGlobal>
#include <cstdio>
#include <memory>
#include <utility>

#include "drawings/system_drawing_painting.h"
#include "offscreen_gui.h"
#include "reports/page_export.h"
#include "reports/page_render.h"
#include "reports/rtf_reader.h"
#include "supply_ventilation/pressure_chart_painting.h"

namespace loris::cli {
namespace {

// The name the window's save dialog would have returned for the base.
QString ChosenJpegName(const std::string& base) {
  const QString name = QString::fromStdString(base);
  // "hall" becomes "hall.jpg" and "hall.JPG" stays as it is, so the export always gets the
  // extension exactly once, in the form a save dialog returns.
  if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) return name;
  return name + QLatin1String(".jpg");
}

}  // namespace

std::optional<std::string> WriteReportPages(std::string_view rtf, const PageOutputs& outputs,
                                            const PressureChart* chart,
                                            const SystemDrawing* drawing) {
  if (!AsksForPages(outputs)) return std::nullopt;

  const std::unique_ptr<QGuiApplication> application = StartOffscreenGui();
  // An empty chart counts as none, so --chart is refused before any file has been written.
  const bool charted = chart != nullptr && !chart->Empty();
  if (outputs.chart_path) {
    if (!charted) {
      return "--chart: графика давлений нет (он строится только по расчету приточной "
             "вентиляции)";
    }
    const ExportResult result =
        ExportPressureChart(*chart, QString::fromStdString(*outputs.chart_path));
    if (!result.ok()) return result.error.toStdString();
  }
  const bool drawn = drawing != nullptr && !drawing->Empty();
  if (outputs.drawing_path) {
    if (!drawn) return "--drawing: рисовать нечего (в проекте нет ни участков сети, ни этажей)";
    const ExportResult result =
        ExportDrawing(*drawing, QString::fromStdString(*outputs.drawing_path));
    if (!result.ok()) return result.error.toStdString();
  }
  // With only the chart or the drawing asked for, the RTF is never parsed, so an unreadable report
  // cannot block those files.
  if (!outputs.jpeg_base && !outputs.pdf_path) return std::nullopt;

  auto document = std::make_unique<QTextDocument>();
  QString error;
  if (!ReadRtf(QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())), document.get(),
               &error)) {
    return "отчет не читается как RTF: " + error.toStdString();
  }
  // Laid out once for both outputs, so their pages break alike; the document
  // is nobody else's, so it is laid out itself rather than copied.
  const ReportPaginator pages(std::move(document));
  if (outputs.jpeg_base) {
    const ExportResult result = RTFExportPages(pages, ChosenJpegName(*outputs.jpeg_base));
    if (!result.ok()) return result.error.toStdString();
  }
  if (outputs.pdf_path) {
    // The report's own pages, the pressure picture, the drawing.
    ExtraPages extra;
    // The chart and drawing pages are added to the PDF whenever they exist, whether or not --chart
    // or --drawing was given.
    if (charted) {
      // The lambda holds only the pointer, so the caller's chart must outlive ExportPdf.
      extra.push_back([chart](QPainter* painter, const QRect& area) {
        PaintPressureChartPage(painter, area, *chart);
      });
    }
    if (drawn) {
      // The drawing is laid out once here and the layout is kept by the lambda itself.
      extra.push_back([layout = LayOutDrawing(*drawing)](QPainter* painter, const QRect& area) {
        PaintDrawingPage(painter, area, layout);
      });
    }
    const ExportResult result = ExportPdf(pages, QString::fromStdString(*outputs.pdf_path), extra);
    if (!result.ok()) return result.error.toStdString();
  }
  return std::nullopt;
}

}  // namespace loris::cli
