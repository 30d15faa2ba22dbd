#pragma once
// One smoke exhaust project: the burning room, its fire load, the adjacent
// corridor or the fire place, the outside conditions and the exhaust network,
// together with what the user typed into the wizard's edits. What is computed
// from it is a SmokeResults value of its own (smoke_results.h).
//
// The fields hold the values the calculations read, in the units written
// beside them. The edit texts hold what the user typed, exactly as typed; they
// reach the fields only when a wizard page is accepted or the project is saved,
// each through FilterDecimal. After creation and after loading, every edit text
// is filled from its field.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "smoke_exhaust/accepted_fan.h"
#include "smoke_exhaust/fire_load_catalogue.h"
#include "smoke_exhaust/network_sections.h"

namespace loris {

// Calculation variant; the code is what the project file stores.
enum class SmokeVariant : int {
  kCorridor = 0,  // from lobbies, halls, corridors adjacent to the burning room
  kRoom = 2,      // from halls of any purpose and atriums
  kGallery = 3,   // from atrium halls, fire right under a gallery
  kParking = 5,   // from closed car parks above or below ground
};

// Room, Gallery and Parking: the variants whose smoke layer is in the room.
bool SmokeLayerIsInRoom(SmokeVariant variant);

// The variant of a stored code: 2, 3 and 5 as themselves, anything else Corridor.
SmokeVariant SmokeVariantFromCode(int code);

// Automatic fire extinguishing system (field AUPT).
inline constexpr int kAuptNone = 0;
inline constexpr int kAuptSprinklers3x3 = 1;  // sprinklers 3x3 m
inline constexpr int kAuptSprinklers4x4 = 2;  // sprinklers 4x4 m

// How the room size is given (field RoomSizeVariant).
inline constexpr int kRoomSizeLengths = 0;    // length + width + height
inline constexpr int kRoomSizeFloorArea = 1;  // floor area + width + height

inline constexpr int kOpeningRowCount = 10;

// The numeric edits of the wizard pages (the fire-load masses are kept in the
// slots, the opening grid cells separately).
enum class SmokeEdit : int {
  kRoomL,           // page 1, a, m (size variant 0)
  kRoomW,           // page 1, b, m
  kRoomH,           // page 1, h, m
  kFloorA,          // page 1, F_f, m² (size variant 1)
  kNoSmkH,          // page 1, H_НЗ, m (rooms)
  kAirTemp,         // page 2, t_r, °C
  kFirePower,       // page 2, Q_f, kW (Parking)
  kCrdrL,           // page 3 Corridor, l_c, m
  kCrdrA,           // page 3 Corridor, A_c, m²
  kDoorA,           // page 3 Corridor, A_d, m²
  kDoorH,           // page 3 Corridor, H_d, m
  kCrdrH,           // page 3 Corridor, h_к, m
  kCrdrNoSmkH,      // page 3 Corridor, H_НЗ, m (the corridor's own edit of NoSmkH)
  kFloor1Lvl,       // page 3 Corridor, h_1, m
  kBurnK,           // page 3 Room/Gallery, η
  kHeatK,           // page 3 Room/Gallery, r
  kISmkW,           // page 3 Gallery, W, m
  kGlrSmkH,         // page 3 Gallery, Z_b, m
  kGTopH,           // page 3 Gallery, H_g, m
  kSmokePerimeter,  // page 3 Parking, l_sm, m
  kSmokeArea,       // page 3 Parking, A_sm, m²
  kParkingHeatK,    // page 3 Parking, r (the parking page's own edit of HeatK)
  kOutAirTemp,      // page 4, t_Н, °C
  kWindSpeed,       // page 4, V_В, m/s
};
inline constexpr int kSmokeEditCount = static_cast<int>(SmokeEdit::kWindSpeed) + 1;

// The opening grid: column 0 the width A_i, column 1 the height H_i.
inline constexpr int kOpeningWidthColumn = 0;
inline constexpr int kOpeningHeightColumn = 1;

// What the user typed, as typed.
struct SmokeEditTexts {
  std::string ProjectName;
  std::array<std::string, kSmokeEditCount> Numbers;
  std::array<std::array<std::string, 2>, kOpeningRowCount> Openings;  // [row][column]

