#include "reports/page_render.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "reports/letterhead.h"
#include "reports/rtf_document.h"
#include "reports/rtf_reader.h"
#include "synthetic_report.h"

namespace loris {
namespace {

std::unique_ptr<QTextDocument> FromRtf(const std::string& rtf) {
  auto document = RtfToDocument(QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
  EXPECT_NE(document, nullptr);
  return document;
}

// A report made with the program's writer from `lines` (RTF fragments).
std::string Report(const std::vector<std::string>& lines) {
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddRaw(doc, "\\pard\\f0\\fs20 ");
  for (const std::string& line : lines) RTFAddText(doc, line);
  RTFFinish(doc);
  return doc.Bytes();
}

// One laid-out line of the paginated copy, found independently of the
// paginator: every block of the document in order, every line of it. A line
// owns the pixel rows whose top edge its box holds: [ceil(top), ceil(bottom)).
struct Line {
  int top;
  int bottom;
  int start;
  QString text;
};

int Row(double y) { return static_cast<int>(std::ceil(y - 1.0 / 128)); }

// Qt keeps an empty block before and after each table and hides it under the
// table; it is no line of the document.
bool HiddenBesideTable(const QTextDocument& document, const QTextBlock& block) {
  if (block.length() != 1) return false;
  const QTextFrame* root = document.rootFrame();
  for (const QTextFrame* frame : root->childFrames()) {
    if (qobject_cast<const QTextTable*>(frame) == nullptr) continue;
    if (frame->firstPosition() == block.position() + 1) return true;
    if (frame->lastPosition() == block.position() - 1) return true;
  }
  return false;
}

std::vector<Line> LaidOutLines(const QTextDocument& document) {
  std::vector<Line> lines;
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (HiddenBesideTable(document, block)) continue;
    const double top = layout->blockBoundingRect(block).top();
    const QTextLayout* text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      lines.push_back({Row(top + line.y()), Row(top + line.y() + line.height()),
                       block.position() + line.textStart(),
                       block.text().mid(line.textStart(), line.textLength())});
    }
  }
  return lines;
}

// Checks that every line lies wholly inside the slice of exactly one page,
// that no slice cuts a line, that no slice is taller than the text area, and
// returns the page of each line.
std::vector<int> PageOfEachLine(const ReportPaginator& pages) {
  const int text_height = PageTextRect().height();
  std::vector<int> page_of_line;
  for (const Line& line : LaidOutLines(pages.LaidOutDocument())) {
    int owner = -1;
    int owners = 0;
    for (int p = 0; p < pages.PageCount(); ++p) {
      const ReportPaginator::Page& page = pages.PageAt(p);
      const bool inside = line.top >= page.top && line.bottom <= page.bottom;
      const bool touches = line.top < page.bottom && line.bottom > page.top;
      EXPECT_TRUE(inside || !touches) << "page " << p + 1 << " cuts the line \""
                                      << line.text.toStdString() << "\" at " << line.top;
      if (inside) {
        owner = p;
        ++owners;
      }
    }
    EXPECT_EQ(owners, 1) << "line \"" << line.text.toStdString() << "\"";
    page_of_line.push_back(owner);
  }
  for (const ReportPaginator::Page& page : pages.Pages()) {
    EXPECT_LE(page.bottom - page.top, text_height);
  }
  return page_of_line;
}

// The numbers N of the "Строка N" texts, page by page in the order the pages
// show them (document order within a page).
std::vector<int> NumbersInPageOrder(const ReportPaginator& pages) {
  const std::vector<Line> lines = LaidOutLines(pages.LaidOutDocument());
  const std::vector<int> page_of_line = PageOfEachLine(pages);
  std::vector<std::pair<int, int>> found;  // page, number
  static const QRegularExpression label(QStringLiteral("Строка (\\d{4})"));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto match = label.globalMatch(lines[i].text);
    while (match.hasNext()) found.push_back({page_of_line[i], match.next().captured(1).toInt()});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> numbers;
  for (const auto& [page, number] : found) numbers.push_back(number);
  return numbers;
}

std::vector<int> OneTo(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  return numbers;
}

// The bounding box of pixels darker than `threshold` (grey level) in `area`.
QRect InkBox(const QImage& picture, const QRect& area, int threshold = 160) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < threshold) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (left == INT_MAX) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// ---------------------------------------------------------------------------

