#include "reports/page_render.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "reports/rtf_paper.h"

namespace loris {
namespace {

constexpr int kTwipsPerInch = 1440;

// The page number stands this far above the bottom edge.
constexpr double kPageNumberLiftInches = 0.16;
constexpr double kPageNumberPoints = 12;

// Layout positions are multiples of 1/64 pixel; comparisons allow for that.
constexpr double kTolerance = 1.0 / 128;

// How far inside a page's first and last piece its drawing starts and ends:
// more than a layout step (the layout rounds the clip to 1/64 pixel), far
// less than any line.
constexpr double kClipInset = 0.25;

// The first pixel row whose top edge is at or below `y` (see Page).
int Row(double y) { return static_cast<int>(std::ceil(y - kTolerance)); }

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * kPageDpi / kTwipsPerInch));
}

int DotsPerMeter(int dots_per_inch) {
  return static_cast<int>(std::lround(dots_per_inch / 0.0254));
}

// Colours of the text wherever the document does not give its own: black on
// white, not the desktop's (a dark desktop theme has light text).
QPalette PagePalette() {
  QPalette palette;
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Link, Qt::blue);
  palette.setColor(QPalette::LinkVisited, Qt::darkMagenta);
  return palette;
}

struct LineBox {
  double top = 0;
  double bottom = 0;
  int start = 0;
};

// The lines of `block` in document coordinates.
void AppendBlockLines(const QAbstractTextDocumentLayout* layout, const QTextBlock& block,
                      std::vector<LineBox>* lines) {
  if (!block.isVisible()) return;
  const QTextLayout* text = block.layout();
  if (text == nullptr) return;
  // The rectangle's top is where the block's layout stands in the document;
  // its lines are placed relative to that.
  const double block_top = layout->blockBoundingRect(block).top();
  for (int i = 0; i < text->lineCount(); ++i) {
    const QTextLine line = text->lineAt(i);
    const double top = block_top + line.y();
    lines->push_back({top, top + line.height(), block.position() + line.textStart()});
  }
}

// The lines of every block between two document positions (a table cell with
// all that is nested in it).
void AppendRangeLines(const QTextDocument& document, int first, int last,
                      std::vector<LineBox>* lines) {
  const QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.findBlock(first); block.isValid() && block.position() <= last;
       block = block.next()) {
    AppendBlockLines(layout, block, lines);
  }
}

// A QTextDocument keeps an empty block before and after every table, which
// the layout places on top of the table's first and last row: they are
// neither shown nor take room, and are no lines of their own for the pages.
bool IsBlockBesideTable(const QTextBlock& block, const QTextFrame* previous_frame,
                        const QTextFrame::iterator& following) {
  if (!block.isValid() || block.length() != 1) return false;
  if (qobject_cast<const QTextTable*>(previous_frame) != nullptr &&
      previous_frame->lastPosition() == block.position() - 1) {
    return true;
  }
  const QTextBlockFormat format = block.blockFormat();
  return !following.atEnd() && qobject_cast<const QTextTable*>(following.currentFrame()) &&
         following.currentFrame()->firstPosition() == block.position() + 1 &&
         !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) &&
         !format.hasProperty(QTextFormat::BackgroundBrush);
}

// How Qt turns the lengths of a document (layout units: pixels of its
// default resolution, in which the reader writes them) into pixels of the
// paint device. It scales the spacing above and below paragraphs, tab stops
// and tables by the ratio of the resolutions, but takes the left and right
// margins and the first-line indent of paragraphs as device pixels.
struct LengthScales {
  double vertical = 1;    // device pixels per layout unit of paragraph spacing
  double horizontal = 1;  // the same for a paragraph's left margin
};

