/*
 * Turns a SystemDrawing into a DrawingLayout: measured text boxes plus the fan, shaft and
 * storey-band rectangles, in sheet pixels. LayOutDrawing first tries an A4 page and then A3. On
 * each it places the title block from the top, the notes from the bottom, then the fan box and the
 * shaft's name. It divides the height left between the storeys. RowType picks the largest type
 * that fits the most lines any storey side has, and SideLines merges extra lines when fewer fit.
 * Fitted cuts every text to its box width.
 */
#include "drawings/system_drawing_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "reports/sheet_painting.h"

namespace loris {
namespace {

constexpr double kA4Width = 794, kA4Height = 1123, kA3Height = 1587;
constexpr double kMargin = 40;
constexpr int kTitlePixels = 15;
constexpr int kTextPixels = 11;
constexpr double kShaftWidth = 44;
constexpr double kNameWidth = 86;
constexpr double kGap = 8;
constexpr double kDuctLength = 40;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont Font(int pixels, bool bold = false) {
  QFont font = SheetFont(pixels);
  font.setBold(bold);
  return font;
}

double LineHeight(int pixels) { return QFontMetricsF(Font(pixels)).height(); }

// A text cut to `width` with an ellipsis when it is wider.
QString Fitted(const QString& text, int pixels, double width, bool bold = false) {
  return QFontMetricsF(Font(pixels, bold)).elidedText(text, Qt::ElideRight, width);
}

// The lines of a side of a row, as many as the row's type lets stand, the
// rest joined to the last one.
std::vector<QString> SideLines(const std::vector<std::string>& lines, std::size_t fit) {
  std::vector<QString> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A fit of zero counts as one, so the first line always opens an entry; lines a, b, c with fit
    // 2 give "a" and "b; c".
    if (out.size() < std::max<std::size_t>(fit, 1)) {
      out.push_back(Q(lines[i]));
    } else {
      out.back() += QStringLiteral("; ") + Q(lines[i]);
    }
  }
  return out;
}

// Type size and lines a row of `height` holds for `lines` lines.
std::pair<int, std::size_t> RowType(double height, std::size_t lines) {
  lines = std::max<std::size_t>(lines, 1);
  // The first pass looks for a type that fits all lines; for a 20-pixel row and 3 lines it takes
  // the largest size whose line height times 3 is at most 18.
  for (int px = kTextPixels; px >= kDrawingMinPixels; --px) {
    if (LineHeight(px) * static_cast<double>(lines) <= height - 2) return {px, lines};
  }
  // Too low for every line: one line, as large as fits.
  for (int px = kTextPixels; px >= kDrawingMinPixels; --px) {
    if (LineHeight(px) <= height - 1) return {px, 1};
  }
  // A zero type tells the caller that not even one line at kDrawingMinPixels fits the row.
  return {0, 1};
}

}  // namespace

