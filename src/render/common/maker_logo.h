#pragma once
// The maker's logo, drawn by the program itself: a white ring with three fan
// blades, as used on the start menu strip, the about box and the letterhead;
// and the program's icon, the logo on a tile of the logo strip's colour.
#include <QColor>
#include <QImage>

class QPainter;

namespace loris {

// A square logo of `size` pixels on `background` (transparent by default).
QImage PaintMakerLogo(int size, QColor foreground = Qt::white, QColor background = Qt::transparent);
// The same drawn by `painter` into the square of `size` at its origin: in
// vector form too (an SVG generator, a PDF).
void PaintMakerLogo(QPainter* painter, double size, QColor foreground);

// The program's icon (window, desktop entry) into the square of `size` at
// the painter's origin, and as a picture with a transparent background.
void PaintProgramIcon(QPainter* painter, double size);
QImage PaintProgramIcon(int size);

}  // namespace loris