LengthScales MeasureLengthScales(QPaintDevice* device) {
  constexpr double kLength = 100;
  QTextDocument probe;
  probe.setUndoRedoEnabled(false);
  probe.documentLayout()->setPaintDevice(device);
  probe.setDocumentMargin(0);
  QTextCursor cursor(&probe);
  cursor.insertText(QStringLiteral("x"));
  QTextBlockFormat format;
  format.setTopMargin(kLength);
  format.setLeftMargin(kLength);
  cursor.insertBlock(format);
  cursor.insertText(QStringLiteral("x"));
  probe.setTextWidth(1000);

  const QAbstractTextDocumentLayout* layout = probe.documentLayout();
  const QTextBlock first = probe.firstBlock();
  const QTextBlock second = first.next();
  const double first_bottom =
      layout->blockBoundingRect(first).top() + first.layout()->lineAt(0).height();
  LengthScales scales;
  scales.vertical = (layout->blockBoundingRect(second).top() - first_bottom) / kLength;
  scales.horizontal = second.layout()->lineAt(0).x() / kLength;
  if (scales.vertical <= 0 || scales.horizontal <= 0) return {};
  return scales;
}

// Scales the left and right margins and the first-line indent of every
// paragraph of `document` (table cells included) by `factor`.
void ScaleParagraphMargins(QTextDocument* document, double factor) {
  if (std::abs(factor - 1) < 1e-3) return;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (format.leftMargin() == 0 && format.rightMargin() == 0 && format.textIndent() == 0) continue;
    format.setLeftMargin(format.leftMargin() * factor);
    format.setRightMargin(format.rightMargin() * factor);
    format.setTextIndent(format.textIndent() * factor);
    QTextCursor(block).setBlockFormat(format);
  }
}

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>* tables) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) tables->push_back(table);
    CollectTables(child, tables);
  }
}

// Cell borders of at most one layout unit are hairlines (the reports draw
// theirs half a point wide, and the reader widens what would vanish on the
// screen to one unit). On the page they become lines of 1/96 inch, whatever
// the screen's resolution made of them, so they look alike on every page and
// take the same room whichever machine lays the document out.
void NormaliseHairlineBorders(QTextDocument* document, double device_pixels_per_unit) {
  constexpr double kHairlineInches = 1.0 / 96;
  const double hairline = kHairlineInches * kPageDpi / device_pixels_per_unit;
  auto normalise = [hairline](double width) {
    return width > 0 && width <= 1 + 1e-6 ? hairline : width;
  };
  std::vector<QTextTable*> tables;
  CollectTables(document->rootFrame(), &tables);
  for (QTextTable* table : tables) {
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        QTextTableCell cell = table->cellAt(r, c);
        if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        bool changed = false;
        // Borders that the cell does not set come from the table; they stay so.
        auto adjust = [&](QTextFormat::Property property) {
          if (!format.hasProperty(property)) return;
          const double width = format.doubleProperty(property);
          const double adjusted = normalise(width);
          if (adjusted == width) return;
          format.setProperty(property, adjusted);
          changed = true;
        };
        adjust(QTextFormat::TableCellTopBorder);
        adjust(QTextFormat::TableCellLeftBorder);
        adjust(QTextFormat::TableCellBottomBorder);
        adjust(QTextFormat::TableCellRightBorder);
        if (changed) cell.setFormat(format);
      }
    }
  }
}

}  // namespace

QRect PageTextRect() {
  const int left = TwipsToPixels(kReportTextLeftTwips);
  const int top = TwipsToPixels(kReportTextTopTwips);
  const int right = TwipsToPixels(kReportTextRightTwips);
  const int bottom = TwipsToPixels(kReportTextBottomTwips);
  return QRect(left, top, right - left, bottom - top);
}

QImage BlankPagePicture() {
  QImage picture(kPageWidth, kPageHeight, QImage::Format_RGB32);
  picture.setDotsPerMeterX(DotsPerMeter(kPageDpi));
  picture.setDotsPerMeterY(DotsPerMeter(kPageDpi));
  picture.fill(Qt::white);
  return picture;
}

