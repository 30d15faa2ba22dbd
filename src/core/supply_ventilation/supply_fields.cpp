/*
 * Binds every supply ventilation input box to a project member, display unit, text filter and
 * page, and gives each calculation variant the rows and section order of its project file. kBoxes
 * is read by position: SupplyBoxOf indexes it by the edit's value and checks the row it lands on,
 * so rows must follow the SupplyEdit order. One member may have several boxes, one per page that
 * shows it. VariantBoxOf turns a member back into a box by scanning kBoxes under the variant's
 * pages. SupplyFileFields, SupplyFileLayout and SupplyFileDefaults together describe what a load
 * or save of one variant reads and writes.
 */
#include "supply_ventilation/supply_fields.h"

#include <array>
#include <stdexcept>

namespace loris {
namespace {

using P = SupplyProject;
using E = SupplyEdit;
using G = SupplyPage;
// Short names for the text filter of each box. Every count box takes kCount. kSigned appears only
// on the airlock page's underground press-floor box, the one count whose limits run below zero
// (-200 to 0 in the limits table).
constexpr BoxFilter kReal = BoxFilter::kDecimal;
constexpr BoxFilter kCount = BoxFilter::kDigits;
constexpr BoxFilter kSigned = BoxFilter::kInteger;
// kDepth is given to all five boxes that edit UGFloorHeight, one on each page group that asks for
// it; every other box is kPlain.
constexpr FieldUnit kPlain = FieldUnit::kPlain;
constexpr FieldUnit kDepth = FieldUnit::kMagnitude;

// SupplyBox keeps its page as a plain int in `view`. V stores it, and PageOfBox and VariantBoxOf
// cast it back to SupplyPage.
constexpr int V(G page) { return static_cast<int>(page); }

// In the order of the edits.
const std::array<SupplyBox, kSupplyEditCount> kBoxes{{
    {E::kOGFloorQty, &P::OGFloorQty, kPlain, kCount, V(G::kOG1)},
    {E::kBuildingHeight, &P::BuildingHeight, kPlain, kReal, V(G::kOG1)},
    {E::kFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kOG1)},
    {E::kSecondFloorLevel, &P::SecondFloorLevel, kPlain, kReal, V(G::kOG1)},
    {E::kOGFloorHeight, &P::OGFloorHeight, kPlain, kReal, V(G::kOG1)},
    {E::kOGStairWellQty, &P::OGStairWellQty, kPlain, kCount, V(G::kOG1)},
    {E::kUGFloorQty, &P::UGFloorQty, kPlain, kCount, V(G::kUG1)},
    {E::kUGFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kUG1)},
    {E::kUGFloorHeight, &P::UGFloorHeight, kDepth, kReal, V(G::kUG1)},
    {E::kUGStairWellQty, &P::UGStairWellQty, kPlain, kCount, V(G::kUG1)},
    {E::kKoefWW, &P::KoefWW, kPlain, kReal, V(G::kStair2)},
    {E::kKoefWS, &P::KoefWS, kPlain, kReal, V(G::kStair2)},
    {E::kKoefW0, &P::KoefW0, kPlain, kReal, V(G::kStair2)},
    {E::kInsideAirTemp, &P::InsideAirTemp, kPlain, kReal, V(G::kStair2)},
    {E::kOutsideAirTemp, &P::OutsideAirTemp, kPlain, kReal, V(G::kStair2)},
    {E::kWindSpeed, &P::WindSpeed, kPlain, kReal, V(G::kStair2)},
    {E::kGasMassExps, &P::GasMassExps, kPlain, kReal, V(G::kStair2)},
    {E::kSWProjArea, &P::SWProjArea, kPlain, kReal, V(G::kStair2)},
    {E::kSWKoefXis, &P::SWKoefXis, kPlain, kReal, V(G::kStair2)},
    {E::kSWZoneLowerFloor, &P::SWZoneLowerFloor, kPlain, kCount, V(G::kStair2)},
    {E::kSWZoneUpperFloor, &P::SWZoneUpperFloor, kPlain, kCount, V(G::kStair2)},
    {E::kOutsideDoorArea, &P::OutsideDoorArea, kPlain, kReal, V(G::kStair3)},
    {E::kOutsideDoorHeight, &P::OutsideDoorHeight, kPlain, kReal, V(G::kStair3)},
    {E::kOutDoorSeriesQty, &P::OutDoorSeriesQty, kPlain, kCount, V(G::kStair3)},
    {E::kOutsideDoorKoefXid, &P::OutsideDoorKoefXid, kPlain, kReal, V(G::kStair3)},
    {E::kOutsideTambourKoefXir, &P::OutsideTambourKoefXir, kPlain, kReal, V(G::kStair3)},
    {E::kDoorwayArea, &P::DoorwayArea, kPlain, kReal, V(G::kStair3)},
    {E::kDoorwayHeight, &P::DoorwayHeight, kPlain, kReal, V(G::kStair3)},
    {E::kClosedDoorSpecResist, &P::ClosedDoorSpecResist, kPlain, kReal, V(G::kStair3)},
    {E::kWinAirPenetration, &P::WinAirPenetration, kPlain, kReal, V(G::kStair3)},
    {E::kWindowArea, &P::WindowArea, kPlain, kReal, V(G::kStair3)},
    {E::kAirEntryHeight, &P::AirEntryHeight, kPlain, kReal, V(G::kStair3)},
    {E::kOGEntryHeadPress, &P::EntryHeadPress, kPlain, kReal, V(G::kStair3)},
    {E::kAirEntryHeadInterval, &P::AirEntryHeadInterval, kPlain, kReal, V(G::kStair3)},
    {E::kUGEntryHeadPress, &P::EntryHeadPress, kPlain, kReal, V(G::kStair3)},
    {E::kLiftOGFloorQty, &P::OGFloorQty, kPlain, kCount, V(G::kLiftOG1)},
    {E::kLiftFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kLiftOG1)},
    {E::kLiftSecondFloorLevel, &P::SecondFloorLevel, kPlain, kReal, V(G::kLiftOG1)},
    {E::kLiftOGFloorHeight, &P::OGFloorHeight, kPlain, kReal, V(G::kLiftOG1)},
    {E::kLiftUGFloorQty, &P::UGFloorQty, kPlain, kCount, V(G::kLiftOG1)},
    {E::kLiftUGFloorHeight, &P::UGFloorHeight, kDepth, kReal, V(G::kLiftOG1)},
    {E::kLiftUUGFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kLiftUG1)},
    {E::kLiftUUGFloorQty, &P::UGFloorQty, kPlain, kCount, V(G::kLiftUG1)},
    {E::kLiftUUGFloorHeight, &P::UGFloorHeight, kDepth, kReal, V(G::kLiftUG1)},
    {E::kLiftShaftDoorArea, &P::LiftShaftDoorArea, kPlain, kReal, V(G::kLift2)},
    {E::kLiftHallDoorArea, &P::LiftHallDoorArea, kPlain, kReal, V(G::kLift2)},
    {E::kLiftShaftDoorHeight, &P::LiftShaftDoorHeight, kPlain, kReal, V(G::kLift2)},
    {E::kLiftCageQty, &P::LiftCageQty, kPlain, kCount, V(G::kLift2)},
    {E::kLiftHallDoorQty, &P::LiftHallDoorQty, kPlain, kCount, V(G::kLift2)},
    {E::kLiftCageKoefXil, &P::LiftCageKoefXil, kPlain, kReal, V(G::kLift2)},
    {E::kLiftHallDoorKoefXid, &P::LiftHallDoorKoefXid, kPlain, kReal, V(G::kLift2)},
    {E::kLiftCageArea, &P::LiftCageArea, kPlain, kReal, V(G::kLift2)},
    {E::kLiftShaftArea, &P::LiftShaftArea, kPlain, kReal, V(G::kLift2)},
    {E::kLiftShaftDoorSpecResist, &P::LiftShaftDoorSpecResist, kPlain, kReal, V(G::kLift2)},
    {E::kLiftHallDoorSpecResist, &P::LiftHallDoorSpecResist, kPlain, kReal, V(G::kLift2)},
    {E::kLiftOutsideAirTemp, &P::OutsideAirTemp, kPlain, kReal, V(G::kLift3)},
    {E::kLiftShaftAirTemp, &P::LiftShaftAirTemp, kPlain, kReal, V(G::kLift3)},
    {E::kLiftInsideAirTemp, &P::InsideAirTemp, kPlain, kReal, V(G::kLift3)},
    {E::kLiftWindSpeed, &P::WindSpeed, kPlain, kReal, V(G::kLift3)},
    {E::kLiftKoefWW, &P::KoefWW, kPlain, kReal, V(G::kLift3)},
    {E::kLiftKoefWS, &P::KoefWS, kPlain, kReal, V(G::kLift3)},
    {E::kLiftKoefW0, &P::KoefW0, kPlain, kReal, V(G::kLift3)},
    {E::kLiftAirEntryHeadInterval, &P::LiftAirEntryHeadInterval, kPlain, kReal, V(G::kLift3)},
    {E::kLiftEntryShaftPress, &P::LiftEntryShaftPress, kPlain, kReal, V(G::kLift3)},
    {E::kTmbrFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kAirlock2)},
    {E::kTmbrSecondFloorLevel, &P::SecondFloorLevel, kPlain, kReal, V(G::kAirlock2)},
    {E::kTmbrOGFloorQty, &P::OGFloorQty, kPlain, kCount, V(G::kAirlock2)},
    {E::kTmbrOGFloorHeight, &P::OGFloorHeight, kPlain, kReal, V(G::kAirlock2)},
    {E::kTmbrUGFloorQty, &P::UGFloorQty, kPlain, kCount, V(G::kAirlock2)},
    {E::kTmbrUGFloorHeight, &P::UGFloorHeight, kDepth, kReal, V(G::kAirlock2)},
    {E::kTmbrOutsideAirTemp, &P::OutsideAirTemp, kPlain, kReal, V(G::kAirlock2)},
    {E::kTmbrInsideAirTemp, &P::InsideAirTemp, kPlain, kReal, V(G::kAirlock2)},
    {E::kTmbrDoorArea, &P::TmbrDoorArea, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrDoorHeight, &P::TmbrDoorHeight, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrDoorQty, &P::TmbrDoorQty, kPlain, kCount, V(G::kAirlock3)},
    {E::kTmbrDoorAirSpeed, &P::TmbrDoorAirSpeed, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrDoorSpecResist, &P::TmbrDoorSpecResist, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrShaftDoorArea, &P::TmbrShaftDoorArea, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrShaftDoorQty, &P::TmbrShaftDoorQty, kPlain, kCount, V(G::kAirlock3)},
    {E::kTmbrShaftDoorSpecResist, &P::TmbrShaftDoorSpecResist, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrNozzleAirSpeed, &P::TmbrNozzleAirSpeed, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrNozzleLength, &P::TmbrNozzleLength, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrNozzleWidth, &P::TmbrNozzleWidth, kPlain, kReal, V(G::kAirlock3)},
    {E::kTmbrOGPressFloor, &P::TmbrOGPressFloor, kPlain, kCount, V(G::kAirlock3)},
    {E::kTmbrUGPressFloor, &P::TmbrUGPressFloor, kPlain, kSigned, V(G::kAirlock3)},
    {E::kZoneFirstFloorLevel, &P::FirstFloorLevel, kPlain, kReal, V(G::kZone1)},
    {E::kZoneSecondFloorLevel, &P::SecondFloorLevel, kPlain, kReal, V(G::kZone1)},
    {E::kZoneOGFloorQty, &P::OGFloorQty, kPlain, kCount, V(G::kZone1)},
    {E::kZoneOGFloorHeight, &P::OGFloorHeight, kPlain, kReal, V(G::kZone1)},
    {E::kZoneUGFloorQty, &P::UGFloorQty, kPlain, kCount, V(G::kZone1)},
    {E::kZoneUGFloorHeight, &P::UGFloorHeight, kDepth, kReal, V(G::kZone1)},
    {E::kZoneOutsideAirTemp, &P::OutsideAirTemp, kPlain, kReal, V(G::kZone1)},
    {E::kZoneInflowAirTemp, &P::ZoneInflowAirTemp, kPlain, kReal, V(G::kZone1)},
    {E::kZoneInsideAirTemp, &P::InsideAirTemp, kPlain, kReal, V(G::kZone1)},
    {E::kZoneDoorQty, &P::ZoneDoorQty, kPlain, kCount, V(G::kZone1)},
    {E::kZoneDoorAirSpeed, &P::ZoneDoorAirSpeed, kPlain, kReal, V(G::kZone1)},
    {E::kZoneDoorArea, &P::ZoneDoorArea, kPlain, kReal, V(G::kZone1)},
    {E::kZoneDoorHeight, &P::ZoneDoorHeight, kPlain, kReal, V(G::kZone1)},
    {E::kZoneDoorSpecResist, &P::ZoneDoorSpecResist, kPlain, kReal, V(G::kZone1)},
}};

