/*
 * Reads the edit boxes of one supply ventilation wizard page into SupplyProject and writes that
 * page's part of the RTF "initial data" section. ReadSupplyPage builds a PageReader for the call
 * and dispatches to the page's function. Each page function copies its radio choices into the
 * project, writes condition lines, and reads boxes in a fixed order, writing a line for most of
 * them. Some pages derive flags such as WindTaken, OutsideExitUsed and TmbrCalcType, or store
 * LiftJoinWall, and later pages read these flags. The pages therefore have to be read in wizard
 * order for those flags to be current. Input checking is optional and only happens when a check
 * run is passed.
 */
#include "supply_ventilation/supply_page_reading.h"

#include <cmath>
#include <string>

#include "common/numeric_input.h"
#include "reports/formula_writer.h"
#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_input_limits.h"

namespace loris {
namespace {

using E = SupplyEdit;

// Unit suffixes for the lines written through FormulaWriter. The RTF superscript codes are kept as
// raw strings.
constexpr std::string_view kM = " м";
constexpr std::string_view kM2 = R"( м\super 2\nosupersub )";
constexpr std::string_view kM3PerKg = R"( м\super 3\nosupersub /кг)";
constexpr std::string_view kCelsius = " °C";
constexpr std::string_view kMPerS = " м/с";

// Per-call helper that bundles the project, the box reader, a FormulaWriter over the document and
// an optional check run. Page functions reach the project directly through p_.
class PageReader {
 public:
  // The writer uses the reader's decimal separator, so the numbers in the report are formatted the
  // same way the boxes were parsed.
  PageReader(SupplyProject& p, BoxReader& reader, RtfDocument& doc, InputCheckRun* checks)
      : p_(p),
        reader_(reader),
        w_(doc, reader.Separator(), FormulaBytes::kEscaped),
        checks_(checks) {}

  // Checks and reads a box into its quantity; the value as held.
  double Read(E edit) {
    const SupplyBox& box = SupplyBoxOf(edit);
    // Disabled boxes are not checked against their limits, but they are still read and stored
    // below.
    if (checks_ != nullptr && !p_.Edits.Disabled(edit)) {
      checks_->Check(SupplyInputLimits(edit), p_.Edits[edit], box.filter, box.unit,
                     static_cast<int>(edit));
    }
    // Parses the box text with the box's filter and converts it by the box's unit into the value
    // the project holds. The report shows this converted value, not the raw text.
    const double held = HeldValueOf(reader_.Read(p_.Edits[edit], box.filter), box.unit);
    // Writes the value into whichever project member the box maps to. Page functions rely on this
    // when they later read members such as FirstFloorLevel or SWZoneLowerFloor.
    StoreBoxMember(p_, box.member, held);
    return held;
  }
  // Reads a box and writes its line.
  double Line(E edit, std::string_view prefix, std::string_view unit = {}) {
    const double value = Read(edit);
    WriteValue(prefix, value,
               std::holds_alternative<std::int32_t SupplyProject::*>(SupplyBoxOf(edit).member),
               unit);
    return value;
  }
  // "prefix value unit\b0\par ": a whole number as its digits, a real as an
  // edit box shows it.
  void WriteValue(std::string_view prefix, double value, bool integer, std::string_view unit) {
    w_.Raw(prefix);
    if (integer) {
      // The cast truncates toward zero, so the held value for an integer field is expected to be
      // whole already.
      w_.Count(static_cast<long long>(value));
    } else {
      w_.Number("{f}", value);
    }
    w_.Raw(unit).EndLine();
  }
  void Text(std::string_view text) { w_.Raw(text); }
  void EndLine() { w_.EndLine(); }
  // Writes an indented condition sentence followed by a full stop and a paragraph end.
  void Condition(std::string_view text) { w_.Raw("    ").Raw(text).Raw(".\\par "); }
  void Condition(bool flag, std::string_view yes, std::string_view no) {
    Condition(flag ? yes : no);
  }

