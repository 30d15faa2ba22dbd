/*
 * Turns a rich-text description into A4 pages recorded as QPictures. A clone of the document is
 * laid out on a 96-per-inch device at the printable width, with point sizes changed to pixels.
 * UnitCollector lists its lines and table rows as unbreakable units sorted by top. SliceUnits cuts
 * them greedily into page-high slices, the first shorter by the title band. Each page gets the
 * header band, on the first page the picture, then its clipped slice of text.
 */
#include "reports/manual_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPicture>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/maker.h"
#include "common/maker_logo.h"

namespace loris {
namespace {

constexpr double kMarginMm = 12.7;
const char kFamily[] = "Liberation Sans";
const QColor kLogoColour(0x58, 0x0C, 0x0C);

// Header band layout, from the band's top left corner.
constexpr int kLogoBoxLeft = 6;
constexpr int kLogoBoxTop = 6;
constexpr int kLogoBoxWidth = 90;
constexpr int kLogoSize = 45;
constexpr int kCompanyLeft = 125;
constexpr int kCompanyTop = 8;
constexpr int kWebTop = 32;
constexpr int kRuleY = 62;
constexpr int kTitleTop = 70;

// Lines that touch a slice's edge are no part of it; the layout compares
// line boxes against the clip inclusively.
constexpr double kClipInset = 0.25;
// Slack for the fit test in SliceUnits, so a unit whose bottom lands on the page's room within
// floating-point rounding still fits.
constexpr double kTolerance = 1.0 / 128;

QFont BandFont(int pixels, bool bold) {
  QFont font(QString::fromLatin1(kFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QPageLayout ManualPageLayout() {
  const QMarginsF margins(kMarginMm, kMarginMm, kMarginMm, kMarginMm);
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                     QPageLayout::Millimeter);
}

// The printable area of the paper in sheet pixels.
QRect BandArea(const QPageLayout& layout) {
  const QRectF inches = layout.paintRect(QPageLayout::Inch);
  // Left and top are rounded; right and bottom are floored, less one, since QRect's right and
  // bottom are inclusive. On A4 with 0.5-inch margins at 96 per inch: left 48 and right
  // floor(745.7) - 1 = 744, a width of 697; top 48 and bottom 1073, a height of 1026.
  return QRect(QPoint(int(std::lround(inches.left() * kSheetDpi)),
                      int(std::lround(inches.top() * kSheetDpi))),
               QPoint(int(std::floor(inches.right() * kSheetDpi)) - 1,
                      int(std::floor(inches.bottom() * kSheetDpi)) - 1));
}

void PaintHeaderBand(QPainter* painter, const QRect& band, const QString& title_label,
                     int page_number) {
  painter->save();
  painter->translate(band.topLeft());
  painter->setPen(Qt::black);
  const QImage logo = PaintMakerLogo(kLogoSize, kLogoColour);
  // The 45-pixel logo is centred in its 90-pixel box: x = 6 + (90 - 45) / 2 = 28.
  painter->drawImage(QPoint(kLogoBoxLeft + (kLogoBoxWidth - kLogoSize) / 2, kLogoBoxTop), logo);

  const QFont company = BandFont(16, true);
  painter->setFont(company);
  const QString name = QString::fromUtf8(kMakerName);
  const QFontMetricsF company_metrics(company, painter->device());
  const double name_width = company_metrics.horizontalAdvance(name);
  painter->drawText(QPointF(kCompanyLeft, kCompanyTop + company_metrics.ascent()), name);

  const QFont web = BandFont(13, true);
  painter->setFont(web);
  const QFontMetricsF web_metrics(web, painter->device());
  const QString address = QString::fromUtf8(kMakerWebAddress);
  painter->drawText(
      QPointF(kCompanyLeft + (name_width - web_metrics.horizontalAdvance(address)) / 2,
              kWebTop + web_metrics.ascent()),
      address);

  const QString page = QStringLiteral("Стр. %1").arg(page_number);
  // The page number ends at the band's right edge, level with the company name.
  painter->drawText(QPointF(band.width() - web_metrics.horizontalAdvance(page),
                            kCompanyTop + web_metrics.ascent()),
                    page);

  painter->setPen(QPen(Qt::black, 1));
  // The half-pixel offset puts the 1-pixel pen on a pixel row's centre, so antialiasing draws one
  // sharp row instead of two grey ones.
  painter->drawLine(QPointF(0, kRuleY + 0.5), QPointF(band.width(), kRuleY + 0.5));

  painter->setFont(company);
  painter->drawText(QPointF((band.width() - company_metrics.horizontalAdvance(title_label)) / 2,
                            kTitleTop + company_metrics.ascent()),
                    title_label);
  painter->restore();
}

// Point sizes become pixels at 96 per inch, so the laid-out text keeps its
// size whatever resolution the page pictures are later replayed at.
void FontsToSheetPixels(QTextDocument* document) {
  // Returns whether the format carried a point size, which is replaced by pixels: 10 pt × 96 / 72
  // = 13.3, rounded to 13 and never below 1. A non-positive size is only removed.
  auto to_pixels = [](QTextCharFormat* format) {
    if (!format->hasProperty(QTextFormat::FontPointSize)) return false;
    const double points = format->doubleProperty(QTextFormat::FontPointSize);
    format->clearProperty(QTextFormat::FontPointSize);
    if (points > 0) {
      format->setProperty(QTextFormat::FontPixelSize,
                          std::max(1, int(std::lround(points * kSheetDpi / 72.0))));
    }
    return true;
  };
  QFont base = document->defaultFont();
  if (base.pointSizeF() > 0) {
    base.setPixelSize(std::max(1, int(std::lround(base.pointSizeF() * kSheetDpi / 72.0))));
    document->setDefaultFont(base);
  }
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextCharFormat block_format = block.charFormat();
    if (to_pixels(&block_format)) cursor.setBlockCharFormat(block_format);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      if (!to_pixels(&format)) continue;
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

// A piece that a page break does not cut: a line of a paragraph or a table
// row.
struct Unit {
  double top = 0;
  double bottom = 0;
  int first_char = 0;
};

// Lists a laid-out document's units, recursing into nested frames. Collect is for one call, since
// units_ is never cleared.
class UnitCollector {
 public:
  explicit UnitCollector(const QTextDocument& document)
      : document_(document), layout_(document.documentLayout()) {}

  std::vector<Unit> Collect() {
    CollectFrame(document_.rootFrame());
    // Sorted by top for SliceUnits; the stable sort keeps equal tops in document order.
    std::stable_sort(units_.begin(), units_.end(),
                     [](const Unit& a, const Unit& b) { return a.top < b.top; });
    return units_;
  }

 private:
  void CollectFrame(const QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
      if (const QTextFrame* child = it.currentFrame()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
          CollectTable(table);
        } else {
          CollectFrame(child);
        }
      } else {
        CollectBlock(it.currentBlock());
      }
    }
  }

  void CollectBlock(const QTextBlock& block) {
    if (!block.isVisible() || block.layout() == nullptr) return;
    const double block_top = layout_->blockBoundingRect(block).top();
    const QTextLayout* text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      const double top = block_top + line.y();
      // A line's y is relative to its block, so the block's top is added; its start is the block's
      // position plus the line's offset.
      units_.push_back({top, top + line.height(), block.position() + line.textStart()});
    }
  }

  // A row runs from its own top to the next row's top; the last one to the
  // table's bottom. Its top is where its first cell's content starts, less
  // the cell's padding and the border above it.
  void CollectTable(const QTextTable* table) {
    const QRectF bounds = layout_->frameBoundingRect(const_cast<QTextTable*>(table));
    const QTextTableFormat format = table->format();
    // Room between a cell's text and the row's top edge, taken off the first block's top.
    const double above = format.cellPadding() + format.border() + format.cellSpacing();
    std::vector<Unit> rows;
    for (int row = 0; row < table->rows(); ++row) {
      // Starts at the table's bottom and takes the highest first block of the cells that begin in
      // this row. Cells spanning down from an earlier row are skipped.
      double top = bounds.bottom();
      for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (!cell.isValid() || cell.row() != row) continue;
        const QTextBlock first = document_.findBlock(cell.firstPosition());
        top = std::min(top, layout_->blockBoundingRect(first).top() - above);
      }
      // The first row starts at the table's own top, so its upper border stays with it.
      if (row == 0) top = bounds.top();
      const QTextTableCell first_cell = table->cellAt(row, 0);
      // Clamped so no row starts above the table; bottoms are set once every top is known.
      rows.push_back({std::max(top, bounds.top()), 0, first_cell.firstPosition()});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i].bottom = i + 1 < rows.size() ? rows[i + 1].top : bounds.bottom();
      units_.push_back(rows[i]);
    }
  }

