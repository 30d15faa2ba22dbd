/*
 * Writes the report lines of the lift shaft calculations from finished LiftResults, following the
 * same branches as the calculation so that the printed formula matches the computed case. Each
 * Write function opens a FormulaWriter on the document and prints its lines in a fixed order: the
 * shared start, the case-specific pressures and open-door flow, the leakage sum, the total flow
 * and the fan data. Lines for ξl, Sdl and Sdr appear only when the result flags mark those values
 * as derived. The formula text is RTF with subscript and superscript control words.
 */
#include "supply_ventilation/lift_formulas.h"

#include <string_view>

#include "supply_ventilation/supply_formula_lines.h"

namespace loris {
namespace {

// Wind-term text shared by both reports; callers print the 0,25 factor in front of it.
constexpr std::string_view kWindTerm =
    "(K\\sub WW\\nosupersub  - K\\sub W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  "
    "\\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub ";
// Closing bracket and root of the Gl(1) denominator when only shaft doors count. kShaftAndHall
// adds the hall-door term and is used where the calculation includes the hall.
constexpr std::string_view kShaftOnly =
    "[\\u0958?\\sub l\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super "
    "2\\nosupersub ]\\}\\super 1/2\\nosupersub ";
constexpr std::string_view kShaftAndHall =
    "[\\u0958?\\sub l\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super 2\\nosupersub  + "
    "(\\u0958?\\sub d\\nosupersub  + 1) / (n \\u8729? F\\sub dr\\nosupersub )\\super "
    "2\\nosupersub ]\\}\\super 1/2\\nosupersub ";
// Prints in the order of the calculation's CommonStart: optional ξl, three temperatures, three
// densities, optional Sdl and Sdr, then Slr.
void CommonStart(FormulaWriter& w, const LiftResults& r) {
  if (r.XilDerived) {
    w.Caption("КМС узла \"кабина-шахта\" при открытых дверях на основном посадочном этаже")
        .BoldSymbol("\\u0958?\\sub l\\nosupersub")
        .Formula("4,3 + F\\sub lc\\nosupersub  / F\\sub ls\\nosupersub ")
        .Result("{f}", r.Xil)
        .EndLine();
  }
  // The first two temperature lines end with EndBold, and only the third calls EndLine.
  TemperatureLine(w, "a", r.Ta).EndBold();
  TemperatureLine(w, "l", r.Tl).EndBold();
  TemperatureLine(w, "r", r.Tr).EndLine();
  DensityLine(w, "Плотность наружного воздуха", "a", "a", r.RhoA);
  DensityLine(w, "Плотность воздуха в лифтовой шахте", "l", "l", r.RhoL);
  DensityLine(w, "Плотность воздуха во внутренних помещениях", "r", "r", r.RhoR);
  if (r.SdlDerived) {
    w.Caption("Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты")
        .BoldSymbol("S\\sub dl\\nosupersub")
        .Formula("2600 / \\u0961?\\sub l\\nosupersub ")
        .Result("{f} м\\super 3\\nosupersub /кг", r.Sdl)
        .EndLine();
  }
  if (r.SdrDerived) {
    w.Caption("Характеристика удельного сопротивления воздухопроницанию дверей лифтового холла")
        .BoldSymbol("S\\sub dr\\nosupersub")
        .Formula("5300 / \\u0961?\\sub l\\nosupersub ")
        .Result("{f} м\\super 3\\nosupersub /кг", r.Sdr)
        .EndLine();
  }
  w.Caption(
       "Суммарная характеристика удельного сопротивления воздухопроницанию дверей\\par "
       "шахты и холла на каждом этаже")
      .BoldSymbol("S\\sub lr\\nosupersub")
      .Formula(
          "S\\sub dl\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super 2\\nosupersub  "
          "+ S\\sub dr\\nosupersub  / (m \\u8729? F\\sub dr\\nosupersub )\\super "
          "2\\nosupersub ")
      .Result("{f} \\super 1\\nosupersub /кг/м", r.Slr)
      .EndLine();
}

// Prints the lowest-floor level and pressure. The below-ground report always calls it; the
// above-ground report calls it only when LiftJoinUG is set, as CalcLiftAbove does.
void LowestFloor(FormulaWriter& w, const LiftResults& r) {
  LowestFloorLevelLine(w, r.hNpe)
      .Caption("Давление на уровне нижнего подземного этажа")
      .BoldSymbol("P\\sub l(Nпэ)\\nosupersub")
      .Formula(
          "20 + g \\u8729? (h\\sub (Nпэ)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
          "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub )")
      .Result("{f} Па", r.PlNpe)
      .EndLine();
}

// Pl(i) taken as the pressure named by `source`.
void ShaftPressure(FormulaWriter& w, std::string_view source, double pressure) {
  w.Caption("Давление в шахте принято равным")
      .BoldSymbol("P\\sub l(i)\\nosupersub")
      .Formula(source)
      .Result("{f} Па", pressure)
      .EndLine();
}

// The start of Gl(1), up to the bracket that differs from case to case.
FormulaWriter& OpenDoorFlowStart(FormulaWriter& w) {
  // Returns the writer with the formula left open, so callers append the case-specific bracket,
  // denominator and result.
  return w.Caption("Расход воздуха на уровне нижнего надземного этажа")
      .BoldSymbol("G\\sub l(1)\\nosupersub")
      .Raw("\\{2 \\u8729? \\u0961?\\sub l\\nosupersub  \\u8729? ");
}

// The start of ΣΔGl(i), up to the pressure term that differs.
FormulaWriter& LeakageStart(FormulaWriter& w) {
  // Like OpenDoorFlowStart, leaves the formula open after the opening pressure term for the caller
  // to finish.
  return w.Caption("Суммарный расход воздуха через закрытые двери шахты и холлов")
      .BoldSymbol("\\u0931?\\u0916?G\\sub l(i)\\nosupersub")
      .Raw("\\u0931?\\{[P\\sub l(i)\\nosupersub  + ");
}

// `part` names the part of the building and is spliced into the caption between two raw pieces.
void TotalFlow(FormulaWriter& w, std::string_view part, double flow) {
  w.Caption("Расход воздуха, необходимый для подачи в шахту ")
      .Raw(part)
      .Raw(" части здания")
      .BoldSymbol("\\u0931?G\\sub l\\nosupersub")
      .Formula("G\\sub l(1)\\nosupersub  + \\u0931?\\u0916?G\\sub l(i)\\nosupersub ")
      .Result("{f} кг/с", flow)
      .EndLine();
}

// Prints h0l, hlN, Lv, the duct loss read straight from the project and Psv, then an extra
// paragraph break after the last line.
void FanLines(FormulaWriter& w, const SupplyProject& p, const LiftResults& r) {
  FanDataHeading(w)
      .Caption(
          "Разность уровней расположения воздухоприёмного устройства и оголовка лифтовой "
          "шахты")
      .BoldSymbol("h\\sub 0l\\nosupersub")
      .Result("{f} м", r.h0l)
      .EndLine();
  w.Caption("Высота лифтовой шахты между уровнями нижнего и верхнего этажей")
      .BoldSymbol("h\\sub lN\\nosupersub")
      .Result("{f} м", r.hlN)
      .EndLine();
  w.Caption("Объёмный расход воздуха")
      .BoldSymbol("L\\sub v\\nosupersub")
      .Formula("3600 \\u8729? \\u0931?G\\sub l\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} м\\super 3\\nosupersub /ч", r.Lv)
      .EndLine();
  w.Caption(
       "Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
       "лифтовой шахты")
      .BoldSymbol("P\\sub dl\\nosupersub")
      .Result("{f} Па", p.LiftEntryShaftPress)
      .EndLine();
  // The printed formula divides by ρa, the value does not (pascals).
  w.Caption("Напор вентилятора")
      .BoldSymbol("P\\sub sv\\nosupersub")
      .Formula(
          "1,2 \\u8729? [P\\sub l\\nosupersub  + g \\u8729? h\\sub lN\\nosupersub  \\u8729? "
          "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub l\\nosupersub ) + g \\u8729? h\\sub "
          "0l\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub "
          "r\\nosupersub ) + P\\sub dl\\nosupersub ] / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} Па", r.Psv)
      .EndLine()
      .Raw("\\par ");
}

}  // namespace

void WriteLiftAbove(RtfDocument& doc, const SupplyProject& p, const LiftResults& r,
                    char separator) {
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  CommonStart(w, r);
  // Pl(2) is assembled from Raw pieces so that the wind term can be added only under LiftJoinWall,
  // matching CalcLiftAbove adding r.Wind. The " = " is therefore written by hand before Result.
  w.Caption("Давление на уровне этажа над основным посадочным")
      .BoldSymbol("P\\sub l(2)\\nosupersub")
      .Raw(
          "20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
          "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub )");
  if (p.LiftJoinWall) w.Raw(" + 0,25 \\u8729? ").Raw(kWindTerm);
  w.Raw(" = ").Result("{f} Па", r.Pl2).EndLine();
  // The pressure named as Pl(i) follows the same LiftJoinUG choice as CalcLiftAbove.
  if (p.LiftJoinUG) {
    LowestFloor(w, r);
    ShaftPressure(w, "P\\sub l(Nпэ)\\nosupersub ", r.PlI);
  } else {
    ShaftPressure(w, "P\\sub l(2)\\nosupersub ", r.PlI);
  }
  OpenDoorFlowStart(w);
  // There are three text variants for Gl(1). The wind variant picks its denominator by
  // LiftFenceHallAll; the others are hall doors without wind, and the short Pl(2) form. The two
  // long variants break the line with \par\tab.
  if (p.LiftJoinWall) {
    w.Raw(
         "[20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
         "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,25 "
         "\\u8729? ")
        .Raw(kWindTerm)
        .Raw(
            " +\\par\\tab 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub "
            "a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ")
        .Formula(p.LiftFenceHallAll ? kShaftAndHall : kShaftOnly);
  } else if (p.LiftFenceHallAll) {
    w.Raw(
         "[20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
         "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,5 \\u8729? "
         "g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - "
         "\\u0961?\\sub l\\nosupersub )] /\\par\\tab ")
        .Formula(kShaftAndHall);
  } else {
    w.Raw(
         "[P\\sub l(2)\\nosupersub  + 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? "
         "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ")
        .Formula(kShaftOnly);
  }
  // Result closes whichever Gl(1) variant was written above.
  w.Result("{f} кг/с", r.Gl1).EndLine();
  LeakageStart(w).Raw(
      "g \\u8729? (h\\sub i\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) \\u8729? "
      "(\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub )");
  // The wind text is printed although the sum takes the wind only through Pl(2).
  if (p.LiftJoinWall) w.Raw(" - 0,25 \\u8729? ").Raw(kWindTerm);
  // Formula supplies the closing bracket, the Slr divisor and the root shared by both wind cases.
  w.Formula("] / S\\sub lr\\nosupersub \\}\\super 1/2\\nosupersub ")
      .Result("{f} кг/с", r.SumDGl)
      .EndLine();
  TotalFlow(w, "надземной", r.SumGl);
  FanLines(w, p, r);
}

void WriteLiftBelow(RtfDocument& doc, const SupplyProject& p, const LiftResults& r,
                    char separator) {
  // Unlike the above-ground report, the below-ground text always shows the wind and the hall-door
  // terms, as CalcLiftBelow always uses them.
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  CommonStart(w, r);
  LowestFloor(w, r);
  OpenDoorFlowStart(w)
      .Raw(
          "[20 - 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub "
          "l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,25 \\u8729? ")
      .Raw(kWindTerm)
      .Raw(
          " -\\par\\tab g \\u8729? (h\\sub (Nпэ)\\nosupersub  - 0,5 \\u8729? h\\sub dl\\nosupersub "
          ") \\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ")
      .Formula(kShaftAndHall)
      .Result("{f} кг/с", r.Gl1)
      .EndLine();
  // Here Pl(i) is printed after Gl(1), whereas the above-ground report prints it before.
  ShaftPressure(w, "P\\sub l(Nпэ)\\nosupersub ", r.PlI);
  LeakageStart(w)
      .Formula(
          "g \\u8729? (h\\sub (Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 \\u8729? "
          "h\\sub dl\\nosupersub )) \\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub "
          "r\\nosupersub )] / S\\sub lr\\nosupersub \\}\\super 1/2\\nosupersub ")
      .Result("{f} кг/с", r.SumDGl)
      .EndLine();
  // Both reports end with the total flow and the fan lines in the same order.
  TotalFlow(w, "подземной", r.SumGl);
  FanLines(w, p, r);
}

}  // namespace loris
