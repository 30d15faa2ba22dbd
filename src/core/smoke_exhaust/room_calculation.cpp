#include "smoke_exhaust/room_calculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "smoke_exhaust/fan_hand_over.h"
#include "smoke_exhaust/formula_writer.h"
#include "smoke_exhaust/smoke_report.h"

namespace loris {
namespace {

constexpr double kSprinkler3x3FireArea = 9;   // m²
constexpr double kSprinkler4x4FireArea = 16;  // m²
constexpr double kEmptyLayerDensity = 0.5;    // kg/m³, when T_sm is 0

// Which mass flow formula the flame height chose.
enum class PlumeFormula { kGallery, kFlameAboveZone, kFlameBelowZone };

// G_k of a fire under the smoke layer: the flame reaches the smoke-free zone
// height (Z ≥ H_НЗ) or stays below it.
double PlumeMassFlow(PlumeFormula formula, double convective_power, double smoke_free_height) {
  if (formula == PlumeFormula::kFlameAboveZone) {
    return 0.032 * std::pow(convective_power, 3.0 / 5.0) * smoke_free_height;
  }
  return 0.071 * std::pow(convective_power, 1.0 / 3.0) * std::pow(smoke_free_height, 5.0 / 3.0) +
         0.0018 * convective_power;
}

void WriteMassFlowLine(FormulaWriter& w, PlumeFormula formula, double g_k) {
  w.Raw("\\par\\par\\b Конвективный массовый расход дыма");
  switch (formula) {
    case PlumeFormula::kGallery:
      w.Raw(
          "\\par G\\sub k\\nosupersub\\b0  = 0.36 \\u8729? "
          "(r \\u8729? Q\\sub f\\nosupersub  \\u8729? W\\super 2\\nosupersub )"
          "\\super 1/3\\nosupersub  \\u8729? "
          "(Z\\sub b\\nosupersub  + 0.25 \\u8729? H\\sub g\\nosupersub ) = \\b ");
      break;
    case PlumeFormula::kFlameAboveZone:
      w.Raw(
          "\\par G\\sub k\\nosupersub\\b0  = 0.032 \\u8729? "
          "(r \\u8729? Q\\sub f\\nosupersub )\\super 3/5\\nosupersub  \\u8729? "
          "(h - H\\sub sm\\nosupersub ) = \\b ");
      break;
    case PlumeFormula::kFlameBelowZone:
      w.Raw(
          "\\par G\\sub k\\nosupersub\\b0  = 0.071 \\u8729? "
          "(r \\u8729? Q\\sub f\\nosupersub )\\super 1/3\\nosupersub  \\u8729? "
          "(h - H\\sub sm\\nosupersub )\\super 5/3\\nosupersub  + 0.0018 \\u8729? "
          "r \\u8729? Q\\sub f\\nosupersub  = \\b ");
      break;
  }
  w.Cut2(g_k).Raw(" кг/с");
}

// Steps common to all three variants once G_k is known: the column and the
// layer temperatures, the density and the volume flow of the smoke.
// `mass_flow_symbol` is how the last line names the mass flow.
void SmokeLayerSteps(SmokeProject& p, FormulaWriter& w, double convective_power,
                     std::string_view mass_flow_symbol) {
  const double t_r = p.AirTemp;
  const double g_k = p.GSmoke;
  w.Raw(
       "\\par\\par\\b Температура воздуха в помещении"
       "\\par T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273 = \\b ")
      .Cut2(t_r)
      .Raw(" °K");

  const double t_k =
      TempBisection([&](double t) { return ColumnHeatBalance(t, t_r, convective_power, g_k); }).T;
  const double cp_k = SmokeHeatCapacity(t_k);
  p.TPlume = t_k;
  p.CpPlume = cp_k;
  w.Raw(
       "\\par\\par\\b Удельная теплоемкость конвективной колонки"
       "\\par C\\sub pk\\nosupersub\\b0  = 1.3615803 / (1 + exp(7.0065648 - "
       "0.0053034712 \\u8729? T\\sub k\\nosupersub ))\\super 1/20.761095\\nosupersub  = \\b ")
      .Cut4(cp_k)
      .Raw(" кДж/кг/°K");
  w.Raw(
       "\\par\\par\\b Температура в конвективной колонке"
       "\\par T\\sub k\\nosupersub\\b0  = T\\sub r\\nosupersub  + r \\u8729? Q\\sub f\\nosupersub  "
       "/ "
       "(C\\sub pk\\nosupersub  \\u8729? G\\sub k\\nosupersub ) = \\b ")
      .Int(t_k)
      .Raw(" °K");

  const double exchange_area = p.SmokeLayerMax * p.SmokePerimeter + p.SmokeArea;
  const double t_sm = TempBisection([&](double t) {
                        return LayerHeatBalance(t, t_r, convective_power, g_k, cp_k, exchange_area);
                      }).T;
  const double cp_sm = SmokeHeatCapacity(t_sm);
  const double alpha = WallHeatTransfer(t_sm);
  p.TSmoke = t_sm;
  p.CpSmoke = cp_sm;
  p.HeatTransfer = alpha;
  w.Raw(
       "\\par\\par\\b Удельная теплоемкость дымового слоя"
       "\\par C\\sub psm\\nosupersub\\b0  = 1.3615803 / (1 + exp(7.0065648 - "
       "0.0053034712 \\u8729? T\\sub sm\\nosupersub ))\\super 1/20.761095\\nosupersub  = \\b ")
      .Cut4(cp_sm)
      .Raw(" кДж/кг/°K");
  w.Raw(
       "\\par\\par\\b Коэффициент теплоотдачи дымового слоя в ограждающие конструкции"
       "\\par \\u0945?\\b0  = 0.01163 \\u8729? exp(0.0023 \\u8729? (T\\sub sm\\nosupersub  - 273)) "
       "= \\b ")
      .Cut4(alpha)
      .Raw(" кВт/м\\super 2\\nosupersub /°K");
  w.Raw(
       "\\par\\par\\b Средняя температура дымового слоя в помещении"
       "\\par T\\sub sm\\nosupersub\\b0  = T\\sub r\\nosupersub  + C\\sub psm\\nosupersub  "
       "\\u8729? "
       "r \\u8729? Q\\sub f\\nosupersub  / "
       "(C\\sub pk\\nosupersub  \\u8729? \\u0945? \\u8729? (H\\sub sm\\nosupersub  \\u8729? "
       "l\\sub sm\\nosupersub  + A\\sub sm\\nosupersub )) \\u8729? "
       "(1 - exp(-\\u0945? \\u8729? (H\\sub sm\\nosupersub  \\u8729? l\\sub sm\\nosupersub  + "
       "A\\sub sm\\nosupersub ) / "
       "(C\\sub psm\\nosupersub  \\u8729? G\\sub k\\nosupersub ))) = \\b ")
      .Int(t_sm)
      .Raw(" °K");

  const double rho = t_sm == 0 ? kEmptyLayerDensity : 353 / t_sm;
  const double l_smoke = g_k / rho * 3600;
  p.RhoSmoke = rho;
  p.LSmoke = l_smoke;
  w.Raw(
       "\\par\\par\\b Средняя плотность продуктов горения, удаляемых из помещения"
       "\\par \\u0961?\\sub ПГ\\nosupersub\\b0  = 353 / T\\sub sm\\nosupersub  = \\b ")
      .Cut2(rho)
      .Raw(" кг/м\\super 3\\nosupersub ");
  w.Raw(
       "\\par\\par\\b Объемный расход продуктов горения, удаляемых из помещения"
       "\\par L\\sub ПГ\\nosupersub\\b0  = ")
      .Raw(mass_flow_symbol)
      .Raw(" / \\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600 = \\b ")
      .Int(l_smoke)
      .Raw(" м\\super 3\\nosupersub /час");

  FanHandOver().RoofFan = true;
}

}  // namespace

double SmokeHeatCapacity(double t) {
  // The exponent 1/20.761095 as the constant the method gives.
  return 1.3615803 / std::pow(1 + std::exp(7.0065648 - 0.0053034712 * t), 0.04816701623878702);
}

double WallHeatTransfer(double t) { return 0.01163 * std::exp(0.0023 * (t - 273)); }

TempBisectionResult TempBisection(const std::function<double(double)>& balance) {
  double lo = kTempBisectionLow;
  double hi = kTempBisectionHigh;
  const double f_lo = balance(lo) - lo;
  bool sign_changed = false;
  for (;;) {
    const double mid = (lo + hi) / 2;
    const double f = balance(mid) - mid;
    if (hi - mid <= kTempBisectionTolerance || f == 0) {
      // F kept the sign of the lower end all the way up: the root lies
      // outside the interval. Halving alone ends next to the upper end
      // whichever side the root is on; a root below the interval (F smaller
      // there) ends next to the lower end instead.
      if (!sign_changed && f != 0 && std::fabs(f_lo) < std::fabs(f)) {
        const double near_low = kTempBisectionLow + (hi - mid);
        return {near_low, balance(near_low) - near_low};
      }
      return {mid, f};
    }
    if (f_lo * f > 0) {
      lo = mid;
    } else {
      hi = mid;
      sign_changed = true;
    }
  }
}

double ColumnHeatBalance(double t, double air_temp, double convective_power, double g_k) {
  const double cp = SmokeHeatCapacity(t);
  if (g_k == 0) return air_temp + convective_power / cp;
  return air_temp + convective_power / (cp * g_k);
}

double LayerHeatBalance(double t, double air_temp, double convective_power, double g_k,
                        double cp_plume, double exchange_area) {
  const double cp = SmokeHeatCapacity(t);
  const double x = WallHeatTransfer(t) * exchange_area;
  if (x == 0) {
    // No enclosure to lose heat to: the limit of the balance for X → 0.
    if (convective_power == 0) return air_temp;
    if (cp_plume != 0 && g_k != 0) return air_temp + convective_power / (cp_plume * g_k);
  }
  if (cp_plume == 0 || g_k == 0) return air_temp + cp * convective_power / x;
  return air_temp + (1 - std::exp(-x / (cp * g_k))) * cp * convective_power / (cp_plume * x);
}

double HallSmokePerimeter(const SmokeProject& project) {
  if (project.RoomSizeVariant != kRoomSizeFloorArea) {
    return 2 * (project.RoomL + project.RoomW);
  }
  const double b = project.RoomW;
  if (b == 0) return 14 * std::sqrt(std::fabs(project.FloorA) / 12);
  return 2 * (project.FloorA / b + b);
}

void StartFormulaDocument(RtfDocument& formula, const SmokeProject& project, char separator) {
  RTFBegin(formula);
  RTFAddSection(formula, "РАСЧЕТНЫЕ ВЕЛИЧИНЫ", RtfSectionText::kHex);
  AddRoomGeometryBlock(formula, project, separator);
}

namespace {

void HallSteps(SmokeProject& p, FormulaWriter& w) {
  w.Raw(
       "\\par\\par\\b Суммарная масса горючих веществ"
       "\\par m\\sub 0\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "m\\sub i\\nosupersub\\ = \\b ")
      .Cut2(p.TotalMass)
      .Raw(" кг");
  w.Raw(
       "\\par\\par\\b Суммарная низшая теплота сгорания"
       "\\par Q\\sub н\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "(m\\sub i\\nosupersub\\ \\u8729? Q\\sub нi\\nosupersub ) = \\b ")
      .Cut2(p.SumMQ)
      .Raw(" МДж");
  w.Raw(
       "\\par\\par\\b Средняя низшая теплота сгорания"
       "\\par Q\\sub нср\\nosupersub\\b0  = Q\\sub н\\nosupersub  / "
       "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = \\b ")
      .Cut2(p.MeanQ)
      .Raw(" МДж/кг");
  w.Raw(
       "\\par\\par\\b Средняя удельная скорость выгорания"
       "\\par \\u0936?\\sub ср\\nosupersub\\b0  = \\f1\\fs24\\u8721?\\f0\\fs20 "
       "(m\\sub i\\nosupersub\\ \\u8729? \\u0936?\\sub i\\nosupersub ) / "
       "\\f1\\fs24\\u8721?\\f0\\fs20 m\\sub i\\nosupersub  = \\b ")
      .Cut4(p.MeanPsi)
      .Raw(" кг/м\\super 2\\nosupersub /с");

  p.SmokePerimeter = HallSmokePerimeter(p);
  p.SmokeArea = p.FloorA;
  w.Raw(
       "\\par\\par\\b Макс. периметр горизонтального сечения дымового слоя"
       "\\par l\\sub sm\\nosupersub\\b0  = 2 \\u8729? (a + b) = \\b ")
      .Cut2(p.SmokePerimeter)
      .Raw(" м");
  w.Raw(
       "\\par\\par\\b Эквивалентная площадь горизонтального сечения дымового слоя"
       "\\par A\\sub sm\\nosupersub\\b0  = F\\sub f\\nosupersub  = \\b ")
      .Cut2(p.SmokeArea)
      .Raw(" м\\super 2\\nosupersub ");

  // Fire area: fixed by the sprinkler spacing, else the circle the flame
  // spreads to within the development time, or the floor once it reaches the
  // walls.
  double fire_area = 0;
  p.FireDiam = 0;
  if (p.AUPT == kAuptSprinklers3x3 || p.AUPT == kAuptSprinklers4x4) {
    fire_area = p.AUPT == kAuptSprinklers3x3 ? kSprinkler3x3FireArea : kSprinkler4x4FireArea;
    w.Raw(
         "\\par\\par\\b Площадь очага пожара принята по параметрам АУПТ"
         "\\par F\\sub o\\nosupersub\\b0  = \\b ")
        .Cut2(fire_area)
        .Raw(" м\\super 2\\nosupersub ");
  } else {
    const double d_o = p.MaxFlameSpeed * p.FireDevTime * 120;
    p.FireDiam = d_o;
    const double governing_width =
        p.RoomSizeVariant == kRoomSizeFloorArea ? p.RoomW : std::min(p.RoomL, p.RoomW);
    w.Raw(
         "\\par\\par\\b Макс. скорость распространения пламени"
         "\\par U\\sub лmax\\nosupersub\\b0  = \\b ")
        .Cut4(p.MaxFlameSpeed)
        .Raw(" м/с");
    w.Raw(
         "\\par\\par\\b Время развития очага пожара"
         "\\par \\u0964?\\sub o\\nosupersub\\b0  = \\b ")
        .Cut2(p.FireDevTime * 60)
        .Raw(" с");
    w.Raw(
         "\\par\\par\\b Диаметр очага пожара"
         "\\par d\\sub o\\nosupersub\\b0  = U\\sub лmax\\nosupersub  \\u8729? "
         "\\u0964?\\sub o\\nosupersub  \\u8729? 2 = \\b ")
        .Cut2(d_o)
        .Raw(" м");
    if (d_o >= governing_width) {
      fire_area = p.FloorA;
      w.Raw(
          "\\par\\par\\b Очаг пожара достигнет стен помещения,"
          "\\par площадь очага принята равной площади помещения"
          "\\par F\\sub o\\nosupersub\\b0  = F\\sub f\\nosupersub  = \\b ");
    } else {
      fire_area = std::numbers::pi * (d_o / 2) * (d_o / 2);
      w.Raw(
          "\\par\\par\\b Очаг пожара не достигнет стен помещения,"
          "\\par площадь очага принята равной площади круга диаметром d\\sub o\\nosupersub"
          "\\par F\\sub o\\nosupersub\\b0  = \\u0960? \\u8729? "
          "d\\sub o\\nosupersub\\super 2\\nosupersub  / 4 = \\b ");
    }
    w.Cut2(fire_area).Raw(" м\\super 2\\nosupersub ");
  }
  p.FireArea = fire_area;

  const double q_f = p.BurnK * p.MeanQ * 1000 * p.MeanPsi * fire_area;
  p.FirePower = q_f;
  w.Raw(
       "\\par\\par\\b Мощность тепловыделения очага пожара"
       "\\par Q\\sub f\\nosupersub\\b0  = \\u0951? \\u8729? "
       "Q\\sub нср\\nosupersub  \\u8729? 1000 \\u8729? \\u0936?\\sub ср\\nosupersub  \\u8729? "
       "F\\sub o\\nosupersub  = \\b ")
      .Int(q_f)
      .Raw(" кВт");

  const double convective_power = p.HeatK * q_f;
  const double z = 0.166 * std::pow(convective_power, 2.0 / 5.0);
  p.FlameH = z;
  w.Raw(
       "\\par\\par\\b Высота пламени"
       "\\par Z\\b0  = 0,166 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )"
       "\\super 2/5\\nosupersub  = \\b ")
      .Cut2(z)
      .Raw(" м");

  PlumeFormula formula_kind;
  double g_k = 0;
  if (p.CalcVariant == SmokeVariant::kGallery) {
    formula_kind = PlumeFormula::kGallery;
    g_k = 0.36 * std::pow(convective_power * p.ISmkW * p.ISmkW, 1.0 / 3.0) *
          (p.GlrSmkH + 0.25 * p.GTopH);
  } else {
    formula_kind = z >= p.NoSmkH ? PlumeFormula::kFlameAboveZone : PlumeFormula::kFlameBelowZone;
    g_k = PlumeMassFlow(formula_kind, convective_power, p.RoomH - p.SmokeLayerMax);
  }
  p.GSmoke = g_k;
  WriteMassFlowLine(w, formula_kind, g_k);

  SmokeLayerSteps(p, w, convective_power, "G\\sub ПГ\\nosupersub ");
}

void ParkingSteps(SmokeProject& p, FormulaWriter& w) {
  const double convective_power = p.HeatK * p.FirePower;
  const double z_l = 0.166 * std::pow(convective_power, 2.0 / 5.0);
  p.FlameH = z_l;
  w.Raw(
       "\\par\\par\\b Высота факела пламени"
       "\\par z\\sub l\\nosupersub\\b0  = 0,166 \\u8729? (r \\u8729? Q\\sub f\\nosupersub )"
       "\\super 2/5\\nosupersub  = \\b ")
      .Cut2(z_l)
      .Raw(" м");

  const PlumeFormula formula_kind =
      z_l >= p.NoSmkH ? PlumeFormula::kFlameAboveZone : PlumeFormula::kFlameBelowZone;
  p.GSmoke = PlumeMassFlow(formula_kind, convective_power, p.RoomH - p.SmokeLayerMax);
  WriteMassFlowLine(w, formula_kind, p.GSmoke);

  SmokeLayerSteps(p, w, convective_power, "G\\sub k\\nosupersub ");
}

}  // namespace

void CalcHall(SmokeProject& project, RtfDocument& formula, char separator) {
  StartFormulaDocument(formula, project, separator);
  FormulaWriter w(formula, separator);
  HallSteps(project, w);
}

void CalcHall(SmokeProject& project) {
  FormulaWriter w = FormulaWriter::Silent();
  HallSteps(project, w);
}

void CalcParking(SmokeProject& project, RtfDocument& formula, char separator) {
  StartFormulaDocument(formula, project, separator);
  FormulaWriter w(formula, separator);
  ParkingSteps(project, w);
}

void CalcParking(SmokeProject& project) {
  FormulaWriter w = FormulaWriter::Silent();
  ParkingSteps(project, w);
}

}  // namespace loris
