#include "smoke_exhaust/network_calculation.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "smoke_exhaust/fan_hand_over.h"
#include "smoke_exhaust/formula_writer.h"

namespace loris {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStackG = 9.81;            // m/s², outside pressures along the building
constexpr double kEjectionG = 9.807;        // m/s², the ejection part above the top valve
constexpr double kWindwardK = 0.4;          // aerodynamic coefficient of the windward facade
constexpr double kLeewardK = -0.3;          // of the leeward facade
constexpr double kCompensationShare = 1.3;  // G_Ш / (1 + 0.3)
// Stand-ins for zero divisors.
constexpr double kNoValveDivisor = 0.0001;  // V_кл = G_ПГ / 0.0001
constexpr double kColdShaftDensity = 10;    // kg/m³, when T_Ш is 0
constexpr double kNoShaftVelocity = 1000;   // m/s, no density or no cross-section
constexpr double kNoDensityDivisor = 0.00001;
constexpr double kZeroDiameter = 1e-12;  // m

constexpr DuctWallProperties kMetalWall = {0.02, 0.029718926844933, 0.690684363878944};
constexpr DuctWallProperties kConcreteWall = {0.05, 0.029718926844933, 0.690684363878944};
constexpr DuctWallProperties kBrickWall = {0.1, 0.100370824277491, 0.675860505594696};
constexpr DuctWallProperties kNoMaterialWall = {0.02, 0.100370824277491, 0.675860505594696};

double EquivalentDiameter(double area) { return 2 * std::sqrt(area / kPi); }

// Outside pressure at level h on a facade with aerodynamic coefficient k.
double OutsidePressure(double k, double rho_out, double wind, double h, double rho_supply) {
  return k * rho_out * wind * wind - kStackG * h * (rho_out - rho_supply);
}

// The air properties before the fire, shared by every section.
struct Air {
  double t_in;        // K, T_В
  double rho_out;     // kg/m³, ρ_Н
  double rho_in;      // kg/m³, ρ_В
  double rho_supply;  // kg/m³, ρ_П
  double wind;        // m/s, V_В
};

// The smoke entering the network on the storey on fire.
struct Smoke {
  double g;    // kg/s, G_ПГ
  double rho;  // kg/m³, ρ_ПГ
  double t;    // K, T_sm
};

// What a section passes on to the next one.
struct Upstream {
  double level = 0;     // m, h of the section below
  double vl = 0;        // m, its vertical length
  double p_shaft = 0;   // Pa, P_Ш there
  double dp_shaft = 0;  // Pa, ΔP_Ш of its vertical part
  double leak_sum = 0;  // kg/s, G_a up to it
};

// The pressure line: "P_НН = 0,4 ∙ ρ_Н ∙ V_В² − 9,81 ∙ h ∙ (ρ_Н − ρ_П) = …" or
// its leeward twin.
void WritePressureLine(FormulaWriter& w, bool windward, bool last, int number, const Air& air,
                       double h, double value) {
  if (windward) {
    if (last) {
      w.Raw(
          "\\par\\b     Наружное давление на наветренном фасаде на уровне выброса"
          "\\par     P\\sub НН.В\\nosupersub\\b0  = 0,4 \\u8729? \\u0961?\\sub Н\\nosupersub  "
          "\\u8729? ");
    } else {
      w.Raw(
          "\\par\\b     Давление снаружи здания с наветренной стороны"
          "\\par     P\\sub НН\\nosupersub\\b0  = 0,4 \\u8729? \\u0961?\\sub Н\\nosupersub  "
          "\\u8729? ");
    }
  } else {
    w.Raw(
        "\\par\\b     Давление снаружи здания с заветренной стороны"
        "\\par     P\\sub НЗ\\nosupersub\\b0  = -0,3 \\u8729? \\u0961?\\sub Н\\nosupersub  "
        "\\u8729? ");
  }
  w.Raw("V\\sub В\\nosupersub\\super 2\\nosupersub  - 9,81 \\u8729? ");
  if (last) {
    w.Raw("h\\sub выброс\\nosupersub ");
  } else {
    w.Raw("h\\sub ").Count(number).Raw("\\nosupersub ");
  }
  w.Raw(" \\u8729? (\\u0961?\\sub Н\\nosupersub  - \\u0961?\\sub П\\nosupersub ) =")
      .Raw(windward ? "\\par\\tab 0,4 \\u8729? " : "\\par\\tab -0,3 \\u8729? ")
      .Cut2(air.rho_out)
      .Raw(" \\u8729? ")
      .Cut2(air.wind)
      .Raw("\\super 2\\nosupersub  - 9,81 \\u8729? ")
      .Cut2(h)
      .Raw(" \\u8729? (")
      .Cut2(air.rho_out)
      .Raw(" - ")
      .Cut2(air.rho_supply)
      .Raw(") = \\b ")
      .Cut2(value)
      .Raw(" Па");
}

// One section: its results into `r`, its steps into the report.
void CalcSection(Ychastok_record& r, int index, int count, double first_level, const Air& air,
                 const Smoke& smoke, Upstream& up, FormulaWriter& w) {
  const bool first = index == 0;
  const bool last = index == count - 1;
  const int number = index + 1;

  w.Raw("\\par\\b Участок ").Count(number);
  if (!r.Storey.empty()) w.Raw(" - ").UserText(r.Storey);
  w.Raw(":\\b0 ");

  // The open valve on the storey on fire.
  r.ValveS = kClosedValveResistance;
  r.ValveVel = 0;
  r.ValveDP = 0;
  if (first) {
    r.ValveVel = r.ValveA == 0 || smoke.rho == 0 ? smoke.g / kNoValveDivisor
                                                 : smoke.g / (r.ValveA * smoke.rho);
    r.ValveDP = r.ValveVel * r.ValveVel * r.ValveZ / 2 * smoke.rho;
    w.Raw(
         "\\par\\b     Скорость продуктов горения в клапане"
         "\\par     V\\sub кл\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  / (F\\sub кл\\nosupersub  "
         "\\u8729? \\u0961?\\sub ПГ\\nosupersub ) = ")
        .Cut2(smoke.g)
        .Raw(" / (")
        .Cut2(r.ValveA)
        .Raw(" \\u8729? ")
        .Cut2(smoke.rho)
        .Raw(") = \\b ")
        .Cut2(r.ValveVel)
        .Raw(" м/с");
    w.Raw(
         "\\par\\b     Потери давления в открытом клапане"
         "\\par     \\u0916?P\\sub кл\\nosupersub\\b0  = 1 / 2 \\u8729? \\u0950?\\sub "
         "кл\\nosupersub  "
         "\\u8729? V\\sub кл\\nosupersub\\super 2\\nosupersub  \\u8729? \\u0961?\\sub "
         "ПГ\\nosupersub  "
         "= 1 / 2 \\u8729? ")
        .Cut2(r.ValveZ)
        .Raw(" \\u8729? ")
        .Cut2(r.ValveVel)
        .Raw("\\super 2\\nosupersub  \\u8729? ")
        .Cut2(smoke.rho)
        .Raw(" = \\b ")
        .Cut2(r.ValveDP)
        .Raw(" Па");
  }

  // The two duct parts.
  const bool horizontal = HasHorizontalPart(r);
  const DuctWallProperties h_wall = DuctWall(r.HMtrlCode);
  const DuctWallProperties v_wall = DuctWall(r.VMtrlCode);
  r.HDe = EquivalentDiameter(r.HF);
  r.HPerim = kPi * r.HDe;
  r.HLeakA = h_wall.leak_a;
  r.HLeakB = h_wall.leak_b;
  r.HLambda = h_wall.lambda;
  r.VDe = EquivalentDiameter(r.VF);
  r.VPerim = kPi * r.VDe;
  r.VLeakA = v_wall.leak_a;
  r.VLeakB = v_wall.leak_b;

  // Level of the section; the last one stands for the ejection above it.
  double level = first ? first_level : up.level + up.vl;
  if (last) level += r.VL;
  r.Level = level;

  r.PWind = OutsidePressure(kWindwardK, air.rho_out, air.wind, level, air.rho_supply);
  r.PLee = OutsidePressure(kLeewardK, air.rho_out, air.wind, level, air.rho_supply);
  r.PIn = (r.PWind + r.PLee) / 2;
  WritePressureLine(w, true, last, number, air, level, r.PWind);
  if (!last) {
    WritePressureLine(w, false, last, number, air, level, r.PLee);
    w.Raw(
         "\\par\\b     Давление внутри здания"
         "\\par     P\\sub В\\nosupersub\\b0  = (P\\sub НН\\nosupersub  + "
         "P\\sub НЗ\\nosupersub ) / 2 = (")
        .Cut2(r.PWind)
        .Raw(" + ")
        .Cut2(r.PLee)
        .Raw(") / 2 = \\b ")
        .Cut2(r.PIn)
        .Raw(" Па");
  }

  r.VLambda = v_wall.lambda;

  // Friction and local losses of the horizontal part, with the flow of the
  // storey on fire (for the last section: the duct from the shaft to the fan).
  r.HDP = 0;
  if (horizontal) {
    const double flux = smoke.g / r.HF;
    r.HDP = 0.5 * smoke.rho * flux * flux * (r.HLambda * r.HL / r.HDe + r.HZ);
  }
  if (last) {
    w.Raw(
        "\\par\\b     Потери давления в горизонтальном воздуховоде от шахты до вентилятора"
        "\\par     \\u0916?P\\sub сети\\nosupersub\\b0  = ");
  } else {
    w.Raw(
        "\\par\\b     Потери давления трения горизонтального участка"
        "\\par     \\u0916?P\\sub ВВ\\nosupersub\\b0  = ");
  }
  w.Raw(
       "0,5 \\u8729? \\u0961?\\sub ПГ\\nosupersub  \\u8729? "
       "(G\\sub ПГ\\nosupersub  / F\\sub ВВ\\nosupersub )\\super 2\\nosupersub  \\u8729? "
       "(\\u0955?\\sub ВВ\\nosupersub  \\u8729? L\\sub ВВ\\nosupersub  / D\\sub ЭВВ\\nosupersub  + "
       "\\u0950?\\sub ВВ\\nosupersub ) =\\par\\tab 0,5 \\u8729? ")
      .Cut2(smoke.rho)
      .Raw(" \\u8729? (")
      .Cut2(smoke.g)
      .Raw(" / ")
      .Cut2(r.HF)
      .Raw(")\\super 2\\nosupersub  \\u8729? (")
      .Cut2(r.HLambda)
      .Raw(" \\u8729? ")
      .Cut2(r.HL)
      .Raw(" / ")
      .Cut2(r.HDe)
      .Raw(" + ")
      .Cut2(r.HZ)
      .Raw(") = \\b ")
      .Cut2(r.HDP)
      .Raw(" Па");

  // Pressure in the shaft.
  if (last) {
    w.Raw(
        "\\par\\b     Давление в шахте ДУ на уровне верхнего дымового клапана"
        "\\par     P\\sub ШN\\nosupersub\\b0  = ");
  } else {
    w.Raw(
        "\\par\\b     Давление в шахте"
        "\\par     P\\sub Ш\\nosupersub\\b0  = ");
  }
  if (first) {
    r.PShaft = r.PWind - r.ValveDP - r.HDP;
    w.Raw(
         "P\\sub НН\\nosupersub  - \\u0916?P\\sub кл\\nosupersub  - \\u0916?P\\sub ВВ\\nosupersub  "
         "= ")
        .Cut2(r.PWind)
        .Raw(" - ")
        .Cut2(r.ValveDP)
        .Raw(" - ")
        .Cut2(r.HDP);
  } else {
    r.PShaft = up.p_shaft - up.dp_shaft;
    w.Raw("P\\sub Ш(i-1)\\nosupersub  - \\u0916?P\\sub Ш(i-1)\\nosupersub  = ")
        .Cut2(up.p_shaft)
        .Raw(" - ")
        .Cut2(up.dp_shaft);
  }
  w.Raw(" = \\b ").Cut2(r.PShaft).Raw(" Па");

  // Air leaking in through the walls of both parts and the closed valve.
  const double dp_in = r.PIn - r.PShaft;
  r.LeakSpec = air.rho_in / 3600 * r.VLeakA * std::pow(std::fabs(dp_in), r.VLeakB);
  r.VLeak = r.LeakSpec * kPi * r.VDe * r.VL;
  w.Raw(
       "\\par\\b     Удельные подсосы воздуховода"
       "\\par     G\\sub фШуд\\nosupersub\\b0  = \\u0961?\\sub В\\nosupersub  / "
       "3600 \\u8729? a \\u8729? (P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub )"
       "\\super b\\nosupersub  = ")
      .Cut2(air.rho_in)
      .Raw(" / 3600 \\u8729? ")
      .Cut4(r.VLeakA)
      .Raw(" \\u8729? (")
      .Cut2(r.PIn)
      .Raw(" - ")
      .Cut2(r.PShaft)
      .Raw(")\\super ")
      .Cut2(r.VLeakB)
      .Raw("\\nosupersub  = \\b ")
      .Fixed6(r.LeakSpec)
      .Raw(" кг/с/м\\super 2\\nosupersub ");
  w.Raw(
       "\\par\\b     Подсосы воздуховода"
       "\\par     G\\sub фШ\\nosupersub\\b0  = G\\sub фШуд\\nosupersub  \\u8729? S\\sub "
       "Ш\\nosupersub  = ")
      .Fixed6(r.LeakSpec)
      .Raw(" \\u8729? ")
      .Cut2(kPi * r.VDe * r.VL)
      .Raw(" = \\b ")
      .Fixed6(r.VLeak)
      .Raw(" кг/с");

  r.HLeak = 0;
  if (horizontal) {
    r.HLeak =
        air.rho_in / 3600 * r.HLeakA * std::pow(std::fabs(dp_in), r.HLeakB) * kPi * r.HDe * r.HL;
    w.Raw(
         "\\par\\b     Подсосы горизонтального участка"
         "\\par     G\\sub фВВ\\nosupersub\\b0  = \\u0961?\\sub В\\nosupersub  / "
         "3600 \\u8729? a \\u8729? (P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub )"
         "\\super b\\nosupersub  \\u8729? S\\sub ВВ\\nosupersub  =\\par\\tab ")
        .Cut2(air.rho_in)
        .Raw(" / 3600 \\u8729? ")
        .Cut4(r.HLeakA)
        .Raw(" \\u8729? (")
        .Cut2(r.PIn)
        .Raw(" - ")
        .Cut2(r.PShaft)
        .Raw(")\\super ")
        .Cut2(r.HLeakB)
        .Raw("\\nosupersub  \\u8729? ")
        .Cut2(kPi * r.HDe * r.HL)
        .Raw(" = \\b ")
        .Fixed6(r.HLeak)
        .Raw(" кг/с");
  }

  // A closed valve leaks only on the storeys between the one on fire and
  // the top, and only when the building pushes air into the shaft.
  r.ValveLeak = 0;
  if (!first && !last) {
    double x = dp_in / r.ValveS;
    if (x < 0) x = 0;
    r.ValveLeak = r.ValveA * std::sqrt(x);
    w.Raw(
         "\\par\\b     Подсосы закрытого клапана"
         "\\par     G\\sub фКЛ\\nosupersub\\b0  = F\\sub КЛ\\nosupersub  \\u8729? "
         "\\u8730?((P\\sub В\\nosupersub  - P\\sub Ш\\nosupersub ) / S\\sub КЛ\\nosupersub ) = ")
        .Cut2(r.ValveA)
        .Raw(" \\u8729? \\u8730?((")
        .Cut2(r.PIn)
        .Raw(" - ")
        .Cut2(r.PShaft)
        .Raw(") / ")
        .Cut2(r.ValveS)
        .Raw(") = \\b ")
        .Fixed6(r.ValveLeak)
        .Raw(" кг/с");
  }

  r.Leak = r.VLeak + r.HLeak + r.ValveLeak;
  w.Raw(
       "\\par\\b     Суммарные подсосы участка"
       "\\par     G\\sub ф\\nosupersub\\b0  = G\\sub фШ\\nosupersub  + "
       "G\\sub фВВ\\nosupersub  + G\\sub фКЛ\\nosupersub  = ")
      .Fixed6(r.VLeak)
      .Raw(" + ")
      .Fixed6(r.HLeak)
      .Raw(" + ")
      .Fixed6(r.ValveLeak)
      .Raw(" = \\b ")
      .Fixed6(r.Leak)
      .Raw(" кг/с");

  // The mixed flow above the section.
  const double leak_sum = up.leak_sum + r.Leak;
  r.LeakSum = leak_sum;
  r.GShaft = smoke.g + leak_sum;
  w.Raw(
       "\\par\\b     Суммарные подсосы "
       "\\par     G\\sub a\\nosupersub\\b0  = \\u8721?G\\sub фj\\nosupersub  = \\b ")
      .Fixed6(leak_sum)
      .Raw(" кг/с");
  w.Raw(
       "\\par\\b     Расход продуктов горения с учетом подсосов"
       "\\par     G\\sub Ш\\nosupersub\\b0  = G\\sub ПГ\\nosupersub  + G\\sub a\\nosupersub  = ")
      .Cut2(smoke.g)
      .Raw(" + ")
      .Fixed6(leak_sum)
      .Raw(" = \\b ")
      .Fixed6(r.GShaft)
      .Raw(" кг/с");

  const double heat = air.t_in * leak_sum + smoke.t * smoke.g;
  const double mass = smoke.g + leak_sum;
  r.TShaft = mass == 0 ? heat : heat / mass;
  w.Raw(
       "\\par\\b     Температура продуктов горения на участке шахты"
       "\\par     T\\sub Ш\\nosupersub\\b0  = (T\\sub В\\nosupersub  \\u8729? G\\sub a\\nosupersub "
       " + "
       "T\\sub sm\\nosupersub  \\u8729? G\\sub ПГ\\nosupersub ) / "
       "(G\\sub ПГ\\nosupersub  + G\\sub a\\nosupersub ) =\\par\\tab (")
      .Cut2(air.t_in)
      .Raw(" \\u8729? ")
      .Fixed6(leak_sum)
      .Raw(" + ")
      .Cut2(smoke.t)
      .Raw(" \\u8729? ")
      .Cut2(smoke.g)
      .Raw(") / (")
      .Cut2(smoke.g)
      .Raw(" + ")
      .Fixed6(leak_sum)
      .Raw(") = \\b ")
      .Cut2(r.TShaft)
      .Raw(" °K");

  const double rho = r.TShaft == 0 ? kColdShaftDensity : 353 / r.TShaft;
  r.RhoShaft = rho;
  r.LShaft = 3600 * r.GShaft / rho;
  if (last) {
    w.Raw(
        "\\par\\b     Плотность продуктов горения на уровне выброса"
        "\\par     \\u0961?\\sub N\\nosupersub\\b0  = ");
  } else {
    w.Raw(
        "\\par\\b     Плотность продуктов горения"
        "\\par     \\u0961?\\sub ПГ\\nosupersub\\b0  = ");
  }
  w.Raw("353 / T\\sub Ш\\nosupersub  = 353 / ")
      .Cut2(r.TShaft)
      .Raw(" = \\b ")
      .Cut2(rho)
      .Raw(" кг/м\\super 3\\nosupersub ");
  w.Raw(
       "\\par\\b     Объемный расход продуктов горения"
       "\\par     L\\sub ПГ\\nosupersub\\b0  = G\\sub Ш\\nosupersub  / ")
      .Raw(last ? "\\u0961?\\sub N\\nosupersub  \\u8729? 3600 = "
                : "\\u0961?\\sub ПГ\\nosupersub  \\u8729? 3600 = ")
      .Fixed6(r.GShaft)
      .Raw(" / ")
      .Cut2(rho)
      .Raw(" \\u8729? 3600 = \\b ")
      .Int(r.LShaft)
      .Raw(" м\\super 3\\nosupersub /час");

  // The vertical part up to the next section; the last one ends at the fan.
  r.VShaftVel = 0;
  r.VDP = 0;
  if (!last) {
    r.VShaftVel = rho == 0 || r.VF == 0 ? kNoShaftVelocity : r.GShaft / rho / r.VF;
    const double friction = std::fabs(r.VDe) < kZeroDiameter ? 0 : r.VLambda * r.VL / r.VDe;
    r.VDP = 0.5 * rho * r.VShaftVel * r.VShaftVel * (friction + r.VZ);
    w.Raw(
         "\\par\\b     Скорость продуктов горения в вертикальном участке"
         "\\par     V\\sub Ш\\nosupersub\\b0  = G\\sub Ш\\nosupersub  / "
         "(\\u0961?\\sub ПГ\\nosupersub  \\u8729? F\\sub Ш\\nosupersub ) = ")
        .Cut2(r.GShaft)
        .Raw(" / (")
        .Cut2(rho)
        .Raw(" \\u8729? ")
        .Cut2(r.VF)
        .Raw(") = \\b ")
        .Cut2(r.VShaftVel)
        .Raw(" м/с");
    w.Raw(
         "\\par\\b     Потери давления трения вертикального участка"
         "\\par     \\u0916?P\\sub Ш\\nosupersub\\b0  = 0,5 \\u8729? \\u0961?\\sub ПГ\\nosupersub  "
         "\\u8729? V\\sub Ш\\nosupersub\\super 2\\nosupersub  \\u8729? "
         "(\\u0955?\\sub Ш\\nosupersub  \\u8729? L\\sub Ш\\nosupersub  / D\\sub ЭШ\\nosupersub  + "
         "\\u0950?\\sub Ш\\nosupersub ) =\\par\\tab 0,5 \\u8729? ")
        .Cut2(rho)
        .Raw(" \\u8729? ")
        .Cut2(r.VShaftVel)
        .Raw("\\super 2\\nosupersub  \\u8729? (")
        .Cut2(r.VLambda)
        .Raw(" \\u8729? ")
        .Cut2(r.VL)
        .Raw(" / ")
        .Cut2(r.VDe)
        .Raw(" + ")
        .Cut2(r.VZ)
        .Raw(") = \\b ")
        .Cut2(r.VDP)
        .Raw(" Па");
  }

  up.level = r.Level;
  up.vl = r.VL;
  up.p_shaft = r.PShaft;
  up.dp_shaft = r.VDP;
  up.leak_sum = leak_sum;
}

}  // namespace