TEST(ReportPagination, EveryLineOnExactlyOnePageInOrder) {
  struct Case {
    const char* name;
    int count;
  };
  // Plain lines, wrapped paragraphs, sub/superscripts and tables (see
  // MakeNumberedReport), on many pages and on a single one.
  for (const Case& c : {Case{"long", 600}, Case{"one page", 12}}) {
    SCOPED_TRACE(c.name);
    auto document = FromRtf(test::MakeNumberedReport(c.count));
    ASSERT_NE(document, nullptr);
    const ReportPaginator pages(*document);
    EXPECT_EQ(NumbersInPageOrder(pages), OneTo(c.count));
    if (c.count > 100) {
      EXPECT_GT(pages.PageCount(), 5);
    } else {
      EXPECT_EQ(pages.PageCount(), 1);
    }

    // The character ranges of the pages follow on from each other.
    int expected_start = pages.PageAt(0).first_char;
    EXPECT_EQ(expected_start, 0);
    for (const ReportPaginator::Page& page : pages.Pages()) {
      EXPECT_EQ(page.first_char, expected_start);
      EXPECT_GT(page.end_char, page.first_char);
      expected_start = page.end_char;
    }
    EXPECT_EQ(expected_start, document->characterCount());
  }
}

TEST(ReportPagination, PagesAreFilled) {
  // A page ends only because the next line would not fit: the slice plus
  // the next page's first line is taller than the text area.
  auto document = FromRtf(test::MakeNumberedReport(400));
  const ReportPaginator pages(*document);
  const std::vector<Line> lines = LaidOutLines(pages.LaidOutDocument());
  for (int p = 0; p + 1 < pages.PageCount(); ++p) {
    const ReportPaginator::Page& next = pages.PageAt(p + 1);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const Line& l) { return l.start == next.first_char; });
    ASSERT_NE(first, lines.end());
    EXPECT_GT(first->bottom - pages.PageAt(p).top, PageTextRect().height() - 30)
        << "page " << p + 1 << " ends early";
  }
}

TEST(ReportPagination, TableRowTallerThanAPageBreaksBetweenLines) {
  // One cell holds 150 paragraphs (several pages), its neighbour a few.
  std::string tall;
  for (int n = 2; n <= 151; ++n) tall += test::NumberedLineLabel(n) + "\\par ";
  tall += test::NumberedLineLabel(152);
  TRTFTable table = {{{3000, tall, false}, {3000, "короткая ячейка", false}}};
  RtfDocument doc;
  RTFBegin(doc);
  RTFAddText(doc, "\\pard\\f0\\fs20 " + test::NumberedLineLabel(1) + "\\par ");
  RTFAddTable(doc, table);
  RTFAddText(doc, test::NumberedLineLabel(153) + "\\par ");
  RTFFinish(doc);

  auto document = FromRtf(doc.Bytes());
  const ReportPaginator pages(*document);
  EXPECT_EQ(NumbersInPageOrder(pages), OneTo(153));
  EXPECT_GE(pages.PageCount(), 3);
}

TEST(ReportPagination, TallRowWithStaggeredCellsKeepsPagePositionsInOrder) {
  // One row of two cells whose lines are not level: the first cell's
  // paragraphs stand apart, the second cell's lines follow closely, so most
  // pieces of the row hold a line of the later cell only, and some a line of
  // each. Pages still start at growing positions, each where the one before
  // it ended, and a page shown from its first position is that page. A
  // paragraph of growing height ahead of the table moves the page breaks.
  for (int lead = 0; lead < 4; ++lead) {
    SCOPED_TRACE(lead);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat lead_format;
    lead_format.setBottomMargin(7 * lead);
    cursor.setBlockFormat(lead_format);
    cursor.insertText(QStringLiteral("lead"));
    QTextTable* table = cursor.insertTable(1, 2);
    QTextBlockFormat apart;
    apart.setTopMargin(40);
    for (int column = 0; column < 2; ++column) {
      QTextCursor cell = table->cellAt(0, column).firstCursorPosition();
      for (int n = 0; n < (column == 0 ? 60 : 220); ++n) {
        if (n > 0) cell.insertBlock();
        if (column == 0) cell.setBlockFormat(apart);
        cell.insertText(QStringLiteral("%1-%2").arg(column).arg(n));
      }
    }
    const ReportPaginator pages(document);
    ASSERT_GE(pages.PageCount(), 3);
    for (int p = 0; p < pages.PageCount(); ++p) {
      SCOPED_TRACE(p);
      const ReportPaginator::Page& page = pages.PageAt(p);
      EXPECT_LT(page.first_char, page.end_char);
      if (p + 1 < pages.PageCount()) {
        EXPECT_EQ(page.end_char, pages.PageAt(p + 1).first_char);
      }
      const ReportPaginator::Page again = pages.PageStartingAt(page.first_char);
      EXPECT_EQ(again.first_char, page.first_char);
      EXPECT_EQ(again.end_char, page.end_char);
      EXPECT_EQ(again.top, page.top);
      EXPECT_EQ(again.bottom, page.bottom);
    }
    EXPECT_EQ(pages.Pages().back().end_char, pages.CharacterCount());
  }
}

