#include "smoke_exhaust/corridor_formulas.h"

#include "common/edit_number.h"
#include "smoke_exhaust/room_formulas.h"
#include "smoke_exhaust/smoke_physics.h"

namespace loris {
namespace {

// The printed texts are those of the method, byte for byte, oddities
// included; they are not to be tidied:
// - constants keep the decimal mark they are printed with ("0,263", "1,22",
//   "0,8" with a comma; "0.0047", "0.141", "0.528", "0.58" with a point)
//   whatever the separator of the substituted numbers;
// - temperatures are "°K", and T_0max, T_0 and T_sm are substituted rounded
//   to integers while the calculation goes on with their exact values;
// - the backslash that some sums carry before their space or closing
//   bracket ("m\sub i\nosupersub\ = ", "H\sub i\nosupersub\)") stays.

// The burning room: its enclosure, openings and openness.
void WriteRoom(FormulaWriter& w, const CorridorValues& v) {
  w.Heading("Площадь ограждающих конструкций")
      .Symbol("F\\sub w\\nosupersub")
      .Formula("6 \\u8729? V\\super 2/3\\nosupersub ")
      .Values("6 \\u8729? {2}\\super 2/3\\nosupersub ", v.volume)
      .Result("{2} м\\super 2\\nosupersub ", v.enclosure_area);

  // The title of this line and the unit of its value are written with every
  // character escaped, unlike all other lines.
  w.Heading("")
      .Hex("Суммарная площадь проемов")
      .Symbol("A\\sub 0\\nosupersub")
      .Formula(
          "\\f1\\fs24\\u8721?\\f0\\fs20 (A\\sub i\\nosupersub\\ \\u8729? H\\sub i\\nosupersub\\)")
      .Result("{2}", v.opening_area)
      .Hex(" м")
      .Raw("\\super 2\\nosupersub ");
  w.Heading(v.large_room ? "Проемность помещения (объем \\u8805? 1000 м\\super 3\\nosupersub )"
                         : "Проемность помещения (объем < 1000 м\\super 3\\nosupersub )")
      .Symbol("П")
      .Formula(v.large_room
                   ? "\\f1\\fs24\\u8721?\\f0\\fs20 (A\\sub i\\nosupersub\\ \\u8729? "
                     "H\\sub i\\nosupersub\\super 3/2\\nosupersub ) / F\\sub f\\nosupersub\\"
                   : "\\f1\\fs24\\u8721?\\f0\\fs20 (A\\sub i\\nosupersub\\ \\u8729? "
                     "H\\sub i\\nosupersub\\super 3/2\\nosupersub ) / V\\super 2/3\\nosupersub\\")
      .Result("{2} м\\super 1/2\\nosupersub ", v.openness);
}

// The fire load against the critical one: which fire it is.
void WriteFireLoad(FormulaWriter& w, const CorridorValues& v) {
  WriteFireLoadTotals(w, v.total_mass, v.total_heat);
  w.Heading("Средняя низшая теплота сгорания")
      .Symbol("Q\\sub нср\\nosupersub")
      .Formula("Q\\sub н\\nosupersub  / \\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub ")
      .Values("{2} / {2}", v.total_heat, v.total_mass)
      .Result("{2} МДж/кг", v.mean_heat);
  w.Heading("Необходимое удельное количество воздуха")
      .Symbol("V\\sub 0\\nosupersub")
      .Formula("0,263 \\u8729? Q\\sub нср\\nosupersub ")
      .Values("0,263 \\u8729? {2}", v.mean_heat)
      .Result("{2} м\\super 3\\nosupersub /кг", v.air_need);
  w.Heading("Температура воздуха в помещении")
      .Symbol("T\\sub r\\nosupersub")
      .Formula("t\\sub a\\nosupersub  + 273")
      .Values("{2} + 273", v.air_temp - kKelvinOffset)
      .Result("{2} °K", v.air_temp);

  // Q_нд is the heat of combustion of wood: the load counts as kg of wood.
  w.Heading("Удельная пожарная нагрузка в помещении, приведенная к площади пола")
      .Symbol("g\\sub 0\\nosupersub")
      .Formula("Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  \\u8729? F\\sub f\\nosupersub )")
      .Values("{2} / ({2} \\u8729? {2})", v.total_heat, kWoodHeatOfCombustion, v.floor_area)
      .Result("{2} кг/м\\super 2\\nosupersub ", v.floor_load);
  w.Heading("Удельная пожарная нагрузка в помещении, приведенная к площади ограждений")
      .Symbol("g\\sub k\\nosupersub")
      .Formula(
          "Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  \\u8729? "
          "(F\\sub w\\nosupersub  - A\\sub 0\\nosupersub ))")
      .Values("{2} / ({2} \\u8729? ({2} - {2}))", v.total_heat, kWoodHeatOfCombustion,
              v.enclosure_area, v.opening_area)
      .Result("{2} кг/м\\super 2\\nosupersub ", v.enclosure_load);
  w.Heading("Критическая пожарная нагрузка в помещении")
      .Symbol("g\\sub kкр\\nosupersub")
      .WrappedFormula(
          "4500 \\u8729? П\\super 3\\nosupersub  / (1 + 500 \\u8729? П\\super 3\\nosupersub ) + "
          "V\\super 1/3\\nosupersub  / (6 \\u8729? V\\sub 0\\nosupersub )")
      .Values(
          "4500 \\u8729? {2}\\super 3\\nosupersub  / (1 + 500 \\u8729? {2}\\super 3\\nosupersub ) "
          "+ {2}\\super 1/3\\nosupersub  / (6 \\u8729? {2})",
          v.openness, v.openness, v.volume, v.air_need)
      .Result("{2} кг/м\\super 2\\nosupersub ", v.critical_load);

  // "выше" also stands for a load equal to the critical one.
  if (v.ventilation_controlled) {
    w.Heading("Пожарная нагрузка, приведенная к площади ограждений, выше критической")
        .BranchNote("=>  пожар, регулируемый вентиляцией");
  } else {
    w.Heading("Пожарная нагрузка, приведенная к площади ограждений, ниже критической")
        .BranchNote("=>  пожар, регулируемый нагрузкой");
  }
}

// The gases leaving the room and cooling along the corridor.
void WriteTemperatures(FormulaWriter& w, const CorridorValues& v) {
  w.Heading("Максимальная среднеобъёмная температура").Symbol("T\\sub 0max\\nosupersub");
  if (v.ventilation_controlled) {
    w.WrappedFormula(
         "T\\sub r\\nosupersub  + 940 \\u8729? exp(0.0047 \\u8729? g\\sub 0\\nosupersub  - 0.141)")
        .Values("{2} + 940 \\u8729? exp(0.0047 \\u8729? {2} - 0.141)", v.air_temp, v.floor_load);
  } else {
    w.WrappedFormula(
         "T\\sub r\\nosupersub  + 224 \\u8729? g\\sub k\\nosupersub\\super 0.528\\nosupersub ")
        .Values("{2} + 224 \\u8729? {2}\\super 0.528\\nosupersub ", v.air_temp, v.enclosure_load);
  }
  w.Result("{0} °K", v.max_temp);
  w.Heading("Температура в потоке газов, поступающих из горящего помещения")
      .Symbol("T\\sub 0\\nosupersub")
      .Formula("0,8 \\u8729? T\\sub 0max\\nosupersub ")
      .Values("0,8 \\u8729? {0}", v.max_temp)
      .Result("{0} °K", v.outflow_temp);

  w.Heading("Средняя температура дымового слоя в коридоре")
      .Symbol("T\\sub sm\\nosupersub")
      .WrappedFormula(
          "T\\sub r\\nosupersub  + 1,22 \\u8729? (T\\sub 0\\nosupersub  - T\\sub r\\nosupersub ) "
          "\\u8729? (2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub "
          "c\\nosupersub )"
          " / l\\sub c\\nosupersub  \\u8729? \\par\\tab (1 - exp(-0.58 \\u8729? l\\sub "
          "c\\nosupersub  "
          "/ (2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub c\\nosupersub )))")
      .Values(
          "{2} + 1,22 \\u8729? ({0} - {2}) \\u8729? (2 \\u8729? {2} + {2} / {2}) / {2} \\u8729?"
          "\\par\\tab (1 - exp(-0.58 \\u8729? {2} / (2 \\u8729? {2} + {2} / {2})))",
          v.air_temp, v.outflow_temp, v.air_temp, v.layer_height, v.corridor_area,
          v.corridor_length, v.corridor_length, v.corridor_length, v.layer_height, v.corridor_area,
          v.corridor_length)
      .Result("{0} °K", v.smoke_temp);
}

// The smoke the door on the escape route lets through.
void WriteRemovedSmoke(FormulaWriter& w, const CorridorValues& v) {
  w.Heading("Массовый расход продуктов горения, удаляемых из коридора")
      .Symbol("G\\sub ПГ\\nosupersub")
      .Formula(
          "k\\sub sm\\nosupersub  \\u8729? A\\sub d\\nosupersub  \\u8729? "
          "H\\sub d\\nosupersub\\super 1/2\\nosupersub ")
      .Values("{2} \\u8729? {2} \\u8729? {2}\\super 1/2\\nosupersub ", v.smoke_k, v.door_area,
              v.door_height)
      .Result("{2} кг/с", v.smoke_flow);
  w.Heading("Средняя плотность продуктов горения, удаляемых из коридора")
      .Symbol("\\u0961?\\sub ПГ\\nosupersub")
      .Formula("353 / T\\sub sm\\nosupersub ")
      .Values("353 / {0}", v.smoke_temp)
      .Result("{2} кг/м\\super 3\\nosupersub ", v.smoke_density);
  w.Heading("Объемный расход продуктов горения, удаляемых из коридора")
      .Symbol("L\\sub ПГ\\nosupersub")
      .Formula("G\\sub ПГ\\nosupersub  / \\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600")
      .Values("{2} / {2} \\u8729? 3600", v.smoke_flow, v.smoke_density)
      .Result("{0} м\\super 3\\nosupersub /час", v.smoke_volume);
}

}  // namespace

void WriteCorridorFormulas(FormulaWriter& w, const CorridorValues& v) {
  WriteRoom(w, v);
  WriteFireLoad(w, v);
  WriteTemperatures(w, v);
  WriteRemovedSmoke(w, v);
}

}  // namespace loris