// ------------------------------------------------------------ file tables

using F = SupplyField;

// File rows of the stairwell-above variant, grouped by section in the order kStairAboveLayout
// lists them: Terms, Building, Air, StairWell, FanData. The Terms rows and DoorGasProof are
// members with no box in kBoxes, so VariantBoxOf yields nullptr for them. The third string can
// differ between variants for one member. OGFloorQty is FloorQty here, but OGFloorQty in the lift,
// airlock and zone tables, where both floor counts share one Building section.
const std::array kStairAboveFields{
    F{"SWJoinWall", "Terms", "Term1", &P::SWJoinWall},
    F{"SWWithExit", "Terms", "Term2", &P::SWWithExit},
    F{"FirstFloorNotJoinSW", "Terms", "Term3", &P::FirstFloorNotJoinSW},
    F{"ExitsToSWViaDoor", "Terms", "Term4", &P::ExitsToSWViaDoor},
    F{"SWWithoutSection", "Terms", "Term5", &P::SWWithoutSection},
    F{"OGFloorQty", "Building", "FloorQty", &P::OGFloorQty},
    F{"BuildingHeight", "Building", "BuildH", &P::BuildingHeight},
    F{"FirstFloorLevel", "Building", "Floor1L", &P::FirstFloorLevel},
    F{"SecondFloorLevel", "Building", "Floor2L", &P::SecondFloorLevel},
    F{"OGFloorHeight", "Building", "FloorH", &P::OGFloorHeight},
    F{"OGStairWellQty", "Building", "SWQty", &P::OGStairWellQty},
    F{"KoefWW", "Air", "KWW", &P::KoefWW},
    F{"KoefWS", "Air", "KWS", &P::KoefWS},
    F{"KoefW0", "Air", "KW0", &P::KoefW0},
    F{"InsideAirTemp", "Air", "AirTempI", &P::InsideAirTemp},
    F{"OutsideAirTemp", "Air", "AirTempO", &P::OutsideAirTemp},
    F{"WindSpeed", "Air", "WindSpeed", &P::WindSpeed},
    F{"GasMassExps", "Air", "GasMExps", &P::GasMassExps},
    F{"SWZoneLowerFloor", "StairWell", "ZoneLF", &P::SWZoneLowerFloor},
    F{"SWZoneUpperFloor", "StairWell", "ZoneUF", &P::SWZoneUpperFloor},
    F{"SWProjArea", "StairWell", "ProjArea", &P::SWProjArea},
    F{"SWKoefXis", "StairWell", "XIs", &P::SWKoefXis},
    F{"OutsideDoorArea", "StairWell", "ODoorArea", &P::OutsideDoorArea},
    F{"OutsideDoorHeight", "StairWell", "ODoorH", &P::OutsideDoorHeight},
    F{"OutDoorSeriesQty", "StairWell", "ODoorSQty", &P::OutDoorSeriesQty},
    F{"OutsideDoorKoefXid", "StairWell", "ODoorXid", &P::OutsideDoorKoefXid},
    F{"OutsideTambourKoefXir", "StairWell", "OTambXir", &P::OutsideTambourKoefXir},
    F{"DoorwayArea", "StairWell", "DoorwayArea", &P::DoorwayArea},
    F{"DoorwayHeight", "StairWell", "DoorwayH", &P::DoorwayHeight},
    F{"DoorGasProof", "StairWell", "DoorGasProof", &P::DoorGasProof},
    F{"ClosedDoorSpecResist", "StairWell", "DoorResist", &P::ClosedDoorSpecResist},
    F{"WinAirPenetration", "StairWell", "WinAirPenet", &P::WinAirPenetration},
    F{"WindowArea", "StairWell", "WindowArea", &P::WindowArea},
    F{"AirEntryHeight", "FanData", "AirEntryH", &P::AirEntryHeight},
    F{"EntryHeadPress", "FanData", "EntryHeadP", &P::EntryHeadPress},
};

