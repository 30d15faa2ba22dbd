#pragma once
// The pictures at the top of the printed descriptions: a series banner (its
// fan, name, kind and the ranges of its catalogue) and the overview of all
// series, both of the print form's picture size.
#include <QImage>
#include <vector>

#include "fan_kind.h"
#include "series_facts.h"

namespace descriptions {

inline constexpr int kPictureWidth = 681;
inline constexpr int kPictureHeight = 278;

struct SeriesPicture {
  SeriesFacts facts;
  fan_pictures::FanKind kind;
};

QImage DrawSeriesBanner(const SeriesPicture& series);
QImage DrawOverview(const std::vector<SeriesPicture>& series);

}  // namespace descriptions
