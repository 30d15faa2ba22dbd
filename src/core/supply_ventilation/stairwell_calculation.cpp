#include "supply_ventilation/stairwell_calculation.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_lines.h"

namespace loris {
namespace {

constexpr double kTwoThirds = 2.0 / 3.0;

// The shared air quantities of both variants.
void AirQuantities(const SupplyProject& p, StairwellResults& r) {
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoR = DensityOrZero(r.Tr);
  r.ts = (p.OutsideAirTemp + p.InsideAirTemp) / 2;
  r.Ts = r.ts + kKelvinShift;
  r.RhoS = DensityOrZero(r.Ts);
}

double WindPressure(const SupplyProject& p, double rho_a) {
  return 0.25 * (p.KoefWW - p.KoefW0) * rho_a * p.WindSpeed * p.WindSpeed;
}

// G / ρs / Fs with the stated fall-back when ρs or Fs is 0.
double Velocity(double g, double rho_s, double fs, double fallback) {
  return rho_s == 0 || fs == 0 ? fallback : g / rho_s / fs;
}

std::optional<Message> InvalidFloat() {
  return Message{Severity::kError, std::string(kInvalidFloatMessage)};
}

}  // namespace

StairwellOutcome CalcStairwellAbove(const SupplyProject& p) {
  StairwellOutcome out;
  StairwellResults& r = out.results;
  const double g = kGravity;
  r.DesignFloor = (p.SWWithoutSection || p.SWZoneLowerFloor == 1) ? (p.FirstFloorNotJoinSW ? 2 : 1)
                                                                  : p.SWZoneLowerFloor;
  const std::int32_t i = r.DesignFloor;
  AirQuantities(p, r);
  r.Pwind = p.WindTaken ? WindPressure(p, r.RhoA) : 0;
  r.Hi = p.SecondFloorLevel + p.OGFloorHeight * (i - 2);
  const double z = i == 1 ? 0.5 * r.Hi : r.Hi + 0.5 * p.DoorwayHeight;
  r.PsI = kReferencePressure - g * z * (r.RhoS - r.RhoR) + r.Pwind;

  if (p.ExitsToSWViaDoor) {
    r.q = p.OGStairWellQty - 1;
    if (r.q < 1) r.q = 1;
    r.GsLK = p.GasMassExps / r.q;
  }
  if (p.OutsideExitUsed) {
    const double t = p.FirstFloorNotJoinSW
                         ? g * (p.SecondFloorLevel + 0.5 * p.DoorwayHeight) * (r.RhoS - r.RhoR)
                         : 0;
    double x =
        2 * r.RhoS *
        (r.Pwind + kReferencePressure - t + kHalfGravity * p.OutsideDoorHeight * (r.RhoA - r.RhoS));
    const double fda2 = p.OutsideDoorArea * p.OutsideDoorArea;
    const double fs2 = p.SWProjArea * p.SWProjArea;
    double k =
        fda2 != 0 ? (p.OutDoorSeriesQty * p.OutsideDoorKoefXid + p.OutsideTambourKoefXir + 1) / fda2
                  : 0;
    if (p.FirstFloorNotJoinSW && fs2 != 0) k += p.SWKoefXis / fs2;
    if (k != 0) x /= k;
    r.GsNV = std::sqrt(std::fabs(x));
  }
  r.Gs = r.GsNV < r.GsLK ? r.GsLK : r.GsNV;
  r.vsI = Velocity(r.Gs, r.RhoS, p.SWProjArea, 0);

  r.Windows = p.SWJoinWall;
  if (r.Windows) {
    r.GammaA = r.Ta == 0 ? 0 : kSpecificWeightConstant / r.Ta;
    r.GammaR = r.Tr == 0 ? 0 : kSpecificWeightConstant / r.Tr;
    r.DeltaP = 0.55 * p.BuildingHeight * (r.GammaA - r.GammaR) +
               0.03 * r.GammaR * p.WindSpeed * p.WindSpeed;
    if (r.DeltaP < 0) {
      out.failure = InvalidFloat();
      return out;
    }
    r.Rp = std::pow(r.DeltaP / kWindowReferencePressure, kTwoThirds);
    if (p.WinAirPenetration != 0) r.Rp /= p.WinAirPenetration;
  }

  r.TopFloor = p.SWWithoutSection ? p.OGFloorQty : p.SWZoneUpperFloor;
  double pressure = r.PsI;
  double flow = r.Gs;
  const double drho = r.RhoS - r.RhoR;
  const double window_share = r.Rp == 0 ? 0 : p.WindowArea / r.Rp / kSecondsPerHour;
  const double window_factor = p.SWJoinWall ? 1 : 0;
  const double door_root = std::sqrt(std::fabs(p.ClosedDoorSpecResist));
  double v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
  for (std::int64_t j = std::int64_t{i} + 1; j <= r.TopFloor; ++j) {
    pressure += 0.5 * p.SWKoefXis * r.RhoS * v * v;
    const double pj = g *
                          (p.SecondFloorLevel + static_cast<double>(j - 2) * p.OGFloorHeight +
                           0.5 * p.DoorwayHeight) *
                          drho +
                      pressure;
    double dg = 0;
    if (door_root != 0) {
      if (pj < 0) {
        out.failure = InvalidFloat();
        return out;
      }
      dg = std::pow(pj / kWindowReferencePressure, kTwoThirds) * window_factor * window_share +
           std::sqrt(std::fabs(pj - r.Pwind)) * p.DoorwayArea / door_root;
    }
    flow += dg;
    v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
  }
  r.SumGs = flow;
  r.Ps = pressure;
  r.vs = v;

  r.HeadLevel = p.SecondFloorLevel + (p.OGFloorQty - 1.0) * p.OGFloorHeight;
  r.hOs =
      r.HeadLevel + p.AirEntryHeight - p.SecondFloorLevel - (r.TopFloor - 1.0) * p.OGFloorHeight;
  r.hsN =
      (p.SWWithoutSection || p.SWZoneLowerFloor == 1)
          ? p.SecondFloorLevel + (p.OGFloorQty - 1.0) * p.OGFloorHeight - p.FirstFloorLevel
          : (static_cast<double>(p.SWZoneUpperFloor) - p.SWZoneLowerFloor + 1) * p.OGFloorHeight;
  r.Lv = r.RhoA == 0 ? 0 : kSecondsPerHour * r.SumGs / r.RhoA;
  r.Psv = kFanReserve *
          (r.Ps + g * r.hsN * (r.RhoA - r.RhoS) + g * r.hOs * (r.RhoA - r.RhoR) + p.EntryHeadPress);
  return out;
}

StairwellOutcome CalcStairwellBelow(const SupplyProject& p) {
  StairwellOutcome out;
  StairwellResults& r = out.results;
  const double g = kGravity;
  AirQuantities(p, r);
  const std::int32_t stairwells = p.UGStairWellQty;
  r.q = stairwells < 2 ? 1 : stairwells - 1;
  r.Pwind = WindPressure(p, r.RhoA);
  const double h_low = p.UGLowestLevel;
  const double hd = p.DoorwayHeight;
  const double drho = r.RhoS - r.RhoR;
  r.PsI = kReferencePressure - g * (h_low - p.UGFloorHeight - 0.5 * hd) * drho;
  r.GsLK = p.GasMassExps / r.q;

  const double fda2 = p.OutsideDoorArea * p.OutsideDoorArea;
  const double fs2 = p.SWProjArea * p.SWProjArea;
  const double k =
      fda2 != 0 && fs2 != 0
          ? (p.OutDoorSeriesQty * p.OutsideDoorKoefXid + p.OutsideTambourKoefXir + 1) / fda2 +
                p.SWKoefXis / fs2
          : 1;
  double factor = 2 * r.RhoS;
  if (!IsNearZero(k)) factor /= k;
  const double x = factor * (r.Pwind + r.PsI - g * (h_low - 0.5 * hd) * drho);
  r.GsNV = std::sqrt(std::fabs(x));
  r.Gs = r.GsNV < r.GsLK ? r.GsLK : r.GsNV;
  double v = Velocity(r.Gs, r.RhoS, p.SWProjArea, 1000);
  r.vsI = v;

  const double door_root = std::sqrt(std::fabs(p.ClosedDoorSpecResist));
  const double door_share = door_root == 0 ? 0 : p.DoorwayArea / door_root;
  double pressure = r.PsI;
  double flow = r.Gs;
  for (std::int64_t k_floor = 2; k_floor <= p.UGFloorQty; ++k_floor) {
    pressure += 0.5 * p.SWKoefXis * r.RhoS * v * v;
    flow += std::sqrt(std::fabs(
                pressure -
                g * (h_low + static_cast<double>(k_floor) * p.UGFloorHeight + 0.5 * hd) * drho)) *
            door_share;
    v = Velocity(flow, r.RhoS, p.SWProjArea, 1000);
  }
  r.SumGs = flow;
  r.Ps = pressure;
  r.vs = v;

  r.hOs = p.AirEntryHeadInterval;
  r.hsN = p.UGFloorQty * p.UGFloorHeight;
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.SumGs / r.RhoA;
  r.Psv = kFanReserve *
          (g * r.hsN * (r.RhoA - r.RhoS) + r.Ps + g * r.hOs * (r.RhoA - r.RhoR) + p.EntryHeadPress);
  return out;
}

// ------------------------------------------------------------ report

namespace {

void WriteAirLines(SupplyLines& w, const StairwellResults& r, bool below) {
  w.Value("\\par\\b T\\sub a\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273,15 = \\b ", r.Ta,
          kKelvinUnit, "\\b0 ");
  w.Value("\\par\\b T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273,15 = \\b ", r.Tr,
          kKelvinUnit);
  w.Value(
      "\\par Плотность наружного воздуха\\par\\b \\u0961?\\sub a\\nosupersub\\b0  = 353 / "
      "T\\sub a\\nosupersub  = \\b ",
      r.RhoA, kDensityUnit);
  w.Value(
      "\\par Плотность воздуха в помещении\\par\\b \\u0961?\\sub r\\nosupersub\\b0  = 353 / "
      "T\\sub r\\nosupersub  = \\b ",
      r.RhoR, kDensityUnit);
  w.Value(below ? "\\par Средняя температура воздуха в лестничной клетке\\par\\b t\\sub "
                  "s\\nosupersub\\b0  = (t\\sub r\\nosupersub  + t\\sub a\\nosupersub ) / 2 = \\b "
                : "\\par Средняя температура воздуха в лестничной клетке\\par\\b t\\sub "
                  "s\\nosupersub\\b0  = (t\\sub a\\nosupersub  + t\\sub r\\nosupersub ) / 2 = \\b ",
          r.ts, " °C");
  w.Value("\\par\\b T\\sub s\\nosupersub\\b0  = t\\sub s\\nosupersub  + 273,15 = \\b ", r.Ts,
          kKelvinUnit);
  w.Value(
      "\\par Плотность воздуха в лестничной клетке\\par\\b \\u0961?\\sub s\\nosupersub\\b0  = "
      "353 / T\\sub s\\nosupersub  = \\b ",
      r.RhoS, kDensityUnit);
}

void WriteWindLine(SupplyLines& w, const StairwellResults& r) {
  w.Value(
      "\\par Ветровой напор\\par\\b P\\sub ветр\\nosupersub\\b0  = 0,25 \\u8729? (K\\sub "
      "WW\\nosupersub  - K\\sub W0\\nosupersub ) \\u8729? \\u0961?\\sub a\\nosupersub  "
      "\\u8729? v\\sub a\\nosupersub\\super 2\\nosupersub  = \\b ",
      r.Pwind, kPascalUnit);
}

void WriteSummation(SupplyLines& w, const StairwellResults& r) {
  w.Value("\\par Массовый расход воздуха\\par\\b \\u0931?G\\sub s\\nosupersub\\b0  = \\b ", r.SumGs,
          kMassFlowUnit);
  w.Value("\\par Давление воздуха\\par\\b P\\sub s\\nosupersub\\b0  = \\b ", r.Ps, kPascalUnit);
  w.Value("\\par Скорость воздуха\\par\\b v\\sub s\\nosupersub\\b0  = \\b ", r.vs, kVelocityUnit);
}

constexpr std::string_view kFanPressureLine =
    "\\par Напор вентилятора\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? [P\\sub "
    "s\\nosupersub  + g \\u8729? h\\sub sN\\nosupersub  \\u8729? (\\u0961?\\sub a\\nosupersub  - "
    "\\u0961?\\sub s\\nosupersub ) + g \\u8729? h\\sub 0s\\nosupersub  \\u8729? (\\u0961?\\sub "
    "a\\nosupersub  - \\u0961?\\sub r\\nosupersub ) + P\\sub ds\\nosupersub ] / \\u0961?\\sub "
    "a\\nosupersub  = \\b ";

constexpr std::string_view kOutsideExitDenominator =
    "(\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub s\\nosupersub )] / \\par\\tab\\tab\\tab "
    "[(n \\u8729? \\u0958?\\sub d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub "
    "da\\nosupersub\\super 2\\nosupersub ";

}  // namespace

void WriteStairwellAbove(RtfDocument& doc, const SupplyProject& p, const StairwellResults& r,
                         char separator) {
  SupplyLines w(doc, separator);
  const std::string i = std::to_string(r.DesignFloor);
  w.Text("\\par\\b Давление воздуха на уровне центра открытого проёма лестничной клетки " + i +
         "-го этажа\\b0\\par ");
  WriteAirLines(w, r, false);
  if (p.WindTaken) WriteWindLine(w, r);
  w.Value(
      "\\par Высотная отметка этажа открытого проема\\par\\b h\\sub (i)\\nosupersub\\b0  = "
      "h\\sub (2)\\nosupersub  + \\u0916?h\\sub нэ\\nosupersub  \\u8729? (" +
          i + " - 2) = \\b ",
      r.Hi, kMetreUnit);
  std::string ps =
      "\\par Внутреннее давление на уровне геометрического центра открытого проёма "
      "лестничной клетки (i = " +
      i + ")\\par\\b P\\sub s(i)\\nosupersub\\b0  = ";
  ps += r.DesignFloor == 1
            ? "20 - 0,5 \\u8729? g \\u8729? h\\sub (i)\\nosupersub  \\u8729? "
            : "20 - g \\u8729? (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) "
              "\\u8729? ";
  ps += "(\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub )";
  if (p.WindTaken) ps += " + P\\sub ветр\\nosupersub ";
  ps += " = \\b ";
  w.Value(ps, r.PsI, kPascalUnit);

  if (p.ExitsToSWViaDoor) {
    w.Text("\\par\\b Минимально необходимый расход воздуха через открытый проём " + i +
           "-го этажа\\b0\\par ");
    w.Text(std::string("\\par Расчётное количество лестничных клеток\\par\\b q\\b0  = ") +
           (p.OGStairWellQty == 1 ? "p = \\b " : "p - 1 = \\b ") + std::to_string(r.q) +
           "\\b0\\par ");
    w.Value(
        "\\par Минимально необходимый расход воздуха через открытый проем\\par\\b G\\sub "
        "sЛК\\nosupersub\\b0  = G\\sub sm\\nosupersub  / q = \\b ",
        r.GsLK, kMassFlowUnit);
  }
  if (p.OutsideExitUsed) {
    w.Text("\\par\\b Расход воздуха, истекающего через наружный выход лестничной клетки\\b0 ");
    std::string line =
        "\\par\\b G\\sub sНВ\\nosupersub\\b0  = \\{2 \\u8729? \\u0961?\\sub "
        "s\\nosupersub  \\u8729? [P\\sub ветр\\nosupersub  + 20 ";
    if (p.FirstFloorNotJoinSW) {
      line +=
          "- g \\u8729? (h\\sub (2)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub ) "
          "\\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) ";
    }
    line += "+ 0,5 \\u8729? g \\u8729? h\\sub da\\nosupersub  \\u8729? ";
    line += kOutsideExitDenominator;
    if (p.FirstFloorNotJoinSW) {
      line += " + \\u0958?\\sub s\\nosupersub  / F\\sub s\\nosupersub\\super 2\\nosupersub ";
    }
    line += "]\\}\\super 1/2\\nosupersub  = \\b ";
    w.Value(line, r.GsNV, kMassFlowUnit);
  }
  w.Text("\\par\\b Расход и скорость воздуха на уровне " + i +
         "-го этажа лестничной клетки\\b0\\par ");
  std::string gs = "\\par Расход воздуха \\par\\b G\\sub s\\nosupersub\\b0  = ";
  if (r.GsNV != 0 && r.GsLK != 0) {
    gs += "max(G\\sub sЛК\\nosupersub , G\\sub sНВ\\nosupersub )";
  } else if (r.GsLK != 0) {
    gs += "G\\sub sЛК\\nosupersub ";
  } else {
    gs += "G\\sub sНВ\\nosupersub ";
  }
  w.Value(gs + " = \\b ", r.Gs, kMassFlowUnit);
  w.Value(
      "\\par Скорость воздуха\\par\\b v\\sub s\\nosupersub\\b0  = G\\sub s\\nosupersub  / "
      "\\u0961?\\sub s\\nosupersub  / F\\sub s\\nosupersub  = \\b ",
      r.vsI, kVelocityUnit);

  if (r.Windows) {
    w.Text("\\par\\b Сопротивление воздухопроницанию оконных проемов\\b0\\par ");
    w.Value(
        "\\par Удельный вес наружного воздуха\\par\\b \\u0947?\\sub a\\nosupersub\\b0  = 3463 "
        "/ T\\sub a\\nosupersub  = \\b ",
        r.GammaA, " Н/м\\super 3\\nosupersub ");
    w.Value(
        "\\par Удельный вес внутреннего воздуха\\par\\b \\u0947?\\sub r\\nosupersub\\b0  = "
        "3463 / T\\sub r\\nosupersub  = \\b ",
        r.GammaR, " Н/м\\super 3\\nosupersub ");
    w.Value(
        "\\par Нормированная разность давлений воздуха\\par\\b \\u0916?p\\b0  = 0,55 \\u8729? "
        "H\\sub зд\\nosupersub  \\u8729? (\\u0947?\\sub a\\nosupersub  - \\u0947?\\sub "
        "r\\nosupersub ) + 0,03 \\u8729? \\u0947?\\sub r\\nosupersub  \\u8729? v\\sub "
        "a\\nosupersub\\super 2\\nosupersub  = \\b ",
        r.DeltaP, kPascalUnit);
    w.Value(
        "\\par Нормированное сопротивление воздухопроницанию\\par\\b R\\sub п\\nosupersub\\b0 "
        " = (1 / G\\sub Н\\nosupersub ) \\u8729? (\\u0916?p / \\u0916?p\\sub "
        "0\\nosupersub )\\super 2/3\\nosupersub  = \\b ",
        r.Rp, " м\\super 2\\nosupersub \\u8729?ч/кг",
        "\\b0 \\tab , где \\u0916?p\\sub 0\\nosupersub  = 10 Па\\b0\\par ");
  }
  w.Text("\\par\\b Расход, давление и скорость воздуха на уровне " + std::to_string(r.TopFloor) +
         "-го этажа лестничной клетки\\b0\\par ");
  WriteSummation(w, r);

  w.Text(kFanDataHeading);
  w.Value("\\par Отметка оголовка лестничной клетки\\par\\b ", r.HeadLevel, kMetreUnit);
  w.Value(
      "\\par Возвышение воздухоприёмного устройства над перекрытием последнего "
      "этажа\\par\\b \\u0916?h\\sub Os\\nosupersub\\b0  = \\b ",
      p.AirEntryHeight, kMetreUnit);
  w.Value(
      "\\par Разность уровней воздухоприёмного устройства и оголовка лестничной "
      "клетки\\par\\b h\\sub Os\\nosupersub\\b0  = \\b ",
      r.hOs, kMetreUnit);
  w.Value("\\par Высота лестничной клетки\\par\\b h\\sub sN\\nosupersub\\b0  = \\b ", r.hsN,
          kMetreUnit);
  w.Value(
      "\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? "
      "\\u0931?G\\sub s\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b ",
      r.Lv, kVolumeFlowUnit);
  w.Value(
      "\\par Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
      "оголовка лестничной клетки\\par\\b P\\sub ds\\nosupersub\\b0  = \\b ",
      p.EntryHeadPress, kPascalUnit);
  // The printed formula divides by ρa, the value does not: the result is in
  // pascals, as the unit says.
  w.Value(kFanPressureLine, r.Psv, kPascalUnit);
  w.Text("\\par ");
}

void WriteStairwellBelow(RtfDocument& doc, const SupplyProject& p, const StairwellResults& r,
                         char separator) {
  SupplyLines w(doc, separator);
  w.Text(
      "\\par\\b Минимально необходимый расход воздуха через открытый проём верхнего "
      "подземного этажа\\b0\\par ");
  WriteAirLines(w, r, true);
  w.Text(
      "\\par Расчётное количество лестничных клеток (q = 1 если p = 1, иначе q = p - 1)\\par\\b "
      "q\\b0  = \\b " +
      std::to_string(r.q) + "\\b0\\par ");
  WriteWindLine(w, r);
  w.Value(
      "\\par Внутреннее давление на уровне геометрического центра открытого проёма "
      "лестничной клетки\\par\\b P\\sub s(-1)\\nosupersub\\b0  = 20 - g \\u8729? (h\\sub "
      "Nпэ\\nosupersub  - (h\\sub (-1)\\nosupersub  + 0,5 \\u8729? h\\sub d\\nosupersub )) "
      "\\u8729? (\\u0961?\\sub s\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b ",
      r.PsI, kPascalUnit);
  w.Value(
      "\\par Расход воздуха через открытый проем лестничной клетки\\par\\b G\\sub "
      "sЛК\\nosupersub\\b0  = G\\sub sm\\nosupersub  / q = \\b ",
      r.GsLK, kMassFlowUnit);
  w.Text("\\par\\b Минимально необходимый расход воздуха через наружный выход\\b0 ");
  w.Value(
      "\\par\\b G\\sub sНВ\\nosupersub\\b0  = \\{2 \\u8729? \\u0961?\\sub s\\nosupersub  "
      "\\u8729? [P\\sub ветр\\nosupersub  + P\\sub s(-1)\\nosupersub  - g \\u8729? (h\\sub "
      "Nпэ\\nosupersub  - 0,5 \\u8729? h\\sub d\\nosupersub ) \\u8729? (\\u0961?\\sub "
      "s\\nosupersub  - \\u0961?\\sub r\\nosupersub )] / \\par\\tab\\tab\\tab [(n \\u8729? "
      "\\u0958?\\sub d\\nosupersub  + \\u0958?\\sub r\\nosupersub  + 1) / F\\sub "
      "da\\nosupersub\\super 2\\nosupersub  + \\u0958?\\sub s\\nosupersub  / F\\sub "
      "s\\nosupersub\\super 2\\nosupersub ]\\}\\super 1/2\\nosupersub  = \\b ",
      r.GsNV, kMassFlowUnit);
  w.Text(
      "\\par\\b Расход и скорость воздуха через открытый проём на уровне верхнего подземного "
      "этажа\\b0\\par ");
  w.Value(
      "\\par Расход воздуха\\par\\b G\\sub s\\nosupersub\\b0  = max(G\\sub sЛК\\nosupersub , "
      "G\\sub sНВ\\nosupersub ) = \\b ",
      r.Gs, kMassFlowUnit);
  w.Value(
      "\\par Скорость воздуха\\par\\b v\\sub s(i-1)\\nosupersub\\b0  = G\\sub s\\nosupersub  / "
      "\\u0961?\\sub s\\nosupersub  / F\\sub s\\nosupersub  = \\b ",
      r.vsI, kVelocityUnit);
  w.Text("\\par\\b Расход, давление и скорость воздуха на уровне " + std::to_string(p.UGFloorQty) +
         "-го подземного этажа лестничной клетки\\b0\\par ");
  WriteSummation(w, r);

  w.Text(kFanDataHeading);
  w.Value(
      "\\par Разность уровней расположения воздухоприёмного устройства и оголовка лестничной "
      "клетки\\par\\b h\\sub 0s\\nosupersub\\b0  = \\b ",
      r.hOs, kMetreUnit);
  w.Value(
      "\\par Высота лестничной клетки между уровнями нижнего и верхнего этажей\\par\\b h\\sub "
      "sN\\nosupersub\\b0  = \\b ",
      r.hsN, kMetreUnit);
  // Below ground the volume flow is printed as a whole number.
  w.Text(
      "\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? "
      "\\u0931?G\\sub s\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b " +
      FormatRoundedInteger(r.Lv) + std::string(kVolumeFlowUnit) + std::string(kLineEnd));
  w.Value(
      "\\par Потери давления в сети воздуховодов от воздухоприёмного\\par устройства до "
      "лестничной клетки\\par\\b P\\sub ds\\nosupersub\\b0  = \\b ",
      p.EntryHeadPress, kPascalUnit);
  w.Value(kFanPressureLine, r.Psv, kPascalUnit);
  w.Text("\\par ");
}

}  // namespace loris
