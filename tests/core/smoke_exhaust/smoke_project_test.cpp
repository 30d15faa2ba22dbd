/*
 * Tests the smoke project model. It checks the default project's edit texts under both decimal
 * separators and how ShowFieldsInEdits turns numeric fields into texts. It also checks the
 * room-size variant switch, which changes edit texts but leaves the numeric fields alone. The rest
 * covers MinSmokeLayerFor rounding, the parking perimeter, and how numeric codes map to smoke
 * variants.
 */
#include "smoke_exhaust/smoke_project.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace loris {
namespace {

TEST(SmokeProject, DefaultEditsShowTheDefaultsWithEitherSeparator) {
  // Every check runs once with ',' and once with '.'. SCOPED_TRACE labels each failure with the
  // separator in use.
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    // sep is a one-character string, so an expected text such as "3" + sep + "9" becomes "3,9" or
    // "3.9".
    const std::string sep(1, separator);
    const SmokeProject p = DefaultSmokeProject(separator);
    const SmokeEditTexts& e = p.Edits;
    EXPECT_EQ(e.ProjectName, "");
    EXPECT_EQ(e[SmokeEdit::kRoomL], "5");
    EXPECT_EQ(e[SmokeEdit::kRoomW], "4");
    EXPECT_EQ(e[SmokeEdit::kRoomH], "3" + sep + "9");
    EXPECT_EQ(e[SmokeEdit::kFloorA], "20");
    EXPECT_EQ(e[SmokeEdit::kNoSmkH], "2" + sep + "5");
    EXPECT_EQ(e[SmokeEdit::kCrdrNoSmkH], "2" + sep + "5");
    EXPECT_EQ(e[SmokeEdit::kAirTemp], "20");  // °C, held as 293 K
    // The field holds Kelvin: the shown 20 °C plus 273 gives 293.
    EXPECT_EQ(p.AirTemp, 293);
    EXPECT_EQ(e[SmokeEdit::kOutAirTemp], "26");
    // The shown 26 °C plus 273 gives 299.
    EXPECT_EQ(p.OutAirTemp, 299);
    EXPECT_EQ(e[SmokeEdit::kWindSpeed], "4" + sep + "9");
    EXPECT_EQ(e[SmokeEdit::kBurnK], "0" + sep + "85");
    EXPECT_EQ(e[SmokeEdit::kHeatK], "0" + sep + "75");
    EXPECT_EQ(e[SmokeEdit::kParkingHeatK], "0" + sep + "75");
    EXPECT_EQ(e[SmokeEdit::kFirePower], "5000");
    EXPECT_EQ(e[SmokeEdit::kCrdrH], "5");
    EXPECT_EQ(e[SmokeEdit::kGlrSmkH], "9");
    // Opening row 1 shows 1 x 2.1; rows 2 to 10 stay empty.
    EXPECT_EQ(e.Openings[0][kOpeningWidthColumn], "1");
    EXPECT_EQ(e.Openings[0][kOpeningHeightColumn], "2" + sep + "1");
    // Rows 1 through kOpeningRowCount - 1 are checked by column index.
    for (int row = 1; row < kOpeningRowCount; ++row) {
      EXPECT_EQ(e.Openings[row][0], "");
      EXPECT_EQ(e.Openings[row][1], "");
    }
    // Slot 1: furniture (row 20) with 500 kg.
    EXPECT_EQ(p.FireLoads[0].Index, 19);
    EXPECT_EQ(p.FireLoads[0].MassText, "500");
    // The second slot carries the empty marker, yet its mass text still reads "0".
    EXPECT_EQ(p.FireLoads[1].Index, kNoFireLoadIndex);
    EXPECT_EQ(p.FireLoads[1].MassText, "0");
    EXPECT_EQ(p.Choices.Variant, SmokeVariant::kCorridor);
    EXPECT_TRUE(p.Choices.InTown);
    EXPECT_FALSE(p.Choices.Living);
    EXPECT_TRUE(p.Sections.empty());
    EXPECT_EQ(p.FireLoadMaterials.UserCount(), 0);
  }
}

TEST(SmokeProject, OpeningRowShowsBothCellsWhenEitherIsAboveZero) {
  // Both opening arrays are zeroed so only the rows set below hold values.
  SmokeProject p;
  p.OpeningW = {};
  p.OpeningH = {};
  p.OpeningW[2] = 1.5;  // height 0: still shown
  p.OpeningH[3] = -1;   // nothing above 0: empty
  p.OpeningW[4] = -2;
  p.OpeningH[4] = 0.5;  // height above 0: shown with the negative width
  // This copies every numeric field into its edit text using ',' as the separator.
  ShowFieldsInEdits(p, ',');
  EXPECT_EQ(p.Edits.Openings[2][0], "1,5");
  EXPECT_EQ(p.Edits.Openings[2][1], "0");
  EXPECT_EQ(p.Edits.Openings[3][0], "");
  EXPECT_EQ(p.Edits.Openings[3][1], "");
  EXPECT_EQ(p.Edits.Openings[4][0], "-2");
  EXPECT_EQ(p.Edits.Openings[4][1], "0,5");
}

TEST(SmokeProject, TemperaturesShowWithoutNoiseOfTheKelvinSum) {
  SmokeProject p;
  // 0.1 + 273 is not exactly 273.1 in binary. The shown text must still read "0,1", not a long
  // tail of digits.
  p.AirTemp = 0.1 + 273;
  p.OutAirTemp = -27.3 + 273;
  ShowFieldsInEdits(p, ',');
  EXPECT_EQ(p.Edits[SmokeEdit::kAirTemp], "0,1");
  EXPECT_EQ(p.Edits[SmokeEdit::kOutAirTemp], "-27,3");
}

