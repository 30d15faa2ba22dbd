/*
 * Writes the report lines of the Room, Gallery and Parking calculations into a FormulaWriter, one
 * step per chained Heading, Symbol, Formula and Result. It computes nothing: every number comes
 * already computed in HallValues or ParkingValues. WriteHallFormulas writes the fire load totals
 * and means, the smoke layer geometry, the fire area by the branch its FireAreaRule names, the
 * heat release and the flame height. WriteParkingFormulas starts at the flame height. Both end
 * with the same two helpers for the mass flow and the column and layer lines, so the order of
 * these calls is the order of the lines in the report.
 */
#include "smoke_exhaust/room_formulas.h"

namespace loris {
namespace {

// The printed texts are those of the method, byte for byte, oddities
// included; they are not to be tidied:
// - constants keep the decimal mark they are printed with ("0,166" with a
//   comma; "0.36", "0.032", "1.3615803", "0.01163" and the others with a
//   point) whatever the separator of the numbers;
// - temperatures are "°K", and "t_r + 273" is followed by the kelvin value
//   alone;
// - "l_sm = 2·(a + b)" is printed whichever way the perimeter was found;
// - the lines show their formulas without the numbers put in, and the
//   backslash that some sums carry before their space ("m\sub i\nosupersub\ ")
//   stays.

void WriteMassFlow(FormulaWriter& w, PlumeFormula formula, double g_k) {
  // The heading and symbol come before the switch and the result after it, so the switch only
  // chooses which formula text sits between them; the plume variant picked during the calculation
  // decides the text, and G_k is printed the same way for all three.
  w.Heading("Конвективный массовый расход дыма").Symbol("G\\sub k\\nosupersub");
  switch (formula) {
    case PlumeFormula::kGallery:
      w.Formula(
          "0.36 \\u8729? (r \\u8729? Q\\sub f\\nosupersub  \\u8729? W\\super 2\\nosupersub )"
          "\\super 1/3\\nosupersub  \\u8729? (Z\\sub b\\nosupersub  + 0.25 \\u8729? "
          "H\\sub g\\nosupersub )");
      break;
    case PlumeFormula::kFlameAboveZone:
      w.Formula(
          "0.032 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )\\super 3/5\\nosupersub  \\u8729? "
          "(h - H\\sub sm\\nosupersub )");
      break;
    case PlumeFormula::kFlameBelowZone:
      w.Formula(
          "0.071 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )\\super 1/3\\nosupersub  \\u8729? "
          "(h - H\\sub sm\\nosupersub )\\super 5/3\\nosupersub  + 0.0018 \\u8729? "
          "r \\u8729? Q\\sub f\\nosupersub ");
      break;
  }
  w.Result("{2} кг/с", g_k);
}

// The column and layer lines; `volume_formula` names the mass flow as the
// variant does.
void WriteSmokeLayer(FormulaWriter& w, const SmokeLayerValues& v, std::string_view volume_formula) {
  // Every block below prints one quantity as heading, symbol, formula and result. The order
  // follows the calculation: the air, the column's heat capacity and temperature, then the layer's
  // heat capacity, heat transfer and temperature, then density and volume flow.
  w.Heading("Температура воздуха в помещении")
      .Symbol("T\\sub r\\nosupersub")
      .Formula("t\\sub r\\nosupersub  + 273")
      .Result("{2} °K", v.air_temp);
  w.Heading("Удельная теплоемкость конвективной колонки")
      .Symbol("C\\sub pk\\nosupersub")
      .Formula(
          "1.3615803 / (1 + exp(7.0065648 - 0.0053034712 \\u8729? T\\sub k\\nosupersub ))"
          "\\super 1/20.761095\\nosupersub ")
      .Result("{4} кДж/кг/°K", v.plume_cp);
  w.Heading("Температура в конвективной колонке")
      .Symbol("T\\sub k\\nosupersub")
      .Formula(
          "T\\sub r\\nosupersub  + r \\u8729? Q\\sub f\\nosupersub  / "
          "(C\\sub pk\\nosupersub  \\u8729? G\\sub k\\nosupersub )")
      .Result("{0} °K", v.plume_temp);
  w.Heading("Удельная теплоемкость дымового слоя")
      .Symbol("C\\sub psm\\nosupersub")
      .Formula(
          "1.3615803 / (1 + exp(7.0065648 - 0.0053034712 \\u8729? T\\sub sm\\nosupersub ))"
          "\\super 1/20.761095\\nosupersub ")
      .Result("{4} кДж/кг/°K", v.smoke_cp);
  w.Heading("Коэффициент теплоотдачи дымового слоя в ограждающие конструкции")
      .Symbol("\\u0945?")
      .Formula("0.01163 \\u8729? exp(0.0023 \\u8729? (T\\sub sm\\nosupersub  - 273))")
      .Result("{4} кВт/м\\super 2\\nosupersub /°K", v.heat_transfer);
  w.Heading("Средняя температура дымового слоя в помещении")
      .Symbol("T\\sub sm\\nosupersub")
      .Formula(
          "T\\sub r\\nosupersub  + C\\sub psm\\nosupersub  \\u8729? r \\u8729? Q\\sub "
          "f\\nosupersub  "
          "/ (C\\sub pk\\nosupersub  \\u8729? \\u0945? \\u8729? (H\\sub sm\\nosupersub  \\u8729? "
          "l\\sub sm\\nosupersub  + A\\sub sm\\nosupersub )) \\u8729? (1 - exp(-\\u0945? \\u8729? "
          "(H\\sub sm\\nosupersub  \\u8729? l\\sub sm\\nosupersub  + A\\sub sm\\nosupersub ) / "
          "(C\\sub psm\\nosupersub  \\u8729? G\\sub k\\nosupersub )))")
      .Result("{0} °K", v.smoke_temp);
  // The density line shows 353 / T_sm; the value printed is v.smoke_density as passed in, not
  // recomputed here.
  w.Heading("Средняя плотность продуктов горения, удаляемых из помещения")
      .Symbol("\\u0961?\\sub ПГ\\nosupersub")
      .Formula("353 / T\\sub sm\\nosupersub ")
      .Result("{2} кг/м\\super 3\\nosupersub ", v.smoke_density);
  w.Heading("Объемный расход продуктов горения, удаляемых из помещения")
      .Symbol("L\\sub ПГ\\nosupersub")
      .Formula(volume_formula)
      .Result("{0} м\\super 3\\nosupersub /час", v.smoke_volume);
}

}  // namespace

// Prints m_0 and Q_н as the sum of the fire load items; both totals are passed in already summed.
void WriteFireLoadTotals(FormulaWriter& w, double total_mass, double total_heat) {
  w.Heading("Суммарная масса горючих веществ")
      .Symbol("m\\sub 0\\nosupersub")
      .Formula("\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub\\")
      .Result("{2} кг", total_mass);
  w.Heading("Суммарная низшая теплота сгорания")
      .Symbol("Q\\sub н\\nosupersub")
      .Formula(
          "\\f1\\fs24\\u8721?\\f0\\fs20 (m\\sub i\\nosupersub\\ \\u8729? Q\\sub нi\\nosupersub )")
      .Result("{2} МДж", total_heat);
}

void WriteHallFormulas(FormulaWriter& w, const HallValues& v) {
  // A hall's report opens with the fire load totals, then the mean heat of combustion and the mean
  // burnout rate that the fire power line further down uses.
  WriteFireLoadTotals(w, v.total_mass, v.total_heat);
  w.Heading("Средняя низшая теплота сгорания")
      .Symbol("Q\\sub нср\\nosupersub")
      .Formula("Q\\sub н\\nosupersub  / \\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub ")
      .Result("{2} МДж/кг", v.mean_heat);
  w.Heading("Средняя удельная скорость выгорания")
      .Symbol("\\u0936?\\sub ср\\nosupersub")
      .Formula(
          "\\f1\\fs24\\u8721?\\f0\\fs20 (m\\sub i\\nosupersub\\ \\u8729? \\u0936?\\sub "
          "i\\nosupersub ) "
          "/ \\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub ")
      .Result("{4} кг/м\\super 2\\nosupersub /с", v.mean_psi);

  w.Heading("Макс. периметр горизонтального сечения дымового слоя")
      .Symbol("l\\sub sm\\nosupersub")
      .Formula("2 \\u8729? (a + b)")
      .Result("{2} м", v.smoke_perimeter);
  w.Heading("Эквивалентная площадь горизонтального сечения дымового слоя")
      .Symbol("A\\sub sm\\nosupersub")
      .Formula("F\\sub f\\nosupersub ")
      .Result("{2} м\\super 2\\nosupersub ", v.smoke_area);

  // With sprinklers the fire area line has a heading and symbol but no formula, and no flame
  // speed, development time or diameter lines at all.
  if (v.fire_area_rule == FireAreaRule::kSprinklers) {
    w.Heading("Площадь очага пожара принята по параметрам АУПТ").Symbol("F\\sub o\\nosupersub");
  } else {
    // The flame speed and development time lines carry only a value, with no formula between
    // symbol and result.
    w.Heading("Макс. скорость распространения пламени")
        .Symbol("U\\sub лmax\\nosupersub")
        .Result("{4} м/с", v.flame_speed);
    w.Heading("Время развития очага пожара")
        .Symbol("\\u0964?\\sub o\\nosupersub")
        .Result("{2} с", v.development_time);
    w.Heading("Диаметр очага пожара")
        .Symbol("d\\sub o\\nosupersub")
        .Formula("U\\sub лmax\\nosupersub  \\u8729? \\u0964?\\sub o\\nosupersub  \\u8729? 2")
        .Result("{2} м", v.fire_diameter);
    // Chooses between the whole floor area and the circle of diameter d_o; the two headings
    // explain which case held.
    if (v.fire_area_rule == FireAreaRule::kReachesTheWalls) {
      w.Heading(
           "Очаг пожара достигнет стен помещения,"
           "\\par площадь очага принята равной площади помещения")
          .Symbol("F\\sub o\\nosupersub")
          .Formula("F\\sub f\\nosupersub ");
    } else {
      w.Heading(
           "Очаг пожара не достигнет стен помещения,"
           "\\par площадь очага принята равной площади круга диаметром d\\sub o\\nosupersub")
          .Symbol("F\\sub o\\nosupersub")
          .Formula("\\u0960? \\u8729? d\\sub o\\nosupersub\\super 2\\nosupersub  / 4");
    }
  }
  // Closes the F_o line opened by whichever of the three branches ran, so every branch leaves its
  // line without a result of its own.
  w.Result("{2} м\\super 2\\nosupersub ", v.fire_area);

  w.Heading("Мощность тепловыделения очага пожара")
      .Symbol("Q\\sub f\\nosupersub")
      .Formula(
          "\\u0951? \\u8729? Q\\sub нср\\nosupersub  \\u8729? 1000 \\u8729? "
          "\\u0936?\\sub ср\\nosupersub  \\u8729? F\\sub o\\nosupersub ")
      .Result("{0} кВт", v.fire_power);
  w.Heading("Высота пламени")
      .Symbol("Z")
      .Formula("0,166 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )\\super 2/5\\nosupersub ")
      .Result("{2} м", v.flame_height);
  // The mass flow block is shared with Parking; only the formula variant and G_k come from
  // HallValues.
  WriteMassFlow(w, v.plume, v.plume_flow);
  // The hall names the mass flow G_ПГ in the volume formula, while Parking names it G_k.
  WriteSmokeLayer(w, v.layer,
                  "G\\sub ПГ\\nosupersub  / \\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600");
}

void WriteParkingFormulas(FormulaWriter& w, const ParkingValues& v) {
  w.Heading("Высота факела пламени")
      .Symbol("z\\sub l\\nosupersub")
      .Formula("0,166 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )\\super 2/5\\nosupersub ")
      .Result("{2} м", v.flame_height);
  // Parking has no fire load or fire area lines: its heat release, perimeter and area are entered,
  // so the report goes from the flame height straight to the mass flow.
  WriteMassFlow(w, v.plume, v.plume_flow);
  WriteSmokeLayer(w, v.layer,
                  "G\\sub k\\nosupersub  / \\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600");
}

}  // namespace loris
