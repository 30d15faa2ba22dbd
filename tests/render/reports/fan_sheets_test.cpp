// The printed fan sheets: where their texts land on paper (read back from the
// PDF as a reader would search it), their drawing area and their pages.
#include "reports/fan_sheets.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <set>

#include "pdf_words.h"

namespace loris {
namespace {

using test::PdfPhrases;
using test::PdfWord;
using test::PdfWords;

// Positions read back from the PDF may stray up to 2 sheet pixels either way from the expected
// coordinates.
constexpr double kPixelTolerance = 2;

// The curve has 41 points, for i from 0 to 40. Flow runs linearly from q0 to q1, while pressure
// moves from p0 to p1 as t². Example: Curve(8000, 18000, 110, 30) at i = 20 gives t = 0.5, q =
// 13000 and p = 110 − 80·0.25 = 90.
std::vector<CurvePoint> Curve(double q0, double q1, double p0, double p1) {
  std::vector<CurvePoint> curve;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    curve.push_back({q0 + (q1 - q0) * t, p0 + (p1 - p0) * t * t});
  }
  return curve;
}

// The network curve is p = 64·(q/13811)², which passes through the working point (13811, 64). With
// l up to 31, q ends at 31·13811/30 ≈ 14271, just past that point. The thirteenth data line is
// blank.
SelectionSheetData SelectionData() {
  SelectionSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик вентилятора дымоудаления:  ГАРТ 5ДУ-4";
  data.title = "Характеристики вентилятора дымоудаления";
  data.designation = "ГАРТ 5ДУ-4";
  data.left_axis = "Статическое давление при заданной т-ре, Па";
  data.fan_curve = Curve(8000, 18000, 110, 30);
  for (int l = 0; l < 32; ++l) {
    const double q = l * 13811.0 / 30;
    data.network_curve.push_back({q, 64 * (q / 13811) * (q / 13811)});
  }
  data.required = {13000, 60};
  data.working = {13811, 64};
  data.lines = {
      {"Исходные данные: Объем уд. дыма - Q, м3/час", "13000"},
      {"Исходные данные: Давление - P, Па", "60"},
      {"Заданная т-ра удаляемого дыма - t, °C", "300"},
      {"Объем удаляемого дыма - Qд, м3/час", "13811"},
      {"Полное давление при зад-й т-ре - Pд, Па", "64"},
      {"Диаметр рабочего колеса вент-ра - D, мм", "500"},
      {"Частота вращения колеса вент-ра - n, об/мин", "1420"},
      {"Полюсность электродвигателя:", "4"},
      {"Кол-во фаз электродвигателя:", "3"},
      {"Огнестойкость 400°C - 2 часa:", "+"},
      {"Мощность установочная - Nу, кВт:", "1,5"},
      {"Масса, кг:", "52"},
      {"", ""},
  };
  data.drawing_file = "ГАРТ 5ДУ-4.bmp";
  return data;
}

// Here each value carries its unit three blanks after the number. The placement test takes only
// the number, the text before the first space.
SizeSheetData SizeData() {
  SizeSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик вентилятора дымоудаления:  ВИХРЬ-ДУ 4ДУ-2";
  data.title = "Характеристики вентилятора дымоудаления";
  data.designation = "ВИХРЬ-ДУ 4ДУ-2";
  data.left_axis = "Полное давление при т-ре 20°C, Па";
  data.fan_curve = Curve(2000, 9000, 900, 200);
  data.lines = {
      {"Диаметр рабочего колеса вент-ра, D:", "400   мм"},
      {"Частота вращения колеса вент-ра, n:", "2850   об/мин"},
      {"Полюсность электродвигателя:", "2"},
      {"Количество фаз электродвигателя:", "3"},
      {"Огнестойкость / 400°C - 2часа:", "+"},
      {"Огнестойкость / 600°C - 2часа:", "-"},
      {"Мощность установочная, Nу:", "4   кВт"},
      {"Масса:", "61   кг"},
      {"", ""},
  };
  data.drawing_file = "ВИХРЬ-ДУ 4ДУ-2.bmp";
  return data;
}

// Size i gets a curve from 1000·i to 3000·i m³/h, with pressure falling from 100 + 40·i to 20. Its
// label "i" sits at (2000·i, 100 + 10·i), and its row reads "ГАРТ iДУ-4" with speed 1400 + i. The
// last column is "+" for odd i.
SeriesSheetData SeriesData(int sizes) {
  SeriesSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик выбранной серии вентиляторов:";
  data.heading = "Характеристики вентиляторов: ГАРТ";
  data.left_axis = "Статическое давление при т-ре 20°C, Па";
  for (int i = 1; i <= sizes; ++i) {
    const double q = 1000.0 * i;
    data.curves.push_back(Curve(q, 3 * q, 100.0 + 40 * i, 20));
    data.labels.push_back({{2 * q, 100.0 + 10 * i}, std::to_string(i)});
    data.rows.push_back({std::to_string(i), "ГАРТ " + std::to_string(i) + "ДУ-4",
                         std::to_string(1400 + i), "+", i % 2 ? "+" : "-"});
  }
  return data;
}

// The PDF goes to a temporary folder that is removed when the function returns, so PdfWords reads
// it before then. An empty error means the export succeeded.
std::vector<PdfWord> SheetWords(const PreparedPages& pages) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
  const ExportResult written = ExportPreparedPdf(pages, pdf);
  EXPECT_TRUE(written.error.isEmpty()) << written.error.toStdString();
  return PdfWords(pdf);
}

