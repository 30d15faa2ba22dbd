#pragma once
// The schematic painted: on a page of its own (PNG, PDF, SVG by the file's
// extension), into a report's PDF page, or into a window at any scale.
#include <QImage>
#include <QRect>
#include <QString>

#include "drawings/system_drawing_layout.h"
#include "reports/page_export.h"

class QPainter;

namespace loris {

// Paints the layout in sheet pixels from the paper's corner (the painter
// may be scaled).
void PaintDrawing(QPainter* painter, const DrawingLayout& layout);

// A white picture of the page, `scale` device pixels per sheet pixel.
QImage DrawingImage(const DrawingLayout& layout, double scale = 2);

// Writes the drawing as SVG (".svg", its texts as text elements), PDF
// (".pdf", on A4 or A3) or PNG (anything else); the file appears only when
// complete.
ExportResult ExportDrawing(const SystemDrawing& drawing, const QString& path);

// The drawing fitted into a report page's text area (page pixels at 150 per
// inch): the extra page of a report's PDF.
void PaintDrawingPage(QPainter* painter, const QRect& text_area, const DrawingLayout& layout);

}  // namespace loris