namespace {

// Where the page number stands and in what font it is drawn on `device`.
struct PageNumberPlacement {
  QFont font;
  QString text;
  QPointF baseline;
  QRect box;  // every pixel the number can touch
};

PageNumberPlacement PlacePageNumber(QPaintDevice* device, int page_number) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kPageNumberPoints);
  font.setHintingPreference(QFont::PreferNoHinting);
  PageNumberPlacement placement;
  placement.font = QFont(font, device);
  const QFontMetricsF metrics(placement.font, device);
  placement.text = QString::number(page_number);
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(placement.text)));
  const int height = static_cast<int>(std::ceil(metrics.height()));
  const int left = (kPageWidth - width) / 2;
  const int top =
      kPageHeight - height - static_cast<int>(std::lround(kPageNumberLiftInches * kPageDpi));
  placement.baseline = QPointF(left, top + metrics.ascent());
  // The glyphs' ink may reach beyond the advance and the line height, and
  // antialiasing touches one more pixel around it.
  const QRectF ink = metrics.tightBoundingRect(placement.text).translated(placement.baseline);
  constexpr int kMargin = 2;
  placement.box = ink.toAlignedRect()
                      .united(QRect(left, top, width, height))
                      .adjusted(-kMargin, -kMargin, kMargin, kMargin);
  return placement;
}

void PaintPageNumber(QPainter* painter, const PageNumberPlacement& placement) {
  painter->save();
  painter->setFont(placement.font);
  painter->setPen(Qt::black);
  painter->drawText(placement.baseline, placement.text);
  painter->restore();
}

// CombineByAnd of a page whose background is `letterhead` (greyscale) at the
// top left and white elsewhere: only the rows and columns the letterhead
// covers change, each pixel ANDed with the grey value as RGB32 holds it.
void CombineWithGreyLetterhead(const QImage& letterhead, QImage* picture) {
  const int width = std::min(letterhead.width(), picture->width());
  const int height = std::min(letterhead.height(), picture->height());
  for (int y = 0; y < height; ++y) {
    const uchar* grey = letterhead.constScanLine(y);
    auto* to = reinterpret_cast<quint32*>(picture->scanLine(y));
    for (int x = 0; x < width; ++x) to[x] &= 0xff000000u | (0x010101u * grey[x]);
  }
}

}  // namespace

void PaintPageDecoration(QPainter* painter, const QImage& letterhead, int page_number) {
  if (!letterhead.isNull()) painter->drawImage(QPoint(0, 0), letterhead);
  if (page_number < 0) return;
  PaintPageNumber(painter, PlacePageNumber(painter->device(), page_number));
}

void CombineByAnd(const QImage& background, QImage* text) {
  if (text->format() != QImage::Format_RGB32) *text = text->convertToFormat(QImage::Format_RGB32);
  const QImage source = background.format() == QImage::Format_RGB32
                            ? background
                            : background.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(source.width(), text->width());
  const int height = std::min(source.height(), text->height());
  for (int y = 0; y < height; ++y) {
    const auto* from = reinterpret_cast<const quint32*>(source.constScanLine(y));
    auto* to = reinterpret_cast<quint32*>(text->scanLine(y));
    for (int x = 0; x < width; ++x) to[x] &= from[x];
  }
}

// ---------------------------------------------------------------------------

ReportPaginator::ReportPaginator(const QTextDocument& source)
    : ReportPaginator(std::unique_ptr<QTextDocument>(source.clone())) {}