  SupplyProject& p_;
  BoxReader& reader_;
  FormulaWriter w_;
  // May be null, in which case Read skips all limit checks.
  InputCheckRun* checks_;
};

constexpr std::string_view kConditions = R"(\par\b Условия:\b0\par )";
constexpr std::string_view kBuilding = R"(\par\b Характеристики здания\b0\par )";
constexpr std::string_view kAir = R"(\par\b Параметры воздуха\b0\par )";
constexpr std::string_view kWindHeading = R"(\par\b Коэффициенты ветрового напора\b0\par )";

// Prefixes shared by several pages.
constexpr std::string_view kKoefWWLine =
    R"(    Наветренная сторона:    \b K\sub WW\nosupersub  = )";
constexpr std::string_view kKoefWSLine = R"(    Боковая сторона:    \b K\sub WS\nosupersub  = )";
constexpr std::string_view kKoefW0Line =
    R"(    Заветренная сторона:    \b K\sub W0\nosupersub  = )";
constexpr std::string_view kOutsideTempLine =
    R"(    Температура наружного воздуха:    \b t\sub a\nosupersub  = )";
constexpr std::string_view kInsideRoomsTempLine =
    R"(    Температура воздуха во внутренних помещениях:    \b t\sub r\nosupersub  = )";
constexpr std::string_view kWindSpeedLine = R"(    Скорость ветра:    \b v\sub a\nosupersub  = )";
constexpr std::string_view kOGFloorQtyLine =
    R"(    Число надземных этажей:    \b N\sub НЭ\nosupersub  = )";
constexpr std::string_view kFirstLevelLine =
    R"(    Отметка уровня первого этажа:    \b h\sub (1)\nosupersub  = )";
constexpr std::string_view kSecondLevelLine =
    R"(    Отметка уровня второго этажа:    \b h\sub (2)\nosupersub  = )";
constexpr std::string_view kOGFloorHeightLine =
    R"(    Высота надземных этажей (второго и выше):    \b \u0916?h\sub НЭ\nosupersub  = )";
constexpr std::string_view kUGFloorQtyLine =
    R"(    Число подземных этажей:    \b N\sub ПЭ\nosupersub  = )";
constexpr std::string_view kUGFloorHeightLine =
    R"(    Высота подземных этажей:    \b \u0916?h\sub ПЭ\nosupersub  = )";

// Copies the five stairwell radio flags into the project before writing their conditions, so the
// conditions show the current choices.
void StairwellAbove1(PageReader& r) {
  SupplyProject& p = r.p_;
  const SupplyFlags& radios = p.Choices.flags;
  p.SWJoinWall = radios.SWJoinWall;
  p.SWWithExit = radios.SWWithExit;
  p.FirstFloorNotJoinSW = radios.FirstFloorNotJoinSW;
  p.ExitsToSWViaDoor = radios.ExitsToSWViaDoor;
  p.SWWithoutSection = radios.SWWithoutSection;
  r.Text(kConditions);
  r.Condition(p.SWJoinWall, "Лестничная клетка примыкает к наружной стене с окнами на каждом этаже",
              "Лестничная клетка не примыкает к наружной стене");
  r.Condition(p.SWWithExit, "Лестничная клетка с обособленным наружным выходом",
              "Лестничная клетка не имеет выхода наружу");
  r.Condition(p.FirstFloorNotJoinSW,
              "Первый этаж не сообщается с лестничной клеткой, либо сообщается через "
              "тамбур-шлюзы, защищённые ППДВ",
              "Первый этаж сообщается с лестничной клеткой через одинарную дверь");
  r.Condition(p.ExitsToSWViaDoor, "Поэтажные выходы в лестничную клетку - через одинарные двери",
              "Поэтажные выходы в лестничную клетку - через тамбур-шлюзы, защищённые ППДВ");
  r.Condition(p.SWWithoutSection, "Лестничная клетка без рассечек",
              "Выделенная зона лестничной клетки");
  // Derived here from three flags and read on the next stairwell page, which decides from it
  // whether to ask for wind coefficients.
  p.WindTaken = WindTakenOf(p.SWJoinWall, p.SWWithExit, p.FirstFloorNotJoinSW);
  r.Text(kBuilding);
  r.Line(E::kOGFloorQty, R"(    Число этажей:    \b N\sub нэ\nosupersub  = )");
  // Without a wall joined to the stairwell, building height is not asked and is set to 0, so an
  // earlier value does not reach the calculation.
  if (p.SWJoinWall) {
    r.Line(E::kBuildingHeight, R"(    Высота здания:    \b H\sub зд\nosupersub  = )", kM);
  } else {
    p.BuildingHeight = 0;
  }
  r.Line(E::kFirstFloorLevel, kFirstLevelLine, kM);
  r.Line(E::kSecondFloorLevel, kSecondLevelLine, kM);
  r.Line(E::kOGFloorHeight,
         R"(    Высота этажей (второго и выше):    \b \u0916?h\sub нэ\nosupersub  = )", kM);
  // Likewise, the stairwell count is asked only for door exits and is otherwise zeroed.
  if (p.ExitsToSWViaDoor) {
    r.Line(E::kOGStairWellQty, R"(    Количество лестничных клеток:    \b p = )");
  } else {
    p.OGStairWellQty = 0;
  }
}

// For the underground stairwell the conditions are fixed, so there are no radio flags to copy.
void StairwellUnder1(PageReader& r) {
  SupplyProject& p = r.p_;
  r.Text(kConditions);
  r.Condition(
      "Лестничная клетка с изолированным выходом наружу на уровне нижнего надземного этажа");
  r.Condition("Открытый проём - на уровне верхнего подземного этажа");
  r.Text(R"(\par\b Характеристики подземной части здания\b0\par )");
  r.Line(E::kUGFloorQty, R"(    Число этажей:    \b N\sub ПЭ\nosupersub  = )");
  r.Line(E::kUGFirstFloorLevel,
         R"(    Отметка уровня первого надземного этажа:    \b h\sub (1)\nosupersub  = )", kM);
  r.Line(E::kUGFloorHeight, R"(    Высота подземных этажей:    \b \u0916?h\sub ПЭ\nosupersub  = )",
         kM);
  // Computed after the reads so that it uses this page's values. For example, with a first level
  // of 0 m and 3 floors of 3 m, the lowest level is −9 m.
  p.UGLowestLevel = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  r.WriteValue(
      R"(    Отметка уровня нижнего подземного этажа:    \b h\sub Nпэ\nosupersub\b0  = h\sub (1)\nosupersub  - \u0916?h\sub ПЭ\nosupersub  \u8729? N\sub ПЭ\nosupersub  = \b )",
      p.UGLowestLevel, false, kM);
  r.Line(E::kUGStairWellQty, R"(    Количество лестничных клеток:    \b p = )");
}

void Stairwell2(PageReader& r) {
  SupplyProject& p = r.p_;
  // Underground stairwells always get the wind coefficients. Above ground they are asked only when
  // WindTaken was set on the first page.
  const bool under = p.Variant == SupplyVariant::kStairwellUnder;
  if (under || p.WindTaken) {
    r.Text(kWindHeading);
    r.Line(E::kKoefWW, kKoefWWLine);
    r.Line(E::kKoefWS, kKoefWSLine);
    r.Line(E::kKoefW0, kKoefW0Line);
  }
  r.Text(kAir);
  r.Line(E::kInsideAirTemp, R"(    Температура внутреннего воздуха:    \b t\sub r\nosupersub  = )",
         kCelsius);
  r.Line(E::kOutsideAirTemp, kOutsideTempLine, kCelsius);
  r.Line(E::kWindSpeed, kWindSpeedLine, kMPerS);
  r.Line(E::kGasMassExps,
         R"(    Массовый расход удаляемых продуктов горения:    \b G\sub sm\nosupersub  = )",
         " кг/с");
  r.Text(R"(\par\b Лестничная клетка\b0\par )");
  // The zone floor range is asked only above ground and only for a stairwell with sections.
  if (!under && !p.SWWithoutSection) {
    r.Line(E::kSWZoneLowerFloor,
           R"(    Нижний этаж выделенной зоны лестничной клетки:    \b n\sub Э1\nosupersub  = )");
    r.Line(E::kSWZoneUpperFloor,
           R"(    Верхний этаж выделенной зоны лестничной клетки:    \b n\sub Э2\nosupersub  = )");
  }
  r.Line(
      E::kSWProjArea,
      R"(    Площадь горизонтальной проекции маршей и площадок л/к:    \b F\sub S\nosupersub  = )",
      kM2);
  r.Line(
      E::kSWKoefXis,
      R"(    Коэффициент местного сопротивления маршей л/к:    \b \u0958?\sub s\nosupersub  = )");
}

void Stairwell3(PageReader& r) {
  SupplyProject& p = r.p_;
  const bool under = p.Variant == SupplyVariant::kStairwellUnder;
  // Uses SWZoneLowerFloor, which was stored on the previous page, so that page must already have
  // been read. Underground keeps its OutsideExitUsed value unchanged, because the exit block is
  // shown anyway.
  if (!under)
    p.OutsideExitUsed = OutsideExitUsedOf(p.SWWithExit, p.SWWithoutSection, p.SWZoneLowerFloor);
  if (under || p.OutsideExitUsed) {
    r.Text(R"(\par\b Наружный выход лестничной клетки\b0\par )");
    r.Line(E::kOutsideDoorArea,
           R"(    Площадь двери наружного выхода:    \b F\sub da\nosupersub  = )", kM2);
    r.Line(E::kOutsideDoorHeight,
           R"(    Высота двери наружного выхода:    \b h\sub da\nosupersub  = )", kM);
    r.Line(E::kOutDoorSeriesQty,
           R"(    Количество последовательно расположенных дверей наружного выхода:    \b n = )");
    r.Line(E::kOutsideDoorKoefXid,
           R"(    КМС проема дверей наружного выхода:    \b \u0958?\sub d\nosupersub  = )");
    // Read separately because the prefix of its line embeds the vestibule name chosen from the
    // value.
    const double xir = r.Read(E::kOutsideTambourKoefXir);
    r.WriteValue("    КМС тамбура наружного выхода (" + std::string(VestibuleKind(xir)) +
                     R"():    \b \u0958?\sub r\nosupersub  = )",
                 xir, false, {});
  }
  r.Text(R"(\par\b Дверные проёмы поэтажных выходов на лестничную клетку\b0\par )");
  r.Line(E::kDoorwayArea, R"(    Площадь каждого проёма:    \b F\sub d\nosupersub  = )", kM2);
  r.Line(E::kDoorwayHeight, R"(    Высота каждого проёма:    \b h\sub d\nosupersub  = )", kM);
  // The door type comes from the radio choice and is stored before the resistance default below
  // depends on it.
  p.DoorGasProof = p.Choices.flags.DoorGasProof;
  r.Text(R"(    Тип двери:    \b )");
  r.Text(p.DoorGasProof ? "дымогазонепроницаемая" : "обычная");
  r.EndLine();
  r.Text(
      R"(\par     Характеристика удельного сопротивления воздухопроницанию закрытой двери\par )");
  // A non-zero value is taken as the manufacturer's figure. A value of 0 makes the code derive a
  // default.
  const double sd = r.Read(E::kClosedDoorSpecResist);
  if (sd != 0) {
    r.WriteValue(R"(    согласно техническим данным изготовителя:    \b S\sub d\nosupersub  = )",
                 sd, false, kM3PerKg);
  } else {
    // The density is the constant divided by the kelvin shift plus the mean of the inside and
    // outside temperatures. A zero divisor gives a density of 0, which the next line replaces with
    // 1 to avoid dividing by zero.
    const double divisor = kKelvinShift + (p.InsideAirTemp + p.OutsideAirTemp) / 2;
    double rho = divisor == 0 ? 0 : kAirDensityTimesKelvin / divisor;
    if (rho == 0) rho = 1;
    if (p.DoorGasProof) {
      // For example, with the fallback density of 1, a gas-proof door gets Sd = 60000 and an
      // ordinary door gets Sd = 5300.
      p.ClosedDoorSpecResist = 60000 / rho;
      r.WriteValue(
          R"(    принята как для дымогазонепроницаемой двери:    \b S\sub d\nosupersub \b0  = 60000 / \u0961?\sub s\nosupersub  = \b )",
          p.ClosedDoorSpecResist, false, kM3PerKg);
    } else {
      p.ClosedDoorSpecResist = 5300 / rho;
      r.WriteValue(
          R"(    принята как для обычной двери:    \b S\sub d\nosupersub \b0  = 5300 / \u0961?\sub s\nosupersub  = \b )",
          p.ClosedDoorSpecResist, false, kM3PerKg);
    }
  }
  // Window openings exist only above ground and only for a stairwell joined to an outer wall.
  if (!under && p.SWJoinWall) {
    r.Text(R"(\par\b Оконные проёмы лестничной клетки\b0\par )");
    r.Line(E::kWinAirPenetration,
           R"(    Нормируемая воздухопроницаемость проёмов:    \b G\sub Н\nosupersub  = )",
           R"( кг/м\super 2\nosupersub /ч)");
    r.Line(E::kWindowArea, R"(    Площадь проёма на каждом этаже:    \b F\sub w\nosupersub  = )",
           kM2);
  }
  // These boxes are read and stored but get no report line.
  if (under) {
    r.Read(E::kAirEntryHeadInterval);
    r.Read(E::kUGEntryHeadPress);
  } else {
    r.Read(E::kAirEntryHeight);
    r.Read(E::kOGEntryHeadPress);
  }
}

// Stores the three lift flags. Lift3 later reads LiftJoinWall to decide whether wind data applies.
void LiftAbove1(PageReader& r) {
  SupplyProject& p = r.p_;
  p.LiftJoinWall = p.Choices.flags.LiftJoinWall;
  p.LiftFenceHallAll = p.Choices.flags.LiftFenceHallAll;
  p.LiftJoinUG = p.Choices.flags.LiftJoinUG;
  r.Text(kConditions);
  r.Condition(p.LiftJoinWall, "Надземная часть лифтовой шахты примыкает к наружной стене",
              "Надземная часть лифтовой шахты не примыкает к наружной стене");
  r.Condition(p.LiftFenceHallAll,
              "Надземная часть лифтовой шахты с выгороженными лифтовыми холлами на всех этажах",
              "Надземная часть лифтовой шахты с выгороженными лифтовыми холлами на каждом этаже "
              "кроме нижнего");
  r.Condition(p.LiftJoinUG, "Надземная часть лифтовой шахты сообщается с подземной частью",
              "Надземная часть лифтовой шахты не сообщается с подземной частью");
  r.Text(kBuilding);
  r.Line(E::kLiftOGFloorQty, kOGFloorQtyLine);
  r.Line(E::kLiftFirstFloorLevel, kFirstLevelLine, kM);
  r.Line(E::kLiftSecondFloorLevel, kSecondLevelLine, kM);
  r.Line(E::kLiftOGFloorHeight, kOGFloorHeightLine, kM);
  r.Line(E::kLiftUGFloorQty, kUGFloorQtyLine);
  r.Line(E::kLiftUGFloorHeight, kUGFloorHeightLine, kM);
}

// The conditions are fixed text, and only three building boxes are read.
void LiftUnder1(PageReader& r) {
  r.Text(kConditions);
  r.Condition(
      "Подземная часть лифтовой шахты с остановками на подземных этажах и нижнем надземном этаже");
  r.Condition("Подземная часть лифтовой шахты с выгороженными лифтовыми холлами на всех этажах");
  r.Text(kBuilding);
  r.Line(E::kLiftUUGFirstFloorLevel, kFirstLevelLine, kM);
  r.Line(E::kLiftUUGFloorQty, kUGFloorQtyLine);
  r.Line(E::kLiftUUGFloorHeight, kUGFloorHeightLine, kM);
}

// A resistance or coefficient line written only for a value given (not 0).
void LineWhenGiven(PageReader& r, E edit, std::string_view prefix, std::string_view unit) {
  // The value is always read and stored. It just gets no line when it is near zero.
  const double value = r.Read(edit);
  if (!IsNearZero(value)) r.WriteValue(prefix, value, false, unit);
}

// The cage coefficient and the two door resistances get lines only when given, while every other
// box always gets one.
void Lift2(PageReader& r) {
  r.Text(R"(\par\b Характеристики лифтовой шахты\b0\par )");
  r.Line(E::kLiftShaftDoorArea,
         R"(    Площадь дверей лифтовой шахты:    \b F\sub dl\nosupersub  = )", kM2);
  r.Line(E::kLiftHallDoorArea,
         R"(    Площадь дверей лифтового холла:    \b F\sub dr\nosupersub  = )", kM2);
  r.Line(E::kLiftShaftDoorHeight,
         R"(    Высота дверей лифтовой шахты:    \b h\sub dl\nosupersub  = )", kM);
  r.Line(E::kLiftCageQty, R"(    Количество кабин лифтов в шахте:    \b n = )");
  r.Line(E::kLiftHallDoorQty, R"(    Количество дверей лифтового холла:    \b m = )");
  LineWhenGiven(
      r, E::kLiftCageKoefXil,
      R"(    КМС узла "кабина-шахта" при открытых дверях на основном посадочном этаже:    \b \u0958?\sub l\nosupersub  = )",
      {});
  r.Line(
      E::kLiftHallDoorKoefXid,
      R"(    КМС проема дверей выгороженного лифтового холла на основном посадочном этаже:    \b \u0958?\sub d\nosupersub  = )");
  r.Line(
      E::kLiftCageArea,
      R"(    Площадь поперечного сечения кабины лифта по внешнему контуру ограждений:    \b F\sub lc\nosupersub  = )",
      kM2);
  r.Line(
      E::kLiftShaftArea,
      R"(    Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений:    \b F\sub ls\nosupersub  = )",
      kM2);
  LineWhenGiven(
      r, E::kLiftShaftDoorSpecResist,
      R"(    Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты:    \b S\sub dl\nosupersub  = )",
      kM3PerKg);
  LineWhenGiven(
      r, E::kLiftHallDoorSpecResist,
      R"(    Характеристика удельного сопротивления воздухопроницанию дверей лифтового холла:    \b S\sub dr\nosupersub  = )",
      kM3PerKg);
}

void Lift3(PageReader& r) {
  SupplyProject& p = r.p_;
  // Wind data is used underground, or above ground when the shaft joins an outer wall.
  const bool wind = p.Variant == SupplyVariant::kLiftUnder || p.LiftJoinWall;
  if (wind) {
    r.Text(kWindHeading);
    r.Line(E::kLiftKoefWW, kKoefWWLine);
    r.Line(E::kLiftKoefWS, kKoefWSLine);
    r.Line(E::kLiftKoefW0, kKoefW0Line);
  }
  r.Text(kAir);
  r.Line(E::kLiftOutsideAirTemp, kOutsideTempLine, kCelsius);
  r.Line(E::kLiftShaftAirTemp,
         R"(    Температура воздуха в лифтовой шахте:    \b t\sub l\nosupersub  = )", kCelsius);
  r.Line(E::kLiftInsideAirTemp, kInsideRoomsTempLine, kCelsius);
  if (wind) {
    r.Line(E::kLiftWindSpeed, kWindSpeedLine, kMPerS);
  } else {
    // Without wind, WindSpeed is zeroed so a speed typed earlier does not reach the calculation.
    p.WindSpeed = 0;
  }
  // Stored without report lines.
  r.Read(E::kLiftAirEntryHeadInterval);
  r.Read(E::kLiftEntryShaftPress);
}

void Airlock1(PageReader& r) {
  SupplyProject& p = r.p_;
  p.TmbrVariant = p.Choices.TmbrVariant;
  // The calculation type follows from the chosen airlock variant. Airlock2 and Airlock3 branch on
  // it, so this page must be read first.
  p.TmbrCalcType = TmbrCalcTypeOf(p.TmbrVariant);
  r.Text(kConditions);
  r.Condition("Подача воздуха " + std::string(AirlockVariantText(p.TmbrVariant)));
}

// Writes the building heading and then the six floor lines in the fixed order used by airlocks and
// zones.
void BuildingSix(PageReader& r, E first, E second, E og_qty, E og_height, E ug_qty, E ug_height) {
  r.Text(kBuilding);
  r.Line(first, kFirstLevelLine, kM);
  r.Line(second, kSecondLevelLine, kM);
  r.Line(og_qty, kOGFloorQtyLine);
  r.Line(og_height, kOGFloorHeightLine, kM);
  r.Line(ug_qty, kUGFloorQtyLine);
  r.Line(ug_height, kUGFloorHeightLine, kM);
}

void Airlock2(PageReader& r) {
  BuildingSix(r, E::kTmbrFirstFloorLevel, E::kTmbrSecondFloorLevel, E::kTmbrOGFloorQty,
              E::kTmbrOGFloorHeight, E::kTmbrUGFloorQty, E::kTmbrUGFloorHeight);
  r.Text(kAir);
  r.Line(E::kTmbrOutsideAirTemp, kOutsideTempLine, kCelsius);
  // The floor air curtain type does not ask for the inside air temperature.
  if (r.p_.TmbrCalcType != kFloorAirCurtain) {
    r.Line(E::kTmbrInsideAirTemp, kInsideRoomsTempLine, kCelsius);
  }
}

void Airlock3(PageReader& r) {
  // The floor air curtain type reads nozzle data instead of airlock door data.
  if (r.p_.TmbrCalcType != kFloorAirCurtain) {
    r.Text(R"(\par\b Параметры тамбур-шлюза\b0\par )");
    r.Line(E::kTmbrDoorArea, R"(    Площадь двери тамбур-шлюза:    \b F\sub dr\nosupersub  = )",
           kM2);
    r.Line(E::kTmbrDoorHeight, R"(    Высота двери тамбур-шлюза:    \b h\sub dr\nosupersub  = )",
           kM);
    r.Line(E::kTmbrDoorQty, R"(    Количество дверей тамбур-шлюза:    \b m = )");
    r.Line(
        E::kTmbrDoorAirSpeed,
        R"(    Скорость воздуха через одну открытую дверь тамбур-шлюза:    \b v\sub r\nosupersub  = )",
        kMPerS);
    LineWhenGiven(
        r, E::kTmbrDoorSpecResist,
        R"(    Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза:    \b S\sub dr\nosupersub  = )",
        kM3PerKg);
    r.Line(E::kTmbrShaftDoorArea,
           R"(    Площадь двери лифтовой шахты:    \b F\sub dl\nosupersub  = )", kM2);
    r.Line(E::kTmbrShaftDoorQty, R"(    Количество дверей лифтовой шахты:    \b n = )");
    LineWhenGiven(
        r, E::kTmbrShaftDoorSpecResist,
        R"(    Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты:    \b S\sub dl\nosupersub  = )",
        kM3PerKg);
  } else {
    r.Text(R"(\par\b Параметры настильной завесы\b0\par )");
    r.Line(E::kTmbrNozzleAirSpeed,
           R"(    Скорость истечения воздуха из соплового аппарата:    \b v\sub a\nosupersub  = )",
           kMPerS);
    r.Line(E::kTmbrNozzleLength, R"(    Длина сопла в горизонтальной проекции:    \b b = )", kM);
    r.Line(E::kTmbrNozzleWidth, R"(    Ширина сопла в горизонтальной проекции:    \b \u0948? = )",
           kM);
  }
  // The pressure floors are read and stored in both branches, without lines.
  r.Read(E::kTmbrOGPressFloor);
  r.Read(E::kTmbrUGPressFloor);
}

// The shared building block comes first, then the three air temperatures and the protected room's
// door data.
void Zone1(PageReader& r) {
  BuildingSix(r, E::kZoneFirstFloorLevel, E::kZoneSecondFloorLevel, E::kZoneOGFloorQty,
              E::kZoneOGFloorHeight, E::kZoneUGFloorQty, E::kZoneUGFloorHeight);
  r.Text(kAir);
  r.Line(E::kZoneOutsideAirTemp, kOutsideTempLine, kCelsius);
  r.Line(E::kZoneInflowAirTemp,
         R"(    Температура приточного воздуха:    \b t\sub s\nosupersub  = )", kCelsius);
  r.Line(E::kZoneInsideAirTemp,
         R"(    Температура воздуха в помещениях:    \b t\sub r\nosupersub  = )", kCelsius);
  r.Text(R"(\par\b Параметры защищаемого помещения\b0\par )");
  r.Line(E::kZoneDoorQty, R"(    Количество дверей:    \b n\sub d\nosupersub  = )");
  r.Line(E::kZoneDoorAirSpeed,
         R"(    Скорость воздуха через одну открытую дверь:    \b v\sub r\nosupersub  = )", kMPerS);
  r.Line(E::kZoneDoorArea, R"(    Площадь двери:    \b F\sub d\nosupersub  = )", kM2);
  r.Line(E::kZoneDoorHeight, R"(    Высота двери:    \b h\sub d\nosupersub  = )", kM);
  LineWhenGiven(
      r, E::kZoneDoorSpecResist,
      R"(    Характеристика удельного сопротивления воздухопроницанию закрытой двери:    \b S\sub d\nosupersub  = )",
      kM3PerKg);
}

}  // namespace

// Opens the document with the program note, the title and the "initial data" section. The page
// readings are appended after it.
void WriteSupplyReportFrame(RtfDocument& doc) {
  RTFBegin(doc);
  RTFAddProgramNote(doc);
  RTFAddTitle(doc, "РАСЧЕТ СИСТЕМЫ ПРИТОЧНОЙ\\par ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ");
  RTFAddSection(doc, "ИСХОДНЫЕ ДАННЫЕ");
}

// Writes the project name as user text and the variant's name.
void WriteSupplyProjectLines(RtfDocument& doc, const SupplyProject& project) {
  // No number goes into these two lines: the separator is never used.
  FormulaWriter w(doc, ',', FormulaBytes::kEscaped);
  w.Raw("\\par\\b Наименование проекта:  ").UserText(project.ProjectName).EndLine();
  w.Raw("\\par\\b Вариант:    ").Raw(SupplyVariantText(project.Variant)).EndLine();
}

// Near zero gives "прямой", a value matching 0.99 within a relative tolerance of 1e-16 gives
// "прямоугольный", and anything else gives "Z-образный".
std::string_view VestibuleKind(double xir) {
  if (std::fabs(xir) <= kNearZero) return "прямой";
  if (std::fabs(xir - 0.99) <= 1e-16 * 0.99) return "прямоугольный";
  return "Z-образный";
}

// Dispatches one wizard page to its reader. The start page reads and writes nothing.
void ReadSupplyPage(SupplyPage page, SupplyProject& project, BoxReader& reader, RtfDocument& doc,
                    InputCheckRun* checks) {
  // A new reader, with a new FormulaWriter, is built on each call and appends to the same
  // document.
  PageReader r(project, reader, doc, checks);
  switch (page) {
    case SupplyPage::kStart:
      break;
    case SupplyPage::kOG1:
      StairwellAbove1(r);
      break;
    case SupplyPage::kUG1:
      StairwellUnder1(r);
      break;
    case SupplyPage::kStair2:
      Stairwell2(r);
      break;
    case SupplyPage::kStair3:
      Stairwell3(r);
      break;
    case SupplyPage::kLiftOG1:
      LiftAbove1(r);
      break;
    case SupplyPage::kLiftUG1:
      LiftUnder1(r);
      break;
    case SupplyPage::kLift2:
      Lift2(r);
      break;
    case SupplyPage::kLift3:
      Lift3(r);
      break;
    case SupplyPage::kAirlock1:
      Airlock1(r);
      break;
    case SupplyPage::kAirlock2:
      Airlock2(r);
      break;
    case SupplyPage::kAirlock3:
      Airlock3(r);
      break;
    case SupplyPage::kZone1:
      Zone1(r);
      break;
  }
}

}  // namespace loris