TEST(ReportPagination, LineTallerThanAPageStandsAlone) {
  // 700 pt is about 1.5 text areas high.
  auto document =
      FromRtf(Report({"Строка 0001\\par ", "\\fs1400 Ж\\fs20\\par ", "Строка 0002\\par "}));
  const ReportPaginator pages(*document);
  ASSERT_EQ(pages.PageCount(), 3);
  EXPECT_EQ(pages.LaidOutDocument().findBlock(pages.PageAt(1).first_char).text(),
            QStringLiteral("Ж"));
  EXPECT_EQ(pages.PageAt(1).end_char, pages.PageAt(2).first_char);

  // Page by page through positions, as the original export loop did: it ends.
  int position = 0;
  int calls = 0;
  QImage picture;
  while (position >= 0 && position < document->characterCount() && calls < 10) {
    const int next = RTFRenderPage(&picture, QImage(), *document, -1, position);
    EXPECT_GT(next, position);
    position = next;
    ++calls;
  }
  EXPECT_EQ(calls, 3);
}

TEST(ReportPagination, PageBreakInTheDocumentStartsANewPage) {
  auto document = FromRtf(Report({"Первая\\par ", "\\page Вторая\\par ", "Третья\\par "}));
  const ReportPaginator pages(*document);
  ASSERT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(pages.LaidOutDocument().findBlock(pages.PageAt(1).first_char).text(),
            QStringLiteral("Вторая"));
}

TEST(ReportPagination, EmptyDocumentIsOneBlankPage) {
  QTextDocument document;
  const ReportPaginator pages(document);
  ASSERT_EQ(pages.PageCount(), 1);
  QImage picture;
  EXPECT_GE(RTFRenderPage(&picture, QImage(), document, 1, 0), document.characterCount() - 1);
  EXPECT_EQ(picture.size(), QSize(kPageWidth, kPageHeight));
}

TEST(ReportPagination, RenderPageByPositionMatchesThePaginator) {
  auto document = FromRtf(test::MakeSyntheticReport(3));
  const ReportPaginator pages(*document);
  ASSERT_GE(pages.PageCount(), 3);
  const QImage letterhead = LoadLetterhead();

  int position = 0;
  for (int p = 0; p < pages.PageCount(); ++p) {
    SCOPED_TRACE(p + 1);
    QImage picture;
    const int next = RTFRenderPage(&picture, letterhead, *document, p + 1, position);
    EXPECT_EQ(next, pages.PageAt(p).end_char);
    EXPECT_TRUE(picture == pages.RenderPage(p, letterhead, p + 1));
    position = next;
  }
  EXPECT_GE(position, document->characterCount() - 1);
}

TEST(ReportPagination, DoesNotDependOnHowTheSourceWasLaidOut) {
  // The window lays its document out for the screen; pages must not care.
  const std::string rtf = test::MakeSyntheticReport(4);
  auto plain = FromRtf(rtf);
  const ReportPaginator reference(*plain);

  for (int dpi : {72, 96, 200}) {
    SCOPED_TRACE(dpi);
    auto shown = FromRtf(rtf);
    QImage screen(10, 10, QImage::Format_RGB32);
    screen.setDotsPerMeterX(qRound(dpi / 0.0254));
    screen.setDotsPerMeterY(qRound(dpi / 0.0254));
    shown->documentLayout()->setPaintDevice(&screen);
    shown->setTextWidth(-1);  // the viewer does not wrap
    shown->setDocumentMargin(11);
    shown->documentLayout()->documentSize();
    const ReportPaginator pages(*shown);
    ASSERT_EQ(pages.PageCount(), reference.PageCount());
    for (int p = 0; p < pages.PageCount(); ++p) {
      EXPECT_EQ(pages.PageAt(p).first_char, reference.PageAt(p).first_char);
      EXPECT_EQ(pages.PageAt(p).top, reference.PageAt(p).top);
    }
    shown->documentLayout()->setPaintDevice(nullptr);
  }
}