  const QTextDocument& document_;
  const QAbstractTextDocumentLayout* layout_;
  std::vector<Unit> units_;
};

// A page's share of the document: the vertical range shown and the character positions
// [first_char, end_char) it holds.
struct Slice {
  double top = 0;
  double bottom = 0;
  int first_char = 0;
  int end_char = 0;
};

// Greedy: each page takes the units that fit, and at least one.
std::vector<Slice> SliceUnits(const std::vector<Unit>& units, double first_height, double height,
                              int character_count) {
  std::vector<Slice> slices;
  std::size_t next = 0;
  while (next < units.size()) {
    // The first page has less room, the title band being above its text. With an area height of
    // 1026: 1026 - 104 = 922 per page, and 922 - 288 = 634 on the first.
    const double room = slices.empty() ? first_height : height;
    const double top = units[next].top;
    // Starting one past `next` makes a unit taller than the room still take a page of its own
    // instead of stalling the loop.
    std::size_t end = next + 1;
    while (end < units.size() && units[end].bottom - top <= room + kTolerance) ++end;
    Slice slice;
    slice.top = top;
    // A slice ends where the next starts, so the gap between two units goes with the upper page.
    // With 20-pixel lines from 0, the first page takes 31 (bottom 620 ≤ 634) and ends at 620.
    slice.bottom = end < units.size() ? units[end].top : units[end - 1].bottom;
    slice.first_char = units[next].first_char;
    slices.push_back(slice);
    next = end;
  }
  // An empty document still yields one page, whose empty slice PaintTextSlice skips.
  if (slices.empty()) slices.push_back({0, 0, 0, 0});
  for (std::size_t i = 0; i < slices.size(); ++i) {
    // Each slice's text runs to the next slice's first character, the last to the document's
    // character count.
    slices[i].end_char = i + 1 < slices.size() ? slices[i + 1].first_char : character_count;
  }
  return slices;
}

