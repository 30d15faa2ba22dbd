/*
 * Helpers over one SmokeProject: the variant codes of the file, the filling of the wizard's edits
 * and choices from the fields, the switch of the first room-size edit, and two derived values, the
 * minimal smoke layer and the parking smoke perimeter. DefaultSmokeProject builds a default
 * project and fills its edits through ShowFieldsInEdits.
 */
#include "smoke_exhaust/smoke_project.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/edit_number.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "smoke_exhaust/smoke_fields.h"

namespace loris {

bool SmokeLayerIsInRoom(SmokeVariant variant) { return variant != SmokeVariant::kCorridor; }

SmokeVariant SmokeVariantFromCode(int code) {
  switch (code) {
    // Only 2, 3 and 5 map to their variants; 0, 1, 4 or a negative code all give Corridor.
    case 2:
      return SmokeVariant::kRoom;
    case 3:
      return SmokeVariant::kGallery;
    case 5:
      return SmokeVariant::kParking;
    default:
      return SmokeVariant::kCorridor;
  }
}

SmokeProject DefaultSmokeProject(char separator) {
  SmokeProject project;
  ShowFieldsInEdits(project, separator);
  return project;
}

void ShowFieldsInEdits(SmokeProject& project, char separator) {
  SmokeEditTexts& edits = project.Edits;
  edits.ProjectName = project.ProjectName;
  // The table-driven boxes are filled here; the project name, the opening grid, the masses and the
  // choices are copied by hand below.
  ShowFieldsInBoxes(SmokeBoxes(), project, edits, separator);
  for (int row = 0; row < kOpeningRowCount; ++row) {
    const auto i = static_cast<std::size_t>(row);
    // With the defaults, only row 0 has sizes (1 and 2.1 m), so it shows "1" and "2.1" and rows 1
    // to 9 stay empty. A row of width 1 and height 0 shows both cells, the height as "0".
    const bool shown = project.OpeningW[i] > 0 || project.OpeningH[i] > 0;
    edits.Openings[i][kOpeningWidthColumn] =
        shown ? FormatEditNumber(project.OpeningW[i], separator) : std::string();
    edits.Openings[i][kOpeningHeightColumn] =
        shown ? FormatEditNumber(project.OpeningH[i], separator) : std::string();
  }
  for (FireLoadSlot& slot : project.FireLoads) {
    // Masses are shown even when they are 0.
    slot.MassText = FormatEditNumber(slot.Mass, separator);
  }

  project.Choices.Variant = project.CalcVariant;
  project.Choices.Living = project.Living;
  project.Choices.InTown = project.InTown;
  project.Choices.AUPT = project.AUPT;
  project.Choices.RoomSizeVariant = project.RoomSizeVariant;
}

void SelectRoomSizeVariant(SmokeProject& project, int variant, char separator) {
  // Any value other than kRoomSizeFloorArea counts as the lengths variant; 7, for example, gives
  // 0.
  const int chosen = variant == kRoomSizeFloorArea ? kRoomSizeFloorArea : kRoomSizeLengths;
  project.Choices.RoomSizeVariant = chosen;
  const SmokeEdit first = chosen == kRoomSizeFloorArea ? SmokeEdit::kFloorA : SmokeEdit::kRoomL;
  // The first size box is refilled from its field, so whatever was typed into it before the switch
  // is replaced.
  project.Edits[first] = BoxText(SmokeBoxOf(first), project, separator);
}

double MinSmokeLayerFor(double room_height) {
  const double fifth = 0.2 * room_height;
  // Infinity and NaN are returned as they are; text rounding cannot handle them.
  if (!std::isfinite(fifth)) return fifth;
  // The rounding works on the decimal digits of the 15-digit text, so only
  // digits the user could have typed decide whether a centimetre is added.
  const std::string text = FormatEditNumber(fifth, '.');
  const std::size_t point = text.find('.');
  // A whole-number fifth has no decimals to round: h = 5 gives "1" and so 1.
  if (point == std::string::npos) return ParseDecimal(text).value_or(fifth);
  // Example: h = 3.93 gives 0.786. The text is cut to "0.78", a nonzero digit lies beyond the cut,
  // and 78 + 1 gives 0.79.
  const std::string cut = text.substr(0, std::min(text.size(), point + 3));
  // True when any digit other than 0 follows the second decimal.
  const bool beyond = text.find_first_not_of('0', point + 3) != std::string::npos;
  const double truncated = ParseDecimal(cut).value_or(fifth);
  // Cutting the digits off a negative value already rounds it up.
  if (!beyond || fifth < 0) return truncated;
  // nearbyint removes the binary noise of truncated·100 before the centimetre is added.
  return (std::nearbyint(truncated * 100) + 1) / 100;
}

double ParkingSmokePerimeter(const SmokeProject& project) {
  if (project.RoomSizeVariant == kRoomSizeFloorArea) {
    // A 4:3 rectangle has sides 4x and 3x, so F = 12x² and the perimeter is 14x. The default F =
    // 20 gives x ≈ 1.291 and about 18.07 m; a negative area is used by its magnitude.
    const double x = std::sqrt(std::fabs(project.FloorA) / 12);
    return 2 * (4 * x + 3 * x);
  }
  // The default a = 5 and b = 4 give 18 m.
  return 2 * (project.RoomL + project.RoomW);
}

}  // namespace loris
