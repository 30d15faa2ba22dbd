#pragma once
// The photograph of a series: a shaded picture of its kind of fan with the
// series name under it. The variant shows the other execution some series
// have (a raised base and a painted finish).
#include <QImage>
#include <QString>

#include "fan_kind.h"

namespace fan_pictures {

inline constexpr int kPhotoWidth = 400;
inline constexpr int kPhotoHeight = 300;

QImage DrawFanPhoto(FanKind kind, const QString& series, bool variant);

}  // namespace fan_pictures
