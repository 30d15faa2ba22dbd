/*
 * Writes the report lines of the above-ground and below-ground stairwell calculations from a
 * finished StairwellResults and the project inputs; nothing is computed here. WriteStairwellAbove
 * and WriteStairwellBelow each build one FormulaWriter over the document and pass it through small
 * helpers in a fixed order: air temperatures and densities, wind, the pressure at the design
 * floor's open doorway, the flows and velocity there, the totals at the far end of the floor walk,
 * then the fan data. Project flags (WindTaken, ExitsToSWViaDoor, OutsideExitUsed,
 * FirstFloorNotJoinSW) and results.Windows decide which optional blocks appear. The separator goes
 * to the writer for the printed numbers.
 */
#include "supply_ventilation/stairwell_formulas.h"

#include <string_view>

#include "supply_ventilation/supply_formula_lines.h"

namespace loris {
namespace {

// The middle of the printed outside-exit formula in OutsideExitAbove, kept as one piece between
// the two optional terms that surround it; its embedded \par and tabs break the printed formula
// onto a second, indented line.
constexpr std::string_view kOutsideExitDenominator =
    "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub )] / \\par\\tab\\tab\\tab "
    "[(n \\u8729? \\u0958?\\sub d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub "
    "da\\nosupersub\\super 2\\nosupersub ";

// "\par\b text\b0\par ": the bold title over a group of lines.
FormulaWriter& Title(FormulaWriter& w, std::string_view text) {
  // Returns the writer so callers can go straight on chaining the lines under the title.
  return w.Raw("\\par\\b ").Raw(text).EndLine();
}

// The same title with a floor number inside.
FormulaWriter& FloorTitle(FormulaWriter& w, std::string_view before, std::int32_t floor,
                          std::string_view after) {
  return w.Raw("\\par\\b ").Raw(before).Count(floor).Raw(after).EndLine();
}

// Only the printed order of the two temperatures in the mean stairwell temperature depends on
// `below`; every number shown comes from r.
void AirLines(FormulaWriter& w, const StairwellResults& r, bool below) {
  TemperatureLine(w, "a", r.Ta).EndBold();
  TemperatureLine(w, "r", r.Tr).EndLine();
  DensityLine(w, "Плотность наружного воздуха", "a", "a", r.RhoA);
  DensityLine(w, "Плотность воздуха в помещении", "r", "r", r.RhoR);
  // Both branches print the same sum in a different order, so ts itself is the calculation's value
  // either way.
  w.Caption("Средняя температура воздуха в лестничной клетке")
      .BoldSymbol("t\\sub s\\nosupersub")
      .Formula(below ? "(t\\sub r\\nosupersub  + t\\sub a\\nosupersub ) / 2"
                     : "(t\\sub a\\nosupersub  + t\\sub r\\nosupersub ) / 2")
      .Result("{f} °C", r.ts)
      .EndLine();
  TemperatureLine(w, "s", r.Ts).EndLine();
  DensityLine(w, "Плотность воздуха в лестничной клетке", "s", "s", r.RhoS);
}

// Above ground this is written only when the project takes wind into account; below ground it is
// always written.
void WindLine(FormulaWriter& w, const StairwellResults& r) {
  w.Caption("Ветровой напор")
      .BoldSymbol("P\\sub ветр\\nosupersub")
      .Formula(
          "0,25 \\u8729? (K\\sub WW\\nosupersub  - K\\sub W0\\nosupersub ) \\u8729? "
          "\\u0961?\\sub a\\nosupersub  \\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub ")
      .Result("{f} Па", r.Pwind)
      .EndLine();
}

// The three totals at the end of the floor walk carry no formula, since they come from the
// floor-by-floor summation; the floor title written before this names TopFloor above ground or
// UGFloorQty below ground.
void Summation(FormulaWriter& w, const StairwellResults& r) {
  w.Caption("Массовый расход воздуха")
      .BoldSymbol("\\u0931?G\\sub s\\nosupersub")
      .Result("{f} кг/с", r.SumGs)
      .EndLine();
  w.Caption("Давление воздуха").BoldSymbol("P\\sub s\\nosupersub").Result("{f} Па", r.Ps).EndLine();
  w.Caption("Скорость воздуха")
      .BoldSymbol("v\\sub s\\nosupersub")
      .Result("{f} м/с", r.vs)
      .EndLine();
}

// A level or length given or found, a whole line without a formula.
void LevelLine(FormulaWriter& w, std::string_view caption, std::string_view symbol, double metres) {
  w.Caption(caption).BoldSymbol(symbol).Result("{f} м", metres).EndLine();
}

void DuctLossLine(FormulaWriter& w, std::string_view caption, double pascals) {
  w.Caption(caption).BoldSymbol("P\\sub ds\\nosupersub").Result("{f} Па", pascals).EndLine();
}

// The printed formula divides by ρa, the value does not: the result is in
// pascals, as the unit says.
void FanPressureLine(FormulaWriter& w, double pascals) {
  // The trailing \par leaves an empty line after the fan pressure, which is the last line of both
  // reports.
  w.Caption("Напор вентилятора")
      .BoldSymbol("P\\sub sv\\nosupersub")
      .Formula(
          "1,2 \\u8729? [P\\sub s\\nosupersub  + g \\u8729? h\\sub sN\\nosupersub  \\u8729? "
          "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub ) + g \\u8729? h\\sub "
          "0s\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub "
          "r\\nosupersub ) + P\\sub ds\\nosupersub ] / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} Па", pascals)
      .EndLine()
      .Raw("\\par ");
}

// Written only when the calculation set r.Windows. The constants 3463 and 10 Pa are printed as
// literal text, so changing kSpecificWeightConstant or kWindowReferencePressure would not change
// what this block prints.
void WindowLines(FormulaWriter& w, const StairwellResults& r) {
  Title(w, "Сопротивление воздухопроницанию оконных проемов");
  w.Caption("Удельный вес наружного воздуха")
      .BoldSymbol("\\u0947?\\sub a\\nosupersub")
      .Formula("3463 / T\\sub a\\nosupersub ")
      .Result("{f} Н/м\\super 3\\nosupersub ", r.GammaA)
      .EndLine();
  w.Caption("Удельный вес внутреннего воздуха")
      .BoldSymbol("\\u0947?\\sub r\\nosupersub")
      .Formula("3463 / T\\sub r\\nosupersub ")
      .Result("{f} Н/м\\super 3\\nosupersub ", r.GammaR)
      .EndLine();
  w.Caption("Нормированная разность давлений воздуха")
      .BoldSymbol("\\u0916?p")
      .Formula(
          "0,55 \\u8729? H\\sub зд\\nosupersub  \\u8729? (\\u0947?\\sub a\\nosupersub  - "
          "\\u0947?\\sub r\\nosupersub ) + 0,03 \\u8729? \\u0947?\\sub r\\nosupersub  "
          "\\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub ")
      .Result("{f} Па", r.DeltaP)
      .EndLine();
  w.Caption("Нормированное сопротивление воздухопроницанию")
      .BoldSymbol("R\\sub п\\nosupersub")
      .Formula(
          "(1 / G\\sub Н\\nosupersub ) \\u8729? (\\u0916?p / \\u0916?p\\sub 0\\nosupersub "
          ")\\super 2/3\\nosupersub ")
      .Result("{f} м\\super 2\\nosupersub \\u8729?ч/кг", r.Rp)
      .EndBold()
      .Raw("\\tab , где \\u0916?p\\sub 0\\nosupersub  = 10 Па")
      .EndLine();
}

// `flow` is r.GsNV. The formula is assembled from pieces, and the optional terms depend on
// FirstFloorNotJoinSW.
void OutsideExitAbove(FormulaWriter& w, const SupplyProject& p, double flow) {
  w.Raw("\\par\\b Расход воздуха, истекающего через наружный выход лестничной клетки\\b0 ")
      .BoldSymbol("G\\sub sНВ\\nosupersub")
      .Raw("\\{2 \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? [P\\sub ветр\\nosupersub  + 20 ");
  // When the first floor does not join the stairwell, the numerator gains a stack term for the
  // second floor; the denominator gains the stairwell's own resistance term under the same flag,
  // so the two parts always print together.
  if (p.FirstFloorNotJoinSW) {
    w.Raw(
        "- g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? "
        "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) ");
  }
  w.Raw("+ 0,5 \\u8729? g \\u8729? h\\sub da\\nosupersub  \\u8729? ").Raw(kOutsideExitDenominator);
  if (p.FirstFloorNotJoinSW) {
    w.Raw(" + \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub ");
  }
  w.Formula("]\\}\\super 1/2\\nosupersub ").Result("{f} кг/с", flow).EndLine();
}

// Gs names the flows the design floor needs: both, or the one there is.
std::string_view DesignFlowFormula(const StairwellResults& r) {
  // A flow is taken as present when its stored value is nonzero. Example: GsLK 0.8 and GsNV 1.3
  // print the max form; GsLK 0 and GsNV 1.3 print only the outside-exit symbol; both 0 also print
  // the outside-exit symbol.
  if (r.GsNV != 0 && r.GsLK != 0) return "max(G\\sub sЛК\\nosupersub , G\\sub sНВ\\nosupersub )";
  return r.GsLK != 0 ? "G\\sub sЛК\\nosupersub " : "G\\sub sНВ\\nosupersub ";
}

}  // namespace

void WriteStairwellAbove(RtfDocument& doc, const SupplyProject& p, const StairwellResults& r,
                         char separator) {
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  // The design floor's number appears in the titles and is also printed inside the h(i) and Ps(i)
  // formulas.
  const std::int32_t i = r.DesignFloor;
  FloorTitle(w, "Давление воздуха на уровне центра открытого проёма лестничной клетки ", i,
             "-го этажа");
  AirLines(w, r, false);
  if (p.WindTaken) WindLine(w, r);
  // The actual floor number is written into the formula, so for i = 5 it prints "(5 - 2)" before
  // the stored h(i).
  w.Caption("Высотная отметка этажа открытого проема")
      .BoldSymbol("h\\sub (i)\\nosupersub")
      .Raw("h\\sub (2)\\nosupersub  + \\u0916?h\\sub нэ\\nosupersub  \\u8729? (")
      .Count(i)
      .Formula(" - 2)")
      .Result("{f} м", r.Hi)
      .EndLine();
  // Floor 1 gets the shorter formula with only 0,5·g·h(i); any other floor adds half the door
  // height h_d to h(i). Because the line is built from Raw pieces, the " = " before the result is
  // written explicitly at its end, after the optional wind term.
  w.Caption(
       "Внутреннее давление на уровне геометрического центра открытого проёма лестничной "
       "клетки (i = ")
      .Count(i)
      .Raw(")")
      .BoldSymbol("P\\sub s(i)\\nosupersub")
      .Raw(i == 1 ? "20 - 0,5 \\u8729? g \\u8729? h\\sub (i)\\nosupersub  \\u8729? "
                  : "20 - g \\u8729? (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub "
                    ") \\u8729? ")
      .Raw("(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )");
  if (p.WindTaken) w.Raw(" + P\\sub ветр\\nosupersub ");
  w.Raw(" = ").Result("{f} Па", r.PsI).EndLine();

  // The q and GsLK block exists only for exits into the stairwell through a door. q prints as "p"
  // for a single above-ground stairwell and "p - 1" otherwise, followed by the stored count.
  if (p.ExitsToSWViaDoor) {
    FloorTitle(w, "Минимально необходимый расход воздуха через открытый проём ", i, "-го этажа");
    w.Caption("Расчётное количество лестничных клеток")
        .BoldSymbol("q")
        .Formula(p.OGStairWellQty == 1 ? "p" : "p - 1")
        .Raw("\\b ")
        .Count(r.q)
        .EndLine();
    w.Caption("Минимально необходимый расход воздуха через открытый проем")
        .BoldSymbol("G\\sub sЛК\\nosupersub")
        .Formula("G\\sub sm\\nosupersub  / q")
        .Result("{f} кг/с", r.GsLK)
        .EndLine();
  }
  // The outside-exit flow is printed only when the project uses that exit, so a results value of 0
  // there is never shown.
  if (p.OutsideExitUsed) OutsideExitAbove(w, p, r.GsNV);
  FloorTitle(w, "Расход и скорость воздуха на уровне ", i, "-го этажа лестничной клетки");
  w.Caption("Расход воздуха ")
      .BoldSymbol("G\\sub s\\nosupersub")
      .Formula(DesignFlowFormula(r))
      .Result("{f} кг/с", r.Gs)
      .EndLine();
  w.Caption("Скорость воздуха")
      .BoldSymbol("v\\sub s\\nosupersub")
      .Formula("G\\sub s\\nosupersub  / \\u0961?\\sub s\\nosupersub  / F\\sub s\\nosupersub ")
      .Result("{f} м/с", r.vsI)
      .EndLine();
  // The window block sits between the design floor and the summation, matching the place of the
  // leakage calculation.
  if (r.Windows) WindowLines(w, r);
  FloorTitle(w, "Расход, давление и скорость воздуха на уровне ", r.TopFloor,
             "-го этажа лестничной клетки");
  Summation(w, r);

  // FanDataHeading returns the writer, so the head level follows the heading directly, with its
  // value on a line of its own.
  FanDataHeading(w)
      .Caption("Отметка оголовка лестничной клетки")
      .Raw("\\par")
      .Result("{f} м", r.HeadLevel)
      .EndLine();
  // This height is a project input printed as entered, not a calculated result.
  LevelLine(w, "Возвышение воздухоприёмного устройства над перекрытием последнего этажа",
            "\\u0916?h\\sub Os\\nosupersub", p.AirEntryHeight);
  LevelLine(w, "Разность уровней воздухоприёмного устройства и оголовка лестничной клетки",
            "h\\sub Os\\nosupersub", r.hOs);
  LevelLine(w, "Высота лестничной клетки", "h\\sub sN\\nosupersub", r.hsN);
  w.Caption("Объёмный расход воздуха")
      .BoldSymbol("L\\sub v\\nosupersub")
      .Formula("3600 \\u8729? \\u0931?G\\sub s\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} м\\super 3\\nosupersub /ч", r.Lv)
      .EndLine();
  // The duct pressure loss is also a project input, added into the fan pressure by the
  // calculation.
  DuctLossLine(w,
               "Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
               "оголовка лестничной клетки",
               p.EntryHeadPress);
  FanPressureLine(w, r.Psv);
}

// Differs from the above-ground report: the title names no floor, wind and the outside exit are
// always written, q's rule is given in its caption, Gs always prints the max form, and the final
// floor number comes from the project.
void WriteStairwellBelow(RtfDocument& doc, const SupplyProject& p, const StairwellResults& r,
                         char separator) {
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  Title(w, "Минимально необходимый расход воздуха через открытый проём верхнего подземного этажа");
  AirLines(w, r, true);
  // The q rule is stated in the caption text rather than as a formula; only the computed count
  // follows.
  w.Caption("Расчётное количество лестничных клеток (q = 1 если p = 1, иначе q = p - 1)")
      .BoldSymbol("q")
      .Raw("\\b ")
      .Count(r.q)
      .EndLine();
  WindLine(w, r);
  w.Caption(
       "Внутреннее давление на уровне геометрического центра открытого проёма лестничной "
       "клетки")
      .BoldSymbol("P\\sub s(-1)\\nosupersub")
      .Formula(
          "20 - g \\u8729? (h\\sub Nпэ\\nosupersub  - (h\\sub (-1)\\nosupersub  + 0,5 "
          "\\u8729? h\\sub d\\nosupersub )) \\u8729? (\\u0961?\\sub s\\nosupersub  - "
          "\\u0961?\\sub r\\nosupersub )")
      .Result("{f} Па", r.PsI)
      .EndLine();
  w.Caption("Расход воздуха через открытый проем лестничной клетки")
      .BoldSymbol("G\\sub sЛК\\nosupersub")
      .Formula("G\\sub sm\\nosupersub  / q")
      .Result("{f} кг/с", r.GsLK)
      .EndLine();
  w.Raw("\\par\\b Минимально необходимый расход воздуха через наружный выход\\b0 ")
      .BoldSymbol("G\\sub sНВ\\nosupersub")
      .Formula(
          "\\{2 \\u8729? \\u0961?\\sub s\\nosupersub  \\u8729? [P\\sub ветр\\nosupersub  + "
          "P\\sub s(-1)\\nosupersub  - g \\u8729? (h\\sub Nпэ\\nosupersub  - 0,5 \\u8729? "
          "h\\sub d\\nosupersub ) \\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub "
          "r\\nosupersub )] / \\par\\tab\\tab\\tab [(n \\u8729? \\u0958?\\sub d\\nosupersub  "
          "+ \\u0958?\\sub r\\nosupersub  + 1) / F\\sub da\\nosupersub\\super 2\\nosupersub  "
          "+ \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub "
          "]\\}\\super 1/2\\nosupersub ")
      .Result("{f} кг/с", r.GsNV)
      .EndLine();
  // Below ground Gs is always printed as the max of both flows, unlike DesignFlowFormula above
  // ground, even when one of them is 0.
  Title(w, "Расход и скорость воздуха через открытый проём на уровне верхнего подземного этажа");
  w.Caption("Расход воздуха")
      .BoldSymbol("G\\sub s\\nosupersub")
      .Formula("max(G\\sub sЛК\\nosupersub , G\\sub sНВ\\nosupersub )")
      .Result("{f} кг/с", r.Gs)
      .EndLine();
  w.Caption("Скорость воздуха")
      .BoldSymbol("v\\sub s(i-1)\\nosupersub")
      .Formula("G\\sub s\\nosupersub  / \\u0961?\\sub s\\nosupersub  / F\\sub s\\nosupersub ")
      .Result("{f} м/с", r.vsI)
      .EndLine();
  // The last underground floor comes from the project's UGFloorQty, not from the results.
  FloorTitle(w, "Расход, давление и скорость воздуха на уровне ", p.UGFloorQty,
             "-го подземного этажа лестничной клетки");
  Summation(w, r);

  FanDataHeading(w);
  LevelLine(w,
            "Разность уровней расположения воздухоприёмного устройства и оголовка лестничной "
            "клетки",
            "h\\sub 0s\\nosupersub", r.hOs);
  LevelLine(w, "Высота лестничной клетки между уровнями нижнего и верхнего этажей",
            "h\\sub sN\\nosupersub", r.hsN);
  // Below ground the volume flow is printed as a whole number.
  w.Caption("Объёмный расход воздуха")
      .BoldSymbol("L\\sub v\\nosupersub")
      .Formula("3600 \\u8729? \\u0931?G\\sub s\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{0} м\\super 3\\nosupersub /ч", r.Lv)
      .EndLine();
  DuctLossLine(w,
               "Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
               "лестничной клетки",
               p.EntryHeadPress);
  FanPressureLine(w, r.Psv);
}

}  // namespace loris