// Stairwell-under rows have no Terms section and no zone-floor, window or air-entry-height rows,
// and their FanData carries AirEntryHeadInterval with EntryHeadPress. Here FloorQty, FloorH and
// SWQty hold the underground members (UGFloorQty, UGFloorHeight, UGStairWellQty), while the same
// strings in kStairAboveFields hold the above-ground ones. Which member such a string loads into
// therefore depends on the variant whose table is chosen.
const std::array kStairUnderFields{
    F{"UGFloorQty", "Building", "FloorQty", &P::UGFloorQty},
    F{"FirstFloorLevel", "Building", "Floor1L", &P::FirstFloorLevel},
    F{"UGFloorHeight", "Building", "FloorH", &P::UGFloorHeight},
    F{"UGStairWellQty", "Building", "SWQty", &P::UGStairWellQty},
    F{"KoefWW", "Air", "KWW", &P::KoefWW},
    F{"KoefWS", "Air", "KWS", &P::KoefWS},
    F{"KoefW0", "Air", "KW0", &P::KoefW0},
    F{"InsideAirTemp", "Air", "AirTempI", &P::InsideAirTemp},
    F{"OutsideAirTemp", "Air", "AirTempO", &P::OutsideAirTemp},
    F{"WindSpeed", "Air", "WindSpeed", &P::WindSpeed},
    F{"GasMassExps", "Air", "GasMExps", &P::GasMassExps},
    F{"SWProjArea", "StairWell", "ProjArea", &P::SWProjArea},
    F{"SWKoefXis", "StairWell", "XIs", &P::SWKoefXis},
    F{"OutsideDoorArea", "StairWell", "ODoorArea", &P::OutsideDoorArea},
    F{"OutsideDoorHeight", "StairWell", "ODoorH", &P::OutsideDoorHeight},
    F{"OutDoorSeriesQty", "StairWell", "ODoorSQty", &P::OutDoorSeriesQty},
    F{"OutsideDoorKoefXid", "StairWell", "ODoorXid", &P::OutsideDoorKoefXid},
    F{"OutsideTambourKoefXir", "StairWell", "OTambXir", &P::OutsideTambourKoefXir},
    F{"DoorwayArea", "StairWell", "DoorwayArea", &P::DoorwayArea},
    F{"DoorwayHeight", "StairWell", "DoorwayH", &P::DoorwayHeight},
    F{"DoorGasProof", "StairWell", "DoorGasProof", &P::DoorGasProof},
    F{"ClosedDoorSpecResist", "StairWell", "DoorResist", &P::ClosedDoorSpecResist},
    F{"AirEntryHeadInterval", "FanData", "AirEntryIntl", &P::AirEntryHeadInterval},
    F{"EntryHeadPress", "FanData", "EntryHeadP", &P::EntryHeadPress},
};

