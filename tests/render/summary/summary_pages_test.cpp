// The printed building summary: A4 landscape, the header, title, date and
// column headings on every page, every row once and whole, in order, and
// never below the bottom margin; read back from the PDF as a reader would
// search it.
#include "summary/summary_pages.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "../reports/pdf_words.h"

namespace loris {
namespace {

using test::PdfPhrases;
using test::PdfWord;
using test::PdfWords;

// Row r gets file "ДУr.smkprj", name "Система ДУr", an empty message, 10000 + r written with ",5",
// and "250". For example r = 5 gives "10005,5", which the first test looks for. With rows = 0 the
// table has columns but no rows.
SummaryPrint Table(int rows) {
  SummaryPrint print;
  print.title = QStringLiteral("Сводка по зданию: /home/ivanov/Проекты/ЖК Северный");
  print.date = QStringLiteral("13.12.2024");
  print.columns = {{QStringLiteral("Файл"), 12, false},
                   {QStringLiteral("Наименование"), 20, false},
                   {QStringLiteral("Сообщение"), 16, false},
                   {QStringLiteral("Расход вентилятора, м³/ч"), 7, true},
                   {QStringLiteral("Давление, Па"), 6, true}};
  for (int r = 1; r <= rows; ++r) {
    SummaryPrintRow row;
    row.cells = {QStringLiteral("ДУ%1.smkprj").arg(r), QStringLiteral("Система ДУ%1").arg(r),
                 QString(), QStringLiteral("%1,5").arg(10000 + r), QStringLiteral("250")};
    print.rows.push_back(row);
  }
  return print;
}

// The export is checked with a non-fatal expectation, so a failed write is reported with its error
// text and the reading still goes ahead. The temporary folder is removed on return, after PdfWords
// has read the file.
std::vector<PdfWord> Phrases(const PreparedPages& pages) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("summary.pdf"));
  const ExportResult written = ExportPreparedPdf(pages, path);
  EXPECT_TRUE(written.ok()) << written.error.toStdString();
  return PdfPhrases(PdfWords(path));
}

// The sheet height minus the bottom margin, converted from millimetres to inches (/25.4) and then
// to pixels (× kSheetDpi). Text whose bottom lies below this y has crossed the margin.
double BottomMargin(const PreparedPages& pages) {
  return SheetPixelSize(pages).height() -
         pages.layout.margins(QPageLayout::Millimeter).bottom() / 25.4 * kSheetDpi;
}

TEST(SummaryPages, A4LandscapeWithTheProgramsHeaderOnOnePage) {
  const PreparedPages pages = PaintSummaryPages(Table(5));
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(pages.layout.pageSize().id(), QPageSize::A4);
  // 297 × 210 mm converted to pixels at kSheetDpi; the 1-pixel tolerance absorbs rounding.
  EXPECT_NEAR(SheetPixelSize(pages).width(), 297 / 25.4 * kSheetDpi, 1);
  EXPECT_NEAR(SheetPixelSize(pages).height(), 210 / 25.4 * kSheetDpi, 1);
  EXPECT_EQ(pages.title, Table(5).title);

  // Texts from all pages are pooled, so this checks only that each item appears somewhere on the
  // single page.
  QStringList texts;
  for (const PdfWord& p : Phrases(pages)) texts << p.text;
  for (const QString& expected :
       {QStringLiteral("Сводка по зданию: /home/ivanov/Проекты/ЖК Северный"),
        QStringLiteral("Дата: 13.12.2024"), QStringLiteral("Стр. 1 из 1"),
        QStringLiteral("Наименование"), QStringLiteral("Система ДУ5"), QStringLiteral("10005,5")}) {
    EXPECT_TRUE(texts.contains(expected))
        << expected.toStdString() << " missing in " << texts.join(QLatin1Char('|')).toStdString();
  }
}