// The placement checks match whole labels, so they use the phrases PdfPhrases builds from the
// words rather than single words.
std::vector<PdfWord> SheetPhrases(const PreparedPages& pages) {
  return PdfPhrases(SheetWords(pages));
}

// An axis title turned upright: its words stand one above the other in one
// column inside `area`.
void ExpectUpright(const std::vector<PdfWord>& words, const QString& title, const QRectF& area) {
  // Each space-separated word must appear taller than it is wide, with its top left inside the
  // area grown by 2 px. Where several words match, the last one wins. All the words found must
  // share one x to within 0.5. The ASSERT returns from this helper only.
  std::vector<const PdfWord*> found;
  for (const QString& part : title.split(QLatin1Char(' '))) {
    const PdfWord* hit = nullptr;
    for (const PdfWord& w : words) {
      if (w.text == part && w.bottom - w.y > w.right - w.x &&
          area.adjusted(-2, -2, 2, 2).contains(w.x, w.y)) {
        hit = &w;
      }
    }
    ASSERT_NE(hit, nullptr) << part.toStdString() << " of " << title.toStdString();
    found.push_back(hit);
  }
  for (const PdfWord* w : found) EXPECT_NEAR(w->x, found.front()->x, 0.5) << title.toStdString();
}

// The phrase `text` on `page` nearest to (x, y), or none.
const PdfWord* Find(const std::vector<PdfWord>& phrases, const QString& text, double x, double y,
                    int page = 0) {
  // Among exact matches on the page, the one nearest (x, y) by straight-line distance wins. On a
  // tie the first one found is kept.
  const PdfWord* best = nullptr;
  for (const PdfWord& p : phrases) {
    if (p.page != page || p.text != text) continue;
    if (!best || std::hypot(p.x - x, p.y - y) < std::hypot(best->x - x, best->y - y)) best = &p;
  }
  return best;
}

void ExpectAt(const std::vector<PdfWord>& phrases, const std::string& text, double x, double y,
              int page = 0) {
  // ASSERT_NE leaves only this helper, so the calling test goes on to its other positions.
  const PdfWord* found = Find(phrases, QString::fromStdString(text), x, y, page);
  ASSERT_NE(found, nullptr) << text << " is not on page " << page;
  EXPECT_NEAR(found->x, x, kPixelTolerance) << text;
  EXPECT_NEAR(found->y, y, kPixelTolerance) << text;
}

// The page at 96 per inch, one image pixel per sheet pixel, whatever the
// screen's resolution.
QImage PageImage(const PreparedPages& pages, int index) {
  // The image takes its size from SheetPixelSize. 3780 dots per metre is 3780/39.37 ≈ 96 per inch,
  // so the painting's pixel coordinates match the sheet's coordinates.
  QImage image(SheetPixelSize(pages).toSize(), QImage::Format_RGB32);
  constexpr int kDotsPerMetre = 3780;  // 96 per inch
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPreparedPage(&painter, pages, index);
  return image;
}