// Rows shared by both lift tables, in Shaft, Air, FanData order to match the tail of both lift
// layouts. It expands to a bare comma-separated list so it can sit inside each std::array
// initializer; the split of the last F { is only formatting. It is undefined right after
// kLiftUnderFields, so no later table can pick it up.
#define LIFT_SECTIONS                                                                             \
  F{"LiftShaftDoorArea", "Shaft", "LShaftDoorA", &P::LiftShaftDoorArea},                          \
      F{"LiftHallDoorArea", "Shaft", "LHallDoorA", &P::LiftHallDoorArea},                         \
      F{"LiftShaftDoorHeight", "Shaft", "LShaftDoorH", &P::LiftShaftDoorHeight},                  \
      F{"LiftCageQty", "Shaft", "LCageQty", &P::LiftCageQty},                                     \
      F{"LiftHallDoorQty", "Shaft", "LHallDoorQty", &P::LiftHallDoorQty},                         \
      F{"LiftCageKoefXil", "Shaft", "LCageXil", &P::LiftCageKoefXil},                             \
      F{"LiftHallDoorKoefXid", "Shaft", "LHallDoorXid", &P::LiftHallDoorKoefXid},                 \
      F{"LiftCageArea", "Shaft", "LCageA", &P::LiftCageArea},                                     \
      F{"LiftShaftArea", "Shaft", "LShaftA", &P::LiftShaftArea},                                  \
      F{"LiftShaftDoorSpecResist", "Shaft", "LShaftDoorSR", &P::LiftShaftDoorSpecResist},         \
      F{"LiftHallDoorSpecResist", "Shaft", "LHallDoorSR", &P::LiftHallDoorSpecResist},            \
      F{"KoefWW", "Air", "KWW", &P::KoefWW}, F{"KoefWS", "Air", "KWS", &P::KoefWS},               \
      F{"KoefW0", "Air", "KW0", &P::KoefW0},                                                      \
      F{"OutsideAirTemp", "Air", "AirTempO", &P::OutsideAirTemp},                                 \
      F{"LiftShaftAirTemp", "Air", "AirTempShaft", &P::LiftShaftAirTemp},                         \
      F{"InsideAirTemp", "Air", "AirTempI", &P::InsideAirTemp},                                   \
      F{"WindSpeed", "Air", "WindSpeed", &P::WindSpeed},                                          \
      F{"LiftAirEntryHeadInterval", "FanData", "AirEntryIntl", &P::LiftAirEntryHeadInterval}, F { \
    "LiftEntryShaftPress", "FanData", "EntryShaftP", &P::LiftEntryShaftPress                      \
  }

