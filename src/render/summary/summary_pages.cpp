/*
 * Lays out a summary table on A4 landscape pages and records each page as a QPicture. Geometry
 * finds the printable area, the column edges from their weights and the heading height. RowLines
 * wraps every cell of a row, and RowHeight takes its tallest cell. SummaryPageStarts walks the
 * rows to choose page breaks, and PaintSummaryPages computes the same geometry and breaks again,
 * then paints the header, the headings and that page's rows. Because both use the same functions,
 * the breaks chosen and the rows painted always agree.
 */
#include "summary/summary_pages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "common/maker.h"
#include "reports/sheet_painting.h"

namespace loris {
namespace {

// A wide table wants the whole sheet: narrower margins than the portrait
// sheets' 12,7 mm.
constexpr double kMarginMm = 10;
// The margin in millimetres turned into sheet pixels.
constexpr double kMarginPx = kMarginMm / 25.4 * kSheetDpi;

// Header band, from the printable area's top.
constexpr double kLogoWidth = 90;
constexpr double kLogoHeight = 45;
constexpr double kCompanyLeft = 110;
constexpr double kCompanyTop = 2;
constexpr double kWebTop = 24;
constexpr double kRuleY = 52;
// The sheet title is below the rule, and the table's top rule is below the title.
constexpr double kTitleTop = 58;
constexpr double kTableTop = 84;

// Cell font size in sheet pixels, the width of the table rules, and the space between a cell's
// text and its rules.
constexpr int kCellPixels = 9;
constexpr double kRuleWidth = 0.5;
constexpr double kCellPadding = 3;

QFont CellFont(bool bold) {
  QFont font = SheetFont(kCellPixels);
  // SheetFont is always bold, so plain cells must unset it.
  font.setBold(bold);
  return font;
}

QPageLayout SummaryLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

// The text broken into lines of at most `width`, its own line breaks kept;
// beyond `max_lines` the last line ends in an ellipsis.
QStringList WrapLines(const QString& text, const QFont& font, double width, int max_lines) {
  QStringList lines;
  const QFontMetricsF metrics(font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QString overflow;
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  // Stops at the first paragraph that leaves text over.
  for (qsizetype p = 0; p < paragraphs.size() && overflow.isEmpty(); ++p) {
    const QString& paragraph = paragraphs[p];
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width must be set before the line's text range is read.
      line.setLineWidth(width);
      if (lines.size() == max_lines) {
        // What does not fit goes into the last line's ellipsis.
        overflow = paragraph.mid(line.textStart());
        break;
      }
      // Trimming drops the space left at a word break.
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // If the limit falls exactly at a paragraph's end, only the next paragraph becomes the
    // overflow. That is still enough for the last line to end in an ellipsis.
    if (overflow.isEmpty() && lines.size() == max_lines && p + 1 < paragraphs.size()) {
      overflow = paragraphs[p + 1];
    }
  }
  // The overflow is joined to the last line and elided to the width, so that line ends in an
  // ellipsis. With no lines at all, nothing is added.
  if (!overflow.isEmpty() && !lines.isEmpty()) {
    lines.last() =
        metrics.elidedText(lines.last() + QLatin1Char(' ') + overflow, Qt::ElideRight, width);
  }
  return lines;
}

struct TableGeometry {
  QRectF area;                // printable area of the sheet
  // Holds one entry more than there are columns.
  std::vector<double> lefts;  // each column's left edge, then the table's right
  double line_height = 0;
  double heading_height = 0;
};

double CellWidth(const TableGeometry& g, std::size_t column) {
  // The text width inside a cell's padding.
  return g.lefts[column + 1] - g.lefts[column] - 2 * kCellPadding;
}

TableGeometry Geometry(const SummaryPrint& print) {
  TableGeometry g;
  // An empty set of pages with the summary layout, used only to get the sheet's size in sheet
  // pixels.
  const PreparedPages probe{QString(), SummaryLayout(), {}};
  const QSizeF sheet = SheetPixelSize(probe);
  g.area =
      QRectF(kMarginPx, kMarginPx, sheet.width() - 2 * kMarginPx, sheet.height() - 2 * kMarginPx);
  double total = 0;
  // Negative weights count as zero. If all weights are zero, every edge stays at the area's left
  // and all columns have no width.
  for (const SummaryPrintColumn& c : print.columns) total += std::max(c.weight, 0.0);
  double x = g.area.left();
  g.lefts.push_back(x);
  for (const SummaryPrintColumn& c : print.columns) {
    // Weights 1, 2, 1 over a width W give columns of W/4, W/2 and W/4.
    x += total > 0 ? g.area.width() * std::max(c.weight, 0.0) / total : 0;
    g.lefts.push_back(x);
  }
  g.line_height = QFontMetricsF(CellFont(false)).lineSpacing();
  // The headings' height follows the tallest wrapped heading, at least one line.
  int heading_lines = 1;
  for (std::size_t c = 0; c < print.columns.size(); ++c) {
    heading_lines =
        std::max<int>(heading_lines, int(WrapLines(print.columns[c].heading, CellFont(true),
                                                   CellWidth(g, c), kSummaryCellMaxLines)
                                             .size()));
  }
  g.heading_height = heading_lines * g.line_height + 2 * kCellPadding;
  return g;
}

std::vector<QStringList> RowLines(const TableGeometry& g, const SummaryPrint& print,
                                  const SummaryPrintRow& row) {
  std::vector<QStringList> cells;
  for (std::size_t c = 0; c < print.columns.size(); ++c) {
    // Missing cells print empty, and cells beyond the columns are ignored.
    const QString text = qsizetype(c) < row.cells.size() ? row.cells[qsizetype(c)] : QString();
    cells.push_back(WrapLines(text, CellFont(false), CellWidth(g, c), kSummaryCellMaxLines));
  }
  return cells;
}

double RowHeight(const TableGeometry& g, const std::vector<QStringList>& cells) {
  // At least one line, so an empty row keeps its height.
  qsizetype lines = 1;
  for (const QStringList& cell : cells) lines = std::max(lines, cell.size());
  return double(lines) * g.line_height + 2 * kCellPadding;
}

QColor MarkColour(SummaryMark mark) {
  switch (mark) {
    case SummaryMark::kFailedChecks:
      return QColor(0xf6, 0xcc, 0xcc);
    case SummaryMark::kStopped:
      return QColor(0xff, 0xe2, 0xa0);
    case SummaryMark::kUnreadable:
      return QColor(0xe4, 0xe4, 0xe4);
    case SummaryMark::kNone:
      break;
  }
  // No mark, or any unlisted value, is white.
  return Qt::white;
}

void PaintCellLines(QPainter* painter, const TableGeometry& g, std::size_t column, double top,
                    const QStringList& lines, bool right_aligned) {
  const QFontMetricsF metrics(painter->font());
  double y = top + kCellPadding;
  for (const QString& line : lines) {
    double x = g.lefts[column] + kCellPadding;
    if (right_aligned) x = g.lefts[column + 1] - kCellPadding - metrics.horizontalAdvance(line);
    // Empty lines are not drawn but still take their line height.
    if (!line.isEmpty()) painter->drawText(QPointF(x, y + metrics.ascent()), line);
    y += g.line_height;
  }
}

// The vertical rules of a band of the table from `top` to `bottom`, and
// the rule under it.
void PaintGrid(QPainter* painter, const TableGeometry& g, double top, double bottom) {
  painter->setPen(QPen(Qt::black, kRuleWidth));
  // One rule at each column edge, the table's right edge included. No top rule is drawn: it
  // belongs to the band above, or to the headings.
  for (double x : g.lefts) painter->drawLine(QPointF(x, top), QPointF(x, bottom));
  painter->drawLine(QPointF(g.lefts.front(), bottom), QPointF(g.lefts.back(), bottom));
}

void PaintPageHeader(QPainter* painter, const TableGeometry& g, const SummaryPrint& print, int page,
                     int pages) {
  const double left = g.area.left();
  const double top = g.area.top();
  const double right = g.area.right();
  const QFontMetricsF company(SheetFont(kSheetCompanyPixels));
  const QFontMetricsF small(SheetFont(kSheetTextPixels));
  const QString name = QString::fromUtf8(kMakerName);
  const QString web = QString::fromUtf8(kMakerWebAddress);
  // The web address is centred under the company name by shifting it half the difference of their
  // widths.
  const double web_left =
      left + kCompanyLeft + (company.horizontalAdvance(name) - small.horizontalAdvance(web)) / 2;
  PaintSheetHeader(painter, {QRectF(left, top, kLogoWidth, kLogoHeight),
                             {left + kCompanyLeft, top + kCompanyTop},
                             {web_left, top + kWebTop}});

  painter->setFont(SheetFont(kSheetTextPixels));
  const QString number = QStringLiteral("Стр. %1 из %2").arg(page).arg(pages);
  // The page number is right-aligned on the company's line, and the date, when present, on the web
  // address's line.
  DrawSheetText(painter, {right - small.horizontalAdvance(number), top + kCompanyTop}, number);
  if (!print.date.isEmpty()) {
    const QString date = QStringLiteral("Дата: %1").arg(print.date);
    DrawSheetText(painter, {right - small.horizontalAdvance(date), top + kWebTop}, date);
  }
  painter->setPen(QPen(Qt::black, 1));
  painter->drawLine(QPointF(left, top + kRuleY), QPointF(right, top + kRuleY));

  const QFont title_font = SheetFont(kSheetTitlePixels);
  painter->setFont(title_font);
  // A deep folder keeps both ends of its path.
  const QString title =
      QFontMetricsF(title_font).elidedText(print.title, Qt::ElideMiddle, g.area.width());
  // The title is elided in the middle to the table's width.
  DrawSheetText(painter, {left, top + kTitleTop}, title);
}

double PaintHeadings(QPainter* painter, const TableGeometry& g, const SummaryPrint& print) {
  // The returned bottom is where the first row starts.
  const double top = g.area.top() + kTableTop;
  const double bottom = top + g.heading_height;
  // A light grey fill behind all headings.
  painter->fillRect(
      QRectF(g.lefts.front(), top, g.lefts.back() - g.lefts.front(), g.heading_height),
      QColor(0xf0, 0xf0, 0xf0));
  painter->setPen(QPen(Qt::black, kRuleWidth));
  // PaintGrid draws only the rule under a band, so the headings' top rule is drawn here.
  painter->drawLine(QPointF(g.lefts.front(), top), QPointF(g.lefts.back(), top));
  PaintGrid(painter, g, top, bottom);
  painter->setFont(CellFont(true));
  painter->setPen(Qt::black);
  for (std::size_t c = 0; c < print.columns.size(); ++c) {
    PaintCellLines(
        painter, g, c, top,
        WrapLines(print.columns[c].heading, CellFont(true), CellWidth(g, c), kSummaryCellMaxLines),
        false);
  }
  return bottom;
}

}  // namespace

std::vector<int> SummaryPageStarts(const SummaryPrint& print) {
  const TableGeometry g = Geometry(print);
  const double first_row_top = g.area.top() + kTableTop + g.heading_height;
  std::vector<int> starts{0};
  double y = first_row_top;
  for (std::size_t r = 0; r < print.rows.size(); ++r) {
    // Each row is wrapped here exactly as it will be painted, so its height is the painted height.
    const double height = RowHeight(g, RowLines(g, print, print.rows[r]));
    // A row taller than a page cannot be: its cells have a few lines at most.
    if (y + height > g.area.bottom() && y > first_row_top) {
      starts.push_back(int(r));
      y = first_row_top;
    }
    y += height;
  }
  return starts;
}

PreparedPages PaintSummaryPages(const SummaryPrint& print) {
  PreparedPages pages;
  pages.title = print.title;
  pages.layout = SummaryLayout();
  // The same geometry as in SummaryPageStarts, so the rows fit where the breaks expect them.
  const TableGeometry g = Geometry(print);
  const std::vector<int> starts = SummaryPageStarts(print);
  const int count = int(starts.size());
  for (int page = 0; page < count; ++page) {
    // A page's rows run up to the next page's start; the last page runs to the end of the rows.
    const int end = page + 1 < count ? starts[std::size_t(page) + 1] : int(print.rows.size());
    QPicture picture;
    {
      // The painter is scoped, so recording ends before the picture is stored.
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      PaintPageHeader(&painter, g, print, page + 1, count);
      double y = PaintHeadings(&painter, g, print);
      for (int r = starts[std::size_t(page)]; r < end; ++r) {
        const SummaryPrintRow& row = print.rows[std::size_t(r)];
        const std::vector<QStringList> cells = RowLines(g, print, row);
        const double height = RowHeight(g, cells);
        // Only marked rows are filled; unmarked rows keep the page's background.
        if (row.mark != SummaryMark::kNone) {
          // Below the rule over the row, which belongs to the row before.
          painter.fillRect(QRectF(g.lefts.front(), y + kRuleWidth, g.lefts.back() - g.lefts.front(),
                                  height - kRuleWidth),
                           MarkColour(row.mark));
        }
        QFont font = CellFont(false);
        // Unreadable rows print in grey italics.
        font.setItalic(row.mark == SummaryMark::kUnreadable);
        painter.setFont(font);
        painter.setPen(row.mark == SummaryMark::kUnreadable ? QColor(0x50, 0x50, 0x50)
                                                            : QColor(Qt::black));
        for (std::size_t c = 0; c < cells.size(); ++c) {
          // Numeric columns are right-aligned.
          PaintCellLines(&painter, g, c, y, cells[c], print.columns[c].numeric);
        }
        // Painted after the text, so the rules lie over any fill.
        PaintGrid(&painter, g, y, y + height);
        y += height;
      }
    }
    pages.pages << picture;
  }
  return pages;
}

}  // namespace loris
