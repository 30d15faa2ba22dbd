#pragma once
// One supply smoke ventilation project: the chosen variant, the condition
// flags, every quantity of the six variants (one value each, however many
// pages have a box for it) and what the user typed into every box.
//
// A quantity reaches its value when a page that holds one of its boxes is
// read (the last read box wins) or when a project file is loaded. The box
// texts are kept as typed; a disabled box is empty.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "supply_ventilation/supply_requirements.h"

namespace loris {

enum class SupplyVariant : int {
  kStairwellAbove = 0,  // "SW-OG"
  kStairwellUnder = 1,  // "SW-UG"
  kLiftAbove = 2,       // "LIFT-OG"
  kLiftUnder = 3,       // "LIFT-UG"
  kAirlock = 4,         // "TAMBOUR"
  kSafetyZone = 5,      // "ZONE"
};
inline constexpr int kSupplyVariantCount = 6;

// The name a project file stores for the variant.
std::string_view SupplyVariantFileName(SupplyVariant variant);
// The variant of a stored name, compared without regard to letter case; any
// other text is the stairwell above ground.
SupplyVariant SupplyVariantFromFileName(std::string_view name);
// "Подача воздуха в ..." as the report and the file describe it.
std::string_view SupplyVariantText(SupplyVariant variant);

// The numeric input boxes of all pages.
enum class SupplyEdit : int {
  // tsh1_OG
  kOGFloorQty,
  kBuildingHeight,
  kFirstFloorLevel,
  kSecondFloorLevel,
  kOGFloorHeight,
  kOGStairWellQty,
  // tsh1_UG
  kUGFloorQty,
  kUGFirstFloorLevel,
  kUGFloorHeight,
  kUGStairWellQty,
  // tsh2_OGUG
  kKoefWW,
  kKoefWS,
  kKoefW0,
  kInsideAirTemp,
  kOutsideAirTemp,
  kWindSpeed,
  kGasMassExps,
  kSWProjArea,
  kSWKoefXis,
  kSWZoneLowerFloor,
  kSWZoneUpperFloor,
  // tsh3_OGUG
  kOutsideDoorArea,
  kOutsideDoorHeight,
  kOutDoorSeriesQty,
  kOutsideDoorKoefXid,
  kOutsideTambourKoefXir,
  kDoorwayArea,
  kDoorwayHeight,
  kClosedDoorSpecResist,
  kWinAirPenetration,
  kWindowArea,
  kAirEntryHeight,
  kOGEntryHeadPress,
  kAirEntryHeadInterval,
  kUGEntryHeadPress,
  // tsh1_OGLift
  kLiftOGFloorQty,
  kLiftFirstFloorLevel,
  kLiftSecondFloorLevel,
  kLiftOGFloorHeight,
  kLiftUGFloorQty,
  kLiftUGFloorHeight,
  // tsh1_UGLift
  kLiftUUGFirstFloorLevel,
  kLiftUUGFloorQty,
  kLiftUUGFloorHeight,
  // tsh2_OGUGLift
  kLiftShaftDoorArea,
  kLiftHallDoorArea,
  kLiftShaftDoorHeight,
  kLiftCageQty,
  kLiftHallDoorQty,
  kLiftCageKoefXil,
  kLiftHallDoorKoefXid,
  kLiftCageArea,
  kLiftShaftArea,
  kLiftShaftDoorSpecResist,
  kLiftHallDoorSpecResist,
  // tsh3_OGUGLift
  kLiftOutsideAirTemp,
  kLiftShaftAirTemp,
  kLiftInsideAirTemp,
  kLiftWindSpeed,
  kLiftKoefWW,
  kLiftKoefWS,
  kLiftKoefW0,
  kLiftAirEntryHeadInterval,
  kLiftEntryShaftPress,
  // tsh2_Tmbr
  kTmbrFirstFloorLevel,
  kTmbrSecondFloorLevel,
  kTmbrOGFloorQty,
  kTmbrOGFloorHeight,
  kTmbrUGFloorQty,
  kTmbrUGFloorHeight,
  kTmbrOutsideAirTemp,
  kTmbrInsideAirTemp,
  // tsh3_Tmbr
  kTmbrDoorArea,
  kTmbrDoorHeight,
  kTmbrDoorQty,
  kTmbrDoorAirSpeed,
  kTmbrDoorSpecResist,
  kTmbrShaftDoorArea,
  kTmbrShaftDoorQty,
  kTmbrShaftDoorSpecResist,
  kTmbrNozzleAirSpeed,
  kTmbrNozzleLength,
  kTmbrNozzleWidth,
  kTmbrOGPressFloor,
  kTmbrUGPressFloor,
  // tsh1_Zone
  kZoneFirstFloorLevel,
  kZoneSecondFloorLevel,
  kZoneOGFloorQty,
  kZoneOGFloorHeight,
  kZoneUGFloorQty,
  kZoneUGFloorHeight,
  kZoneOutsideAirTemp,
  kZoneInflowAirTemp,
  kZoneInsideAirTemp,
  kZoneDoorQty,
  kZoneDoorAirSpeed,
  kZoneDoorArea,
  kZoneDoorHeight,
  kZoneDoorSpecResist,
};
inline constexpr int kSupplyEditCount = static_cast<int>(SupplyEdit::kZoneDoorSpecResist) + 1;

// What the user typed, as typed, and which boxes are disabled.
struct SupplyEditTexts {
  std::array<std::string, kSupplyEditCount> texts;
  std::array<bool, kSupplyEditCount> disabled{};