// Both bounds are inclusive: bottom() is top + height − 1.
bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

// The sheet is A4 portrait with 12.7 mm margins. It has twelve label/value pairs: labels at x 390,
// values at x 680, on the listed tops. tops holds twelve entries, so the thirteenth, blank line is
// not looked up.
TEST(SelectionSheet, HeaderTitlesAndDataLinesAtTheirPlaces) {
  const PreparedPages pages = PrintSelectionSheet(SelectionData(), QString());
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(pages.layout.orientation(), QPageLayout::Portrait);
  EXPECT_NEAR(pages.layout.margins(QPageLayout::Millimeter).left(), 12.7, 1e-6);
  EXPECT_NEAR(pages.layout.margins(QPageLayout::Millimeter).top(), 12.7, 1e-6);
  const std::vector<PdfWord> phrases = SheetPhrases(pages);

  ExpectAt(phrases, "Производственное объединение ЛОРИСПРОМ", 227, 62);
  ExpectAt(phrases, "www.lorisprom.ru", 395, 84);
  ExpectAt(phrases, "Характеристики вентилятора дымоудаления", 193, 118);
  ExpectAt(phrases, "ГАРТ 5ДУ-4", 343, 136);
  ExpectAt(phrases, "Основные размеры вентилятора дымоудаления:", 224, 523);
  const double tops[] = {173, 192, 214, 233, 253, 272, 291, 310, 329, 350, 370, 392};
  const SelectionSheetData data = SelectionData();
  for (std::size_t i = 0; i < std::size(tops); ++i) {
    ExpectAt(phrases, data.lines[i].label, 390, tops[i]);
    ExpectAt(phrases, data.lines[i].value, 680, tops[i]);
  }
  // The price line stays empty: nothing inside the frame below the last rule.
  for (const PdfWord& p : phrases) {
    // No phrase may stand right of x 384 between y 407 and 441.
    EXPECT_FALSE(p.x > 384 && p.y > 407 && p.y < 441) << p.text.toStdString();
  }
  // The chart's axis titles inside the chart's area, the left one and the
  // right one without series upright.
  const QRectF chart = QRectF(53, 167, 326, 334).adjusted(-1, -1, 1, 1);
  const PdfWord* flow = Find(phrases, QStringLiteral("Расход, м3/час"), 216, 490);
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(chart.contains(flow->x, flow->y)) << flow->x << ", " << flow->y;
  const std::vector<PdfWord> words = SheetWords(pages);
  ExpectUpright(words, QStringLiteral("Статическое давление при заданной т-ре, Па"),
                QRectF(53, 167, 30, 334));
  ExpectUpright(words, QStringLiteral("Мощность, кВт"), QRectF(349, 167, 30, 334));
  // The working point's label shows its pressure.
  EXPECT_NE(Find(phrases, QStringLiteral("64"), 216, 334), nullptr);
}

TEST(SizeSheet, TitlesAndDataLinesAtTheirPlaces) {
  const PreparedPages pages = PrintSizeSheet(SizeData(), QString());
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.layout.pageSize().id(), QPageSize::A4);
  const std::vector<PdfWord> phrases = SheetPhrases(pages);
  ExpectAt(phrases, "Производственное объединение ЛОРИСПРОМ", 227, 62);
  ExpectAt(phrases, "www.lorisprom.ru", 395, 84);
  ExpectAt(phrases, "Характеристики вентилятора дымоудаления", 206, 118);
  ExpectAt(phrases, "ВИХРЬ-ДУ 4ДУ-2", 343, 136);
  ExpectAt(phrases, "Основные размеры вентилятора дымоудаления:", 243, 509);
  const SizeSheetData data = SizeData();
  // There are eight tops, one for each non-blank line. The blank ninth line is skipped.
  const double tops[] = {176, 196, 215, 235, 256, 276, 298, 320};
  for (std::size_t i = 0; i < std::size(tops); ++i) {
    // The number; its unit follows a few blanks on.
    ExpectAt(phrases, data.lines[i].value.substr(0, data.lines[i].value.find(' ')), 622, tops[i]);
    const PdfWord* label = Find(phrases, QString::fromStdString(data.lines[i].label), 385, tops[i]);
    ASSERT_NE(label, nullptr) << data.lines[i].label;
    EXPECT_NEAR(label->y, tops[i], kPixelTolerance);
    // The right edge of each label must end left of x 613, before the rule.
    EXPECT_LT(label->right, 613) << data.lines[i].label << " runs over the rule";
  }
  ExpectUpright(SheetWords(pages), QStringLiteral("Полное давление при т-ре 20°C, Па"),
                QRectF(53, 167, 30, 334));
}

