#include "smoke_exhaust/corridor_calculation.h"

#include <cmath>
#include <cstddef>

#include "smoke_exhaust/fan_hand_over.h"
#include "smoke_exhaust/formula_writer.h"
#include "smoke_exhaust/room_calculation.h"

namespace loris {
namespace {

constexpr double kLargeRoomVolume = 1000;   // m³: from here the openness uses the floor area
constexpr double kEmptyLayerDensity = 0.5;  // kg/m³, when T_sm is 0

void CorridorSteps(SmokeProject& p, FormulaWriter& w) {
  const double v = p.RoomV;
  const double f_f = p.FloorA;
  const double v_two_thirds = std::pow(v, 2.0 / 3.0);
  const double f_w = 6 * v_two_thirds;
  p.EnclArea = f_w;
  w.Raw(
       "\\par\\par\\b Площадь ограждающих конструкций"
       "\\par F\\sub w\\nosupersub\\b0  = 6 \\u8729? V\\super 2/3\\nosupersub  = 6 \\u8729? ")
      .Cut2(v)
      .Raw("\\super 2/3\\nosupersub  = \\b ")
      .Cut2(f_w)
      .Raw(" м\\super 2\\nosupersub ");

  // Openings: their area and Σ A_i·H_i^(3/2); a row without both sizes is
  // no opening.
  double a_0 = 0;
  double s = 0;
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    const double width = p.OpeningW[i];
    const double height = p.OpeningH[i];
    if (!(width > 0 && height > 0)) continue;
    a_0 += width * height;
    s += width * std::pow(height, 1.5);
  }
  p.OpenArea = a_0;
  w.Raw("\\par\\par\\b ")
      .Hex("Суммарная площадь проемов")
      .Raw(
          "\\par A\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
          "(A\\sub i\\nosupersub\\ \\u8729? H\\sub i\\nosupersub\\) = \\b ")
      .Cut2(a_0)
      .Hex(" м")
      .Raw("\\super 2\\nosupersub ");

