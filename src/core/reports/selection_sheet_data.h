#pragma once
// The printed data sheet of a size chosen by a selection, made from what its
// on-screen data sheet holds and the size's characteristic at the smoke
// temperature.
#include <optional>

#include "fan_selection/chosen_fan.h"
#include "fan_selection/fan_curve.h"
#include "reports/fan_sheet_data.h"

namespace loris {

// Points of the network curve: flows l·Qw/30 for l = 0 … 31.
inline constexpr int kSheetNetworkPoints = 32;

// `curve` is the size's record in the selection's work table (corrected for
// the smoke density); none when the table no longer holds it, which leaves
// the fan curve empty.
SelectionSheetData MakeSelectionSheetData(const DataSheet& sheet,
                                          const std::optional<FanCurve>& curve);

}  // namespace loris