TEST(SelectionSheet, LongestLabelsEndBeforeTheValueRule) {
  const std::vector<PdfWord> phrases = SheetPhrases(PrintSelectionSheet(SelectionData(), {}));
  for (const SheetDataLine& line : SelectionData().lines) {
    if (line.label.empty()) continue;
    // Passing y 0 makes Find pick, among equal texts, the one nearest the top of the page at x
    // 390.
    const PdfWord* label = Find(phrases, QString::fromStdString(line.label), 390, 0);
    ASSERT_NE(label, nullptr) << line.label;
    EXPECT_LT(label->right, 676) << line.label;
  }
}

TEST(SeriesSheet, TwelveSizesGiveTwelveNumberedLinesAndLabels) {
  const PreparedPages pages = PrintSeriesSheet(SeriesData(12), QString());
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.layout.pageSize().id(), QPageSize::A4);
  // The left margin is 20.32 mm (0.8 inch) and the bottom margin 12.7 mm.
  EXPECT_NEAR(pages.layout.margins(QPageLayout::Millimeter).left(), 20.32, 1e-6);
  EXPECT_NEAR(pages.layout.margins(QPageLayout::Millimeter).bottom(), 12.7, 1e-6);
  // Each number from 1 to 12 must appear exactly once as a curve label inside the chart and once
  // below it as a line number. Multisets catch both missing numbers and duplicates.
  const std::vector<PdfWord> phrases = SheetPhrases(pages);
  ExpectAt(phrases, "Характеристики вентиляторов: ГАРТ", 113, 67);
  ExpectAt(phrases, "Производственное объединение ЛОРИСПРОМ", 173, 12);
  ExpectAt(phrases, "www.lorisprom.ru", 341, 32);
  const QRectF chart(122, 147, 577, 403);
  std::multiset<int> in_chart, in_lines;
  double last_line_y = 0;
  for (const PdfWord& p : phrases) {
    bool number = false;
    const int n = p.text.toInt(&number);
    if (!number || n < 1 || n > 12) continue;
    // Numbers in the lowest 40 pixels of the chart are not counted as curve labels.
    if (chart.contains(p.x, p.y) && p.y < chart.bottom() - 40) in_chart.insert(n);
    if (p.y > chart.bottom()) {
      in_lines.insert(n);
      // Each numbered line names its size.
      const PdfWord* name = Find(phrases, QStringLiteral("ГАРТ %1ДУ-4").arg(n), 160, p.y);
      ASSERT_NE(name, nullptr) << n;
      EXPECT_NEAR(name->y, p.y, 0.5);
      // The line numbers must run strictly downward in phrase order.
      EXPECT_GT(p.y, last_line_y) << "line " << n << " out of order";
      last_line_y = p.y;
    }
  }
  std::multiset<int> expected;
  for (int n = 1; n <= 12; ++n) expected.insert(n);
  EXPECT_EQ(in_chart, expected);
  EXPECT_EQ(in_lines, expected);
}

