#include "supply_ventilation/airlock_zone_calculation.h"

#include <cmath>
#include <string>

#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_lines.h"

namespace loris {
namespace {

// √|count·area·20 / S|, 0 when S is near zero.
double DoorFlow(double count, double area, double resistance) {
  return IsNearZero(resistance)
             ? 0
             : std::sqrt(std::fabs(count * area * kReferencePressure / resistance));
}

double DeriveResistance(double& quantity, bool& derived, double constant, double rho) {
  if (IsNearZero(quantity)) {
    derived = true;
    quantity = rho == 0 ? 0 : constant / rho;
  }
  return quantity;
}

}  // namespace

AirlockResults CalcAirlock(SupplyProject& p) {
  AirlockResults r;
  const bool curtain = p.TmbrCalcType == kFloorAirCurtain;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoR = DensityOrZero(r.Tr);
  if (!curtain) {
    r.Sdr = DeriveResistance(p.TmbrDoorSpecResist, r.SdrDerived, 5300, r.RhoA);
    r.Sdl = DeriveResistance(p.TmbrShaftDoorSpecResist, r.SdlDerived, 2600, r.RhoA);
  }
  switch (p.TmbrCalcType) {
    case 2:
      r.Gr = DoorFlow(p.TmbrDoorQty, p.TmbrDoorArea, p.TmbrDoorSpecResist);
      break;
    case kFloorAirCurtain:
      r.Gr = r.RhoA * p.TmbrNozzleAirSpeed * p.TmbrNozzleLength * p.TmbrNozzleWidth;
      break;
    case 4:
      r.Gr = DoorFlow(p.TmbrDoorQty, p.TmbrDoorArea, p.TmbrDoorSpecResist) +
             DoorFlow(p.TmbrShaftDoorQty, p.TmbrShaftDoorArea, p.TmbrShaftDoorSpecResist);
      break;
    default:
      r.Gr = p.TmbrDoorAirSpeed * r.RhoA * p.TmbrDoorArea;
      break;
  }
  r.hNpe = p.FirstFloorLevel - p.UGFloorQty * p.UGFloorHeight;
  r.Lv = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.Gr / r.RhoA;
  const double hdr = p.TmbrDoorHeight;
  const std::int32_t i = p.TmbrOGPressFloor;
  r.HOG = i == 1 ? p.FirstFloorLevel : p.SecondFloorLevel + (i - 2.0) * p.OGFloorHeight;
  r.PrOG = kReferencePressure - kGravity * (0.5 * hdr + r.HOG) * (r.RhoA - r.RhoR);
  r.HUG = p.FirstFloorLevel + p.TmbrUGPressFloor * p.UGFloorHeight;
  r.PrUG = kReferencePressure + kGravity * (r.hNpe - (0.5 * hdr + r.HUG)) * (r.RhoA - r.RhoR);
  r.Psv = IsNearZero(r.RhoA) ? 0 : kFanReserve * r.PrUG / r.RhoA;
  r.Floors = FloorPressures(p, r.RhoA, r.RhoR, hdr);
  return r;
}

ZoneResults CalcSafetyZone(SupplyProject& p) {
  ZoneResults r;
  r.Ta = p.OutsideAirTemp + kKelvinShift;
  r.Ts = p.ZoneInflowAirTemp + kKelvinShift;
  r.Tr = p.InsideAirTemp + kKelvinShift;
  r.RhoA = DensityOrZero(r.Ta);
  r.RhoS = DensityOrZero(r.Ts);
  r.RhoR = DensityOrZero(r.Tr);
  r.Sd = DeriveResistance(p.ZoneDoorSpecResist, r.SdDerived, 5300, r.RhoA);
  r.GsfE = p.ZoneDoorAirSpeed * r.RhoA * p.ZoneDoorArea;
  r.GsfP = p.ZoneDoorQty * p.ZoneDoorArea *
           (IsNearZero(r.Sd) ? 0 : std::sqrt(std::fabs(kReferencePressure / r.Sd)));
  r.LvE = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.GsfE / r.RhoA;
  r.LvP = IsNearZero(r.RhoA) ? 0 : kSecondsPerHour * r.GsfP / r.RhoA;
  r.Evacuation = FloorPressures(p, r.RhoA, r.RhoR, p.ZoneDoorHeight);
  r.Stay = FloorPressures(p, r.RhoS, r.RhoR, p.ZoneDoorHeight);
  return r;
}

// ------------------------------------------------------------ report

namespace {

constexpr std::string_view kTaLine =
    "\\par\\b T\\sub a\\nosupersub\\b0  = t\\sub a\\nosupersub  + 273,15 = \\b ";
constexpr std::string_view kTrLine =
    "\\par\\b T\\sub r\\nosupersub\\b0  = t\\sub r\\nosupersub  + 273,15 = \\b ";
constexpr std::string_view kRhoALine =
    "\\par Плотность наружного воздуха\\par\\b \\u0961?\\sub a\\nosupersub\\b0  = 353 / T\\sub "
    "a\\nosupersub  = \\b ";
constexpr std::string_view kRhoRLine =
    "\\par Плотность воздуха во внутренних помещениях\\par\\b \\u0961?\\sub r\\nosupersub\\b0  = "
    "353 / T\\sub r\\nosupersub  = \\b ";

}  // namespace

void WriteAirlock(RtfDocument& doc, const SupplyProject& p, const AirlockResults& r,
                  char separator) {
  SupplyLines w(doc, separator);
  const bool curtain = p.TmbrCalcType == kFloorAirCurtain;
  w.Value(kTaLine, r.Ta, kKelvinUnit, "\\b0 ");
  if (!curtain) w.Value(kTrLine, r.Tr, kKelvinUnit, "\\b0 ");
  w.Text("\\par ");
  w.Value(kRhoALine, r.RhoA, kDensityUnit);
  if (!curtain) {
    w.Value(kRhoRLine, r.RhoR, kDensityUnit);
    if (r.SdrDerived) {
      w.Value(
          "\\par Характеристика удельного сопротивления воздухопроницанию дверей "
          "тамбур-шлюза\\par\\b S\\sub dr\\nosupersub\\b0  = 5300 / \\u0961?\\sub a\\nosupersub "
          " = \\b ",
          r.Sdr, kResistanceUnit);
    }
    if (r.SdlDerived) {
      w.Value(
          "\\par Характеристика удельного сопротивления воздухопроницанию дверей лифтовой "
          "шахты\\par\\b S\\sub dl\\nosupersub\\b0  = 2600 / \\u0961?\\sub a\\nosupersub  = \\b ",
          r.Sdl, kResistanceUnit);
    }
  }
  switch (p.TmbrCalcType) {
    case 2:
      w.Value(
          "\\par Расход воздуха, подаваемого в тамбур-шлюз\\par\\b G\\sub r\\nosupersub\\b0  = "
          "\\u8730?(m \\u8729? F\\sub dr\\nosupersub  \\u8729? (20 / S\\sub dr\\nosupersub )) = "
          "\\b ",
          r.Gr, kMassFlowUnit);
      break;
    case kFloorAirCurtain:
      w.Value(
          "\\par Расход воздуха, подаваемого в настильную завесу взамен "
          "тамбур-шлюза\\par\\b G\\sub r\\nosupersub\\b0  = v\\sub a\\nosupersub  \\u8729? "
          "\\u0961?\\sub a\\nosupersub  \\u8729? b \\u8729? \\u0948? = \\b ",
          r.Gr, kMassFlowUnit);
      break;
    case 4:
      w.Value(
          "\\par Расход воздуха, подаваемого в тамбур-шлюз, лифтовой холл\\par\\b G\\sub "
          "r\\nosupersub\\b0  = \\u8730?(m \\u8729? F\\sub dr\\nosupersub  \\u8729? (20 / "
          "S\\sub dr\\nosupersub )) + \\u8730?(n \\u8729? F\\sub dl\\nosupersub  \\u8729? (20 / "
          "S\\sub dl\\nosupersub )) = \\b ",
          r.Gr, kMassFlowUnit);
      break;
    default:
      w.Value(
          "\\par Расход воздуха, подаваемого в тамбур-шлюз\\par\\b G\\sub r\\nosupersub\\b0  = "
          "v\\sub r\\nosupersub  \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? F\\sub "
          "dr\\nosupersub  = \\b ",
          r.Gr, kMassFlowUnit);
      break;
  }
  w.Text(kFanDataHeading);
  w.Value(
      "\\par Уровень нижнего подземного этажа\\par\\b h\\sub (Nпэ)\\nosupersub\\b0  = h\\sub "
      "(1)\\nosupersub  - \\u0916?h\\sub ПЭ\\nosupersub  \\u8729? N\\sub ПЭ\\nosupersub  = \\b ",
      r.hNpe, kMetreUnit);
  w.Value(
      "\\par Объёмный расход воздуха\\par\\b L\\sub v\\nosupersub\\b0  = 3600 \\u8729? "
      "\\u0931?G\\sub r\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b ",
      r.Lv, kVolumeFlowUnit);
  const std::string i = std::to_string(p.TmbrOGPressFloor);
  w.Value("\\par Давление в тамбур-шлюзе надземной части над этажом " + i + " (h\\sub (" + i +
              ")\\nosupersub  = " + w.Number(r.HOG) +
              " м)\\par\\b P\\sub r(i)\\nosupersub\\b0  = 20 - g \\u8729? (h\\sub (i)\\nosupersub  "
              "+ 0,5 \\u8729? h\\sub dr\\nosupersub ) \\u8729? (\\u0961?\\sub a\\nosupersub  - "
              "\\u0961?\\sub r\\nosupersub ) = \\b ",
          r.PrOG, kPascalUnit);
  const std::string j = std::to_string(p.TmbrUGPressFloor);
  w.Value("\\par Давление в тамбур-шлюзе подземной части под этажом " + j + " (h\\sub (" + j +
              ")\\nosupersub  = " + w.Number(r.HUG) +
              " м)\\par\\b P\\sub r(i)\\nosupersub\\b0  = 20 + g \\u8729? (h\\sub "
              "(Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub dr\\nosupersub "
              ")) \\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub r\\nosupersub ) = \\b ",
          r.PrUG, kPascalUnit);
  w.Value(
      "\\par Напор вентилятора\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? P\\sub "
      "r(i)\\nosupersub  / \\u0961?\\sub a\\nosupersub  = \\b ",
      r.Psv, kPascalUnit);
  w.Text("\\par Таблица давлений в тамбур-шлюзах по этажам\\par\\par ");
  WriteFloorPressureTable(doc, r.Floors, separator);
  w.Text("\\par ");
}

void WriteSafetyZone(RtfDocument& doc, const SupplyProject& /*project*/, const ZoneResults& r,
                     char separator) {
  SupplyLines w(doc, separator);
  w.Value(kTaLine, r.Ta, kKelvinUnit, "\\b0 ");
  w.Value("\\par\\b T\\sub s\\nosupersub\\b0  = t\\sub s\\nosupersub  + 273,15 = \\b ", r.Ts,
          kKelvinUnit, "\\b0 ");
  w.Value(kTrLine, r.Tr, kKelvinUnit);
  w.Value(kRhoALine, r.RhoA, kDensityUnit);
  // The printed formula names T with the index l; the value uses Ts.
  w.Value(
      "\\par Плотность приточного воздуха\\par\\b \\u0961?\\sub s\\nosupersub\\b0  = 353 / "
      "T\\sub l\\nosupersub  = \\b ",
      r.RhoS, kDensityUnit);
  w.Value(kRhoRLine, r.RhoR, kDensityUnit);
  if (r.SdDerived) {
    w.Value(
        "\\par Характеристика удельного сопротивления воздухопроницанию закрытой "
        "двери\\par\\b S\\sub d\\nosupersub\\b0  = 5300 / \\u0961?\\sub a\\nosupersub  = \\b ",
        r.Sd, kResistanceUnit);
  }
  w.Value(
      "\\par Расход воздуха, подаваемого во время эвакуации\\par\\b G\\sub sf "
      "Э\\nosupersub\\b0  = v\\sub r\\nosupersub  \\u8729? \\u0961?\\sub a\\nosupersub  "
      "\\u8729? F\\sub d\\nosupersub  = \\b ",
      r.GsfE, kMassFlowUnit);
  w.Value(
      "\\par Расход воздуха, подаваемого во время пребывания в помещении\\par\\b G\\sub sf "
      "П\\nosupersub\\b0  = n\\sub d\\nosupersub  \\u8729? F\\sub d\\nosupersub  \\u8729? (20 "
      "/ S\\sub d\\nosupersub )\\super 1/2\\nosupersub  = \\b ",
      r.GsfP, kMassFlowUnit);
  w.Text(kFanDataHeading);
  w.Value(
      "\\par Объёмный расход воздуха, подаваемого во время эвакуации\\par\\b L\\sub v "
      "Э\\nosupersub\\b0  = 3600 \\u8729? G\\sub sf Э\\nosupersub  / \\u0961?\\sub "
      "a\\nosupersub  = \\b ",
      r.LvE, kVolumeFlowUnit);
  w.Value(
      "\\par Объёмный расход воздуха, подаваемого во время пребывания в помещении\\par\\b "
      "L\\sub v П\\nosupersub\\b0  = 3600 \\u8729? G\\sub sf П\\nosupersub  / \\u0961?\\sub "
      "a\\nosupersub  = \\b ",
      r.LvP, kVolumeFlowUnit);
  w.Text(
      "\\par Давление в помещении надземной части\\par\\b P\\sub r(i)\\nosupersub\\b0  = 20 - "
      "g \\u8729? (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub dr\\nosupersub ) \\u8729? "
      "(\\u0961? - \\u0961?\\sub r\\nosupersub )\\par ");
  w.Text(
      "\\par Давление в помещении подземной части\\par\\b P\\sub r(i)\\nosupersub\\b0  = 20 + "
      "g \\u8729? (h\\sub (Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub "
      "dr\\nosupersub )) \\u8729? (\\u0961? - \\u0961?\\sub r\\nosupersub )\\par ");
  w.Text(
      "\\par Напор вентилятора\\par\\b P\\sub sv\\nosupersub\\b0  = 1,2 \\u8729? P\\sub "
      "r(i)\\nosupersub  / \\u0961?\\par ");
  w.Text(
      "\\par Давление в помещениях на время эвакуации (\\u0961? = \\u0961?\\sub a\\nosupersub "
      ")\\par\\par ");
  WriteFloorPressureTable(doc, r.Evacuation, separator);
  w.Text(
      "\\par Давление в помещениях на время пребывания (\\u0961? = \\u0961?\\sub s\\nosupersub "
      ")\\par\\par ");
  WriteFloorPressureTable(doc, r.Stay, separator);
  w.Text("\\par ");
}

}  // namespace loris
