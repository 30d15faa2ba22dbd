#pragma once
// Moving a curve label of the series chart along its curve, and keeping the
// position in the catalogue so the series shows it there next time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"
#include "fan_selection/fan_curve.h"

namespace loris {

enum class LabelDirection { kLeft, kRight };

struct LabelStep {
  std::optional<Message> message;  // the step field holds no number
  int step = 0;                    // m³/h, negative to the left
};

// The step of "<< Сместить влево" / "Сместить вправо>>": the field's number
// rounded, with the sign of the direction.
LabelStep ReadLabelStep(std::string_view text, LabelDirection direction);

// The label moved by `step` from flow `x`, kept on the characteristic
// between its first and last flow. None for a curve without points.
std::optional<CurvePoint> MoveLabel(const FanCurve& curve, double x, int step);

struct LabelStoreResult {
  std::optional<std::string> error;  // for people; nothing was changed
  // The catalogue that now holds the position: the one given, or the user's
  // copy when the one given could not be written.
  std::filesystem::path catalogue;
};

// Stores a label position in the catalogue row of the size (Name, D, N):
// LogMarks becomes true and MarksPosition the flow. A catalogue that cannot
// be written is first copied to UserCataloguePath() (the copy is written
// beside its target and renamed into place) unless the copy exists already;
// the position then goes into the copy.
LabelStoreResult StoreLabelPosition(const std::filesystem::path& catalogue, std::string_view name,
                                    int D, int N, double x);

}  // namespace loris