// Lift-above rows: three Terms flags, then both floor counts and storey heights under distinct
// keys (OGFloorQty/UGFloorQty, OGFloorH/UGFloorH), since one Building section holds both, then the
// shared lift sections.
const std::array kLiftAboveFields{
    F{"LiftJoinWall", "Terms", "Term1", &P::LiftJoinWall},
    F{"LiftFenceHallAll", "Terms", "Term2", &P::LiftFenceHallAll},
    F{"LiftJoinUG", "Terms", "Term3", &P::LiftJoinUG},
    F{"OGFloorQty", "Building", "OGFloorQty", &P::OGFloorQty},
    F{"FirstFloorLevel", "Building", "Floor1L", &P::FirstFloorLevel},
    F{"SecondFloorLevel", "Building", "Floor2L", &P::SecondFloorLevel},
    F{"OGFloorHeight", "Building", "OGFloorH", &P::OGFloorHeight},
    F{"UGFloorQty", "Building", "UGFloorQty", &P::UGFloorQty},
    F{"UGFloorHeight", "Building", "UGFloorH", &P::UGFloorHeight},
    LIFT_SECTIONS,
};

// Lift-under rows have no Terms and no above-ground floor data, only the first-floor level and the
// underground floors before the shared lift sections.
const std::array kLiftUnderFields{
    F{"FirstFloorLevel", "Building", "Floor1L", &P::FirstFloorLevel},
    F{"UGFloorQty", "Building", "UGFloorQty", &P::UGFloorQty},
    F{"UGFloorHeight", "Building", "UGFloorH", &P::UGFloorHeight},
    LIFT_SECTIONS,
};
#undef LIFT_SECTIONS