  std::string& operator[](SmokeEdit edit) { return Numbers[static_cast<std::size_t>(edit)]; }
  const std::string& operator[](SmokeEdit edit) const {
    return Numbers[static_cast<std::size_t>(edit)];
  }
};

// The radio buttons and the size-variant list as the user set them; they reach
// the fields when page 1 is accepted or the project is saved.
struct SmokeChoices {
  SmokeVariant Variant = SmokeVariant::kCorridor;
  bool Living = false;
  bool InTown = true;
  int AUPT = kAuptNone;
  int RoomSizeVariant = kRoomSizeLengths;
};

struct SmokeProject {
  // ---- inputs
  std::string ProjectName;
  SmokeVariant CalcVariant = SmokeVariant::kCorridor;
  bool Living = false;                     // residential (true) or public building
  bool InTown = true;                      // in town (true) or out of town
  int AUPT = kAuptNone;                    // 0 none, 1 sprinklers 3x3 m, 2 sprinklers 4x4 m
  int RoomSizeVariant = kRoomSizeLengths;  // 0 a·b·h, 1 F_f·b·h
  double RoomL = 5;                        // m, length a
  double RoomW = 4;                        // m, width b (minimal width in size variant 1)
  double RoomH = 3.9;                      // m, height h
  double FloorA = 20;                      // m², floor area F_f
  std::array<double, kOpeningRowCount> OpeningW = {1};    // m, opening widths A_i
  std::array<double, kOpeningRowCount> OpeningH = {2.1};  // m, opening heights H_i
  double NoSmkH = 2.5;                                    // m, height of the smoke-free zone H_НЗ
  double AirTemp = 293;                                   // K, room air temperature t_r (20 °C)
  FireLoadSlots FireLoads = DefaultFireLoadSlots();       // material index and mass, kg
  FireLoadCatalogue FireLoadMaterials;                    // the user materials of this project
  double FirePower = 5000;     // kW, heat release power Q_f (Parking; Room and Gallery compute it)
  double CrdrL = 30;           // m, corridor length l_c
  double CrdrA = 90;           // m², corridor area A_c
  double DoorA = 2;            // m², exit door area A_d
  double DoorH = 2;            // m, exit door height H_d
  double CrdrH = 5;            // m, corridor ceiling height h_к
  double Floor1Lvl = 0;        // m, level of the first served storey h_1
  double BurnK = 0.85;         // –, completeness of combustion η
  double HeatK = 0.75;         // –, radiation heat loss coefficient r
  double ISmkW = 2;            // m, initial width of the smoke plume W
  double GlrSmkH = 9;          // m, gallery ceiling to smoke layer Z_b
  double GTopH = 3;            // m, height to the gallery ceiling H_g
  double SmokePerimeter = 18;  // m, max. perimeter of the smoke layer l_sm (Parking)
  double SmokeArea = 20;       // m², equivalent area of the smoke layer A_sm (Parking)
  double OutAirTemp = 299;     // K, outside air temperature t_Н (26 °C)
  double WindSpeed = 4.9;      // m/s, wind speed V_В
  SectionList Sections;        // the exhaust network, storey on fire first

  // The fan accepted from a selection run of this project's duty, if any.
  std::optional<AcceptedFan> Accepted;

  // ---- the wizard's edits and choices
  SmokeEditTexts Edits;
  SmokeChoices Choices;
};

// The default project with every edit filled from its field.
SmokeProject DefaultSmokeProject(char separator);

// Fills every edit text and choice from the fields: after creation and after
// loading. Numbers in the shortest decimal text (fixed notation, see
// FormatEditNumber), temperatures in °C; an opening row shows its two values
// when either is above 0, else both cells are empty; both H_НЗ edits show
// NoSmkH and both r edits HeatK.
void ShowFieldsInEdits(SmokeProject& project, char separator);

// The size-variant list changed: the first size edit now stands for a
// (variant 0) or F_f (variant 1) and shows that field. The b and h edits are
// the same fields in both variants and keep what was typed.
void SelectRoomSizeVariant(SmokeProject& project, int variant, char separator);

// 0.2·h rounded up to the next multiple of 0.01 m. The product is first taken
// to 15 significant digits, so that binary noise (0.2·3.9 is
// 0.7800000000000001) does not round a whole centimetre up: h = 3.9 gives
// 0.78 and h = 3 gives 0.6.
double MinSmokeLayerFor(double room_height);

// Parking: perimeter of the smoke layer, 2·(a + b) for a room given by its
// lengths, else 14·√(|F_f| / 12), the perimeter of a 4:3 rectangle of area F_f.
double ParkingSmokePerimeter(const SmokeProject& project);

}  // namespace loris