  std::string& operator[](SupplyEdit edit) { return texts[static_cast<int>(edit)]; }
  const std::string& operator[](SupplyEdit edit) const { return texts[static_cast<int>(edit)]; }
  bool Disabled(SupplyEdit edit) const { return disabled[static_cast<int>(edit)]; }
};

// The condition flags, each a pair of radio buttons.
struct SupplyFlags {
  bool SWJoinWall = true;
  bool SWWithExit = false;
  bool FirstFloorNotJoinSW = true;
  bool ExitsToSWViaDoor = false;
  bool SWWithoutSection = true;
  bool LiftJoinWall = true;
  bool LiftFenceHallAll = false;
  bool LiftJoinUG = true;
  bool DoorGasProof = false;
};

// The radio buttons as they stand: they reach the project when their page is
// read (and on save).
struct SupplyChoices {
  SupplyVariant variant = SupplyVariant::kStairwellAbove;
  SupplyFlags flags;
  std::int32_t TmbrVariant = 0;  // rbTmbrVar0..9
};

struct SupplyProject {
  std::string ProjectName;
  SupplyVariant Variant = SupplyVariant::kStairwellAbove;
  // The condition flags as the pages last read them.
  bool SWJoinWall = true;
  bool SWWithExit = false;
  bool FirstFloorNotJoinSW = true;
  bool ExitsToSWViaDoor = false;
  bool SWWithoutSection = true;
  bool LiftJoinWall = true;
  bool LiftFenceHallAll = false;
  bool LiftJoinUG = true;
  bool DoorGasProof = false;