// Ninety sizes must spill onto at least three pages. Every page repeats the heading, and the
// "Наименование" column title sits at y 572 on the first page and at y 110 on later ones.
TEST(SeriesSheet, LongSeriesContinuesOnPagesThatRepeatTheHeader) {
  const int sizes = 90;
  const PreparedPages pages = PrintSeriesSheet(SeriesData(sizes), QString());
  ASSERT_GE(pages.pages.size(), 3);
  const std::vector<PdfWord> phrases = SheetPhrases(pages);
  // The bottom margin of 12.7 mm is 12.7/25.4·96 = 48 pixels above the page's height.
  const double page_bottom = SheetPixelSize(pages).height() - 12.7 / 25.4 * 96;
  std::vector<int> names;
  for (int page = 0; page < pages.pages.size(); ++page) {
    ExpectAt(phrases, "Характеристики вентиляторов: ГАРТ", 113, 67, page);
    ExpectAt(phrases, "Наименование", 160, page == 0 ? 572 : 110, page);
  }
  for (const PdfWord& p : phrases) {
    // Only phrases starting left of x 201 are counted as size names. For example, "ГАРТ 12ДУ-4"
    // becomes "12ДУ-4" after mid(5), then "12" before "ДУ". The names collected in reading order
    // must be 1 to 90, each once.
    if (!p.text.startsWith(QStringLiteral("ГАРТ ")) || p.x > 200) continue;
    names.push_back(p.text.mid(5).section(QStringLiteral("ДУ"), 0, 0).toInt());
    EXPECT_LT(p.bottom, page_bottom) << p.text.toStdString() << " crosses the bottom margin";
  }
  std::vector<int> expected;
  for (int n = 1; n <= sizes; ++n) expected.push_back(n);
  EXPECT_EQ(names, expected);
}

// The fixture makes a temporary folder with a "data" subfolder. The print functions get that
// subfolder as the place to look for drawings.
class SheetDrawing : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    data_ = folder_.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data_));
  }
  // A black picture of width × height under `name`.
  void WritePicture(const QString& path, int width, int height) {
    // A black picture is written as BMP whatever its extension. The ASSERT leaves only this
    // helper.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(path, "BMP"));
  }
  QTemporaryDir folder_;
  QString data_;
};

// For the selection sheet, a 200 × 100 picture goes into an area of 665 × 367 at (32, 553). The
// scale is min(665/200, 367/100) = 3.325, giving 665 × 332.5. Centred, that is offset (367 −
// 332.5)/2 = 17.25, so it covers y 570.25 to 902.75. The strips above and below must stay white.
TEST_F(SheetDrawing, ScaledIntoItsAreaKeepingItsShapeCentred) {
  WritePicture(QDir(data_).filePath(QStringLiteral("ГАРТ 5ДУ-4.bmp")), 200, 100);
  const QImage page = PageImage(PrintSelectionSheet(SelectionData(), data_), 0);
  // 200 × 100 into 665 × 367 at (32, 553): 665 × 332.5 from y 570.25.
  EXPECT_EQ(page.pixel(364, 736), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(34, 572), qRgb(0, 0, 0));
  EXPECT_EQ(page.pixel(694, 900), qRgb(0, 0, 0));
  EXPECT_TRUE(AllWhite(page, QRect(33, 555, 660, 13)));
  EXPECT_TRUE(AllWhite(page, QRect(33, 905, 660, 13)));

  // For the size sheet, the area is 679 × 380 at (58, 534). The scale is min(679/100, 380/200) =
  // 1.9, giving 190 × 380. The offset is (679 − 190)/2 = 244.5, so the picture covers x 302.5 to
  // 492.5, and both side strips must stay white.
  WritePicture(QDir(data_).filePath(QStringLiteral("ВИХРЬ-ДУ 4ДУ-2.bmp")), 100, 200);
  const QImage size_page = PageImage(PrintSizeSheet(SizeData(), data_), 0);
  // 100 × 200 into 679 × 380 at (58, 534): 190 × 380 from x 302.5.
  EXPECT_EQ(size_page.pixel(397, 724), qRgb(0, 0, 0));
  EXPECT_TRUE(AllWhite(size_page, QRect(60, 536, 240, 376)));
  EXPECT_TRUE(AllWhite(size_page, QRect(495, 536, 240, 376)));
}