ReportPaginator::ReportPaginator(std::unique_ptr<QTextDocument> document_to_lay_out)
    : device_(1, 1, QImage::Format_RGB32), document_(std::move(document_to_lay_out)) {
  if (!document_) document_ = std::make_unique<QTextDocument>();
  device_.setDotsPerMeterX(DotsPerMeter(kPageDpi));
  device_.setDotsPerMeterY(DotsPerMeter(kPageDpi));

  QTextDocument& document = *document_;
  document.setUndoRedoEnabled(false);
  // A copy (QTextDocument::clone) whose first paragraph is empty (as before
  // a table) and not the whole document gives that paragraph default formats:
  // its own alignment, spacing and paragraph-mark font stay behind. A
  // document laid out itself is made the same, so that its pages are those
  // of a copy.
  if (!document.isEmpty() && document.firstBlock().length() == 1) {
    QTextCursor first(&document);
    first.setBlockFormat(QTextBlockFormat());
    first.setBlockCharFormat(QTextCharFormat());
  }
  // Everything that decides line and page breaks is fixed here, so that the
  // pages do not depend on the screen, the desktop's fonts or the window the
  // document came from: the resolution, unhinted glyph advances, lengths in
  // their true size, and the width of the text area. The copy is changed
  // before it has a layout, which would otherwise follow every change.
  const LengthScales scales = MeasureLengthScales(&device_);
  ScaleParagraphMargins(&document, scales.vertical / scales.horizontal);
  NormaliseHairlineBorders(&document, scales.vertical);

  QTextCharFormat unhinted;
  unhinted.setFontHintingPreference(QFont::PreferNoHinting);
  QTextCursor everything(&document);
  everything.select(QTextCursor::Document);
  everything.mergeCharFormat(unhinted);
  QFont default_font = document.defaultFont();
  default_font.setHintingPreference(QFont::PreferNoHinting);
  document.setDefaultFont(default_font);

  // The page wraps at its right margin even when the viewer does not wrap.
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setUseDesignMetrics(true);

  // The text starts at the corner of the text area, on white.
  QTextFrameFormat root = document.rootFrame()->frameFormat();
  root.setMargin(0);
  root.setPadding(0);
  root.setBorder(0);
  root.clearBackground();
  document.rootFrame()->setFrameFormat(root);

  document.documentLayout()->setPaintDevice(&device_);
  document.setTextWidth(PageTextRect().width());
  document_height_ = document.documentLayout()->documentSize().height();

  CollectFrame(document.rootFrame());
  std::sort(lines_.begin(), lines_.end(),
            [](const LineEntry& a, const LineEntry& b) { return a.start < b.start; });
  Paginate();
}

ReportPaginator::~ReportPaginator() = default;

int ReportPaginator::CharacterCount() const { return document_->characterCount(); }

void ReportPaginator::AddUnit(Unit unit, bool break_before) {
  unit.break_before = break_before || break_pending_;
  break_pending_ = false;
  units_.push_back(unit);
}

void ReportPaginator::CollectFrame(const QTextFrame* frame) {
  const QTextFrame* previous_frame = nullptr;
  for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
    if (const QTextFrame* child = it.currentFrame()) {
      if (const auto* table = qobject_cast<const QTextTable*>(child)) {
        CollectTable(table);
      } else {
        CollectFrame(child);
      }
      previous_frame = child;
      continue;
    }
    const QTextBlock block = it.currentBlock();
    QTextFrame::iterator following = it;
    ++following;
    if (!IsBlockBesideTable(block, previous_frame, following)) CollectBlock(block);
    previous_frame = nullptr;
  }
}

void ReportPaginator::CollectBlock(const QTextBlock& block) {
  std::vector<LineBox> lines;
  AppendBlockLines(document_->documentLayout(), block, &lines);
  const QTextFormat::PageBreakFlags policy = block.blockFormat().pageBreakPolicy();
  bool first = true;
  for (const LineBox& line : lines) {
    lines_.push_back({line.start, static_cast<int>(units_.size())});
    AddUnit({line.top, line.bottom, line.start, false},
            first && (policy & QTextFormat::PageBreak_AlwaysBefore));
    first = false;
  }
  if (policy & QTextFormat::PageBreak_AlwaysAfter) break_pending_ = true;
}

