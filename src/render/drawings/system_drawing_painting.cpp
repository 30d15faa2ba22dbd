/*
 * Paints a DrawingLayout with a QPainter and writes it out as a file. PaintDrawing draws in
 * layers: storey bands and slab lines, then ducts and valves for exhaust systems, then the shaft
 * with arrows on open storeys, then the fan box and its arrow. Texts come last so no shape covers
 * them. DrawingImage, ExportDrawing and PaintDrawingPage only set up a device and a scale around
 * PaintDrawing. ExportDrawing picks SVG, PDF or PNG from the path's extension and renders into
 * memory. It hands the bytes on for writing only when painting succeeded.
 */
#include "drawings/system_drawing_painting.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>

#include "reports/file_output.h"
#include "reports/page_render.h"
#include "reports/sheet_painting.h"

namespace loris {
namespace {

constexpr double kSheetDpi = 96;
const QColor kBurning(0xff, 0xd6, 0xc8);
const QColor kPass(0xdc, 0xf2, 0xdc);
const QColor kFail(0xff, 0xd0, 0xd0);
const QColor kSlab(0x80, 0x80, 0x80);
const QColor kShaftFill(0xee, 0xee, 0xee);

// An arrow from `from` to `to` with its head at `to`.
void Arrow(QPainter* painter, QPointF from, QPointF to, const QColor& colour) {
  painter->setPen(QPen(colour, 2));
  painter->drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  // A zero-length arrow keeps its line but gets no head, since u would need a division by zero.
  if (length == 0) return;
  const QPointF u = d / length, n(-u.y(), u.x());
  painter->setBrush(colour);
  // The head is a triangle 8 pixels long and 8 wide: its tip is at `to`, and its base corners lie
  // 8 back along u and 4 to each side along the normal n.
  painter->drawPolygon(QPolygonF({to, to - u * 8 + n * 4, to - u * 8 - n * 4}));
}

}  // namespace

void PaintDrawing(QPainter* painter, const DrawingLayout& l) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Storey bands: the storey on fire and the pressures' verdict in colour.
  for (const DrawingRow& row : l.rows) {
    // A default QColor is invalid, so a plain storey gets no fill, only its slab line.
    QColor fill;
    if (row.mark == StoreyMark::kBurning) fill = kBurning;
    if (row.mark == StoreyMark::kPass) fill = kPass;
    if (row.mark == StoreyMark::kFail) fill = kFail;
    if (fill.isValid()) painter->fillRect(row.band, fill);
    painter->setPen(QPen(kSlab, 1));
    painter->drawLine(row.band.bottomLeft(), row.band.bottomRight());
  }
  if (!l.rows.empty()) {
    painter->setPen(QPen(kSlab, 1));
    // Each band draws only its bottom edge, so the top row's top edge closes the drawing above.
    painter->drawLine(l.rows.front().band.topLeft(), l.rows.front().band.topRight());
  }
  // Exhaust: each storey's horizontal part from its valve to the shaft.
  if (!l.supply) {
    for (const DrawingRow& row : l.rows) {
      const double y = row.band.center().y();
      const double x0 = l.shaft.left() - 36, x1 = l.shaft.left();
      painter->setPen(QPen(Qt::black, 1));
      painter->setBrush(Qt::NoBrush);
      painter->drawLine(QPointF(x0 + 8, y - 3), QPointF(x1, y - 3));
      painter->drawLine(QPointF(x0 + 8, y + 3), QPointF(x1, y + 3));
      // The valve: a square with a cross, open on the storey on fire.
      const QRectF valve(x0, y - 4, 8, 8);
      // An open valve is filled in colour; a closed one is white with a cross.
      painter->setBrush(row.open ? QColor(0xb0, 0x30, 0x00) : QColor(Qt::white));
      painter->drawRect(valve);
      if (!row.open) {
        painter->drawLine(valve.topLeft(), valve.bottomRight());
        painter->drawLine(valve.bottomLeft(), valve.topRight());
      }
    }
  }
  // The shaft, and on the open storey the way in (or out) through its wall.
  painter->setPen(QPen(Qt::black, 2));
  painter->setBrush(kShaftFill);
  painter->drawRect(l.shaft);
  for (const DrawingRow& row : l.rows) {
    if (!row.open) continue;
    const double y = row.band.center().y();
    const QColor colour = l.supply ? QColor(0x1f, 0x4e, 0xa8) : QColor(0xb0, 0x30, 0x00);
    // For supply the arrow leaves the shaft into the storey; for exhaust it runs from the storey
    // into the shaft.
    if (l.supply) {
      Arrow(painter, QPointF(l.shaft.left() + 4, y), QPointF(l.shaft.left() - 30, y), colour);
    } else {
      Arrow(painter, QPointF(l.shaft.left() - 26, y), QPointF(l.shaft.left() + 8, y), colour);
    }
  }
  // The fan above the shaft, the air between them.
  if (l.fan) {
    painter->setPen(QPen(Qt::black, 1.5));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(*l.fan, 6, 6);
    const QPointF fan_bottom(l.shaft.center().x(), l.fan->bottom());
    const QPointF shaft_top(l.shaft.center().x(), l.shaft.top());
    // For supply, air goes down from the fan into the shaft's top; for exhaust, up from the shaft
    // to the fan.
    if (l.supply) {
      Arrow(painter, fan_bottom + QPointF(0, 2), shaft_top - QPointF(0, 2),
            QColor(0x1f, 0x4e, 0xa8));
    } else {
      Arrow(painter, shaft_top - QPointF(0, 2), fan_bottom + QPointF(0, 2),
            QColor(0xb0, 0x30, 0x00));
    }
  }
  for (const DrawingText& t : l.texts) {
    QFont font = SheetFont(t.pixels);
    font.setBold(t.bold);
    painter->setFont(font);
    painter->setPen(t.colour);
    // The layout has already elided each text to its box width, so here it is only aligned in its
    // box.
    painter->drawText(t.box, static_cast<int>(t.align), t.text);
  }
  painter->restore();
}

