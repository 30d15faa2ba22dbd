/*
 * Gives each numeric box of the smoke exhaust pages its label, unit, hard range and usual range,
 * and checks the opening grid cells and fire-load masses. The SmokeEdit boxes take their limits
 * from one table indexed by the edit's number. The grid and mass limits are built on each call,
 * because their labels carry the row or slot. Box numbers continue past the SmokeEdit boxes, first
 * two per opening row and then one per mass slot, and each check hands its label, limits and box
 * number to the caller's InputCheckRun.
 */
#include "smoke_exhaust/smoke_input_limits.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace loris {
namespace {

using E = SmokeEdit;

constexpr std::string_view kM = unit::kMetre;
constexpr std::string_view kM2 = unit::kSquareMetre;
constexpr std::string_view kC = unit::kCelsius;
constexpr std::string_view kNone = "";
constexpr ValueRange kTemperatureHard = kAirTemperatureHard;
// Shared hard ranges: the room and corridor lengths allow up to 10000 m, and the heights and the
// plume width up to 1000 m.
constexpr ValueRange kLengthHard = AboveUpTo(0, 10000);
constexpr ValueRange kHeightHard = AboveUpTo(0, 1000);

// η, r and the corridor's H_НЗ have documented range checks of their own:
// those are their messages, so only what is no number stops here.
constexpr InputLimits DocumentedRange(std::string_view label, std::string_view unit) {
  return {label, unit, AnyValue(), AnyValue()};
}

// Each entry carries its edit beside its limits, so the table's order can be checked against the
// SmokeEdit numbering.
struct BoxLimits {
  E edit;
  InputLimits limits;
};

// One label for both r edits, the Room/Gallery one and the Parking one.
constexpr std::string_view kHeatK = "Коэффициент теплопотерь на излучение";

// In the order of the edits.
constexpr std::array<BoxLimits, kSmokeEditCount> kLimits{{
    {E::kRoomL, {"a", kM, kLengthHard, Closed(1, 1000)}},
    {E::kRoomW, {"b", kM, kLengthHard, Closed(1, 1000)}},
    {E::kRoomH, {"Высота, h", kM, kHeightHard, Closed(2, 100)}},
    {E::kFloorA, {"Площадь, Ff", kM2, AboveUpTo(0, 1e7), Closed(1, 100000)}},
    {E::kNoSmkH, {"Высота незадымляемой зоны, Hнз", kM, Closed(0, 1000), AnyValue()}},
    {E::kAirTemp, {"Температура воздуха в помещении, tr", kC, kTemperatureHard, Closed(5, 40)}},
    {E::kFirePower, {"Мощность тепловыделения", "кВт", AboveUpTo(0, 1e6), Closed(100, 50000)}},
    {E::kCrdrL,
     {"Длина коридора, lc", kM, kLengthHard, Closed(1, 500), ZeroMeaning::kFallBack,
      "дымовой слой принимается при температуре воздуха в помещении"}},
    {E::kCrdrA, {"Площадь коридора, Ac", kM2, AboveUpTo(0, 1e6), Closed(1, 10000)}},
    {E::kDoorA,
     {"Площадь двери при выходе из коридора по путям эвакуации", kM2, AboveUpTo(0, 100),
      Closed(0.5, 10)}},
    {E::kDoorH, {"Высота двери", kM, AboveUpTo(0, 20), Closed(1.5, 5)}},
    {E::kCrdrH, {"Высота потолка коридора, hк", kM, AboveUpTo(0, 100), Closed(2, 20)}},
    {E::kCrdrNoSmkH, DocumentedRange("Высота незадымляемой зоны, Hнз", kM)},
    {E::kFloor1Lvl,
     {"Отметка первого обслуживаемого этажа, h1", kM, Closed(-1000, 1000), Closed(-20, 200)}},
    {E::kBurnK, DocumentedRange("Полнота сгорания", kNone)},
    {E::kHeatK, DocumentedRange(kHeatK, kNone)},
    {E::kISmkW, {"Начальная ширина струи дыма", kM, kHeightHard, Closed(0.5, 100)}},
    {E::kGlrSmkH,
     {"Высота от потолка галереи до нижней границы дымового слоя", kM, kHeightHard,
      Closed(0.1, 50)}},
    {E::kGTopH, {"Высота до потолка галереи", kM, kHeightHard, Closed(2, 100)}},
    {E::kSmokePerimeter,
     {"Макс. периметр горизонтального сечения дымового слоя", kM, AboveUpTo(0, 1e5),
      Closed(1, 10000)}},
    {E::kSmokeArea,
     {"Эквивалентная площадь горизонтального сечения дымового слоя", kM2, AboveUpTo(0, 1e7),
      Closed(1, 1e6)}},
    {E::kParkingHeatK, {kHeatK, kNone, Closed(0, 1), AnyValue()}},
    {E::kOutAirTemp, {"Температура наружного воздуха, tн", kC, kTemperatureHard, kOutsideAirUsual}},
    {E::kWindSpeed, {"Скорость ветра", unit::kMetrePerSecond, Closed(0, 100), Closed(0, 30)}},
}};

// SmokeInputLimits indexes the table by the edit's number, so an entry out of SmokeEdit order
// would give one box another box's limits; the build stops here instead.
static_assert(EveryBoxInOrder(kLimits));

// A row of the opening grid with both sizes 0 (or empty) is no opening.
constexpr ValueRange kOpeningHard = Closed(0, 100);
// Every grid and mass range starts at 0, so a zero cell or mass passes both checks.
constexpr ValueRange kOpeningUsual = Closed(0, 20);
constexpr ValueRange kMassHard = Closed(0, 1e9);
constexpr ValueRange kMassUsual = Closed(0, 1e6);

}  // namespace

