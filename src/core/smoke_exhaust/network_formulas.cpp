#include "smoke_exhaust/network_formulas.h"

#include <cstddef>
#include <string>

#include "smoke_exhaust/network_calculation.h"

namespace loris {
namespace {

// The printed texts below are those of the method, byte for byte, oddities
// included; they are not to be tidied:
// - constants inside the formulas keep the decimal mark they are printed
//   with ("0,4", "9,81", "0,5", "1 + 0,3" with a comma, "9.807" with a point)
//   whatever the separator of the substituted numbers;
// - temperatures are "°K";
// - G_a names both the leakage sum of a section and the compensating supply.

void WriteAir(FormulaWriter& w, const NetworkAir& air) {
  // T_Н is shown in kelvin only, although the formula adds 273 to t_Н.
  w.Heading("Температура наружного воздуха")
      .Symbol("T\\sub Н\\nosupersub")
      .Formula("t\\sub Н\\nosupersub  + 273")
      .Result("{2} °K", air.t_out);
  w.Heading("Температура внутреннего воздуха до начала пожара")
      .Symbol("T\\sub В\\nosupersub")
      .Formula("T\\sub r\\nosupersub ")
      .Result("{2} °K", air.t_in);
  w.Heading("Плотность наружного воздуха")
      .Symbol("\\u0961?\\sub Н\\nosupersub")
      .Formula("353 / T\\sub Н\\nosupersub ")
      .Result("{2} кг/м\\super 3\\nosupersub ", air.rho_out);
  w.Heading("Плотность внутреннего воздуха до начала пожара")
      .Symbol("\\u0961?\\sub В\\nosupersub")
      .Formula("353 / T\\sub В\\nosupersub ")
      .Result("{2} кг/м\\super 3\\nosupersub ", air.rho_in);
  w.Heading("Температура приточного воздуха")
      .Symbol("T\\sub П\\nosupersub")
      .Formula("(T\\sub Н\\nosupersub  + T\\sub В\\nosupersub ) / 2")
      .Result("{2} °K", air.t_supply);
  w.Heading("Плотность приточного воздуха")
      .Symbol("\\u0961?\\sub П\\nosupersub")
      .Formula("353 / T\\sub П\\nosupersub ")
      .Result("{2} кг/м\\super 3\\nosupersub ", air.rho_supply);
}

// P = k·ρ_Н·V_В² − 9,81·h·(ρ_Н − ρ_П) on the facade with the aerodynamic
// coefficient printed as `k`, at the level h of section `number` (0: the
// ejection level above the last section).
void WriteOutsidePressure(FormulaWriter& w, std::string_view title, std::string_view symbol,
                          std::string_view k, long long number, const NetworkAir& air, double level,
                          double pressure) {
  w.IndentedHeading(title).Symbol(symbol).Raw(k).Raw(
      " \\u8729? \\u0961?\\sub Н\\nosupersub  \\u8729? "
      "V\\sub В\\nosupersub\\super 2\\nosupersub  - 9,81 \\u8729? ");
  if (number == 0) {
    w.Raw("h\\sub выброс\\nosupersub ");
  } else {
    w.Raw("h\\sub ").Count(number).Raw("\\nosupersub ");
  }
  w.WrappedFormula(" \\u8729? (\\u0961?\\sub Н\\nosupersub  - \\u0961?\\sub П\\nosupersub )")
      .Raw(k)
      .Values(
          " \\u8729? {2} \\u8729? {2}\\super 2\\nosupersub  - 9,81 \\u8729? {2} \\u8729? ({2} - "
          "{2})",
          air.rho_out, air.wind, level, air.rho_out, air.rho_supply)
      .Result("{2} Па", pressure);
}

// The open valve on the storey on fire (first section only).
void WriteOpenValve(FormulaWriter& w, const Ychastok_record& r, const NetworkSmoke& smoke) {
  w.IndentedHeading("Скорость продуктов горения в клапане")
      .Symbol("V\\sub кл\\nosupersub")
      .Formula(
          "G\\sub ПГ\\nosupersub  / "
          "(F\\sub кл\\nosupersub  \\u8729? \\u0961?\\sub ПГ\\nosupersub )")
      .Values("{2} / ({2} \\u8729? {2})", smoke.g, r.ValveA, smoke.rho)
      .Result("{2} м/с", r.ValveVel);
  w.IndentedHeading("Потери давления в открытом клапане")
      .Symbol("\\u0916?P\\sub кл\\nosupersub")
      .Formula(
          "1 / 2 \\u8729? \\u0950?\\sub кл\\nosupersub  \\u8729? "
          "V\\sub кл\\nosupersub\\super 2\\nosupersub  \\u8729? \\u0961?\\sub ПГ\\nosupersub ")
      .Values("1 / 2 \\u8729? {2} \\u8729? {2}\\super 2\\nosupersub  \\u8729? {2}", r.ValveZ,
              r.ValveVel, smoke.rho)
      .Result("{2} Па", r.ValveDP);
}

// Outside and inside the building at the level of the section; the last
// section stands for the ejection above it.
void WritePressures(FormulaWriter& w, const Ychastok_record& r, const NetworkAir& air,
                    long long number, bool last) {
  if (last) {
    WriteOutsidePressure(w, "Наружное давление на наветренном фасаде на уровне выброса",
                         "P\\sub НН.В\\nosupersub", "0,4", 0, air, r.Level, r.PWind);
    return;
  }
  WriteOutsidePressure(w, "Давление снаружи здания с наветренной стороны", "P\\sub НН\\nosupersub",
                       "0,4", number, air, r.Level, r.PWind);
  WriteOutsidePressure(w, "Давление снаружи здания с заветренной стороны", "P\\sub НЗ\\nosupersub",
                       "-0,3", number, air, r.Level, r.PLee);
  w.IndentedHeading("Давление внутри здания")
      .Symbol("P\\sub В\\nosupersub")
      .Formula("(P\\sub НН\\nosupersub  + P\\sub НЗ\\nosupersub ) / 2")
      .Values("({2} + {2}) / 2", r.PWind, r.PLee)
      .Result("{2} Па", r.PIn);
}

// The loss of the horizontal part and the pressure in the shaft after it;
// `below` is the section below, none for the first.
void WriteShaftPressure(FormulaWriter& w, const Ychastok_record& r, const Ychastok_record* below,
                        const NetworkSmoke& smoke, bool last) {
  // Printed for every section, with 0 where there is no horizontal part; in
  // the last one it is the duct from the shaft to the fan.
  w.IndentedHeading(last ? "Потери давления в горизонтальном воздуховоде от шахты до вентилятора"
                         : "Потери давления трения горизонтального участка")
      .Symbol(last ? "\\u0916?P\\sub сети\\nosupersub" : "\\u0916?P\\sub ВВ\\nosupersub")
      .WrappedFormula(
          "0,5 \\u8729? \\u0961?\\sub ПГ\\nosupersub  \\u8729? "
          "(G\\sub ПГ\\nosupersub  / F\\sub ВВ\\nosupersub )\\super 2\\nosupersub  "
          "\\u8729? (\\u0955?\\sub ВВ\\nosupersub  \\u8729? L\\sub ВВ\\nosupersub  / "
          "D\\sub ЭВВ\\nosupersub  + \\u0950?\\sub ВВ\\nosupersub )")
      .Values(
          "0,5 \\u8729? {2} \\u8729? ({2} / {2})\\super 2\\nosupersub  \\u8729? "
          "({2} \\u8729? {2} / {2} + {2})",
          smoke.rho, smoke.g, r.HF, r.HLambda, r.HL, r.HDe, r.HZ)
      .Result("{2} Па", r.HDP);

  w.IndentedHeading(last ? "Давление в шахте ДУ на уровне верхнего дымового клапана"
                         : "Давление в шахте")
      .Symbol(last ? "P\\sub ШN\\nosupersub" : "P\\sub Ш\\nosupersub");
  if (below == nullptr) {
    w.Formula(
         "P\\sub НН\\nosupersub  - \\u0916?P\\sub кл\\nosupersub  - "
         "\\u0916?P\\sub ВВ\\nosupersub ")
        .Values("{2} - {2} - {2}", r.PWind, r.ValveDP, r.HDP);
  } else {
    w.Formula("P\\sub Ш(i-1)\\nosupersub  - \\u0916?P\\sub Ш(i-1)\\nosupersub ")
        .Values("{2} - {2}", below->PShaft, below->VDP);
  }
  w.Result("{2} Па", r.PShaft);
}

// Air leaking in through the duct walls and the closed valve.
void WriteLeakage(FormulaWriter& w, const Ychastok_record& r, const NetworkAir& air, bool first,
                  bool last) {
  // The formulas show P_В − P_Ш; the calculation takes its absolute value.
  w.IndentedHeading("Удельные подсосы воздуховода")
      .Symbol("G\\sub фШуд\\nosupersub")
      .Formula(
          "\\u0961?\\sub В\\nosupersub  / 3600 \\u8729? a \\u8729? "
          "(P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub )\\super b\\nosupersub ")
      .Values("{2} / 3600 \\u8729? {4} \\u8729? ({2} - {2})\\super {2}\\nosupersub ", air.rho_in,
              r.VLeakA, r.PIn, r.PShaft, r.VLeakB)
      .Result("{6} кг/с/м\\super 2\\nosupersub ", r.LeakSpec);
  w.IndentedHeading("Подсосы воздуховода")
      .Symbol("G\\sub фШ\\nosupersub")
      .Formula("G\\sub фШуд\\nosupersub  \\u8729? S\\sub Ш\\nosupersub ")
      .Values("{6} \\u8729? {2}", r.LeakSpec, r.VPerim * r.VL)
      .Result("{6} кг/с", r.VLeak);
  if (HasHorizontalPart(r)) {
    w.IndentedHeading("Подсосы горизонтального участка")
        .Symbol("G\\sub фВВ\\nosupersub")
        .WrappedFormula(
            "\\u0961?\\sub В\\nosupersub  / 3600 \\u8729? a \\u8729? "
            "(P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub )\\super b\\nosupersub  "
            "\\u8729? S\\sub ВВ\\nosupersub ")
        .Values("{2} / 3600 \\u8729? {4} \\u8729? ({2} - {2})\\super {2}\\nosupersub  \\u8729? {2}",
                air.rho_in, r.HLeakA, r.PIn, r.PShaft, r.HLeakB, r.HPerim * r.HL)
        .Result("{6} кг/с", r.HLeak);
  }
  if (!first && !last) {
    w.IndentedHeading("Подсосы закрытого клапана")
        .Symbol("G\\sub фКЛ\\nosupersub")
        .Formula(
            "F\\sub КЛ\\nosupersub  \\u8729? "
            "\\u8730?((P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub ) / S\\sub КЛ\\nosupersub )")
        .Values("{2} \\u8729? \\u8730?(({2} - {2}) / {2})", r.ValveA, r.PIn, r.PShaft, r.ValveS)
        .Result("{6} кг/с", r.ValveLeak);
  }
  w.IndentedHeading("Суммарные подсосы участка")
      .Symbol("G\\sub ф\\nosupersub")
      .Formula("G\\sub фШ\\nosupersub  + G\\sub фВВ\\nosupersub  + G\\sub фКЛ\\nosupersub ")
      .Values("{6} + {6} + {6}", r.VLeak, r.HLeak, r.ValveLeak)
      .Result("{6} кг/с", r.Leak);
  w.IndentedHeading("Суммарные подсосы ")  // with the space before "\par"
      .Symbol("G\\sub a\\nosupersub")
      .Formula("\\u8721?G\\sub фj\\nosupersub ")
      .Result("{6} кг/с", r.LeakSum);
}

// The smoke and the leaked air mixed above the section.
void WriteMixedFlow(FormulaWriter& w, const Ychastok_record& r, const NetworkValues& values,
                    bool last) {
  const NetworkSmoke& smoke = values.smoke;
  w.IndentedHeading("Расход продуктов горения с учетом подсосов")
      .Symbol("G\\sub Ш\\nosupersub")
      .Formula("G\\sub ПГ\\nosupersub  + G\\sub a\\nosupersub ")
      .Values("{2} + {6}", smoke.g, r.LeakSum)
      .Result("{6} кг/с", r.GShaft);
  w.IndentedHeading("Температура продуктов горения на участке шахты")
      .Symbol("T\\sub Ш\\nosupersub")
      .WrappedFormula(
          "(T\\sub В\\nosupersub  \\u8729? G\\sub a\\nosupersub  + "
          "T\\sub sm\\nosupersub  \\u8729? G\\sub ПГ\\nosupersub ) / "
          "(G\\sub ПГ\\nosupersub  + G\\sub a\\nosupersub )")
      .Values("({2} \\u8729? {6} + {2} \\u8729? {2}) / ({2} + {6})", values.air.t_in, r.LeakSum,
              smoke.t, smoke.g, smoke.g, r.LeakSum)
      .Result("{2} °K", r.TShaft);
  w.IndentedHeading(last ? "Плотность продуктов горения на уровне выброса"
                         : "Плотность продуктов горения")
      .Symbol(last ? "\\u0961?\\sub N\\nosupersub" : "\\u0961?\\sub ПГ\\nosupersub")
      .Formula("353 / T\\sub Ш\\nosupersub ")
      .Values("353 / {2}", r.TShaft)
      .Result("{2} кг/м\\super 3\\nosupersub ", r.RhoShaft);
  w.IndentedHeading("Объемный расход продуктов горения")
      .Symbol("L\\sub ПГ\\nosupersub")
      .Formula(last ? "G\\sub Ш\\nosupersub  / \\u0961?\\sub N\\nosupersub  \\u8729? 3600"
                    : "G\\sub Ш\\nosupersub  / \\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600")
      .Values("{6} / {2} \\u8729? 3600", r.GShaft, r.RhoShaft)
      .Result("{0} м\\super 3\\nosupersub /час", r.LShaft);
}

// The vertical part up to the next section (all but the last).
void WriteVerticalPart(FormulaWriter& w, const Ychastok_record& r) {
  w.IndentedHeading("Скорость продуктов горения в вертикальном участке")
      .Symbol("V\\sub Ш\\nosupersub")
      .Formula(
          "G\\sub Ш\\nosupersub  / "
          "(\\u0961?\\sub ПГ\\nosupersub  \\u8729? F\\sub Ш\\nosupersub )")
      .Values("{2} / ({2} \\u8729? {2})", r.GShaft, r.RhoShaft, r.VF)
      .Result("{2} м/с", r.VShaftVel);
  w.IndentedHeading("Потери давления трения вертикального участка")
      .Symbol("\\u0916?P\\sub Ш\\nosupersub")
      .WrappedFormula(
          "0,5 \\u8729? \\u0961?\\sub ПГ\\nosupersub  \\u8729? "
          "V\\sub Ш\\nosupersub\\super 2\\nosupersub  \\u8729? "
          "(\\u0955?\\sub Ш\\nosupersub  \\u8729? L\\sub Ш\\nosupersub  / "
          "D\\sub ЭШ\\nosupersub  + \\u0950?\\sub Ш\\nosupersub )")
      .Values(
          "0,5 \\u8729? {2} \\u8729? {2}\\super 2\\nosupersub  \\u8729? "
          "({2} \\u8729? {2} / {2} + {2})",
          r.RhoShaft, r.VShaftVel, r.VLambda, r.VL, r.VDe, r.VZ)
      .Result("{2} Па", r.VDP);
}

// One section, from its heading to the loss of its vertical part.
void WriteSection(FormulaWriter& w, const SectionList& sections, std::size_t index,
                  const NetworkValues& values) {
  const Ychastok_record& r = sections[index];
  const bool first = index == 0;
  const bool last = index + 1 == sections.size();
  const long long number = static_cast<long long>(index) + 1;

  w.Raw("\\par\\b Участок ").Count(number);
  if (!r.Storey.empty()) w.Raw(" - ").UserText(r.Storey);
  w.Raw(":\\b0 ");

  if (first) WriteOpenValve(w, r, values.smoke);
  WritePressures(w, r, values.air, number, last);
  WriteShaftPressure(w, r, first ? nullptr : &sections[index - 1], values.smoke, last);
  WriteLeakage(w, r, values.air, first, last);
  WriteMixedFlow(w, r, values, last);
  if (!last) WriteVerticalPart(w, r);
}

void WriteFanDuty(FormulaWriter& w, const Ychastok_record& top, const NetworkAir& air,
                  const FanDuty& fan) {
  // The ejection pressure is rounded to an integer here and shown with two
  // decimals in the fan pressure line below.
  w.Heading("Давление вертикального участка выброса")
      .Symbol("P\\sub выбр\\nosupersub")
      .Formula(
          "P\\sub НН.В\\nosupersub  + g \\u8729? h\\sub выбр\\nosupersub  \\u8729? "
          "(\\u0961?\\sub N\\nosupersub  - \\u0961?\\sub П\\nosupersub )")
      .Values("{2} + 9.807 \\u8729? {2} \\u8729? ({2} - {2})", top.PWind, fan.eject_level,
              top.RhoShaft, air.rho_supply)
      .Result("{0} Па", fan.p_eject);
  w.UnderlinedHeading("Давление вентилятора")
      .Symbol("P\\sub вент\\nosupersub")
      .Formula(
          "|P\\sub ШN\\nosupersub  - P\\sub выбр\\nosupersub | + \\u0916?P\\sub сети\\nosupersub ")
      .Values("|{2} - {2}| + {2}", top.PShaft, fan.p_eject, top.HDP)
      .Result("{0} Па", fan.fan_pressure);
  w.UnderlinedHeading("Объемный расход продуктов горения")
      .Symbol("L\\sub вент\\nosupersub")
      .Formula("G\\sub Ш\\nosupersub  / \\u0961?\\sub N\\nosupersub  \\u8729? 3600")
      .Values("{6} / {2} \\u8729? 3600", top.GShaft, top.RhoShaft)
      .Result("{0} м\\super 3\\nosupersub /час", fan.fan_flow);
  // The symbolic "(1 - n)" and the substituted "(1 + 0,3)" differ in sign;
  // the division is by 1.3.
  w.UnderlinedHeading("Компенсирующая подача воздуха")
      .Symbol("G\\sub a\\nosupersub")
      .Formula("G\\sub Ш\\nosupersub  / (1 - n)")
      .Values("{6} / (1 + 0,3)", top.GShaft)
      .Result("{6} кг/с", fan.g_compensation);
  // The volume follows under the same heading after an empty bold paragraph.
  w.Raw("\\par\\b ")
      .Symbol("L\\sub a\\nosupersub")
      .Formula("G\\sub a\\nosupersub  / \\u0961?\\sub Н\\nosupersub  \\u8729? 3600")
      .Values("{6} / {2} \\u8729? 3600", fan.g_compensation, air.rho_out)
      .Result("{0} м\\super 3\\nosupersub /час", fan.l_compensation);
}

}  // namespace

void WriteNetworkFormulas(FormulaWriter& w, const NetworkValues& values,
                          const SectionList& sections) {
  WriteAir(w, values.air);
  w.Raw("\\par\\par\\b Участки сети вытяжной противодымной вентиляции (всего ")
      .Count(static_cast<long long>(sections.size()))
      .Raw(")\\b0 ");
  for (std::size_t i = 0; i < sections.size(); ++i) WriteSection(w, sections, i, values);
  if (!sections.empty()) WriteFanDuty(w, sections.back(), values.air, values.fan);
  // Closes the group that the document header opened.
  w.Raw("\\par\\par }");
}

}  // namespace loris