  // Building
  std::int32_t OGFloorQty = 9;
  double BuildingHeight = 31.5;    // m
  double FirstFloorLevel = 0;      // m
  double SecondFloorLevel = 4.35;  // m
  double OGFloorHeight = 3;        // m
  std::int32_t OGStairWellQty = 3;
  std::int32_t UGFloorQty = 4;
  double UGFloorHeight = 3;  // m, held as a magnitude
  std::int32_t UGStairWellQty = 3;
  // Air
  double KoefWW = 0.8;
  double KoefWS = -0.4;
  double KoefW0 = -0.6;
  double InsideAirTemp = 16;    // °C
  double OutsideAirTemp = -26;  // °C
  double WindSpeed = 5;         // m/s
  double GasMassExps = 6;       // kg/s
  // Stairwell
  std::int32_t SWZoneLowerFloor = 5;
  std::int32_t SWZoneUpperFloor = 9;
  double SWProjArea = 16.84;  // m²
  double SWKoefXis = 60;
  double OutsideDoorArea = 1.89;   // m²
  double OutsideDoorHeight = 2.1;  // m
  std::int32_t OutDoorSeriesQty = 1;
  double OutsideDoorKoefXid = 2.44;
  double OutsideTambourKoefXir = 4;
  double DoorwayArea = 1.89;         // m²
  double DoorwayHeight = 2.1;        // m
  double ClosedDoorSpecResist = 0;   // m³/kg, 0: derived from the air density
  double WinAirPenetration = 6;      // kg/(m²·h)
  double WindowArea = 2.5;           // m²
  double AirEntryHeight = 4;         // m
  double EntryHeadPress = 30;        // Pa
  double AirEntryHeadInterval = 10;  // m
  // Lift shaft
  double LiftShaftAirTemp = 14;      // °C
  double LiftShaftDoorArea = 1.89;   // m²
  double LiftHallDoorArea = 2;       // m²
  double LiftShaftDoorHeight = 2.1;  // m
  std::int32_t LiftCageQty = 3;
  std::int32_t LiftHallDoorQty = 2;
  double LiftCageKoefXil = 0;  // 0: derived from the cross-sections
  double LiftHallDoorKoefXid = 2.44;
  double LiftCageArea = 2;              // m²
  double LiftShaftArea = 2.5;           // m²
  double LiftShaftDoorSpecResist = 0;   // m³/kg
  double LiftHallDoorSpecResist = 0;    // m³/kg
  double LiftAirEntryHeadInterval = 9;  // m
  double LiftEntryShaftPress = 120;     // Pa
  // Airlocks
  std::int32_t TmbrVariant = 0;  // 0..9
  double TmbrDoorArea = 1;       // m²
  double TmbrDoorHeight = 1.8;   // m
  std::int32_t TmbrDoorQty = 2;
  double TmbrDoorAirSpeed = 1.3;  // m/s
  double TmbrDoorSpecResist = 0;  // m³/kg
  double TmbrShaftDoorArea = 2;   // m²
  std::int32_t TmbrShaftDoorQty = 2;
  double TmbrShaftDoorSpecResist = 0;  // m³/kg
  double TmbrNozzleAirSpeed = 10;      // m/s
  double TmbrNozzleLength = 3;         // m
  double TmbrNozzleWidth = 0.03;       // m
  std::int32_t TmbrOGPressFloor = 3;
  std::int32_t TmbrUGPressFloor = -1;
  // Safety zones
  double ZoneInflowAirTemp = 14;  // °C
  std::int32_t ZoneDoorQty = 2;
  double ZoneDoorAirSpeed = 1.5;  // m/s
  double ZoneDoorArea = 2;        // m²
  double ZoneDoorHeight = 2;      // m
  double ZoneDoorSpecResist = 0;  // m³/kg

  // Derived while the pages are read.
  bool WindTaken = true;
  bool OutsideExitUsed = false;   // CalcTerm7_SWOutsideExit
  std::int32_t TmbrCalcType = 1;  // 1..4
  double UGLowestLevel = 0;       // hNпэ of the stairwell below ground, m

  // The project's own limits of the code's requirements, where it sets any.
  RequirementOverrides Requirements;

  // What the user typed (the project name is kept as typed in ProjectName).
  SupplyEditTexts Edits;
  SupplyChoices Choices;
};

// The wind is taken into account unless the stairwell does not adjoin an
// outer wall, has its own outside exit and the first floor does not open
// into it.
bool WindTakenOf(bool sw_join_wall, bool sw_with_exit, bool first_floor_not_join_sw);
// The stairwell's outside exit enters the calculation.
bool OutsideExitUsedOf(bool sw_with_exit, bool sw_without_section, std::int32_t zone_lower_floor);
// 1 plain airlock, 2 airlock of a car storage, 3 floor air curtain, 4 airlock
// with a lift hall.
std::int32_t TmbrCalcTypeOf(std::int32_t tmbr_variant);

// The radio states the project holds, and the project's flags into the radios.
SupplyFlags FlagsOf(const SupplyProject& project);
void StoreFlags(SupplyProject& project, const SupplyFlags& flags);

// A new window's project: every quantity at its default, every box showing
// it, the closed-door resistance box empty.
SupplyProject NewSupplyProject(char separator);

}  // namespace loris