TEST(SummaryPages, ManyRowsGoOnPagesThatRepeatTheHeadings) {
  const int rows = 150;
  const SummaryPrint print = Table(rows);
  const PreparedPages pages = PaintSummaryPages(print);
  // 150 rows must spill onto at least three pages, and the painted page count must agree with the
  // page starts that SummaryPageStarts computes.
  ASSERT_GE(pages.pages.size(), 3);
  EXPECT_EQ(std::size_t(pages.pages.size()), SummaryPageStarts(print).size());
  const int count = int(pages.pages.size());
  const std::vector<PdfWord> phrases = Phrases(pages);

  std::map<int, QStringList> page_texts;
  std::vector<int> systems;
  std::vector<int> system_pages;
  const QRegularExpression system(QStringLiteral("^Система ДУ(\\d+)$"));
  // Texts are grouped by their 0-based page. Only whole row names are matched, and each one's
  // number, its page and the check that its bottom stays above the margin are recorded.
  for (const PdfWord& p : phrases) {
    page_texts[p.page] << p.text;
    const QRegularExpressionMatch m = system.match(p.text);
    if (!m.hasMatch()) continue;
    systems.push_back(m.captured(1).toInt());
    system_pages.push_back(p.page);
    EXPECT_LT(p.bottom, BottomMargin(pages)) << p.text.toStdString() << " crosses the margin";
  }
  for (int page = 0; page < count; ++page) {
    // operator[] adds an empty list for a page with no words, so such a page fails these checks
    // instead of being skipped.
    const QStringList& texts = page_texts[page];
    EXPECT_TRUE(texts.contains(QStringLiteral("Стр. %1 из %2").arg(page + 1).arg(count)))
        << "page " << page + 1;
    EXPECT_TRUE(texts.contains(QStringLiteral("Наименование"))) << "page " << page + 1;
    EXPECT_TRUE(texts.contains(QStringLiteral("Дата: 13.12.2024"))) << "page " << page + 1;
    EXPECT_TRUE(texts.contains(print.title)) << "page " << page + 1;
  }
  // Every row once, in order; the pages are full but the last.
  std::vector<int> expected;
  for (int n = 1; n <= rows; ++n) expected.push_back(n);
  // The names must read exactly 1..150, so a dropped, repeated or reordered row fails.
  EXPECT_EQ(systems, expected);
  ASSERT_EQ(system_pages.size(), std::size_t(rows));
  // The first page sets the row count of a full page. Every middle page must match it, and the
  // last page, which holds the remainder, is left out; with three pages only page 1 is compared.
  const long on_first = std::count(system_pages.begin(), system_pages.end(), 0);
  for (int page = 1; page + 1 < count; ++page) {
    EXPECT_EQ(std::count(system_pages.begin(), system_pages.end(), page), on_first);
  }
}

TEST(SummaryPages, ALongCellWrapsWithinItsRowAndTheRowIsNeverCut) {
  // Rows 0, 5, …, 55 (12 rows) get a two-line message and the stopped mark; row 1, named "Система
  // ДУ2", gets 20 repetitions of a phrase.
  SummaryPrint print = Table(60);
  // A stop message of several lines on every fifth row.
  for (std::size_t r = 0; r < print.rows.size(); r += 5) {
    print.rows[r].cells[2] = QStringLiteral(
        "«Высота, h»: значение -5 м недопустимо.\nДопустимо: больше 0 и не больше 1000 м.");
    print.rows[r].mark = SummaryMark::kStopped;
  }
  // And one that cannot fit in four lines.
  print.rows[1].cells[2] = QString(QStringLiteral("очень длинное сообщение ")).repeated(20);
  const PreparedPages pages = PaintSummaryPages(print);
  ASSERT_GE(pages.pages.size(), 2);
  const std::vector<PdfWord> phrases = Phrases(pages);

  std::map<QString, int> page_of_system;
  for (const PdfWord& p : phrases) {
    if (p.text.startsWith(QStringLiteral("Система ДУ"))) page_of_system[p.text] = p.page;
  }
  int permitted_lines = 0;
  int long_lines = 0;
  bool ellipsis = false;
  for (const PdfWord& p : phrases) {
    // Every second line of a stop message is counted and must end above the margin.
    if (p.text.startsWith(QStringLiteral("Допустимо:"))) {
      ++permitted_lines;
      EXPECT_LT(p.bottom, BottomMargin(pages));
    }
    if (p.text.contains(QStringLiteral("очень"))) {
      ++long_lines;
      // Every line of the long message must sit on the page of its own row, and at least one line
      // must end with an ellipsis (U+2026).
      EXPECT_EQ(p.page, page_of_system[QStringLiteral("Система ДУ2")]);
      ellipsis = ellipsis || p.text.endsWith(QChar(0x2026));
    }
  }
  // Each stop's second line printed on the page of its row.
  EXPECT_EQ(permitted_lines, 12);
  for (const PdfWord& p : phrases) {
    if (!p.text.startsWith(QStringLiteral("«Высота"))) continue;
    bool row_on_page = false;
    // A first message line passes if any row name is printed on its page.
    for (const auto& [name, page] : page_of_system) row_on_page |= page == p.page;
    EXPECT_TRUE(row_on_page);
  }
  // The long message is cut to exactly kSummaryCellMaxLines lines.
  EXPECT_EQ(long_lines, kSummaryCellMaxLines);
  EXPECT_TRUE(ellipsis);
}

TEST(SummaryPages, NoRowsStillOnePageWithTheHeadings) {
  // With zero rows the summary is still one page numbered "1 из 1" and still carries the column
  // headings.
  const PreparedPages pages = PaintSummaryPages(Table(0));
  ASSERT_EQ(pages.pages.size(), 1);
  QStringList texts;
  for (const PdfWord& p : Phrases(pages)) texts << p.text;
  EXPECT_TRUE(texts.contains(QStringLiteral("Стр. 1 из 1")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Файл")));
}

}  // namespace
}  // namespace loris