void ReportPaginator::CollectTable(const QTextTable* table) {
  const QTextDocument& document = *document_;
  const QRectF frame = document.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(table));
  const QTextFormat::PageBreakFlags policy = table->format().pageBreakPolicy();
  const int rows = table->rows();
  const int columns = table->columns();

  // Rows that a cell spans stay together; each group is laid out as one.
  struct Group {
    std::vector<LineBox> lines;
    double content_top = 0;
    double content_bottom = 0;
  };
  std::vector<Group> groups;
  for (int row = 0; row < rows;) {
    int end = row + 1;
    for (int r = row; r < end; ++r) {
      for (int c = 0; c < columns; ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.isValid()) end = std::max(end, cell.row() + cell.rowSpan());
      }
    }
    end = std::min(end, rows);
    Group group;
    for (int r = row; r < end; ++r) {
      for (int c = 0; c < columns; ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        // A spanning cell is met once, at its own row and column.
        if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
        AppendRangeLines(document, cell.firstPosition(), cell.lastPosition(), &group.lines);
      }
    }
    if (!group.lines.empty()) {
      group.content_top = group.lines.front().top;
      group.content_bottom = group.lines.front().bottom;
      for (const LineBox& line : group.lines) {
        group.content_top = std::min(group.content_top, line.top);
        group.content_bottom = std::max(group.content_bottom, line.bottom);
      }
      groups.push_back(std::move(group));
    }
    row = end;
  }
  if (groups.empty()) return;

  const int page_height = PageTextRect().height();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Group& group = groups[g];
    // A row reaches from the end of the text above it to the start of the
    // text below it, so that the border between two rows belongs to both: a
    // row at the bottom of a page keeps its bottom border, a row at the top of
    // the next page its top border.
    const double top =
        g == 0 ? std::min(frame.top(), group.content_top) : groups[g - 1].content_bottom;
    const double bottom = g + 1 == groups.size() ? std::max(frame.bottom(), group.content_bottom)
                                                 : groups[g + 1].content_top;
    const bool break_before = g == 0 && (policy & QTextFormat::PageBreak_AlwaysBefore);
    if (Row(bottom) - Row(top) <= page_height) {
      int first_char = group.lines.front().start;
      for (const LineBox& line : group.lines) first_char = std::min(first_char, line.start);
      for (const LineBox& line : group.lines) {
        lines_.push_back({line.start, static_cast<int>(units_.size())});
      }
      AddUnit({top, bottom, first_char, false}, break_before);
      continue;
    }

    // A row taller than a page is broken between lines: the lines of all its
    // cells are gathered into bands that no line crosses, and each band is a
    // piece of its own.
    std::sort(group.lines.begin(), group.lines.end(),
              [](const LineBox& a, const LineBox& b) { return a.top < b.top; });
    std::vector<std::vector<LineBox>> bands;
    double band_bottom = 0;
    for (const LineBox& line : group.lines) {
      if (bands.empty() || line.top >= band_bottom - kTolerance) {
        bands.emplace_back();
        band_bottom = line.bottom;
      }
      bands.back().push_back(line);
      band_bottom = std::max(band_bottom, line.bottom);
    }
    // A band starts at the first of its lines that comes after the start of
    // the band before it, so that the pages' positions only grow even where
    // the cells' lines are not level (a cell centred vertically). A band
    // without such a line is no piece of its own but joins the one above.
    int previous_first = -1;
    for (std::size_t b = 0; b < bands.size(); ++b) {
      const std::vector<LineBox>& band = bands[b];
      int first_char = INT_MAX;
      double piece_bottom = band.front().bottom;
      for (const LineBox& line : band) {
        piece_bottom = std::max(piece_bottom, line.bottom);
        if (line.start > previous_first) first_char = std::min(first_char, line.start);
      }
      if (b + 1 == bands.size()) piece_bottom = bottom;
      const bool joins = first_char == INT_MAX;
      if (!joins) {
        Unit unit;
        unit.top = b == 0 ? top : band.front().top;
        unit.bottom = piece_bottom;
        unit.first_char = first_char;
        AddUnit(unit, b == 0 && break_before);
        previous_first = first_char;
      } else {
        units_.back().bottom = std::max(units_.back().bottom, piece_bottom);
      }
      for (const LineBox& line : band) {
        lines_.push_back({line.start, static_cast<int>(units_.size()) - 1});
      }
    }
  }
  if (policy & QTextFormat::PageBreak_AlwaysAfter) break_pending_ = true;
}

