#include "supply_ventilation/lift_calculation.h"

#include <cmath>
#include <string>

#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_lines.h"

namespace loris {
namespace {

// ξl, the densities, Sdl, Sdr and Slr.
void CommonStart(SupplyProject& p, LiftResults& r) {
  if (IsNearZero(p.LiftCageKoefXil)) {
    r.XilDerived = true;
    p.LiftCageKoefXil = p.LiftShaftArea == 0 ? 4.3 : 4.3 + p.LiftCageArea / p.LiftShaftArea;
  }
  r.Xil = p.LiftCageKoefXil;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tl = p.LiftShaftAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoL = DensityOrZero(r.Tl);
  r.RhoR = DensityOrZero(r.Tr);
  if (IsNearZero(p.LiftShaftDoorSpecResist)) {
    r.SdlDerived = true;
    p.LiftShaftDoorSpecResist = r.RhoL == 0 ? 0 : 2600 / r.RhoL;
  }
  if (IsNearZero(p.LiftHallDoorSpecResist)) {
    r.SdrDerived = true;
    p.LiftHallDoorSpecResist = r.RhoL == 0 ? 0 : 5300 / r.RhoL;
  }
  r.Sdl = p.LiftShaftDoorSpecResist;
  r.Sdr = p.LiftHallDoorSpecResist;
  const double shaft = p.LiftCageQty * p.LiftShaftDoorArea;
  const double hall = p.LiftHallDoorQty * p.LiftHallDoorArea;
  r.Slr = (shaft * shaft == 0 ? 0 : r.Sdl / (shaft * shaft)) +
          (hall * hall == 0 ? 0 : r.Sdr / (hall * hall));
  r.h0l = p.LiftAirEntryHeadInterval;
}

double Wind(const SupplyProject& p, double rho_a) {
  return 0.25 * (p.KoefWW - p.KoefW0) * rho_a * p.WindSpeed * p.WindSpeed;
}

// ξl / (n·Fdl)², plus the hall term when asked.
double OpenDoorResistance(const SupplyProject& p, bool with_hall) {
  const double shaft = p.LiftCageQty * p.LiftShaftDoorArea;
  // The hall term uses the cage count n, as the printed formula does.
  const double hall = p.LiftCageQty * p.LiftHallDoorArea;
  double c = IsNearZero(shaft * shaft) ? 0 : p.LiftCageKoefXil / (shaft * shaft);
  if (with_hall && !IsNearZero(hall * hall)) c += (p.LiftHallDoorKoefXid + 1) / (hall * hall);
  return c;
}

void Fan(const SupplyProject& p, LiftResults& r) {
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.SumGl / r.RhoA;
  r.Psv = kFanReserve * (kGravity * r.hlN * (r.RhoA - r.RhoL) + r.PlI +
                         kGravity * r.h0l * (r.RhoA - r.RhoR) + p.LiftEntryShaftPress);
}

void LowestFloor(const SupplyProject& p, LiftResults& r) {
  r.hNpe = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  r.PlNpe =
      kReferencePressure + kGravity * (0.5 * p.LiftShaftDoorHeight + r.hNpe) * (r.RhoL - r.RhoR);
}

}  // namespace

LiftResults CalcLiftAbove(SupplyProject& p) {
  LiftResults r;
  CommonStart(p, r);
  const double hdl = p.LiftShaftDoorHeight;
  r.Wind = p.LiftJoinWall ? Wind(p, r.RhoA) : 0;
  r.Pl2 =
      kReferencePressure - kGravity * (hdl / 2 + p.SecondFloorLevel) * (r.RhoL - r.RhoR) + r.Wind;
  if (p.LiftJoinUG) {
    LowestFloor(p, r);
    r.PlI = r.PlNpe;
  } else {
    r.PlI = r.Pl2;
  }
  const double c = OpenDoorResistance(p, p.LiftFenceHallAll);
  const double d = c != 0 ? 2 * r.RhoL * (r.Pl2 + kHalfGravity * hdl * (r.RhoA - r.RhoL)) / c : 0;
  r.Gl1 = d >= 0 ? std::sqrt(d) : 0;
  if (r.Slr != 0) {
    for (std::int64_t j = 2; j <= p.OGFloorQty; ++j) {
      const double radicand =
          (r.PlI +
           kGravity *
               (p.SecondFloorLevel + static_cast<double>(j - 2) * p.OGFloorHeight + 0.5 * hdl) *
               (r.RhoL - r.RhoR)) /
          r.Slr;
      if (radicand >= 0) r.SumDGl += std::sqrt(radicand);
    }
  }
  r.SumGl = r.Gl1 + r.SumDGl;
  r.hlN = (p.OGFloorQty - 1.0) * p.OGFloorHeight + p.SecondFloorLevel - p.FirstFloorLevel;
  if (p.LiftJoinUG) r.hlN += p.UGFloorQty * p.UGFloorHeight;
  Fan(p, r);
  return r;
}

LiftResults CalcLiftBelow(SupplyProject& p) {
  LiftResults r;
  CommonStart(p, r);
  const double hdl = p.LiftShaftDoorHeight;
  LowestFloor(p, r);
  r.Wind = Wind(p, r.RhoA);
  const double c = OpenDoorResistance(p, true);
  const double d = IsNearZero(c)
                       ? 0
                       : 2 * r.RhoL *
                             (kReferencePressure - kHalfGravity * hdl * (r.RhoL - r.RhoR) + r.Wind -
                              kGravity * (r.hNpe - 0.5 * hdl) * (r.RhoA - r.RhoL)) /
                             c;
  r.Gl1 = d >= 0 ? std::sqrt(d) : 0;
  r.PlI = r.PlNpe;
  if (!IsNearZero(r.Slr)) {
    for (std::int64_t k = 1; k <= p.UGFloorQty; ++k) {
      const double radicand =
          (r.PlI + kGravity *
                       (static_cast<double>(k - p.UGFloorQty) * p.UGFloorHeight - 0.5 * hdl) *
                       (r.RhoL - r.RhoR)) /
          r.Slr;
      if (radicand >= 0) r.SumDGl += std::sqrt(radicand);
    }
  }
  r.SumGl = r.Gl1 + r.SumDGl;
  r.hlN = p.UGFloorQty * p.UGFloorHeight;
  Fan(p, r);
  return r;
}

// ------------------------------------------------------------ report

namespace {

void WriteCommonStart(SupplyLines& w, const LiftResults& r) {
  if (r.XilDerived) {
    w.Value(
        "\\par КМС узла \"кабина-шахта\" при открытых дверях на основном посадочном "
        "этаже\\par\\b \\u0958?\\sub l\\nosupersub\\b0  = 4,3 + F\\sub lc\\nosupersub  / "
        "F\\sub ls\\nosupersub  = \\b ",
        r.Xil);
  }
  w.Value("\\par\\b T\\sub a\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273,15 = \\b ", r.Ta,
          kKelvinUnit, "\\b0 ");
  w.Value("\\par\\b T\\sub l\\nosupersub\\b0  = t\\sub l\\nosupersub  + 273,15 = \\b ", r.Tl,
          kKelvinUnit, "\\b0 ");
  w.Value("\\par\\b T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273,15 = \\b ", r.Tr,
          kKelvinUnit);
  w.Value(
      "\\par Плотность наружного воздуха\\par\\b \\u0961?\\sub a\\nosupersub\\b0  = 353 / "
      "T\\sub a\\nosupersub  = \\b ",
      r.RhoA, kDensityUnit);
  w.Value(
      "\\par Плотность воздуха в лифтовой шахте\\par\\b \\u0961?\\sub l\\nosupersub\\b0  = "
      "353 / T\\sub l\\nosupersub  = \\b ",
      r.RhoL, kDensityUnit);
  w.Value(
      "\\par Плотность воздуха во внутренних помещениях\\par\\b \\u0961?\\sub "
      "r\\nosupersub\\b0  = 353 / T\\sub r\\nosupersub  = \\b ",
      r.RhoR, kDensityUnit);
  if (r.SdlDerived) {
    w.Value(
        "\\par Характеристика удельного сопротивления воздухопроницанию дверей лифтовой "
        "шахты\\par\\b S\\sub dl\\nosupersub\\b0  = 2600 / \\u0961?\\sub l\\nosupersub  = \\b ",
        r.Sdl, kResistanceUnit);
  }
  if (r.SdrDerived) {
    w.Value(
        "\\par Характеристика удельного сопротивления воздухопроницанию дверей лифтового "
        "холла\\par\\b S\\sub dr\\nosupersub\\b0  = 5300 / \\u0961?\\sub l\\nosupersub  = \\b ",
        r.Sdr, kResistanceUnit);
  }
  w.Value(
      "\\par Суммарная характеристика удельного сопротивления воздухопроницанию "
      "дверей\\par шахты и холла на каждом этаже\\par\\b S\\sub lr\\nosupersub\\b0  = S\\sub "
      "dl\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super 2\\nosupersub  + S\\sub "
      "dr\\nosupersub  / (m \\u8729? F\\sub dr\\nosupersub )\\super 2\\nosupersub  = \\b ",
      r.Slr, " \\super 1\\nosupersub /кг/м");
}

void WriteLowestFloor(SupplyLines& w, const LiftResults& r) {
  w.Value(
      "\\par Уровень нижнего подземного этажа\\par\\b h\\sub (Nпэ)\\nosupersub\\b0  = h\\sub "
      "(1)\\nosupersub  - \\u0916?h\\sub ПЭ\\nosupersub  \\u8729? N\\sub ПЭ\\nosupersub  = \\b ",
      r.hNpe, kMetreUnit);
  w.Value(
      "\\par Давление на уровне нижнего подземного этажа\\par\\b P\\sub l(Nпэ)\\nosupersub\\b0 "
      " = 20 + g \\u8729? (h\\sub (Nпэ)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
      "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b ",
      r.PlNpe, kPascalUnit);
}

void WriteFanLines(SupplyLines& w, const SupplyProject& p, const LiftResults& r) {
  w.Text(kFanDataHeading);
  w.Value(
      "\\par Разность уровней расположения воздухоприёмного устройства и оголовка лифтовой "
      "шахты\\par\\b h\\sub 0l\\nosupersub\\b0  = \\b ",
      r.h0l, kMetreUnit);
  w.Value(
      "\\par Высота лифтовой шахты между уровнями нижнего и верхнего этажей\\par\\b h\\sub "
      "lN\\nosupersub\\b0  = \\b ",
      r.hlN, kMetreUnit);
  w.Value(
      "\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? "
      "\\u0931?G\\sub l\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b ",
      r.Lv, kVolumeFlowUnit);
  w.Value(
      "\\par Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
      "лифтовой шахты\\par\\b P\\sub dl\\nosupersub\\b0  = \\b ",
      p.LiftEntryShaftPress, kPascalUnit);
  // The printed formula divides by ρa, the value does not (pascals).
  w.Value(
      "\\par Напор вентилятора\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? [P\\sub "
      "l\\nosupersub  + g \\u8729? h\\sub lN\\nosupersub  \\u8729? (\\u0961?\\sub "
      "a\\nosupersub  - \\u0961?\\sub l\\nosupersub ) + g \\u8729? h\\sub 0l\\nosupersub  "
      "\\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + P\\sub "
      "dl\\nosupersub ] / \\u0961?\\sub a\\nosupersub  = \\b ",
      r.Psv, kPascalUnit);
  w.Text("\\par ");
}

constexpr std::string_view kWindTerm =
    "(K\\sub WW\\nosupersub  - K\\sub W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  "
    "\\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub ";
constexpr std::string_view kShaftOnly =
    "[\\u0958?\\sub l\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super "
    "2\\nosupersub ]\\}\\super 1/2\\nosupersub ";
constexpr std::string_view kShaftAndHall =
    "[\\u0958?\\sub l\\nosupersub  / (n \\u8729? F\\sub dl\\nosupersub )\\super 2\\nosupersub  + "
    "(\\u0958?\\sub d\\nosupersub  + 1) / (n \\u8729? F\\sub dr\\nosupersub )\\super "
    "2\\nosupersub ]\\}\\super 1/2\\nosupersub ";
constexpr std::string_view kGl1Start =
    "\\par Расход воздуха на уровне нижнего надземного этажа\\par\\b G\\sub l(1)\\nosupersub\\b0 "
    " = \\{2 \\u8729? \\u0961?\\sub l\\nosupersub  \\u8729? ";
constexpr std::string_view kLeakStart =
    "\\par Суммарный расход воздуха через закрытые двери шахты и холлов\\par\\b "
    "\\u0931?\\u0916?G\\sub "
    "l(i)\\nosupersub\\b0  = \\u0931?\\{[P\\sub l(i)\\nosupersub  + ";

}  // namespace

void WriteLiftAbove(RtfDocument& doc, const SupplyProject& p, const LiftResults& r,
                    char separator) {
  SupplyLines w(doc, separator);
  WriteCommonStart(w, r);
  std::string pl2 =
      "\\par Давление на уровне этажа над основным посадочным\\par\\b P\\sub "
      "l(2)\\nosupersub\\b0  = 20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 "
      "\\u8729? h\\sub dl\\nosupersub ) \\u8729? (\\u0961?\\sub l\\nosupersub  - "
      "\\u0961?\\sub r\\nosupersub )";
  if (p.LiftJoinWall) pl2 += " + 0,25 \\u8729? " + std::string(kWindTerm);
  w.Value(pl2 + " = \\b ", r.Pl2, kPascalUnit);
  if (p.LiftJoinUG) {
    WriteLowestFloor(w, r);
    w.Value(
        "\\par Давление в шахте принято равным\\par\\b P\\sub l(i)\\nosupersub\\b0  = P\\sub "
        "l(Nпэ)\\nosupersub  = \\b ",
        r.PlI, kPascalUnit);
  } else {
    w.Value(
        "\\par Давление в шахте принято равным\\par\\b P\\sub l(i)\\nosupersub\\b0  = P\\sub "
        "l(2)\\nosupersub  = \\b ",
        r.PlI, kPascalUnit);
  }
  std::string gl1(kGl1Start);
  if (p.LiftJoinWall) {
    gl1 +=
        "[20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
        "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,25 "
        "\\u8729? ";
    gl1 += kWindTerm;
    gl1 +=
        " +\\par\\tab 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub "
        "a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ";
    gl1 += p.LiftFenceHallAll ? kShaftAndHall : kShaftOnly;
  } else if (p.LiftFenceHallAll) {
    gl1 +=
        "[20 - g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) "
        "\\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,5 \\u8729? "
        "g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - "
        "\\u0961?\\sub l\\nosupersub )] /\\par\\tab ";
    gl1 += kShaftAndHall;
  } else {
    gl1 +=
        "[P\\sub l(2)\\nosupersub  + 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? "
        "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ";
    gl1 += kShaftOnly;
  }
  w.Value(gl1 + " = \\b ", r.Gl1, kMassFlowUnit);
  std::string leak(kLeakStart);
  leak +=
      "g \\u8729? (h\\sub i\\nosupersub  + 0,5 \\u8729? h\\sub dl\\nosupersub ) \\u8729? "
      "(\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub )";
  // The wind text is printed although the sum takes the wind only through Pl(2).
  if (p.LiftJoinWall) leak += " - 0,25 \\u8729? " + std::string(kWindTerm);
  leak += "] / S\\sub lr\\nosupersub \\}\\super 1/2\\nosupersub  = \\b ";
  w.Value(leak, r.SumDGl, kMassFlowUnit);
  w.Value(
      "\\par Расход воздуха, необходимый для подачи в шахту надземной части здания\\par\\b "
      "\\u0931?G\\sub l\\nosupersub\\b0  = G\\sub l(1)\\nosupersub  + \\u0931?\\u0916?G\\sub "
      "l(i)\\nosupersub  = \\b ",
      r.SumGl, kMassFlowUnit);
  WriteFanLines(w, p, r);
}

void WriteLiftBelow(RtfDocument& doc, const SupplyProject& p, const LiftResults& r,
                    char separator) {
  SupplyLines w(doc, separator);
  WriteCommonStart(w, r);
  WriteLowestFloor(w, r);
  std::string gl1(kGl1Start);
  gl1 +=
      "[20 - 0,5 \\u8729? g \\u8729? h\\sub dl\\nosupersub  \\u8729? (\\u0961?\\sub "
      "l\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + 0,25 \\u8729? ";
  gl1 += kWindTerm;
  gl1 +=
      " -\\par\\tab g \\u8729? (h\\sub (Nпэ)\\nosupersub  - 0,5 \\u8729? h\\sub dl\\nosupersub ) "
      "\\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub l\\nosupersub )] / ";
  gl1 += kShaftAndHall;
  w.Value(gl1 + " = \\b ", r.Gl1, kMassFlowUnit);
  w.Value(
      "\\par Давление в шахте принято равным\\par\\b P\\sub l(i)\\nosupersub\\b0  = P\\sub "
      "l(Nпэ)\\nosupersub  = \\b ",
      r.PlI, kPascalUnit);
  std::string leak(kLeakStart);
  leak +=
      "g \\u8729? (h\\sub (Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub "
      "dl\\nosupersub )) \\u8729? (\\u0961?\\sub l\\nosupersub  - \\u0961?\\sub r\\nosupersub "
      ")] / S\\sub lr\\nosupersub \\}\\super 1/2\\nosupersub  = \\b ";
  w.Value(leak, r.SumDGl, kMassFlowUnit);
  w.Value(
      "\\par Расход воздуха, необходимый для подачи в шахту подземной части здания\\par\\b "
      "\\u0931?G\\sub l\\nosupersub\\b0  = G\\sub l(1)\\nosupersub  + \\u0931?\\u0916?G\\sub "
      "l(i)\\nosupersub  = \\b ",
      r.SumGl, kMassFlowUnit);
  WriteFanLines(w, p, r);
}

}  // namespace loris