void PaintTextSlice(QPainter* painter, const QTextDocument& document, const Slice& slice,
                    QPointF origin) {
  if (slice.bottom <= slice.top) return;
  painter->save();
  // Moves document y slice.top to origin.y, so the slice is drawn at the origin.
  painter->translate(origin.x(), origin.y() - slice.top);
  const QRectF area(0, slice.top, document.textWidth(), slice.bottom - slice.top);
  painter->setClipRect(area);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = area.adjusted(0, kClipInset, 0, -kClipInset);
  QPalette palette;
  // A fixed black-on-white palette, so the text's colours do not follow the application's palette.
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  context.palette = palette;
  document.documentLayout()->draw(painter, context);
  painter->restore();
}

}  // namespace

PreparedPages PaintManualPages(const QTextDocument& text, const QString& title_label,
                               const QImage& picture, std::vector<ManualPageText>* texts) {
  PreparedPages prepared;
  prepared.title = QString::fromUtf8(kManualReportTitle);
  prepared.layout = ManualPageLayout();
  const QRect area = BandArea(prepared.layout);

  // Laid out on a device of 96 per inch at the band's width.
  QImage device(1, 1, QImage::Format_RGB32);
  // 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre: the density the layout's font metrics
  // are taken at.
  device.setDotsPerMeterX(int(std::lround(kSheetDpi / 0.0254)));
  device.setDotsPerMeterY(int(std::lround(kSheetDpi / 0.0254)));
  // The caller's document stays as it was; fonts, margin and width change only on this clone.
  std::unique_ptr<QTextDocument> copy(text.clone());
  copy->documentLayout()->setPaintDevice(&device);
  FontsToSheetPixels(copy.get());
  copy->setDocumentMargin(0);
  copy->setTextWidth(area.width());

  const std::vector<Unit> units = UnitCollector(*copy).Collect();
  const double height = area.height() - kManualHeaderHeight;
  const std::vector<Slice> slices =
      SliceUnits(units, height - kManualTitleBandHeight, height, copy->characterCount());

  for (std::size_t index = 0; index < slices.size(); ++index) {
    QPicture page;
    // Each page is recorded as a QPicture, so it can be replayed at any resolution later.
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect header(area.left(), area.top(), area.width(), kManualHeaderHeight);
    PaintHeaderBand(&painter, header, title_label, int(index) + 1);
    int text_top = header.bottom() + 1;
    if (index == 0) {
      if (!picture.isNull()) {
        // A picture larger than its frame is shrunk into it, a smaller one
        // stands centred at its own size.
        const bool fits =
            picture.width() <= kManualPictureWidth && picture.height() <= kManualPictureHeight;
        const QImage shown = fits ? picture
                                  : picture.scaled(kManualPictureWidth, kManualPictureHeight,
                                                   Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(QPoint(area.left() + (area.width() - shown.width()) / 2,
                                 text_top + (kManualPictureHeight - shown.height()) / 2),
                          shown);
      }
      text_top += kManualTitleBandHeight;
    }
    PaintTextSlice(&painter, *copy, slices[index], QPointF(area.left(), text_top));
    painter.end();
    prepared.pages << page;
    if (texts != nullptr) texts->push_back({slices[index].first_char, slices[index].end_char});
  }
  return prepared;
}

}  // namespace loris