ReportPaginator::Page ReportPaginator::PageFromUnit(int first, int* next) const {
  const int page_height = PageTextRect().height();
  const int count = static_cast<int>(units_.size());
  const Unit& start = units_[static_cast<std::size_t>(first)];
  // The first page shows the document from its very top (space before the
  // first line included) when its first line fits.
  int top = Row(start.top);
  if (first == 0 && Row(start.bottom) <= page_height) top = std::min(top, 0);

  // The first piece goes on the page whatever its height (a piece taller than
  // a page is cut at the bottom of the text area); the others while they fit.
  int end = first + 1;
  while (end < count) {
    const Unit& unit = units_[static_cast<std::size_t>(end)];
    if (unit.break_before || Row(unit.bottom) - top > page_height) break;
    ++end;
  }
  *next = end;

  const Unit& last = units_[static_cast<std::size_t>(end - 1)];
  // The slice reaches down to where the next page starts, so that whatever
  // lies between the pieces (paragraph spacing, frame borders) is drawn too.
  int bottom = end < count
                   ? std::max(Row(last.bottom), Row(units_[static_cast<std::size_t>(end)].top))
                   : std::max(Row(last.bottom), Row(document_height_));
  bottom = std::min(bottom, top + page_height);

  Page page;
  page.first_char = start.first_char;
  page.end_char = end < count ? units_[static_cast<std::size_t>(end)].first_char : CharacterCount();
  page.top = top;
  page.bottom = bottom;
  return page;
}

void ReportPaginator::Paginate() {
  pages_.clear();
  const int count = static_cast<int>(units_.size());
  if (count == 0) {
    Page page;
    page.end_char = CharacterCount();
    page.bottom = std::min(Row(document_height_), PageTextRect().height());
    pages_.push_back(page);
    return;
  }
  for (int unit = 0; unit < count;) {
    int next = unit + 1;
    pages_.push_back(PageFromUnit(unit, &next));
    unit = next;
  }
}

ReportPaginator::Page ReportPaginator::PageStartingAt(int position) const {
  position = std::max(position, 0);
  if (position >= CharacterCount() || units_.empty()) {
    Page empty;
    empty.first_char = empty.end_char = CharacterCount();
    return empty;
  }
  const int unit = UnitHolding(position);
  int next = unit + 1;
  return PageFromUnit(unit, &next);
}

int ReportPaginator::UnitHolding(int position) const {
  // The line that holds the position: the last one that starts at or before it.
  auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                [](int p, const LineEntry& line) { return p < line.start; });
  return after == lines_.begin() ? 0 : std::prev(after)->unit;
}

// What PaintSlice draws of a page: the part of the laid-out document handed
// to the layout, and a paragraph that began on an earlier page, whose lines
// on this page are drawn one by one.
struct ReportPaginator::SliceText {
  QRectF clip;             // for the layout; nothing when empty
  QTextBlock split_block;  // invalid when the page starts with a paragraph of its own
  double lines_top = 0;    // the split paragraph's lines between these are the page's
  double lines_bottom = 0;
};

ReportPaginator::SliceText ReportPaginator::TextToDraw(const Page& page) const {
  const QRect text = PageTextRect();
  SliceText slice;
  slice.clip = QRectF(-text.left(), page.top, kPageWidth, page.bottom - page.top);
  if (units_.empty() || page.first_char >= CharacterCount()) return slice;

  // The layout draws every line that touches its clip, and a painter clip
  // hides the neighbours' pixels but not their text: a PDF would still hold
  // the line above and the line below the page. Its clip therefore lies
  // strictly inside the page's own pieces.
  const Unit& first = units_[static_cast<std::size_t>(UnitHolding(page.first_char))];
  const int end = page.end_char < CharacterCount() ? UnitHolding(page.end_char)
                                                   : static_cast<int>(units_.size());
  const Unit& last = units_[static_cast<std::size_t>(std::max(end - 1, 0))];
  double top = std::max<double>(page.top, first.top + kClipInset);
  const double bottom = std::min<double>(page.bottom, last.bottom - kClipInset);

  // Within a paragraph the layout also draws the last line above its clip.
  // A paragraph continued from the page before is therefore kept from the
  // layout (its clip starts below it) and its lines here are drawn directly.
  // Table cells are left to the layout: only a row taller than a page is
  // split, and the text layer of such a page may still hold the line of each
  // cell just above it (hidden on the page).
  const QTextBlock block = document_->findBlock(first.first_char);
  const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
  if (layout != nullptr && layout->lineCount() > 1 &&
      layout->lineForTextPosition(first.first_char - block.position()).lineNumber() > 0 &&
      QTextCursor(block).currentTable() == nullptr) {
    slice.split_block = block;
    slice.lines_top = first.top - kClipInset;
    slice.lines_bottom = last.bottom + kClipInset;
    top =
        std::max(top, document_->documentLayout()->blockBoundingRect(block).bottom() + kClipInset);
  }
  if (bottom > top) {
    slice.clip.setTop(top);
    slice.clip.setBottom(bottom);
  } else {
    slice.clip = QRectF();
  }
  return slice;
}

