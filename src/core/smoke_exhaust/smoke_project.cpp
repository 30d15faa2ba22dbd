#include "smoke_exhaust/smoke_project.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/edit_number.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

bool IsRoomVariant(SmokeVariant variant) { return variant != SmokeVariant::kCorridor; }

SmokeVariant SmokeVariantFromCode(int code) {
  switch (code) {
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
  const auto show = [&](SmokeEdit edit, double value) {
    edits[edit] = FormatEditNumber(value, separator);
  };
  edits.ProjectName = project.ProjectName;
  show(SmokeEdit::kRoomL, project.RoomL);
  show(SmokeEdit::kRoomW, project.RoomW);
  show(SmokeEdit::kRoomH, project.RoomH);
  show(SmokeEdit::kFloorA, project.FloorA);
  for (int row = 0; row < kOpeningRowCount; ++row) {
    const auto i = static_cast<std::size_t>(row);
    const bool shown = project.OpeningW[i] > 0 || project.OpeningH[i] > 0;
    edits.Openings[i][kOpeningWidthColumn] =
        shown ? FormatEditNumber(project.OpeningW[i], separator) : std::string();
    edits.Openings[i][kOpeningHeightColumn] =
        shown ? FormatEditNumber(project.OpeningH[i], separator) : std::string();
  }
  show(SmokeEdit::kNoSmkH, project.NoSmkH);
  show(SmokeEdit::kCrdrNoSmkH, project.NoSmkH);
  show(SmokeEdit::kAirTemp, CelsiusFromKelvin(project.AirTemp));
  for (FireLoadSlot& slot : project.FireLoads) {
    slot.MassText = FormatEditNumber(slot.Mass, separator);
  }
  show(SmokeEdit::kFirePower, project.FirePower);
  show(SmokeEdit::kCrdrL, project.CrdrL);
  show(SmokeEdit::kCrdrA, project.CrdrA);
  show(SmokeEdit::kDoorA, project.DoorA);
  show(SmokeEdit::kDoorH, project.DoorH);
  show(SmokeEdit::kCrdrH, project.CrdrH);
  show(SmokeEdit::kFloor1Lvl, project.Floor1Lvl);
  show(SmokeEdit::kBurnK, project.BurnK);
  show(SmokeEdit::kHeatK, project.HeatK);
  show(SmokeEdit::kParkingHeatK, project.HeatK);
  show(SmokeEdit::kISmkW, project.ISmkW);
  show(SmokeEdit::kGlrSmkH, project.GlrSmkH);
  show(SmokeEdit::kGTopH, project.GTopH);
  show(SmokeEdit::kSmokePerimeter, project.SmokePerimeter);
  show(SmokeEdit::kSmokeArea, project.SmokeArea);
  show(SmokeEdit::kOutAirTemp, CelsiusFromKelvin(project.OutAirTemp));
  show(SmokeEdit::kWindSpeed, project.WindSpeed);

  project.Choices.Variant = project.CalcVariant;
  project.Choices.Living = project.Living;
  project.Choices.InTown = project.InTown;
  project.Choices.AUPT = project.AUPT;
  project.Choices.RoomSizeVariant = project.RoomSizeVariant;
}

void SelectRoomSizeVariant(SmokeProject& project, int variant, char separator) {
  const int chosen = variant == kRoomSizeFloorArea ? kRoomSizeFloorArea : kRoomSizeLengths;
  project.Choices.RoomSizeVariant = chosen;
  if (chosen == kRoomSizeFloorArea) {
    project.Edits[SmokeEdit::kFloorA] = FormatEditNumber(project.FloorA, separator);
  } else {
    project.Edits[SmokeEdit::kRoomL] = FormatEditNumber(project.RoomL, separator);
  }
}

double MinSmokeLayerFor(double room_height) {
  const double fifth = 0.2 * room_height;
  if (!std::isfinite(fifth)) return fifth;
  // The rounding works on the decimal digits of the 15-digit text, so only
  // digits the user could have typed decide whether a centimetre is added.
  const std::string text = FormatEditNumber(fifth, '.');
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return ParseDecimal(text).value_or(fifth);
  const std::string cut = text.substr(0, std::min(text.size(), point + 3));
  const bool beyond = text.find_first_not_of('0', point + 3) != std::string::npos;
  const double truncated = ParseDecimal(cut).value_or(fifth);
  // Cutting the digits off a negative value already rounds it up.
  if (!beyond || fifth < 0) return truncated;
  return (std::nearbyint(truncated * 100) + 1) / 100;
}

double ParkingSmokePerimeter(const SmokeProject& project) {
  if (project.RoomSizeVariant == kRoomSizeFloorArea) {
    const double x = std::sqrt(std::fabs(project.FloorA) / 12);
    return 2 * (4 * x + 3 * x);
  }
  return 2 * (project.RoomL + project.RoomW);
}

}  // namespace loris