QImage DrawingImage(const DrawingLayout& layout, double scale) {
  // With the default scale 2, an A4 page of 794 by 1123 gives a 1588 by 2246 image.
  QImage image((layout.page * scale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  // 96 * 2 / 0.0254 is about 7559 dots per metre, so the image is stored at its paper size.
  image.setDotsPerMeterX(qRound(kSheetDpi * scale / 0.0254));
  image.setDotsPerMeterY(qRound(kSheetDpi * scale / 0.0254));
  QPainter painter(&image);
  painter.scale(scale, scale);
  PaintDrawing(&painter, layout);
  return image;
}

ExportResult ExportDrawing(const SystemDrawing& drawing, const QString& path) {
  ExportResult result;
  const DrawingLayout layout = LayOutDrawing(drawing);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QString lower = path.toLower();
  bool painted = true;
  if (lower.endsWith(QLatin1String(".svg"))) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(layout.page.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), layout.page));
    svg.setResolution(static_cast<int>(kSheetDpi));
    svg.setTitle(QString::fromStdString(drawing.title));
    QPainter painter;
    // If begin fails nothing is painted; end must also succeed. Either failure reports an error
    // and no file is written.
    painted = painter.begin(&svg);
    if (painted) {
      PaintDrawing(&painter, layout);
      painted = painter.end();
    }
  } else if (lower.endsWith(QLatin1String(".pdf"))) {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("ЛОРИС-Дым"));
    writer.setTitle(QString::fromStdString(drawing.title));
    // A resolution of 96 makes one painter unit one sheet pixel, so the layout fills the A4 or A3
    // page set with zero margins.
    writer.setResolution(static_cast<int>(kSheetDpi));
    writer.setPageLayout(QPageLayout(QPageSize(layout.a3 ? QPageSize::A3 : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    painted = painter.begin(&writer);
    if (painted) {
      PaintDrawing(&painter, layout);
      painted = painter.end();
    }
  } else {
    painted = DrawingImage(layout).save(&buffer, "PNG");
  }
  if (!painted) {
    result.error = CannotWriteFileMessage(path, QStringLiteral("ошибка создания рисунка"));
    return result;
  }
  // On failure the result is returned without the path in its file list.
  if (!ReplaceFileAtomically(path, bytes, &result.error)) return result;
  result.files << path;
  return result;
}

void PaintDrawingPage(QPainter* painter, const QRect& text_area, const DrawingLayout& layout) {
  painter->save();
  const double scale =
      std::min(text_area.width() / layout.page.width(), text_area.height() / layout.page.height());
  painter->translate(text_area.left() + (text_area.width() - layout.page.width() * scale) / 2,
                     text_area.top());
  painter->scale(scale, scale);
  PaintDrawing(painter, layout);
  painter->restore();
}

}  // namespace loris