  const bool large = v >= kLargeRoomVolume;
  const double divisor = large ? f_f : v_two_thirds;
  const double openness = divisor == 0 ? s : s / divisor;
  p.Openness = openness;
  if (large) {
    w.Raw("\\par\\par\\b Проемность помещения (объем \\u8805? 1000 м\\super 3\\nosupersub )");
  } else {
    w.Raw("\\par\\par\\b Проемность помещения (объем < 1000 м\\super 3\\nosupersub )");
  }
  w.Raw(
       "\\par П\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "(A\\sub i\\nosupersub\\ \\u8729? H\\sub i\\nosupersub\\super 3/2\\nosupersub ) / ")
      .Raw(large ? "F\\sub f\\nosupersub\\ = \\b " : "V\\super 2/3\\nosupersub\\ = \\b ")
      .Cut2(openness)
      .Raw(" м\\super 1/2\\nosupersub ");

  const double q_n = p.SumMQ;
  const double m_0 = p.TotalMass;
  const double q_mean = p.MeanQ;
  w.Raw(
       "\\par\\par\\b Суммарная масса горючих веществ"
       "\\par m\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "m\\sub i\\nosupersub\\ = \\b ")
      .Cut2(m_0)
      .Raw(" кг");
  w.Raw(
       "\\par\\par\\b Суммарная низшая теплота сгорания"
       "\\par Q\\sub н\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "(m\\sub i\\nosupersub\\ \\u8729? Q\\sub нi\\nosupersub ) = \\b ")
      .Cut2(q_n)
      .Raw(" МДж");
  w.Raw(
       "\\par\\par\\b Средняя низшая теплота сгорания"
       "\\par Q\\sub нср\\nosupersub\\b0  = Q\\sub н\\nosupersub  / "
       "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = ")
      .Cut2(q_n)
      .Raw(" / ")
      .Cut2(m_0)
      .Raw(" = \\b ")
      .Cut2(q_mean)
      .Raw(" МДж/кг");

  const double v_0 = 0.263 * q_mean;
  p.AirNeed = v_0;
  w.Raw(
       "\\par\\par\\b Необходимое удельное количество воздуха"
       "\\par V\\sub 0\\nosupersub\\b0  = 0,263 \\u8729? Q\\sub нср\\nosupersub  = 0,263 \\u8729? ")
      .Cut2(q_mean)
      .Raw(" = \\b ")
      .Cut2(v_0)
      .Raw(" м\\super 3\\nosupersub /кг");

  const double t_r = p.AirTemp;
  w.Raw(
       "\\par\\par\\b Температура воздуха в помещении"
       "\\par T\\sub r\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273 = ")
      .Cut2(t_r - 273)
      .Raw(" + 273 = \\b ")
      .Cut2(t_r)
      .Raw(" °K");

  const double g_0 = f_f == 0 ? q_n / kWoodHeatOfCombustion : q_n / (kWoodHeatOfCombustion * f_f);
  p.FloorLoad = g_0;
  w.Raw(
       "\\par\\par\\b Удельная пожарная нагрузка в помещении, приведенная к площади пола"
       "\\par g\\sub 0\\nosupersub\\b0  = Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  "
       "\\u8729? F\\sub f\\nosupersub ) = ")
      .Cut2(q_n)
      .Raw(" / (")
      .Cut2(kWoodHeatOfCombustion)
      .Raw(" \\u8729? ")
      .Cut2(f_f)
      .Raw(") = \\b ")
      .Cut2(g_0)
      .Raw(" кг/м\\super 2\\nosupersub ");

  const double wall_area = f_w - a_0;
  const double g_k =
      wall_area == 0 ? q_n / kWoodHeatOfCombustion : q_n / (kWoodHeatOfCombustion * wall_area);
  p.EnclLoad = g_k;
  w.Raw(
       "\\par\\par\\b Удельная пожарная нагрузка в помещении, приведенная к площади ограждений"
       "\\par g\\sub k\\nosupersub\\b0  = Q\\sub н\\nosupersub  / (Q\\sub нд\\nosupersub  "
       "\\u8729? (F\\sub w\\nosupersub  - A\\sub 0\\nosupersub )) = ")
      .Cut2(q_n)
      .Raw(" / (")
      .Cut2(kWoodHeatOfCombustion)
      .Raw(" \\u8729? (")
      .Cut2(f_w)
      .Raw(" - ")
      .Cut2(a_0)
      .Raw(")) = \\b ")
      .Cut2(g_k)
      .Raw(" кг/м\\super 2\\nosupersub ");

  const double openness_cubed = openness * openness * openness;
  const double v_cube_root = std::pow(v, 1.0 / 3.0);
  const double g_crit = 4500 * openness_cubed / (1 + 500 * openness_cubed) +
                        (v_0 == 0 ? v_cube_root / 6 : v_cube_root / (6 * v_0));
  p.CritLoad = g_crit;
  w.Raw(
       "\\par\\par\\b Критическая пожарная нагрузка в помещении"
       "\\par g\\sub kкр\\nosupersub\\b0  = 4500 \\u8729? П\\super 3\\nosupersub  / "
       "(1 + 500 \\u8729? П\\super 3\\nosupersub ) + "
       "V\\super 1/3\\nosupersub  / (6 \\u8729? V\\sub 0\\nosupersub ) =\\par\\tab "
       "4500 \\u8729? ")
      .Cut2(openness)
      .Raw("\\super 3\\nosupersub  / (1 + 500 \\u8729? ")
      .Cut2(openness)
      .Raw("\\super 3\\nosupersub ) + ")
      .Cut2(v)
      .Raw("\\super 1/3\\nosupersub  / (6 \\u8729? ")
      .Cut2(v_0)
      .Raw(") = \\b ")
      .Cut2(g_crit)
      .Raw(" кг/м\\super 2\\nosupersub ");

  // A fire load at or above the critical one burns as long as air comes in.
  const bool ventilation_controlled = g_k >= g_crit;
  if (ventilation_controlled) {
    w.Raw(
        "\\par\\par\\b Пожарная нагрузка, приведенная к площади ограждений, выше критической"
        "\\par\\tab =>  пожар, регулируемый вентиляцией");
  } else {
    w.Raw(
        "\\par\\par\\b Пожарная нагрузка, приведенная к площади ограждений, ниже критической"
        "\\par\\tab =>  пожар, регулируемый нагрузкой");
  }

  const double t_max = ventilation_controlled ? t_r + 940 * std::exp(0.0047 * g_0 - 0.141)
                                              : t_r + 224 * std::pow(g_k, 0.528);
  p.TMax = t_max;
  w.Raw(
      "\\par\\par\\b Максимальная среднеобъёмная температура"
      "\\par T\\sub 0max\\nosupersub\\b0  = T\\sub r\\nosupersub  + ");
  if (ventilation_controlled) {
    w.Raw("940 \\u8729? exp(0.0047 \\u8729? g\\sub 0\\nosupersub  - 0.141) =\\par\\tab ")
        .Cut2(t_r)
        .Raw(" + 940 \\u8729? exp(0.0047 \\u8729? ")
        .Cut2(g_0)
        .Raw(" - 0.141) = \\b ");
  } else {
    w.Raw("224 \\u8729? g\\sub k\\nosupersub\\super 0.528\\nosupersub  =\\par\\tab ")
        .Cut2(t_r)
        .Raw(" + 224 \\u8729? ")
        .Cut2(g_k)
        .Raw("\\super 0.528\\nosupersub  = \\b ");
  }
  w.Int(t_max).Raw(" °K");

  const double t_0 = 0.8 * t_max;
  p.TOut = t_0;
  w.Raw(
       "\\par\\par\\b Температура в потоке газов, поступающих из горящего помещения"
       "\\par T\\sub 0\\nosupersub\\b0  = 0,8 \\u8729? T\\sub 0max\\nosupersub  = 0,8 \\u8729? ")
      .Int(t_max)
      .Raw(" = \\b ")
      .Int(t_0)
      .Raw(" °K");

  // Cooling along the corridor; without a corridor length the layer stays at
  // the room air temperature.
  const double l_c = p.CrdrL;
  const double a_c = p.CrdrA;
  const double h_sm = p.SmokeLayerMax;
  double t_sm = t_r;
  if (l_c != 0) {
    const double b = 2 * h_sm + a_c / l_c;
    t_sm = t_r + 1.22 * (t_0 - t_r) * b / l_c * (1 - std::exp(-0.58 * l_c / b));
  }
  p.TSmoke = t_sm;
  w.Raw(
       "\\par\\par\\b Средняя температура дымового слоя в коридоре"
       "\\par T\\sub sm\\nosupersub\\b0  = T\\sub r\\nosupersub  + 1,22 \\u8729? "
       "(T\\sub 0\\nosupersub  - T\\sub r\\nosupersub ) \\u8729? "
       "(2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub c\\nosupersub ) / "
       "l\\sub c\\nosupersub  \\u8729? "
       "\\par\\tab (1 - exp(-0.58 \\u8729? l\\sub c\\nosupersub  / "
       "(2 \\u8729? h\\sub sm\\nosupersub  + A\\sub c\\nosupersub  / l\\sub c\\nosupersub ))) "
       "=\\par\\tab ")
      .Cut2(t_r)
      .Raw(" + 1,22 \\u8729? (")
      .Int(t_0)
      .Raw(" - ")
      .Cut2(t_r)
      .Raw(") \\u8729? (2 \\u8729? ")
      .Cut2(h_sm)
      .Raw(" + ")
      .Cut2(a_c)
      .Raw(" / ")
      .Cut2(l_c)
      .Raw(") / ")
      .Cut2(l_c)
      .Raw(" \\u8729?\\par\\tab (1 - exp(-0.58 \\u8729? ")
      .Cut2(l_c)
      .Raw(" / (2 \\u8729? ")
      .Cut2(h_sm)
      .Raw(" + ")
      .Cut2(a_c)
      .Raw(" / ")
      .Cut2(l_c)
      .Raw("))) = \\b ")
      .Int(t_sm)
      .Raw(" °K");

  const double g = p.SmokeK * p.DoorA * std::sqrt(p.DoorH);
  p.GSmoke = g;
  w.Raw(
       "\\par\\par\\b Массовый расход продуктов горения, удаляемых из коридора"
       "\\par G\\sub ПГ\\nosupersub\\b0  = k\\sub sm\\nosupersub  \\u8729? "
       "A\\sub d\\nosupersub  \\u8729? H\\sub d\\nosupersub\\super 1/2\\nosupersub  = ")
      .Cut2(p.SmokeK)
      .Raw(" \\u8729? ")
      .Cut2(p.DoorA)
      .Raw(" \\u8729? ")
      .Cut2(p.DoorH)
      .Raw("\\super 1/2\\nosupersub  = \\b ")
      .Cut2(g)
      .Raw(" кг/с");

  const double rho = t_sm == 0 ? kEmptyLayerDensity : 353 / t_sm;
  p.RhoSmoke = rho;
  w.Raw(
       "\\par\\par\\b Средняя плотность продуктов горения, удаляемых из коридора"
       "\\par \\u0961?\\sub ПГ\\nosupersub\\b0  = 353 / T\\sub sm\\nosupersub  = 353 / ")
      .Int(t_sm)
      .Raw(" = \\b ")
      .Cut2(rho)
      .Raw(" кг/м\\super 3\\nosupersub ");

  const double l_smoke = g / rho * 3600;
  p.LSmoke = l_smoke;
  w.Raw(
       "\\par\\par\\b Объемный расход продуктов горения, удаляемых из коридора"
       "\\par L\\sub ПГ\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  / "
       "\\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600 = ")
      .Cut2(g)
      .Raw(" / ")
      .Cut2(rho)
      .Raw(" \\u8729? 3600 = \\b ")
      .Int(l_smoke)
      .Raw(" м\\super 3\\nosupersub /час");

  FanHandOver().RoofFan = true;
}

}  // namespace

void CalcCorridor(SmokeProject& project, RtfDocument& formula, char separator) {
  StartFormulaDocument(formula, project, separator);
  FormulaWriter w(formula, separator);
  CorridorSteps(project, w);
}

void CalcCorridor(SmokeProject& project) {
  FormulaWriter w = FormulaWriter::Silent();
  CorridorSteps(project, w);
}

}  // namespace loris