// The six Building rows common to the airlock and zone tables. They expand the same way as
// LIFT_SECTIONS, and the macro is undefined after kZoneFields.
#define BUILDING_SECTION                                                  \
  F{"FirstFloorLevel", "Building", "Floor1L", &P::FirstFloorLevel},       \
      F{"SecondFloorLevel", "Building", "Floor2L", &P::SecondFloorLevel}, \
      F{"OGFloorQty", "Building", "OGFloorQty", &P::OGFloorQty},          \
      F{"OGFloorHeight", "Building", "OGFloorH", &P::OGFloorHeight},      \
      F{"UGFloorQty", "Building", "UGFloorQty", &P::UGFloorQty}, F {      \
    "UGFloorHeight", "Building", "UGFloorH", &P::UGFloorHeight            \
  }

// Airlock rows run in kAirlockLayout order: Terms, Building, Air, Tambour, Screen and FanData.
// TmbrVariant is the only Terms row, and TmbrUGPressFloor is the one row whose box takes the
// signed filter.
const std::array kAirlockFields{
    F{"TmbrVariant", "Terms", "TmbrVariant", &P::TmbrVariant},
    BUILDING_SECTION,
    F{"OutsideAirTemp", "Air", "AirTempO", &P::OutsideAirTemp},
    F{"InsideAirTemp", "Air", "AirTempI", &P::InsideAirTemp},
    F{"TmbrDoorArea", "Tambour", "TmbrDoorA", &P::TmbrDoorArea},
    F{"TmbrDoorHeight", "Tambour", "TmbrDoorH", &P::TmbrDoorHeight},
    F{"TmbrDoorQty", "Tambour", "TmbrDoorQty", &P::TmbrDoorQty},
    F{"TmbrDoorAirSpeed", "Tambour", "TmbrDoorAS", &P::TmbrDoorAirSpeed},
    F{"TmbrDoorSpecResist", "Tambour", "TmbrDoorSR", &P::TmbrDoorSpecResist},
    F{"TmbrShaftDoorArea", "Tambour", "TmbrShaftDoorA", &P::TmbrShaftDoorArea},
    F{"TmbrShaftDoorQty", "Tambour", "TmbrShaftDoorQty", &P::TmbrShaftDoorQty},
    F{"TmbrShaftDoorSpecResist", "Tambour", "TmbrShaftDoorSR", &P::TmbrShaftDoorSpecResist},
    F{"TmbrNozzleAirSpeed", "Screen", "TmbrNozzleAS", &P::TmbrNozzleAirSpeed},
    F{"TmbrNozzleLength", "Screen", "TmbrNozzleL", &P::TmbrNozzleLength},
    F{"TmbrNozzleWidth", "Screen", "TmbrNozzleW", &P::TmbrNozzleWidth},
    F{"TmbrOGPressFloor", "FanData", "TmbrOGPressF", &P::TmbrOGPressFloor},
    F{"TmbrUGPressFloor", "FanData", "TmbrUGPressF", &P::TmbrUGPressFloor},
};

