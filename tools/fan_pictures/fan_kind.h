#pragma once
// Which outline a fan size is drawn with. The catalogue does not name the
// construction, so it is read from the data: static pressure is quoted for
// roof and wall fans, and among the ducted fans an axial impeller passes far
// more air for its size than a radial one.
#include <vector>

#include "fan_selection/catalogue_row.h"

namespace fan_pictures {

enum class FanKind { kRoof, kRadial, kAxial };

// The largest flow coefficient Q / (u·πD²/4) of a row's curve, u = π·D·n/60;
// 0 when the row has no curve or no speed.
double MaxFlowCoefficient(const loris::CatalogueRow& row);

// The kind of a whole series, so all its sizes and its photo agree.
FanKind KindOfSeries(const std::vector<loris::CatalogueRow>& rows);

}  // namespace fan_pictures
