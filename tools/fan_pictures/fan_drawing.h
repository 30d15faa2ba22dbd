#pragma once
// The dimension drawing of a fan size: its outline with the main sizes in mm,
// all derived from the impeller diameter by fixed ratios of its kind, and the
// designation as the title.
#include <QImage>
#include <QString>

#include "fan_kind.h"

namespace fan_pictures {

// The drawing area of the size's data sheet.
inline constexpr int kDrawingWidth = 665;
inline constexpr int kDrawingHeight = 367;

QImage DrawFanDrawing(FanKind kind, const QString& designation, int diameter_mm);

}  // namespace fan_pictures