TEST_F(SheetDrawing, MissingUnreadableOrUnsafePictureLeavesTheAreaWhite) {
  // A picture outside the data folder that "../" would reach.
  WritePicture(folder_.filePath(QStringLiteral("outside.bmp")), 200, 100);
  QFile broken(QDir(data_).filePath(QStringLiteral("broken.bmp")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a picture");
  broken.close();
  // There are four cases: a picture not written, bytes that are not a picture, a name reaching
  // outside.bmp through "../", and an empty name. In each, the drawing area must stay blank.
  for (const char* name : {"ГАРТ 5ДУ-4.bmp", "broken.bmp", "../outside.bmp", ""}) {
    SelectionSheetData data = SelectionData();
    data.drawing_file = name;
    const QImage page = PageImage(PrintSelectionSheet(data, data_), 0);
    EXPECT_TRUE(AllWhite(page, QRect(32, 553, 665, 367))) << name;
  }
}

TEST(PreparedSheetPages, SavedAndLoadedPagesPaintTheSame) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.qrp"));
  // Seventy sizes give at least two pages, so the .qrp file round-trips more than one page. The
  // pages must paint pixel for pixel the same after loading.
  const PreparedPages pages = PrintSeriesSheet(SeriesData(70), QString());
  ASSERT_GE(pages.pages.size(), 2);
  ASSERT_TRUE(SavePreparedPages(pages, path).error.isEmpty());
  PreparedPages loaded;
  QString error;
  ASSERT_TRUE(LoadPreparedPages(path, &loaded, &error)) << error.toStdString();
  EXPECT_EQ(loaded.title, pages.title);
  EXPECT_TRUE(loaded.layout.isEquivalentTo(pages.layout));
  ASSERT_EQ(loaded.pages.size(), pages.pages.size());
  for (int i = 0; i < pages.pages.size(); ++i) {
    EXPECT_EQ(PageImage(loaded, i), PageImage(pages, i)) << "page " << i;
  }
}

}  // namespace
}  // namespace loris

namespace loris {
namespace {

// Pixels of roughly `colour` in the chart's area of a sheet page.
int ChartPixelsOf(const QImage& page, QColor colour) {
  // The scan covers the chart area, x 53 to 378 and y 167 to 500. A pixel counts when its three
  // channel differences from the colour add up to less than 60; the bool adds 0 or 1.
  int count = 0;
  for (int y = 167; y < 167 + 334; ++y) {
    for (int x = 53; x < 53 + 326; ++x) {
      const QColor c = page.pixelColor(x, y);
      count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                   std::abs(c.blue() - colour.blue()) <
               60;
    }
  }
  return count;
}

// The power curve on the power axis and the efficiency on its own: drawn
// when the catalogue gives a power, and the sheet as before when it does not.
TEST(SelectionSheet, PowerAndEfficiencyCurvesWhereTheCatalogueHasAPower) {
  // Without power or efficiency data, no power-coloured pixel may appear. The added curves follow
  // the fan curve's flows: at q = 8000, power is 2 + 0.8 = 2.8 and efficiency is 40 + 8 = 48. Each
  // curve must then colour more than 30 pixels.
  const QColor power(0x1f, 0x4e, 0xa8), efficiency(0x10, 0x80, 0x30);
  SelectionSheetData data = SelectionData();
  const QImage without = PageImage(PrintSelectionSheet(data, QString()), 0);
  EXPECT_EQ(ChartPixelsOf(without, power), 0);
  for (const CurvePoint& p : data.fan_curve) {
    data.power_curve.push_back({p.x, 2 + p.x / 10000});
    data.efficiency_curve.push_back({p.x, 40 + p.x / 1000});
  }
  data.efficiency_axis = "КПД с двигателем, %";
  const QImage with = PageImage(PrintSelectionSheet(data, QString()), 0);
  EXPECT_GT(ChartPixelsOf(with, power), 30);
  EXPECT_GT(ChartPixelsOf(with, efficiency), 30);
  // Both axes are titled on the page.
  bool power_title = false, efficiency_title = false;
  // The axis titles are matched by substring, so any phrase containing the word counts.
  for (const PdfWord& w : SheetPhrases(PrintSelectionSheet(data, {}))) {
    power_title |= w.text.contains(QStringLiteral("Мощность"));
    efficiency_title |= w.text.contains(QStringLiteral("КПД"));
  }
  EXPECT_TRUE(power_title);
  EXPECT_TRUE(efficiency_title);
}

}  // namespace
}  // namespace loris
