/*
 * Gives every supply input box its label, unit, hard range and usual range. Where zero has a
 * special sense, it also gives a ZeroMeaning with an optional note. Ranges and labels used by
 * several boxes are named once, so the same quantity gets the same limits on every page that asks
 * for it. kLimits holds one row per edit in SupplyEdit order. SupplyInputLimits indexes it by the
 * edit's value, and the static_assert on EveryBoxInOrder is evaluated over the table at compile
 * time.
 */
#include "supply_ventilation/supply_input_limits.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace loris {
namespace {

using E = SupplyEdit;

// Unit strings: the first four come from the unit namespace, and the rest are spelled here. kCount
// serves counts and dimensionless values alike, such as the wind coefficients Kww and the local
// resistance coefficients.
constexpr std::string_view kM = unit::kMetre;
constexpr std::string_view kM2 = unit::kSquareMetre;
constexpr std::string_view kC = unit::kCelsius;
constexpr std::string_view kMPerS = unit::kMetrePerSecond;
constexpr std::string_view kPa = "Па";
constexpr std::string_view kKgPerS = "кг/с";
constexpr std::string_view kResistance = "м³/кг";
constexpr std::string_view kPenetration = "кг/(м²·ч)";
constexpr std::string_view kCount = "";

// More storeys than any table of the reports is laid out for.
constexpr double kMaxFloors = 200;

// Quantities that several boxes share.
constexpr ValueRange kFloorsHard = Closed(1, kMaxFloors);
// Each quantity pairs a hard range with a narrower usual one. For example, a floor count of 150
// lies inside kFloorsHard (1..200) but outside kFloorsUsual (1..120).
constexpr ValueRange kFloorsUsual = Closed(1, 120);
// Underground counts may be 0, unlike kFloorsHard. kMaxFloors bounds both, and its negative bounds
// the airlock's underground press floor.
constexpr ValueRange kUnderFloorsHard = Closed(0, kMaxFloors);
constexpr ValueRange kUnderFloorsUsual = Closed(0, 10);
// Levels may be negative. A first-floor level of -3 m lies inside both kLevelHard and
// kFirstLevelUsual (-20..20), while the second-floor level is usually 1..30.
constexpr ValueRange kLevelHard = Closed(-1000, 1000);
constexpr ValueRange kFirstLevelUsual = Closed(-20, 20);
constexpr ValueRange kSecondLevelUsual = Closed(1, 30);
// One storey-height pair serves both above-ground and underground storeys.
constexpr ValueRange kStoreyHard = AboveUpTo(0, 100);
constexpr ValueRange kStoreyUsual = Closed(2, 20);
// Air temperatures reuse the shared kAirTemperatureHard and kOutsideAirUsual; only the inside
// usual range, 5..40, is set here.
constexpr ValueRange kTemperatureHard = kAirTemperatureHard;
constexpr ValueRange kOutsideUsual = kOutsideAirUsual;
constexpr ValueRange kInsideUsual = Closed(5, 40);
constexpr ValueRange kWindHard = Closed(0, 100);
constexpr ValueRange kWindUsual = Closed(0, 30);
// Wind coefficients are signed, within -5..5 and usually -1.5..1.5.
constexpr ValueRange kWindKoefHard = Closed(-5, 5);
constexpr ValueRange kWindKoefUsual = Closed(-1.5, 1.5);
// kDoorAreaHard serves most door areas. The outside-door and airlock shaft-door rows use Closed(0,
// 100) instead, because they give 0 a meaning (kFallBack and kGiven respectively).
constexpr ValueRange kDoorAreaHard = AboveUpTo(0, 100);
constexpr ValueRange kDoorAreaUsual = Closed(0.5, 10);
constexpr ValueRange kDoorHeightHard = AboveUpTo(0, 20);
constexpr ValueRange kDoorHeightUsual = Closed(1.5, 5);
// Door counts start at one. The lift-hall and airlock shaft door counts use Closed(0, 100) with
// kGiven instead, since those doors can be absent.
constexpr ValueRange kDoorsHard = Closed(1, 100);
constexpr ValueRange kDoorsUsual = Closed(1, 10);
constexpr ValueRange kKoefHard = Closed(0, 10000);
constexpr ValueRange kKoefUsual = Closed(0, 200);
constexpr ValueRange kResistanceHard = Closed(0, 1e6);
constexpr ValueRange kResistanceUsual = Closed(0, 10000);
constexpr ValueRange kPressureHard = Closed(0, 10000);
constexpr ValueRange kPressureUsual = Closed(0, 1000);
// Level differences are signed, usually within ±100 m.
constexpr ValueRange kLevelDifferenceHard = Closed(-1000, 1000);
constexpr ValueRange kLevelDifferenceUsual = Closed(-100, 100);
constexpr ValueRange kDoorSpeedHard = AboveUpTo(0, 50);
constexpr ValueRange kDoorSpeedUsual = Closed(0.5, 5);
// kShaftAreaHard bounds the cage area. The shaft-area row uses Closed(0, 1000) with kFallBack, so
// that 0 is accepted there.
constexpr ValueRange kShaftAreaHard = AboveUpTo(0, 1000);
constexpr ValueRange kShaftAreaUsual = Closed(0.5, 50);

// Rows passing kGiven or ZeroMeaning::kFallBack let 0 carry a meaning. Each kFallBack row adds a
// sixth element: the text of what the calculation does instead.
constexpr ZeroMeaning kGiven = ZeroMeaning::kGiven;
// A specific resistance of 0 means none is given: it is derived.
constexpr InputLimits Resistance(std::string_view label) {
  // Every specific-resistance box is built through this, so all six share one unit, one range pair
  // and the kGiven reading of 0.
  return {label, kResistance, kResistanceHard, kResistanceUsual, kGiven};
}
constexpr InputLimits Floors(std::string_view label) {
  // Floors requires at least one storey and sets no zero meaning. kUGFloorQty and kLiftUUGFloorQty
  // use it, while kLiftUGFloorQty, kTmbrUGFloorQty and kZoneUGFloorQty use UnderFloors and accept
  // 0.
  return {label, kCount, kFloorsHard, kFloorsUsual};
}
// An underground part may have no storeys; its storey height then is not used.
constexpr InputLimits UnderFloors(std::string_view label) {
  return {label, kCount, kUnderFloorsHard, kUnderFloorsUsual, kGiven};
}
// Used with UnderFloors on the same three pages, and both carry kGiven. The kUGFloorHeight and
// kLiftUUGFloorHeight rows, paired with Floors, do not.
constexpr InputLimits UnderStorey(std::string_view label) {
  return {label, kM, kStoreyHard, kStoreyUsual, kGiven};
}

// A row keeps its edit beside the limits only so that the table order can be checked;
// SupplyInputLimits reads just `limits`.
struct BoxLimits {
  E edit;
  InputLimits limits;
};

// Labels shared by rows on several pages, so the wording stays the same wherever a quantity
// appears; labels used once are written in the row.
constexpr std::string_view kFirstLevel = "Отметка уровня первого этажа, h1";
constexpr std::string_view kSecondLevel = "Отметка уровня второго этажа, h2";
constexpr std::string_view kOGFloors = "Число надземных этажей, Nнэ";
constexpr std::string_view kOGStorey = "Высота надземных этажей (второго и выше), dhнэ";
constexpr std::string_view kUGFloors = "Число подземных этажей, Nпэ";
constexpr std::string_view kUGStorey = "Высота подземных этажей, dhпэ";
constexpr std::string_view kOutsideTemp = "Температура наружного воздуха, ta";
constexpr std::string_view kInsideRoomsTemp = "Температура воздуха во внутренних помещениях, tr";
constexpr std::string_view kWindSpeed = "Скорость ветра, va";
constexpr std::string_view kKoefWW = "Наветренная сторона, Kww";
constexpr std::string_view kKoefWS = "Боковая сторона, Kws";
constexpr std::string_view kKoefW0 = "Заветренная сторона, Kwo";
constexpr std::string_view kStairwells = "Количество лестничных клеток, p";
// Both entry-head pressure rows use this label, and in the box table both of their boxes write the
// same member, EntryHeadPress.
constexpr std::string_view kStairHeadPress =
    "Потери давления в сети от воздухоприёмного устройства до оголовка лестничной клетки";

// In the order of the edits.
constexpr std::array<BoxLimits, kSupplyEditCount> kLimits{{
    {E::kOGFloorQty, Floors("Число этажей, Nнэ")},
    {E::kBuildingHeight, {"Высота здания, Hзд", kM, AboveUpTo(0, 1000), Closed(3, 350)}},
    {E::kFirstFloorLevel, {kFirstLevel, kM, kLevelHard, kFirstLevelUsual}},
    {E::kSecondFloorLevel, {kSecondLevel, kM, kLevelHard, kSecondLevelUsual}},
    {E::kOGFloorHeight, {"Высота этажей (второго и выше), dhнэ", kM, kStoreyHard, kStoreyUsual}},
    {E::kOGStairWellQty, {kStairwells, kCount, Closed(1, 100), Closed(1, 20)}},
    {E::kUGFloorQty, Floors("Число этажей, Nпэ")},
    {E::kUGFirstFloorLevel,
     {"Отметка уровня первого надземного этажа, h1", kM, kLevelHard, kFirstLevelUsual}},
    {E::kUGFloorHeight, {kUGStorey, kM, kStoreyHard, kStoreyUsual}},
    {E::kUGStairWellQty, {kStairwells, kCount, Closed(1, 100), Closed(1, 20)}},
    {E::kKoefWW, {kKoefWW, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kKoefWS, {kKoefWS, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kKoefW0, {kKoefW0, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kInsideAirTemp,
     {"Температура внутреннего воздуха, tr", kC, kTemperatureHard, kInsideUsual}},
    {E::kOutsideAirTemp, {kOutsideTemp, kC, kTemperatureHard, kOutsideUsual}},
    {E::kWindSpeed, {kWindSpeed, kMPerS, kWindHard, kWindUsual}},
    {E::kGasMassExps,
     {"Массовый расход удаляемых продуктов горения, Gsm", kKgPerS, Closed(0, 1000),
      Closed(0.1, 100)}},
    {E::kSWProjArea,
     {"Площадь горизонтальной проекции маршей и площадок л/к, Fs", kM2, Closed(0, 10000),
      Closed(2, 200), ZeroMeaning::kFallBack,
      "скорость воздуха в лестничной клетке не вычисляется, в расчете принимается 0 или "
      "1000 м/с"}},
    {E::kSWKoefXis, {"Коэффициент местного сопротивления л/к", kCount, kKoefHard, kKoefUsual}},
    {E::kSWZoneLowerFloor,
     {"Нижний этаж выделенной зоны л/к, nэ1", kCount, kFloorsHard, kFloorsUsual}},
    {E::kSWZoneUpperFloor,
     {"Верхний этаж выделенной зоны л/к, nэ2", kCount, kFloorsHard, kFloorsUsual}},
    {E::kOutsideDoorArea,
     {"Площадь двери наружного выхода, Fda", kM2, Closed(0, 100), kDoorAreaUsual,
      ZeroMeaning::kFallBack,
      "расход через наружный выход рассчитывается без сопротивления двери"}},
    {E::kOutsideDoorHeight,
     {"Высота двери наружного выхода, hda", kM, kDoorHeightHard, kDoorHeightUsual}},
    {E::kOutDoorSeriesQty,
     {"Количество последовательно расположенных дверей наружного выхода, n", kCount, Closed(1, 20),
      Closed(1, 3)}},
    {E::kOutsideDoorKoefXid, {"КМС проема дверей наружного выхода", kCount, kKoefHard, kKoefUsual}},
    {E::kOutsideTambourKoefXir, {"КМС тамбура наружного выхода", kCount, kKoefHard, kKoefUsual}},
    {E::kDoorwayArea, {"Площадь каждого проёма, Fd", kM2, kDoorAreaHard, kDoorAreaUsual}},
    {E::kDoorwayHeight, {"Высота каждого проёма, hd", kM, kDoorHeightHard, kDoorHeightUsual}},
    {E::kClosedDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию закрытой двери, Sd")},
    {E::kWinAirPenetration,
     {"Нормируемая воздухопроницаемость проёмов, Gн", kPenetration, Closed(0, 1000),
      Closed(0.5, 100), ZeroMeaning::kFallBack,
      "сопротивление воздухопроницанию окон не делится на нормируемую воздухопроницаемость"}},
    {E::kWindowArea, {"Площадь проёма на каждом этаже, Fw", kM2, Closed(0, 1000), Closed(0, 50)}},
    {E::kAirEntryHeight,
     {"Возвышение воздухоприёмного устройства над перекрытием последнего этажа", kM,
      kLevelDifferenceHard, Closed(0, 20)}},
    {E::kOGEntryHeadPress, {kStairHeadPress, kPa, kPressureHard, kPressureUsual}},
    {E::kAirEntryHeadInterval,
     {"Разность уровней воздухоприёмного устройства и оголовка лестничной клетки", kM,
      kLevelDifferenceHard, kLevelDifferenceUsual}},
    {E::kUGEntryHeadPress, {kStairHeadPress, kPa, kPressureHard, kPressureUsual}},
    {E::kLiftOGFloorQty, Floors(kOGFloors)},
    {E::kLiftFirstFloorLevel, {kFirstLevel, kM, kLevelHard, kFirstLevelUsual}},
    {E::kLiftSecondFloorLevel, {kSecondLevel, kM, kLevelHard, kSecondLevelUsual}},
    {E::kLiftOGFloorHeight, {kOGStorey, kM, kStoreyHard, kStoreyUsual}},
    {E::kLiftUGFloorQty, UnderFloors(kUGFloors)},
    {E::kLiftUGFloorHeight, UnderStorey(kUGStorey)},
    {E::kLiftUUGFirstFloorLevel, {kFirstLevel, kM, kLevelHard, kFirstLevelUsual}},
    {E::kLiftUUGFloorQty, Floors(kUGFloors)},
    {E::kLiftUUGFloorHeight, {kUGStorey, kM, kStoreyHard, kStoreyUsual}},
    {E::kLiftShaftDoorArea,
     {"Площадь дверей лифтовой шахты, Fdl", kM2, kDoorAreaHard, kDoorAreaUsual}},
    {E::kLiftHallDoorArea,
     {"Площадь дверей лифтового холла, Fdr", kM2, kDoorAreaHard, kDoorAreaUsual}},
    {E::kLiftShaftDoorHeight,
     {"Высота дверей лифтовой шахты, hdl", kM, kDoorHeightHard, kDoorHeightUsual}},
    {E::kLiftCageQty, {"Количество кабин лифтов в шахте, n", kCount, kDoorsHard, Closed(1, 8)}},
    // A lift without a fenced hall has no hall doors.
    {E::kLiftHallDoorQty,
     {"Количество дверей лифтового холла, m", kCount, Closed(0, 100), kDoorsUsual, kGiven}},
    {E::kLiftCageKoefXil,
     {"КМС узла \"кабина-шахта\" при открытых дверях на основном посадочном этаже", kCount,
      kKoefHard, kKoefUsual, kGiven}},
    {E::kLiftHallDoorKoefXid,
     {"КМС проема дверей выгороженного лифтового холла на основном посадочном этаже", kCount,
      kKoefHard, kKoefUsual}},
    {E::kLiftCageArea,
     {"Площадь поперечного сечения кабины лифта по внешнему контуру ограждений", kM2,
      kShaftAreaHard, kShaftAreaUsual}},
    {E::kLiftShaftArea,
     {"Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений", kM2,
      Closed(0, 1000), kShaftAreaUsual, ZeroMeaning::kFallBack,
      "КМС узла \"кабина-шахта\", если он не задан, принимается равным 4,3"}},
    {E::kLiftShaftDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты, "
                "Sdl")},
    {E::kLiftHallDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию дверей лифтового холла, "
                "Sdr")},
    {E::kLiftOutsideAirTemp, {kOutsideTemp, kC, kTemperatureHard, kOutsideUsual}},
    {E::kLiftShaftAirTemp,
     {"Температура воздуха в лифтовой шахте, tl", kC, kTemperatureHard, Closed(-40, 40)}},
    {E::kLiftInsideAirTemp, {kInsideRoomsTemp, kC, kTemperatureHard, kInsideUsual}},
    {E::kLiftWindSpeed, {kWindSpeed, kMPerS, kWindHard, kWindUsual}},
    {E::kLiftKoefWW, {kKoefWW, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kLiftKoefWS, {kKoefWS, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kLiftKoefW0, {kKoefW0, kCount, kWindKoefHard, kWindKoefUsual}},
    {E::kLiftAirEntryHeadInterval,
     {"Разность уровней воздухоприёмного устройства и оголовка лифтовой шахты", kM,
      kLevelDifferenceHard, kLevelDifferenceUsual}},
    {E::kLiftEntryShaftPress,
     {"Потери давления в сети от воздухоприёмного устройства до лифтовой шахты, Pdl", kPa,
      kPressureHard, kPressureUsual}},
    {E::kTmbrFirstFloorLevel, {kFirstLevel, kM, kLevelHard, kFirstLevelUsual}},
    {E::kTmbrSecondFloorLevel, {kSecondLevel, kM, kLevelHard, kSecondLevelUsual}},
    {E::kTmbrOGFloorQty, Floors(kOGFloors)},
    {E::kTmbrOGFloorHeight, {kOGStorey, kM, kStoreyHard, kStoreyUsual}},
    {E::kTmbrUGFloorQty, UnderFloors(kUGFloors)},
    {E::kTmbrUGFloorHeight, UnderStorey(kUGStorey)},
    {E::kTmbrOutsideAirTemp, {kOutsideTemp, kC, kTemperatureHard, kOutsideUsual}},
    {E::kTmbrInsideAirTemp, {kInsideRoomsTemp, kC, kTemperatureHard, kInsideUsual}},
    {E::kTmbrDoorArea, {"Площадь двери тамбур-шлюза, Fdr", kM2, kDoorAreaHard, kDoorAreaUsual}},
    {E::kTmbrDoorHeight, {"Высота двери тамбур-шлюза, hdr", kM, kDoorHeightHard, kDoorHeightUsual}},
    {E::kTmbrDoorQty, {"Количество дверей тамбур-шлюза, m", kCount, kDoorsHard, kDoorsUsual}},
    {E::kTmbrDoorAirSpeed,
     {"Скорость воздуха через одну открытую дверь тамбур-шлюза, vr", kMPerS, kDoorSpeedHard,
      kDoorSpeedUsual}},
    {E::kTmbrDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза, "
                "Sdr")},
    // Only an airlock with a lift hall has lift shaft doors.
    {E::kTmbrShaftDoorArea,
     {"Площадь двери лифтовой шахты, Fdl", kM2, Closed(0, 100), kDoorAreaUsual, kGiven}},
    {E::kTmbrShaftDoorQty,
     {"Количество дверей лифтовой шахты, n", kCount, Closed(0, 100), kDoorsUsual, kGiven}},
    {E::kTmbrShaftDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты, "
                "Sdl")},
    {E::kTmbrNozzleAirSpeed,
     {"Скорость истечения воздуха из соплового аппарата, va", kMPerS, AboveUpTo(0, 100),
      Closed(5, 30)}},
    {E::kTmbrNozzleLength,
     {"Длина сопла в горизонтальной проекции", kM, AboveUpTo(0, 100), Closed(0.5, 20)}},
    {E::kTmbrNozzleWidth,
     {"Ширина сопла в горизонтальной проекции", kM, AboveUpTo(0, 5), Closed(0.01, 0.5)}},
    {E::kTmbrOGPressFloor, {"надземной части над этажом", kCount, kFloorsHard, kFloorsUsual}},
    {E::kTmbrUGPressFloor,
     {"подземной части под этажом", kCount, Closed(-kMaxFloors, 0), Closed(-10, -1)}},
    {E::kZoneFirstFloorLevel, {kFirstLevel, kM, kLevelHard, kFirstLevelUsual}},
    {E::kZoneSecondFloorLevel, {kSecondLevel, kM, kLevelHard, kSecondLevelUsual}},
    {E::kZoneOGFloorQty, Floors(kOGFloors)},
    {E::kZoneOGFloorHeight, {kOGStorey, kM, kStoreyHard, kStoreyUsual}},
    {E::kZoneUGFloorQty, UnderFloors(kUGFloors)},
    {E::kZoneUGFloorHeight, UnderStorey(kUGStorey)},
    {E::kZoneOutsideAirTemp, {kOutsideTemp, kC, kTemperatureHard, kOutsideUsual}},
    {E::kZoneInflowAirTemp,
     {"Температура приточного воздуха, ts", kC, kTemperatureHard, kOutsideUsual}},
    {E::kZoneInsideAirTemp,
     {"Температура воздуха в помещениях, tr", kC, kTemperatureHard, kInsideUsual}},
    {E::kZoneDoorQty, {"Количество дверей, nd", kCount, kDoorsHard, kDoorsUsual}},
    {E::kZoneDoorAirSpeed,
     {"Скорость воздуха через одну открытую дверь, vr", kMPerS, kDoorSpeedHard, kDoorSpeedUsual}},
    {E::kZoneDoorArea, {"Площадь двери, Fd", kM2, kDoorAreaHard, kDoorAreaUsual}},
    {E::kZoneDoorHeight, {"Высота двери, hd", kM, kDoorHeightHard, kDoorHeightUsual}},
    {E::kZoneDoorSpecResist,
     Resistance("Характеристика удельного сопротивления воздухопроницанию закрытой двери, Sd")},
}};

// Checked over kLimits at compile time. SupplyInputLimits relies on the row order and does no
// check of its own.
static_assert(EveryBoxInOrder(kLimits));

}  // namespace

// Indexes by the edit's value with no runtime check, unlike SupplyBoxOf, so the value must be
// below kSupplyEditCount. The returned reference points into a static table and stays valid for
// the life of the program.
const InputLimits& SupplyInputLimits(SupplyEdit edit) {
  return kLimits[static_cast<std::size_t>(edit)].limits;
}

}  // namespace loris