// Safety-zone rows have no Terms or FanData section; ZoneInflowAirTemp sits in Air beside the
// outside and inside temperatures.
const std::array kZoneFields{
    BUILDING_SECTION,
    F{"OutsideAirTemp", "Air", "AirTempO", &P::OutsideAirTemp},
    F{"ZoneInflowAirTemp", "Air", "AirTempS", &P::ZoneInflowAirTemp},
    F{"InsideAirTemp", "Air", "AirTempI", &P::InsideAirTemp},
    F{"ZoneDoorQty", "Room", "ZoneDoorQty", &P::ZoneDoorQty},
    F{"ZoneDoorAirSpeed", "Room", "ZoneDoorAS", &P::ZoneDoorAirSpeed},
    F{"ZoneDoorArea", "Room", "ZoneDoorA", &P::ZoneDoorArea},
    F{"ZoneDoorHeight", "Room", "ZoneDoorH", &P::ZoneDoorHeight},
    F{"ZoneDoorSpecResist", "Room", "ZoneDoorSR", &P::ZoneDoorSpecResist},
};
#undef BUILDING_SECTION

// Section order per variant after [Project]. Each list names exactly the sections its field table
// uses, in the order its rows are grouped, so a table that gains a section needs a matching entry
// here.
constexpr std::array<std::string_view, 5> kStairAboveLayout{"Terms", "Building", "Air", "StairWell",
                                                            "FanData"};
constexpr std::array<std::string_view, 4> kStairUnderLayout{"Building", "Air", "StairWell",
                                                            "FanData"};
constexpr std::array<std::string_view, 5> kLiftAboveLayout{"Terms", "Building", "Shaft", "Air",
                                                           "FanData"};
constexpr std::array<std::string_view, 4> kLiftUnderLayout{"Building", "Shaft", "Air", "FanData"};
constexpr std::array<std::string_view, 6> kAirlockLayout{"Terms",   "Building", "Air",
                                                         "Tambour", "Screen",   "FanData"};
// The zone layout is also what SupplyFileLayout returns for kSafetyZone and for any variant value
// none of its cases names.
constexpr std::array<std::string_view, 3> kZoneLayout{"Building", "Air", "Room"};

}  // namespace

// Exposes kBoxes whole, with row i being the box of the edit whose value is i.
std::span<const SupplyBox> SupplyBoxes() { return kBoxes; }