TEST(ReportPagination, DoesNotDependOnTheScreenResolution) {
  // The same file paginated by processes on different screens: Qt 6 turns
  // QT_FONT_DPI into a device pixel ratio, or, without high-DPI scaling, into
  // the logical resolution that the document's lengths are measured in.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("report.rtf"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Indented paragraphs, tabs and tables: every kind of length.
    const std::string rtf = test::MakeSyntheticReport(5);
    file.write(rtf.data(), static_cast<qint64>(rtf.size()));
  }
  struct Screen {
    const char* font_dpi;
    const char* high_dpi_scaling;
    const char* seen;
  };
  const Screen screens[] = {
      {"", "", "dpi 96 dpr 1"},
      {"144", "", "dpi 96 dpr 1.5"},
      {"144", "0", "dpi 144 dpr 1"},
      {"72", "0", "dpi 72 dpr 1"},
  };
  QStringList reference;
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.seen);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("QT_FONT_DPI"));
    environment.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    if (*screen.font_dpi) {
      environment.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(screen.font_dpi));
    }
    if (*screen.high_dpi_scaling) {
      environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"),
                         QString::fromLatin1(screen.high_dpi_scaling));
    }
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(LORIS_PAGE_BREAKS_PROBE), {path});
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList output = QString::fromUtf8(probe.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(output.size(), 5);
    // The probe really saw that screen...
    EXPECT_EQ(output.front(), QString::fromLatin1(screen.seen));
    // ...and broke the pages where the others did.
    if (reference.isEmpty()) {
      reference = output.mid(1);
    } else {
      EXPECT_EQ(output.mid(1), reference);
    }
  }
}

TEST(PageRendering, LengthsOfTheDocumentKeepTheirSizeOnThePage) {
  // Where the first letter of a line lands, in twips from the left edge of
  // the text area: indents, tab stops and table cells.
  struct Case {
    const char* rtf;
    int twips;
  };
  const Case cases[] = {
      {"\\pard Ж\\par ", 0},
      {"\\pard\\fi708 Ж\\par ", 708},
      {"\\pard\\li1440 Ж\\par ", 1440},
      {"\\pard\\li1440\\fi-720 Ж\\par ", 720},
      {"\\pard\\tab Ж\\par ", 720},  // the default tab stops: every half inch
      {"\\pard\\tx2880\\tab Ж\\par ", 2880},
      // A table row 500 twips in, the cell text 108 twips (half the gap)
      // further; the border of the cell is not a letter's ink.
      {"\\trowd\\trgaph108\\trleft500\\cellx4000\\pard\\intbl Ж\\cell\\row\\pard ", 608},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    auto document = FromRtf(Report({c.rtf}));
    const ReportPaginator pages(*document);
    const QImage picture = pages.RenderPage(0, QImage(), -1);
    const QRect ink = InkBox(picture, QRect(0, PageTextRect().top(), kPageWidth, 100));
    ASSERT_FALSE(ink.isNull());
    // Ж has almost no side bearing at this size.
    EXPECT_NEAR(ink.left() - PageTextRect().left(), c.twips * 150.0 / 1440, 3);
  }
}