void ReportPaginator::PaintSlice(QPainter* painter, const Page& page) const {
  const int height = page.bottom - page.top;
  if (height <= 0) return;
  const QRect text = PageTextRect();
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  // Across the whole width of the page: a table wider than the text area
  // shows as far as the paper reaches.
  painter->setClipRect(QRect(0, text.top(), kPageWidth, height), Qt::IntersectClip);
  painter->translate(text.left(), text.top() - page.top);

  const QPalette palette = PagePalette();
  const SliceText slice = TextToDraw(page);
  if (slice.split_block.isValid()) {
    // As the layout draws a paragraph: in the text colour, each line at the
    // paragraph's place, where the line's own formats do not say otherwise.
    const QRectF where = document_->documentLayout()->blockBoundingRect(slice.split_block);
    const QTextLayout* layout = slice.split_block.layout();
    painter->setPen(palette.color(QPalette::Text));
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double top = where.top() + line.y();
      if (top < slice.lines_top || top + line.height() > slice.lines_bottom) continue;
      line.draw(painter, where.topLeft());
    }
  }
  if (!slice.clip.isEmpty()) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    context.clip = slice.clip;
    document_->documentLayout()->draw(painter, context);
  }
  painter->restore();
}

QImage ReportPaginator::RenderSlice(const Page& page, const QImage& letterhead,
                                    int page_number) const {
  QImage picture = BlankPagePicture();
  {
    QPainter painter(&picture);
    PaintSlice(&painter, page);
  }
  // The text lies on white except where the letterhead is, so the AND with
  // the background need only cover the letterhead; the page number, drawn on
  // white either way, goes straight onto the picture. Where the number would
  // touch the text or the letterhead, or the letterhead is not the greyscale
  // picture LoadLetterhead gives, the background is drawn whole and combined.
  const QRect text_rows(0, PageTextRect().top(), kPageWidth, page.bottom - page.top);
  const QRect letterhead_area(QPoint(0, 0), letterhead.size());
  std::optional<PageNumberPlacement> number;
  if (page_number >= 0) number = PlacePageNumber(&picture, page_number);
  const bool number_apart =
      !number || (!number->box.intersects(text_rows) && !number->box.intersects(letterhead_area));
  if (!number_apart || (!letterhead.isNull() && letterhead.format() != QImage::Format_Grayscale8)) {
    QImage background = BlankPagePicture();
    {
      QPainter painter(&background);
      PaintPageDecoration(&painter, letterhead, page_number);
    }
    CombineByAnd(background, &picture);
    return picture;
  }
  if (!letterhead.isNull()) CombineWithGreyLetterhead(letterhead, &picture);
  if (number) {
    QPainter painter(&picture);
    PaintPageNumber(&painter, *number);
  }
  return picture;
}

int RTFRenderPage(QImage* picture, const QImage& letterhead, const QTextDocument& document,
                  int page_number, int first_char) {
  const ReportPaginator paginator(document);
  const ReportPaginator::Page page = paginator.PageStartingAt(first_char);
  *picture = paginator.RenderSlice(page, letterhead, page_number);
  return page.end_char;
}

}  // namespace loris