// The table has one entry per SmokeEdit, kSmokeEditCount in all, so every edit of the enum indexes
// inside it.
const InputLimits& SmokeInputLimits(SmokeEdit edit) {
  return kLimits[static_cast<std::size_t>(edit)].limits;
}

// The opening cells follow the 24 SmokeEdit boxes, two per row: row 0 width is box 24, row 0
// height is 25, and row 9 height is 24 + 18 + 1 = 43.
int OpeningBox(int row, int column) { return kSmokeEditCount + 2 * row + column; }

// The masses follow the 20 grid cells, so slot 0 is box 24 + 20 = 44.
int MassBox(int slot) { return kSmokeEditCount + 2 * kOpeningRowCount + slot; }

std::string OpeningLabel(int row, int column) {
  // Rows are counted from 1 in the label: row 0, width column gives "Ширина A1". Any column other
  // than the width column is labelled as a height.
  return std::string(column == kOpeningWidthColumn ? "Ширина A" : "Высота H") +
         std::to_string(row + 1);
}

std::string MassLabel(int slot) { return "Масса горючего вещества " + std::to_string(slot + 1); }

// The limits are built here rather than in the table because the label depends on the row and
// column. The cell is read as a plain decimal in metres.
void CheckOpeningCell(std::string_view text, int row, int column, InputCheckRun& checks) {
  const std::string label = OpeningLabel(row, column);
  const InputLimits limits{label, kM, kOpeningHard, kOpeningUsual, ZeroMeaning::kGiven};
  checks.Check(limits, text, BoxFilter::kDecimal, FieldUnit::kPlain, OpeningBox(row, column));
}

// The same check for a mass in kg, slot 0 labelled "… 1" and numbered by MassBox.
void CheckFireLoadMass(std::string_view text, int slot, InputCheckRun& checks) {
  const std::string label = MassLabel(slot);
  const InputLimits limits{label, "кг", kMassHard, kMassUsual, ZeroMeaning::kGiven};
  checks.Check(limits, text, BoxFilter::kDecimal, FieldUnit::kPlain, MassBox(slot));
}

}  // namespace loris
