// The pressure picture painted: the band, the failing floors in red, the
// files it is written to, and the extra page of a report's PDF.
#include "supply_ventilation/pressure_chart_painting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <set>

#include "../reports/pdf_words.h"
#include "reports/page_render.h"

namespace loris {
namespace {

// Three closed floors, the top one below the band; the open design floor.
PressureChart SmallChart(bool with_failure) {
  // Within the band of 20 to 150, with_failure lowers the top closed floor to 12, below the band,
  // and clears its last flag; without it the value is 30, inside the band, and the flag is true.
  PressureChart chart;
  chart.title = "Перепад давления на дверях по этажам";
  chart.value_title = "Перепад давления, Па";
  chart.level_title = "Отметка этажа, м";
  chart.band_min = 20;
  chart.band_max = 150;
  chart.series.push_back(
      {"Двери закрыты",
       false,
       {{2, 3, 60, true}, {3, 6, 40, true}, {4, 9, with_failure ? 12.0 : 30.0, !with_failure}}});
  chart.series.push_back({"Дверь открыта", true, {{1, 0, 35, true}}});
  return chart;
}

// The loose thresholds also accept antialiased edge pixels that are mostly red.
bool IsFailRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }

// Visits every pixel, so the count covers the whole image; for 600 × 450 that is 270000 calls.
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& what) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += what(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

TEST(PressureChartPainting, AFailingFloorIsRedAndTheBandIsShaded) {
  const QImage failing = PressureChartImage(SmallChart(true), QSize(600, 450));
  const QImage passing = PressureChartImage(SmallChart(false), QSize(600, 450));
  // The failing floor must give more than 20 red pixels, and the passing chart must give fewer
  // than the failing one.
  EXPECT_GT(CountPixels(failing, IsFailRed), 20);
  // Only the legend's sign is red when every floor passes.
  EXPECT_LT(CountPixels(passing, IsFailRed), CountPixels(failing, IsFailRed));
  // The band must match this exact colour and cover more than a tenth of the picture, that is,
  // 27000 pixels.
  const auto band = [](QRgb p) { return qRed(p) == 0xd8 && qGreen(p) == 0xf0 && qBlue(p) == 0xd8; };
  EXPECT_GT(CountPixels(passing, band), 600 * 450 / 10);
}

TEST(PressureChartPainting, TheChartIsWrittenAsPngOrPdfByItsExtension) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("давления.png"));
  // The upper-case ".PDF" still has to give a PDF, so the extension is matched regardless of case.
  const QString pdf = dir.filePath(QStringLiteral("давления.PDF"));
  ASSERT_TRUE(ExportPressureChart(SmallChart(true), png).ok());
  ASSERT_TRUE(ExportPressureChart(SmallChart(true), pdf).ok());
  // No size is passed, yet the PNG must come out at 1000 × 750.
  EXPECT_EQ(QImage(png).size(), QSize(1000, 750));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
  bool titled = false;
  for (const test::PdfWord& word : test::PdfWords(pdf))
    titled |= word.text == QStringLiteral("Перепад");
  EXPECT_TRUE(titled);

  // A folder that is not there: nothing written, the file named.
  const QString nowhere = dir.filePath(QStringLiteral("нет/график.png"));
  // The target folder does not exist, so the export must fail and name the path in its error.
  const ExportResult failed = ExportPressureChart(SmallChart(true), nowhere);
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error.contains(nowhere)) << failed.error.toStdString();
}

TEST(PressureChartPainting, AReportPdfGainsTheChartAsItsLastPage) {
  QTextDocument document;
  document.setPlainText(QStringLiteral("Расчет\nРезультаты"));
  const ReportPaginator pages(document);
  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("отчет.pdf"));
  const QString charted = dir.filePath(QStringLiteral("отчет_с_графиком.pdf"));
  ASSERT_TRUE(ExportPdf(pages, plain).ok());
  const PressureChart chart = SmallChart(true);
  // The lambda holds chart by reference, so chart must outlive the ExportPdf call that runs it.
  const ExtraPages extra = {[&chart](QPainter* painter, const QRect& area) {
    PaintPressureChartPage(painter, area, chart);
  }};
  ASSERT_TRUE(ExportPdf(pages, charted, extra).ok());
  // Returns the number of distinct pages that contain words and the 0-based page of the last
  // "Перепад", or -1 if there is none; a page without words is not counted.
  const auto page_count = [](const QString& path) {
    std::set<int> pages_seen;
    int title_page = -1;
    for (const test::PdfWord& word : test::PdfWords(path)) {
      pages_seen.insert(word.page);
      if (word.text == QStringLiteral("Перепад")) title_page = word.page;
    }
    return std::pair(static_cast<int>(pages_seen.size()), title_page);
  };
  EXPECT_EQ(page_count(plain), std::pair(pages.PageCount(), -1));
  // The page number of the chart's page follows the report's.
  EXPECT_EQ(page_count(charted), std::pair(pages.PageCount() + 1, pages.PageCount()));
}

}  // namespace
}  // namespace loris