DuctWallProperties DuctWall(std::uint8_t material_code) {
  switch (material_code) {
    case 1:
      return kMetalWall;
    case 2:
      return kConcreteWall;
    case 3:
    case 4:
      return kBrickWall;
    default:
      return kNoMaterialWall;
  }
}

bool HasHorizontalPart(const Ychastok_record& section) { return section.HF > 0 && section.HL > 0; }

namespace {

NetworkOutcome NetworkSteps(SmokeProject& p, FormulaWriter& w) {
  Air air{};
  air.t_in = p.AirTemp;
  air.rho_out = 353 / p.OutAirTemp;
  air.rho_in = 353 / air.t_in;
  const double t_supply = (p.OutAirTemp + air.t_in) / 2;
  air.rho_supply = 353 / t_supply;
  air.wind = p.WindSpeed;
  p.RhoOut = air.rho_out;
  p.RhoIn = air.rho_in;
  p.TSupply = t_supply;
  p.RhoSupply = air.rho_supply;

  w.Raw(
       "\\par\\par\\b Температура наружного воздуха"
       "\\par T\\sub Н\\nosupersub\\b0  = t\\sub Н\\nosupersub  + 273 = \\b ")
      .Cut2(p.OutAirTemp)
      .Raw(" °K");
  w.Raw(
       "\\par\\par\\b Температура внутреннего воздуха до начала пожара"
       "\\par T\\sub В\\nosupersub\\b0  = T\\sub r\\nosupersub  = \\b ")
      .Cut2(air.t_in)
      .Raw(" °K");
  w.Raw(
       "\\par\\par\\b Плотность наружного воздуха"
       "\\par \\u0961?\\sub Н\\nosupersub\\b0  = 353 / T\\sub Н\\nosupersub  = \\b ")
      .Cut2(air.rho_out)
      .Raw(" кг/м\\super 3\\nosupersub ");
  w.Raw(
       "\\par\\par\\b Плотность внутреннего воздуха до начала пожара"
       "\\par \\u0961?\\sub В\\nosupersub\\b0  = 353 / T\\sub В\\nosupersub  = \\b ")
      .Cut2(air.rho_in)
      .Raw(" кг/м\\super 3\\nosupersub ");
  w.Raw(
       "\\par\\par\\b Температура приточного воздуха"
       "\\par T\\sub П\\nosupersub\\b0  = (T\\sub Н\\nosupersub  + T\\sub В\\nosupersub ) / 2 = "
       "\\b ")
      .Cut2(t_supply)
      .Raw(" °K");
  w.Raw(
       "\\par\\par\\b Плотность приточного воздуха"
       "\\par \\u0961?\\sub П\\nosupersub\\b0  = 353 / T\\sub П\\nosupersub  = \\b ")
      .Cut2(air.rho_supply)
      .Raw(" кг/м\\super 3\\nosupersub ");

  const int count = static_cast<int>(p.Sections.size());
  w.Raw("\\par\\par\\b Участки сети вытяжной противодымной вентиляции (всего ")
      .Count(count)
      .Raw(")\\b0 ");
  if (count == 0) {
    w.Raw("\\par\\par }");
    return NetworkOutcome::kNoSections;
  }

  const Smoke smoke{p.GSmoke, p.RhoSmoke, p.TSmoke};
  const double first_level = p.CalcVariant == SmokeVariant::kCorridor ? p.Floor1Lvl : 0;
  Upstream up;
  for (int i = 0; i < count; ++i) {
    CalcSection(p.Sections[static_cast<std::size_t>(i)], i, count, first_level, air, smoke, up, w);
  }

  // The top of the network and the fan.
  const Ychastok_record& top = p.Sections.back();
  const double eject_level = top.Level;
  const double rho_top = top.RhoShaft;
  const double g_top = top.GShaft;
  const double fan_temp = top.TShaft;
  const bool hot600 = NeedsHot600(fan_temp);
  const double p_eject = top.PWind + kEjectionG * eject_level * (rho_top - air.rho_supply);
  const double fan_pressure = std::fabs(top.PShaft - p_eject) + top.HDP;
  const double fan_flow = g_top / (rho_top == 0 ? kNoDensityDivisor : rho_top) * 3600;
  const double g_comp = g_top / kCompensationShare;
  const double l_comp = g_comp / (air.rho_out == 0 ? kNoDensityDivisor : air.rho_out) * 3600;
  p.EjectLevel = eject_level;
  p.RhoTop = rho_top;
  p.GTop = g_top;
  p.PEject = p_eject;
  p.FanPressure = fan_pressure;
  p.FanFlow = fan_flow;
  p.GCompensation = g_comp;
  p.LCompensation = l_comp;

  w.Raw(
       "\\par\\par\\b Давление вертикального участка выброса"
       "\\par P\\sub выбр\\nosupersub\\b0  = P\\sub НН.В\\nosupersub  + "
       "g \\u8729? h\\sub выбр\\nosupersub  \\u8729? (\\u0961?\\sub N\\nosupersub  - "
       "\\u0961?\\sub П\\nosupersub ) = ")
      .Cut2(top.PWind)
      .Raw(" + 9.807 \\u8729? ")
      .Cut2(eject_level)
      .Raw(" \\u8729? (")
      .Cut2(rho_top)
      .Raw(" - ")
      .Cut2(air.rho_supply)
      .Raw(") = \\b ")
      .Int(p_eject)
      .Raw(" Па");
  w.Raw(
       "\\par\\par\\b\\ul Давление вентилятора\\ul0"
       "\\par P\\sub вент\\nosupersub\\b0  = |P\\sub ШN\\nosupersub  - P\\sub выбр\\nosupersub | + "
       "\\u0916?P\\sub сети\\nosupersub  = |")
      .Cut2(top.PShaft)
      .Raw(" - ")
      .Cut2(p_eject)
      .Raw("| + ")
      .Cut2(top.HDP)
      .Raw(" = \\b ")
      .Int(fan_pressure)
      .Raw(" Па");
  w.Raw(
       "\\par\\par\\b\\ul Объемный расход продуктов горения\\ul0"
       "\\par L\\sub вент\\nosupersub\\b0  = G\\sub Ш\\nosupersub  / "
       "\\u0961?\\sub N\\nosupersub  \\u8729? 3600 = ")
      .Fixed6(g_top)
      .Raw(" / ")
      .Cut2(rho_top)
      .Raw(" \\u8729? 3600 = \\b ")
      .Int(fan_flow)
      .Raw(" м\\super 3\\nosupersub /час");
  w.Raw(
       "\\par\\par\\b\\ul Компенсирующая подача воздуха\\ul0"
       "\\par G\\sub a\\nosupersub\\b0  = G\\sub Ш\\nosupersub  / (1 - n) = ")
      .Fixed6(g_top)
      .Raw(" / (1 + 0,3) = \\b ")
      .Fixed6(g_comp)
      .Raw(" кг/с");
  w.Raw(
       "\\par\\b \\par L\\sub a\\nosupersub\\b0  = G\\sub a\\nosupersub  / "
       "\\u0961?\\sub Н\\nosupersub  \\u8729? 3600 = ")
      .Fixed6(g_comp)
      .Raw(" / ")
      .Cut2(air.rho_out)
      .Raw(" \\u8729? 3600 = \\b ")
      .Int(l_comp)
      .Raw(" м\\super 3\\nosupersub /час");
  w.Raw("\\par\\par }");

  // A duty that is no number (impossible inputs such as a negative room
  // size) cannot select a fan: the record keeps the last real one.
  if (!std::isfinite(fan_temp) || !std::isfinite(fan_flow) || !std::isfinite(fan_pressure)) {
    return NetworkOutcome::kNotFinite;
  }
  FanHandOverRecord& record = FanHandOver();
  record.Hot600 = hot600;
  record.FanTemp = fan_temp;
  record.FanFlow = fan_flow;
  record.FanPressure = fan_pressure;
  return NetworkOutcome::kHandedOver;
}

}  // namespace

NetworkOutcome CalcNetwork(SmokeProject& project, RtfDocument& formula, char separator) {
  FormulaWriter w(formula, separator);
  return NetworkSteps(project, w);
}

NetworkOutcome CalcNetwork(SmokeProject& project) {
  FormulaWriter w = FormulaWriter::Silent();
  return NetworkSteps(project, w);
}

}  // namespace loris