TEST(PageRendering, TextStaysInsideTheTextArea) {
  // A page full of dark letters: words too long for a line, which wrap at
  // the right margin all the same.
  std::vector<std::string> lines;
  std::string word;
  for (int i = 0; i < 150; ++i) word += "Ж";
  for (int i = 0; i < 20; ++i) lines.push_back(word + "\\par ");
  auto document = FromRtf(Report(lines));
  const ReportPaginator pages(*document);
  const QImage picture = pages.RenderPage(0, QImage(), -1);
  ASSERT_EQ(picture.size(), QSize(kPageWidth, kPageHeight));
  EXPECT_EQ(picture.dotsPerMeterX(), qRound(150 / 0.0254));

  const QRect ink = InkBox(picture, picture.rect());
  const QRect area = PageTextRect();
  EXPECT_EQ(area, QRect(24, 150, 1077, 1275));  // 230, 1440, 10570, 13680 twips
  ASSERT_FALSE(ink.isNull());
  EXPECT_TRUE(area.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                  << ink.height();
  // The text starts at the corner of the area and fills most of it.
  EXPECT_LE(ink.left() - area.left(), 4);
  EXPECT_LE(ink.top() - area.top(), 12);
  EXPECT_GT(ink.bottom(), area.bottom() - 40);
  EXPECT_GT(ink.right(), area.right() - 25);
}

TEST(PageRendering, PageNumberCentredAboveTheBottom) {
  QTextDocument document;
  const ReportPaginator pages(document);
  for (int number : {1, 12, 345}) {
    SCOPED_TRACE(number);
    const QImage picture = pages.RenderPage(0, QImage(), number);
    const QRect ink = InkBox(picture, picture.rect());
    ASSERT_FALSE(ink.isNull());
    // Digits of 12 pt at 150 dpi stand about 17 pixels high; their foot
    // is 0.16 inch (24 pixels) plus the font's descent above the edge.
    EXPECT_NEAR(ink.center().x(), kPageWidth / 2, 3);
    EXPECT_GE(ink.top(), kPageHeight - 24 - 32);
    EXPECT_LE(ink.bottom(), kPageHeight - 24);
    EXPECT_GE(ink.height(), 14);
  }
  EXPECT_TRUE(
      InkBox(pages.RenderPage(0, QImage(), -1), QRect(0, 0, kPageWidth, kPageHeight)).isNull());
}

TEST(PageRendering, CombineKeepsWhatIsDarkInEither) {
  struct Case {
    QRgb background;
    QRgb text;
    QRgb combined;
  };
  const Case cases[] = {
      {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)},              // text on white
      {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)},              // letterhead under no text
      {qRgb(238, 238, 238), qRgb(0, 0, 0), qRgb(0, 0, 0)},              // text over the watermark
      {qRgb(238, 238, 238), qRgb(255, 255, 255), qRgb(238, 238, 238)},  // watermark alone
      {qRgb(0xf0, 0xf0, 0xf0), qRgb(0x8f, 0x8f, 0x8f), qRgb(0x80, 0x80, 0x80)},  // bitwise
  };
  QImage background(static_cast<int>(std::size(cases)), 1, QImage::Format_RGB32);
  QImage text(background.size(), QImage::Format_RGB32);
  for (int i = 0; i < background.width(); ++i) {
    background.setPixel(i, 0, cases[i].background);
    text.setPixel(i, 0, cases[i].text);
  }
  CombineByAnd(background, &text);
  for (int i = 0; i < text.width(); ++i) {
    EXPECT_EQ(text.pixel(i, 0), cases[i].combined) << "case " << i;
  }
}

TEST(PageRendering, TextOverTheWatermarkStaysDark) {
  const QImage letterhead = LoadLetterhead();
  ASSERT_FALSE(letterhead.isNull());
  std::vector<std::string> lines(60, "\\b ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ\\b0\\par ");
  auto document = FromRtf(Report(lines));
  const ReportPaginator pages(*document);
  const QImage text_only = pages.RenderPage(0, QImage(), -1);
  const QImage page = pages.RenderPage(0, letterhead, 1);
  // Wherever the text alone is black, the page is black too, watermark or not.
  int black = 0;
  for (int y = PageTextRect().top(); y < kLetterheadHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      if (qGray(text_only.pixel(x, y)) == 0) {
        ++black;
        ASSERT_EQ(qGray(page.pixel(x, y)), 0) << x << "," << y;
      }
    }
  }
  EXPECT_GT(black, 10000);
}

// A page as the definition says it is made: the background (white, the
// letterhead, the number) drawn whole, the text drawn on white, the two
// combined by AND.
QImage PageDrawnWhole(const ReportPaginator& pages, int index, const QImage& letterhead,
                      int number) {
  QImage background = BlankPagePicture();
  {
    QPainter painter(&background);
    PaintPageDecoration(&painter, letterhead, number);
  }
  QImage text = BlankPagePicture();
  {
    QPainter painter(&text);
    pages.PaintSlice(&painter, pages.PageAt(index));
  }
  CombineByAnd(background, &text);
  return text;
}