TEST(SmokeProject, TinyAndHugeValuesShowInFixedNotation) {
  SmokeProject p;
  p.FireLoads[0].Mass = 0.000001;
  // 1e16 must come out as plain digits, not in exponent form.
  p.CrdrL = 1e16;
  ShowFieldsInEdits(p, ',');
  EXPECT_EQ(p.FireLoads[0].MassText, "0,000001");
  EXPECT_EQ(p.Edits[SmokeEdit::kCrdrL], "10000000000000000");
}

TEST(SmokeProject, SizeVariantSwitchShowsTheFirstSizeFieldAndKeepsTypedWidthAndHeight) {
  SmokeProject p = DefaultSmokeProject(',');
  // Typed texts that differ from the field values (RoomL 5, RoomW 4) show whether the switch
  // overwrites or keeps them.
  for (const auto& [edit, text] : {std::pair{SmokeEdit::kRoomL, std::string("7")},
                                   std::pair{SmokeEdit::kRoomW, std::string("6")},
                                   std::pair{SmokeEdit::kRoomH, std::string("4,5")}}) {
    p.Edits[edit] = text;
  }
  // Switching to the floor-area variant fills the FloorA edit from its field (20) and leaves the
  // typed width and height untouched.
  SelectRoomSizeVariant(p, kRoomSizeFloorArea, ',');
  EXPECT_EQ(p.Choices.RoomSizeVariant, kRoomSizeFloorArea);
  EXPECT_EQ(p.Edits[SmokeEdit::kFloorA], "20");
  EXPECT_EQ(p.Edits[SmokeEdit::kRoomW], "6");
  EXPECT_EQ(p.Edits[SmokeEdit::kRoomH], "4,5");
  // Switching back puts the RoomL field value "5" over the typed "7".
  SelectRoomSizeVariant(p, kRoomSizeLengths, ',');
  EXPECT_EQ(p.Edits[SmokeEdit::kRoomL], "5");  // a shows its field again
  // The fields themselves change only when page 1 is accepted or on saving.
  EXPECT_EQ(p.RoomW, 4);
}

TEST(MinSmokeLayerFor, RoundsUpToTheCentimetreAfterRemovingBinaryNoise) {
  struct Case {
    double h;
    double minimum;
  };
  // The expected minimum is 0.2·h rounded up to whole centimetres. For example, 3.91 gives 0.782,
  // which rounds up to 0.79, and 0.04 gives 0.008, which rounds up to 0.01. The first three cases
  // check that binary noise just above an exact centimetre does not push the result up a step.
  const Case cases[] = {
      {3.9, 0.78},                                // 0.2·3.9 is 0.7800000000000001 in binary
      {3, 0.6},                                   // 0.6000000000000001 in binary
      {2.2, 0.44},                                // 0.44000000000000006 in binary
      {4, 0.8},     {3.91, 0.79},                 // 0.782 goes up
      {3.05, 0.61}, {3.999, 0.8}, {10.01, 2.01},  // 2.002 goes up
      {0.04, 0.01}, {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    EXPECT_EQ(MinSmokeLayerFor(c.h), c.minimum);
  }
}

TEST(SmokeProject, ParkingPerimeterByLengthsOrOfA4To3Rectangle) {
  SmokeProject p;
  // A default project uses the lengths variant, with sides 5 and 4.
  EXPECT_EQ(ParkingSmokePerimeter(p), 18);  // 2·(5 + 4)
  p.RoomSizeVariant = kRoomSizeFloorArea;
  p.FloorA = 1200;
  // With only an area, the room is taken as a 4:3 rectangle. 1200 m² gives 40 x 30, and the
  // perimeter is 2·(40 + 30) = 140.
  EXPECT_EQ(ParkingSmokePerimeter(p), 140);  // 40 x 30 m
  // A negative area gives the same 140, so only its magnitude counts.
  p.FloorA = -1200;
  EXPECT_EQ(ParkingSmokePerimeter(p), 140);
}

TEST(SmokeProject, VariantCodes) {
  // Only codes 2, 3 and 5 pick room, gallery and parking. The other tested codes (0, 1, 4, -7) all
  // fall back to corridor.
  EXPECT_EQ(SmokeVariantFromCode(0), SmokeVariant::kCorridor);
  EXPECT_EQ(SmokeVariantFromCode(1), SmokeVariant::kCorridor);
  EXPECT_EQ(SmokeVariantFromCode(2), SmokeVariant::kRoom);
  EXPECT_EQ(SmokeVariantFromCode(3), SmokeVariant::kGallery);
  EXPECT_EQ(SmokeVariantFromCode(4), SmokeVariant::kCorridor);
  EXPECT_EQ(SmokeVariantFromCode(5), SmokeVariant::kParking);
  EXPECT_EQ(SmokeVariantFromCode(-7), SmokeVariant::kCorridor);
  // The corridor variant reports no smoke layer in the room; the parking variant does.
  EXPECT_FALSE(SmokeLayerIsInRoom(SmokeVariant::kCorridor));
  EXPECT_TRUE(SmokeLayerIsInRoom(SmokeVariant::kParking));
}

}  // namespace
}  // namespace loris