DrawingLayout LayOutDrawing(const SystemDrawing& d) {
  DrawingLayout out;
  out.supply = d.supply;
  std::size_t lines = 1;
  // One line count serves every row, so all storeys are set in the same type; it is never below 1.
  for (const DrawingStorey& s : d.storeys) lines = std::max({lines, s.left.size(), s.right.size()});

  for (const double height : {kA4Height, kA3Height}) {
    // Each attempt starts from an empty layout, so texts placed during the A4 attempt do not
    // remain in the A3 one.
    out = DrawingLayout{};
    out.supply = d.supply;
    out.page = QSizeF(kA4Width, height);
    out.a3 = height == kA3Height;
    const double width = kA4Width - 2 * kMargin;
    double y = kMargin;
    const auto add = [&out](QRectF box, QString text, int px, bool bold, QColor colour,
                            Qt::Alignment align) {
      out.texts.push_back({box, std::move(text), px, bold, colour, align});
    };
    // Title and subtitle.
    const double title_h = LineHeight(kTitlePixels);
    add(QRectF(kMargin, y, width, title_h), Fitted(Q(d.title), kTitlePixels, width, true),
        kTitlePixels, true, Qt::black, Qt::AlignHCenter | Qt::AlignVCenter);
    y += title_h + 2;
    if (!d.subtitle.empty()) {
      const double h = LineHeight(kTextPixels);
      add(QRectF(kMargin, y, width, h), Fitted(Q(d.subtitle), kTextPixels, width), kTextPixels,
          false, Qt::black, Qt::AlignHCenter | Qt::AlignVCenter);
      y += h;
    }
    y += 14;

    // Notes at the foot.
    const double note_h = LineHeight(kTextPixels - 1);
    // Notes stack up from the bottom margin; bottom becomes the top of the first note, and a
    // 12-pixel gap is then kept above them.
    double bottom = height - kMargin - note_h * static_cast<double>(d.notes.size());
    for (std::size_t i = 0; i < d.notes.size(); ++i) {
      add(QRectF(kMargin, bottom + note_h * static_cast<double>(i), width, note_h),
          Fitted(Q(d.notes[i]), kTextPixels - 1, width), kTextPixels - 1, false, Qt::black,
          Qt::AlignLeft | Qt::AlignVCenter);
    }
    bottom -= 12;

    // The shaft: a column a little left of the middle; the storey names at
    // the left edge, the left texts between them and it, the right texts
    // from it to the right edge.
    const double shaft_x = kMargin + kNameWidth + (width - kNameWidth) * 0.42;
    if (d.fan) {
      const double line_h = LineHeight(kTextPixels);
      // The box holds the title plus one line per fan line, with 4 pixels of padding above and
      // below, and is centred on the shaft's centre line.
      const double fan_h = line_h * static_cast<double>(d.fan->lines.size() + 1) + 8;
      const double fan_w = 250;
      const QRectF box(shaft_x + kShaftWidth / 2 - fan_w / 2, y, fan_w, fan_h);
      out.fan = box;
      add(QRectF(box.left() + 4, box.top() + 4, fan_w - 8, line_h),
          Fitted(Q(d.fan->title), kTextPixels, fan_w - 8, true), kTextPixels, true, Qt::black,
          Qt::AlignHCenter | Qt::AlignVCenter);
      for (std::size_t i = 0; i < d.fan->lines.size(); ++i) {
        add(QRectF(box.left() + 4, box.top() + 4 + line_h * static_cast<double>(i + 1), fan_w - 8,
                   line_h),
            Fitted(Q(d.fan->lines[i]), kTextPixels, fan_w - 8), kTextPixels, false, Qt::black,
            Qt::AlignHCenter | Qt::AlignVCenter);
      }
      // The 26-pixel gap leaves room for the arrow painted between the fan's bottom and the
      // shaft's top.
      y += fan_h + 26;
    }
    // The shaft's name above it.
    {
      const double h = LineHeight(kTextPixels);
      // The name sits just above the shaft's top, in the column right of the shaft where the
      // right-hand texts go.
      add(QRectF(shaft_x + kShaftWidth + kGap, y - h - 2,
                 kA4Width - kMargin - shaft_x - kShaftWidth - kGap, h),
          Fitted(Q(d.shaft), kTextPixels, kA4Width - kMargin - shaft_x - kShaftWidth - kGap, true),
          kTextPixels, true, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // With no storeys, n is 1 to avoid dividing by zero; rows are never taller than 60 pixels.
    const std::size_t n = std::max<std::size_t>(d.storeys.size(), 1);
    const double row_h = std::min(60.0, (bottom - y) / static_cast<double>(n));
    const auto [px, fit] = RowType(row_h, lines);
    // On A3 a zero type does not stop the layout: it is built with kDrawingMinPixels.
    if (px == 0 && !out.a3) continue;  // too many storeys for A4: A3
    const int type = std::max(px, kDrawingMinPixels);
    // The shaft spans only the real storeys, so with none it has zero height.
    out.shaft = QRectF(shaft_x, y, kShaftWidth, row_h * static_cast<double>(d.storeys.size()));
    const double left_x = kMargin + kNameWidth + kGap;
    // Room for the horizontal part and the arrow of the open storey.
    const double left_w = shaft_x - kDuctLength - kGap - left_x;
    const double right_x = shaft_x + kShaftWidth + kGap;
    const double right_w = kA4Width - kMargin - right_x;
    const double line = LineHeight(type);
    // From the top storey down.
    for (std::size_t k = 0; k < d.storeys.size(); ++k) {
      // Storeys are read from the last one back, so row k = 0 is the top band starting at y.
      const DrawingStorey& s = d.storeys[d.storeys.size() - 1 - k];
      const double top = y + row_h * static_cast<double>(k);
      out.rows.push_back({QRectF(kMargin, top, width, row_h), s.mark, s.open});
      // Only a failed storey's right-hand texts turn red; only the burning storey's name is bold.
      const QColor colour = s.mark == StoreyMark::kFail ? QColor(0xb0, 0x00, 0x00) : Qt::black;
      add(QRectF(kMargin + 2, top + (row_h - line) / 2, kNameWidth - 2, line),
          Fitted(Q(s.name), type, kNameWidth - 2, s.mark == StoreyMark::kBurning), type,
          s.mark == StoreyMark::kBurning, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
      const auto side = [&](const std::vector<std::string>& texts, double x, double w,
                            Qt::Alignment align, QColor c) {
        const std::vector<QString> shown = SideLines(texts, fit);
        const double block = line * static_cast<double>(shown.size());
        // The block of shown lines is centred vertically in the row.
        double ty = top + (row_h - block) / 2;
        for (const QString& text : shown) {
          add(QRectF(x, ty, w, line), Fitted(text, type, w), type, false, c,
              align | Qt::AlignVCenter);
          ty += line;
        }
      };
      side(s.left, left_x, left_w, Qt::AlignRight, Qt::black);
      side(s.right, right_x, right_w, Qt::AlignLeft, colour);
    }
    return out;
  }
  return out;
}

}  // namespace loris