TEST(PageRendering, PicturesArePixelForPixelTheBackgroundAndTheTextCombined) {
  // The page picture takes a shorter way (the letterhead combined where it
  // is, the number drawn onto the page); it must give the same pixels, for
  // any letterhead and number, text over the watermark and a full last page.
  auto document = FromRtf(test::MakeSyntheticReport(3));
  const ReportPaginator pages(*document);
  ASSERT_GE(pages.PageCount(), 3);
  const QImage grey = LoadLetterhead();
  ASSERT_FALSE(grey.isNull());
  // A letterhead as tall as the page lies under the number: the whole
  // background is drawn then.
  QImage full_page = BlankPagePicture().convertToFormat(QImage::Format_Grayscale8);
  full_page.fill(200);
  struct Case {
    const char* name;
    QImage letterhead;
    int number;
  };
  const Case cases[] = {
      {"greyscale letterhead", grey, 1},
      {"long page number", grey, 1234567},
      {"no number", grey, -1},
      {"no letterhead", QImage(), 42},
      {"colour letterhead", grey.convertToFormat(QImage::Format_RGB32), 7},
      {"letterhead under the number", full_page, 3},
  };
  for (const Case& c : cases) {
    for (int index = 0; index < pages.PageCount(); ++index) {
      SCOPED_TRACE(std::string(c.name) + ", page " + std::to_string(index + 1));
      const QImage expected = PageDrawnWhole(pages, index, c.letterhead, c.number);
      const QImage picture = pages.RenderPage(index, c.letterhead, c.number);
      ASSERT_EQ(picture.format(), expected.format());
      ASSERT_EQ(picture, expected);
    }
  }
}

TEST(ReportPagination, ADocumentLaidOutItselfGivesThePagesOfItsCopy) {
  // The exports lay out a document just read instead of copying it; the
  // pages and their pixels must not change with that, whether the document
  // begins with text of its own formats, with an empty paragraph of its own
  // formats or with a table, or holds nothing.
  const std::string cases[] = {
      test::MakeSyntheticReport(4),
      Report({"\\pard\\fi708\\sb600\\qc\\fs40 Ж\\par ", "\\pard\\li1440 Ж\\par "}),
      Report({"\\pard\\sb900\\fs48\\par ", "\\pard Ж\\par "}),
      Report({"\\trowd\\cellx4000\\pard\\intbl Ж\\cell\\row\\pard Ж\\par "}),
      "{\\rtf1\\ansi\\pard\\sb900\\fs48\\par}",
      "{\\rtf1}",
  };
  for (const std::string& rtf : cases) {
    SCOPED_TRACE(rtf.substr(0, 120));
    auto original = FromRtf(rtf);
    const ReportPaginator copied(*original);
    const ReportPaginator adopted(FromRtf(rtf));
    ASSERT_EQ(adopted.PageCount(), copied.PageCount());
    for (int i = 0; i < copied.PageCount(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(adopted.PageAt(i).first_char, copied.PageAt(i).first_char);
      EXPECT_EQ(adopted.PageAt(i).top, copied.PageAt(i).top);
      EXPECT_EQ(adopted.PageAt(i).bottom, copied.PageAt(i).bottom);
      EXPECT_EQ(adopted.RenderPage(i, QImage(), i + 1), copied.RenderPage(i, QImage(), i + 1));
    }
  }
  EXPECT_EQ(ReportPaginator(std::unique_ptr<QTextDocument>()).PageCount(), 1);
}

TEST(Letterhead, CompiledInPictureHasBandAndLightWatermark) {
  QString error;
  const QImage letterhead = LoadLetterhead(&error);
  ASSERT_FALSE(letterhead.isNull()) << error.toStdString();
  EXPECT_EQ(letterhead.size(), QSize(kLetterheadWidth, kLetterheadHeight));
  EXPECT_EQ(letterhead.format(), QImage::Format_Grayscale8);

  // Logo at the left of the top band, the maker's name beside it, a rule
  // across under both; all above the text area.
  const int band = PageTextRect().top();
  EXPECT_FALSE(InkBox(letterhead, QRect(0, 0, 150, band - 20)).isNull());
  EXPECT_FALSE(InkBox(letterhead, QRect(150, 0, 600, band - 30)).isNull());
  const QRect rule = InkBox(letterhead, QRect(0, band - 30, kLetterheadWidth, 30));
  EXPECT_GT(rule.width(), 1000);

  // Below the band only light grey, so printed text stays readable; but the
  // watermark is there.
  int darkest = 255;
  int marked = 0;
  for (int y = band; y < letterhead.height(); ++y) {
    for (int x = 0; x < letterhead.width(); ++x) {
      const int grey = qGray(letterhead.pixel(x, y));
      darkest = std::min(darkest, grey);
      if (grey < 250) ++marked;
    }
  }
  EXPECT_GE(darkest, 220);
  EXPECT_GT(marked, 20000);
}

}  // namespace
}  // namespace loris