// Finds a box in constant time by using the edit's value as the index. The value must be below
// kSupplyEditCount, because std::array's operator[] does not check it.
const SupplyBox& SupplyBoxOf(SupplyEdit edit) {
  const SupplyBox& box = kBoxes[static_cast<std::size_t>(edit)];
  // Guards the ordering rule kBoxes depends on. If a row is dropped, every later row sits one
  // place early, so a lookup of any later edit finds a different edit there and throws
  // std::logic_error instead of returning the wrong box.
  if (box.edit != edit) throw std::logic_error("supply box table out of edit order");
  return box;
}

// Converts the int `view` back to SupplyPage; it throws whenever SupplyBoxOf does.
SupplyPage PageOfBox(SupplyEdit edit) { return static_cast<SupplyPage>(SupplyBoxOf(edit).view); }

// Maps a variant to its file rows. kSafetyZone breaks out to the shared return, which also catches
// any value no case names, so a table is always returned.
std::span<const SupplyField> SupplyFileFields(SupplyVariant variant) {
  switch (variant) {
    case SupplyVariant::kStairwellAbove:
      return kStairAboveFields;
    case SupplyVariant::kStairwellUnder:
      return kStairUnderFields;
    case SupplyVariant::kLiftAbove:
      return kLiftAboveFields;
    case SupplyVariant::kLiftUnder:
      return kLiftUnderFields;
    case SupplyVariant::kAirlock:
      return kAirlockFields;
    case SupplyVariant::kSafetyZone:
      break;
  }
  return kZoneFields;
}

// Same dispatch as SupplyFileFields, so a variant's layout and its rows are picked as a pair.
std::span<const std::string_view> SupplyFileLayout(SupplyVariant variant) {
  switch (variant) {
    case SupplyVariant::kStairwellAbove:
      return kStairAboveLayout;
    case SupplyVariant::kStairwellUnder:
      return kStairUnderLayout;
    case SupplyVariant::kLiftAbove:
      return kLiftAboveLayout;
    case SupplyVariant::kLiftUnder:
      return kLiftUnderLayout;
    case SupplyVariant::kAirlock:
      return kAirlockLayout;
    case SupplyVariant::kSafetyZone:
      break;
  }
  return kZoneLayout;
}

// Starts from a default-constructed SupplyProject, so each member keeps what that constructor
// gives unless a variant overrides it below.
SupplyProject SupplyFileDefaults(SupplyVariant variant) {
  SupplyProject defaults;
  if (variant == SupplyVariant::kStairwellAbove) {
    // Only kStairAboveFields has SWWithExit and ExitsToSWViaDoor rows, so only this variant sets
    // starting values for them. A stairwell-above file that lacks these keys loads with both set
    // to true.
    defaults.SWWithExit = true;
    defaults.ExitsToSWViaDoor = true;
  }
  return defaults;
}

// Scans every box, keeping those that point at `member` and whose page PageBelongsTo puts in
// `variant`. FirstFloorLevel, for instance, has six boxes on six different pages, and the page
// test narrows them to the pages this variant shows.
const SupplyBox* VariantBoxOf(SupplyVariant variant, const BoxMember<SupplyProject>& member) {
  const SupplyBox* found = nullptr;
  for (const SupplyBox& box : kBoxes) {
    if (box.member != member) continue;
    if (!PageBelongsTo(static_cast<SupplyPage>(box.view), variant)) continue;
    // The stairwell pages hold the fan-data boxes of both stairwell variants.
    if (variant == SupplyVariant::kStairwellAbove &&
        (box.edit == SupplyEdit::kUGEntryHeadPress ||
         box.edit == SupplyEdit::kAirEntryHeadInterval)) {
      continue;
    }
    // Mirrors the check above. EntryHeadPress has one box per stairwell variant on the same
    // kStair3 page, so stairwell-above gets kOGEntryHeadPress and stairwell-under gets
    // kUGEntryHeadPress. AirEntryHeadInterval and AirEntryHeight give nullptr to the stairwell
    // variant that does not use them.
    if (variant == SupplyVariant::kStairwellUnder &&
        (box.edit == SupplyEdit::kOGEntryHeadPress || box.edit == SupplyEdit::kAirEntryHeight)) {
      continue;
    }
    // There is no break, so a later match overwrites an earlier one; if two boxes survive, the
    // last in table order is returned.
    found = &box;
  }
  // Returns nullptr when no box survives, as for the Terms flags, DoorGasProof and TmbrVariant,
  // which have file rows but no box.
  return found;
}

}  // namespace loris
