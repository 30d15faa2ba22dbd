#pragma once
// The maker's logo, drawn by the program itself: a white ring with three fan
// blades, as used on the start menu strip, the about box and the letterhead.
#include <QColor>
#include <QImage>

namespace loris {

// A square logo of `size` pixels on `background` (transparent by default).
QImage PaintMakerLogo(int size, QColor foreground = Qt::white, QColor background = Qt::transparent);

}  // namespace loris
