// The text layer of an exported PDF, read back with pdftotext (poppler-utils):
// what can be searched for or copied from a page is what the page shows.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <vector>

#include "reports/page_export.h"
#include "reports/page_render.h"
#include "reports/rtf_reader.h"
#include "synthetic_report.h"

namespace loris {
namespace {

using Numbers = std::vector<int>;

// The text of each page of the PDF at `path`, top to bottom as laid out.
std::vector<QString> PdfPageTexts(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext is needed to read the PDF back (Debian package poppler-utils)";
    return {};
  }
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       path, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  // pdftotext ends every page with a form feed.
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return {pages.begin(), pages.end()};
}

// The line numbers ("Строка 0042") in `text`, in the order they occur.
Numbers NumbersIn(const QString& text) {
  static const QRegularExpression label(QStringLiteral("Строка (\\d{4})"));
  Numbers numbers;
  for (const QRegularExpressionMatch& match : label.globalMatch(text)) {
    numbers.push_back(match.captured(1).toInt());
  }
  return numbers;
}

// The line numbers that the paginator puts on each page: every label found in
// the laid-out document, by the page whose characters hold it.
std::vector<Numbers> NumbersByPage(const ReportPaginator& pages, int count) {
  std::vector<Numbers> by_page(static_cast<std::size_t>(pages.PageCount()));
  const QTextDocument& document = pages.LaidOutDocument();
  for (int number = 1; number <= count; ++number) {
    const QString label = QString::fromStdString(test::NumberedLineLabel(number));
    const QTextCursor found = document.find(label);
    EXPECT_FALSE(found.isNull()) << label.toStdString();
    if (found.isNull()) continue;
    for (int p = 0; p < pages.PageCount(); ++p) {
      if (found.selectionStart() >= pages.PageAt(p).first_char &&
          found.selectionStart() < pages.PageAt(p).end_char) {
        by_page[static_cast<std::size_t>(p)].push_back(number);
      }
    }
  }
  return by_page;
}

// A PDF of one page holding `page` alone, drawn as the export draws it.
void WriteOnePagePdf(const ReportPaginator& pages, const ReportPaginator::Page& page,
                     const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(kPageDpi);
  writer.setPageSize(QPageSize(
      QSizeF(double(kPageWidth) / kPageDpi, double(kPageHeight) / kPageDpi), QPageSize::Inch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&writer);
  pages.PaintSlice(&painter, page);
}

Numbers OneTo(int count) {
  Numbers numbers;
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return numbers;
}

TEST(PdfText, EveryLineIsInTheTextOfItsOwnPageOnly) {
  // Wrapped paragraphs, sub- and superscripts and bordered tables every 40
  // lines put page breaks between lines of text, inside paragraphs and
  // between table rows.
  for (const int count : {180, 600}) {
    SCOPED_TRACE(count);
    const std::string rtf = test::MakeNumberedReport(count);
    const auto document = RtfToDocument(QByteArrayView(rtf.data(), qsizetype(rtf.size())));
    ASSERT_NE(document, nullptr);
    const ReportPaginator pages(*document);
    ASSERT_GT(pages.PageCount(), 3);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const ExportResult result = ExportPdf(pages, path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();

    const std::vector<QString> texts = PdfPageTexts(path);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(pages.PageCount()));
    const std::vector<Numbers> expected = NumbersByPage(pages, count);
    Numbers all;
    for (std::size_t p = 0; p < texts.size(); ++p) {
      const Numbers shown = NumbersIn(texts[p]);
      EXPECT_EQ(shown, expected[p]) << "page " << p + 1;
      all.insert(all.end(), shown.begin(), shown.end());
    }
    EXPECT_EQ(all, OneTo(count)) << "every line once, in page order";
  }
}

TEST(PdfText, PageStartingAnywhereHoldsOnlyItsLines) {
  // Pages drawn from any position, as the report window's page view does:
  // the text starts with the line holding the position, nothing above it,
  // also when that line continues a paragraph (number 15 wraps over several
  // lines) or is a table row (41 heads the first table).
  const int count = 120;
  const std::string rtf = test::MakeNumberedReport(count);
  const auto document = RtfToDocument(QByteArrayView(rtf.data(), qsizetype(rtf.size())));
  ASSERT_NE(document, nullptr);
  const ReportPaginator pages(*document);
  const QTextDocument& laid_out = pages.LaidOutDocument();
  auto label_position = [&laid_out](int number) {
    return laid_out.find(QString::fromStdString(test::NumberedLineLabel(number))).selectionStart();
  };
  const QTextBlock wrapped = laid_out.findBlock(label_position(15));
  ASSERT_GT(wrapped.layout()->lineCount(), 1);
  const int second_line = wrapped.position() + wrapped.layout()->lineAt(1).textStart();

  struct Case {
    const char* name;
    int position;
    int first_number;
  };
  for (const Case& c : {Case{"paragraph", label_position(17), 17},
                        Case{"second line of a paragraph", second_line, 16},
                        Case{"table row", label_position(41), 41}}) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(c.position, 0);
    const ReportPaginator::Page page = pages.PageStartingAt(c.position);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    WriteOnePagePdf(pages, page, path);

    const std::vector<QString> texts = PdfPageTexts(path);
    ASSERT_EQ(texts.size(), 1u);
    const Numbers shown = NumbersIn(texts[0]);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.first_number);
    EXPECT_GE(label_position(shown.back() + 1), page.end_char)
        << "the last line shown is the page's last";
  }
}

}  // namespace
}  // namespace loris
