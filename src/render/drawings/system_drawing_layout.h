#pragma once
// The schematic of a system laid out on paper: every text measured and
// placed in a box of its own, so that none leaves the page and none covers
// another; the shapes beside them. In sheet pixels (96 per inch) from the
// paper's top left corner. An A4 page unless the storeys need more height
// than A4 gives them at the smallest legible type: then A3.
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "drawings/system_drawing.h"

namespace loris {

struct DrawingText {
  QRectF box;
  QString text;
  int pixels = 11;
  bool bold = false;
  QColor colour = Qt::black;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct DrawingRow {
  QRectF band;  // the storey's band across the drawing
  StoreyMark mark = StoreyMark::kPlain;
  bool open = false;
};

struct DrawingLayout {
  QSizeF page;  // A4 or A3 portrait
  bool a3 = false;
  QRectF shaft;
  std::optional<QRectF> fan;
  bool supply = false;
  std::vector<DrawingRow> rows;  // lowest storey last (drawn from the top down)
  std::vector<DrawingText> texts;
};

inline constexpr int kDrawingMinPixels = 6;  // smallest type a storey row is set in

DrawingLayout LayOutDrawing(const SystemDrawing& drawing);

}  // namespace loris
