#include "supply_ventilation/airlock_zone_formulas.h"

#include <string>

#include "common/numeric_input.h"
#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_formula_lines.h"

namespace loris {
namespace {

// The width given to every cell of the floor pressure tables.
constexpr std::int32_t kCellWidth = 1200;  // twips

// The floors with their pressures under a bold header row.
TRTFTable FloorPressureTable(const TArrayPressForFloors& floors, char separator) {
  // One row per floor plus the header row, hence the reserve of size + 1.
  TRTFTable table;
  table.reserve(floors.size() + 1);
  // The third field marks a cell bold; only the header row uses it.
  table.push_back({{kCellWidth, "Этаж", true},
                   {kCellWidth, "P\\sub r\\nosupersub  (Па)", true},
                   {kCellWidth, "P\\sub sv\\nosupersub  (Па)", true}});
  for (const TPressForFloor& floor : floors) {
    // Pressures are printed with two decimals and the caller's decimal separator.
    table.push_back({{kCellWidth, std::to_string(floor.Floor), false},
                     {kCellWidth, FormatFixed2(floor.Pr, separator), false},
                     {kCellWidth, FormatFixed2(floor.Psv, separator), false}});
  }
  return table;
}

// Passes index a for both of the helper's index arguments; InsideDensity below does the same with
// r.
FormulaWriter& OutsideDensity(FormulaWriter& w, double rho) {
  return DensityLine(w, "Плотность наружного воздуха", "a", "a", rho);
}

FormulaWriter& InsideDensity(FormulaWriter& w, double rho) {
  return DensityLine(w, "Плотность воздуха во внутренних помещениях", "r", "r", rho);
}

// The cases follow the switch in CalcAirlock, so each printed formula is the one that produced gr.
// A new calculation type must be added in both places.
void AirlockFlow(FormulaWriter& w, std::int32_t calc_type, double gr) {
  switch (calc_type) {
    case 2:
      w.Caption("Расход воздуха, подаваемого в тамбур-шлюз")
          .BoldSymbol("G\\sub r\\nosupersub")
          .Formula(
              "\\u8730?(m \\u8729? F\\sub dr\\nosupersub  \\u8729? (20 / S\\sub "
              "dr\\nosupersub ))");
      break;
    case kFloorAirCurtain:
      w.Caption("Расход воздуха, подаваемого в настильную завесу взамен тамбур-шлюза")
          .BoldSymbol("G\\sub r\\nosupersub")
          .Formula(
              "v\\sub a\\nosupersub  \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? b "
              "\\u8729? \\u0948?");
      break;
    // Case 4 sums two door terms, the second from the shaft door data n, F_dl and S_dl, as
    // CalcAirlock does.
    case 4:
      w.Caption("Расход воздуха, подаваемого в тамбур-шлюз, лифтовой холл")
          .BoldSymbol("G\\sub r\\nosupersub")
          .Formula(
              "\\u8730?(m \\u8729? F\\sub dr\\nosupersub  \\u8729? (20 / S\\sub "
              "dr\\nosupersub )) + \\u8730?(n \\u8729? F\\sub dl\\nosupersub  \\u8729? (20 "
              "/ S\\sub dl\\nosupersub ))");
      break;
    default:
      w.Caption("Расход воздуха, подаваемого в тамбур-шлюз")
          .BoldSymbol("G\\sub r\\nosupersub")
          .Formula(
              "v\\sub r\\nosupersub  \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? F\\sub "
              "dr\\nosupersub ");
      break;
  }
  // Every case ends with the same result line, so the value follows whichever formula was printed.
  w.Result("{f} кг/с", gr).EndLine();
}

}  // namespace

void WriteAirlock(RtfDocument& doc, const SupplyProject& p, const AirlockResults& r,
                  char separator) {
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  const bool curtain = p.TmbrCalcType == kFloorAirCurtain;
  // A floor air curtain prints neither the inside temperature nor the inside density nor the door
  // resistances, since CalcAirlock derives no resistances for it.
  TemperatureLine(w, "a", r.Ta).EndBold();
  if (!curtain) TemperatureLine(w, "r", r.Tr).EndBold();
  w.Raw("\\par ");
  OutsideDensity(w, r.RhoA);
  if (!curtain) {
    InsideDensity(w, r.RhoR);
    // A resistance line with its formula appears only when the project gave no value and
    // CalcAirlock derived one; a given resistance is not printed.
    if (r.SdrDerived) {
      w.Caption("Характеристика удельного сопротивления воздухопроницанию дверей тамбур-шлюза")
          .BoldSymbol("S\\sub dr\\nosupersub")
          .Formula("5300 / \\u0961?\\sub a\\nosupersub ")
          .Result("{f} м\\super 3\\nosupersub /кг", r.Sdr)
          .EndLine();
    }
    if (r.SdlDerived) {
      w.Caption("Характеристика удельного сопротивления воздухопроницанию дверей лифтовой шахты")
          .BoldSymbol("S\\sub dl\\nosupersub")
          .Formula("2600 / \\u0961?\\sub a\\nosupersub ")
          .Result("{f} м\\super 3\\nosupersub /кг", r.Sdl)
          .EndLine();
    }
  }
  AirlockFlow(w, p.TmbrCalcType, r.Gr);
  FanDataHeading(w);
  LowestFloorLevelLine(w, r.hNpe);
  w.Caption("Объёмный расход воздуха")
      .BoldSymbol("L\\sub v\\nosupersub")
      .Formula("3600 \\u8729? \\u0931?G\\sub r\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} м\\super 3\\nosupersub /ч", r.Lv)
      .EndLine();
  // The floor number appears twice, once in the caption and once as the index of h, followed by
  // the height HOG in metres.
  w.Caption("Давление в тамбур-шлюзе надземной части над этажом ")
      .Count(p.TmbrOGPressFloor)
      .Raw(" (h\\sub (")
      .Count(p.TmbrOGPressFloor)
      .Raw(")\\nosupersub  = ")
      .Number("{f} м)", r.HOG)
      .BoldSymbol("P\\sub r(i)\\nosupersub")
      .Formula(
          "20 - g \\u8729? (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub dr\\nosupersub ) "
          "\\u8729? (\\u0961?\\sub a\\nosupersub  - \\u0961?\\sub r\\nosupersub )")
      .Result("{f} Па", r.PrOG)
      .EndLine();
  // The underground pressure uses the lowest floor level h(Nпэ), computed as hNpe and printed
  // above.
  w.Caption("Давление в тамбур-шлюзе подземной части под этажом ")
      .Count(p.TmbrUGPressFloor)
      .Raw(" (h\\sub (")
      .Count(p.TmbrUGPressFloor)
      .Raw(")\\nosupersub  = ")
      .Number("{f} м)", r.HUG)
      .BoldSymbol("P\\sub r(i)\\nosupersub")
      .Formula(
          "20 + g \\u8729? (h\\sub (Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 "
          "\\u8729? h\\sub dr\\nosupersub )) \\u8729? (\\u0961?\\sub a\\nosupersub  - "
          "\\u0961?\\sub r\\nosupersub )")
      .Result("{f} Па", r.PrUG)
      .EndLine();
  // The fan pressure value r.Psv comes from the underground airlock pressure PrUG.
  w.Caption("Напор вентилятора")
      .BoldSymbol("P\\sub sv\\nosupersub")
      .Formula("1,2 \\u8729? P\\sub r(i)\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} Па", r.Psv)
      .EndLine();
  // Every floor's pressures follow as one table built from r.Floors.
  w.Caption("Таблица давлений в тамбур-шлюзах по этажам\\par\\par ")
      .Table(FloorPressureTable(r.Floors, separator))
      .Raw("\\par ");
}

// The project is not read here; all values come from the zone results.
void WriteSafetyZone(RtfDocument& doc, const SupplyProject& /*project*/, const ZoneResults& r,
                     char separator) {
  FormulaWriter w = SupplyFormulaWriter(doc, separator);
  TemperatureLine(w, "a", r.Ta).EndBold();
  TemperatureLine(w, "s", r.Ts).EndBold();
  TemperatureLine(w, "r", r.Tr).EndLine();
  OutsideDensity(w, r.RhoA);
  // The printed formula names T with the index l; the value uses Ts.
  DensityLine(w, "Плотность приточного воздуха", "s", "l", r.RhoS);
  // Three densities are printed, outside, supply and inside, which are the inputs of the two floor
  // tables in CalcSafetyZone.
  InsideDensity(w, r.RhoR);
  if (r.SdDerived) {
    w.Caption("Характеристика удельного сопротивления воздухопроницанию закрытой двери")
        .BoldSymbol("S\\sub d\\nosupersub")
        .Formula("5300 / \\u0961?\\sub a\\nosupersub ")
        .Result("{f} м\\super 3\\nosupersub /кг", r.Sd)
        .EndLine();
  }
  // Two supply flows are printed: one from the door air speed for evacuation, matching GsfE, and
  // one from door count and resistance for the stay, matching GsfP.
  w.Caption("Расход воздуха, подаваемого во время эвакуации")
      .BoldSymbol("G\\sub sf Э\\nosupersub")
      .Formula(
          "v\\sub r\\nosupersub  \\u8729? \\u0961?\\sub a\\nosupersub  \\u8729? F\\sub "
          "d\\nosupersub ")
      .Result("{f} кг/с", r.GsfE)
      .EndLine();
  w.Caption("Расход воздуха, подаваемого во время пребывания в помещении")
      .BoldSymbol("G\\sub sf П\\nosupersub")
      .Formula(
          "n\\sub d\\nosupersub  \\u8729? F\\sub d\\nosupersub  \\u8729? (20 / S\\sub "
          "d\\nosupersub )\\super 1/2\\nosupersub ")
      .Result("{f} кг/с", r.GsfP)
      .EndLine();
  // FanDataHeading opens the fan data part before the volume flows.
  FanDataHeading(w);
  w.Caption("Объёмный расход воздуха, подаваемого во время эвакуации")
      .BoldSymbol("L\\sub v Э\\nosupersub")
      .Formula("3600 \\u8729? G\\sub sf Э\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} м\\super 3\\nosupersub /ч", r.LvE)
      .EndLine();
  w.Caption("Объёмный расход воздуха, подаваемого во время пребывания в помещении")
      .BoldSymbol("L\\sub v П\\nosupersub")
      .Formula("3600 \\u8729? G\\sub sf П\\nosupersub  / \\u0961?\\sub a\\nosupersub ")
      .Result("{f} м\\super 3\\nosupersub /ч", r.LvP)
      .EndLine();
  // The pressures depend on the floor: the formulas only, the values follow
  // in the tables.
  w.Caption("Давление в помещении надземной части")
      .BoldSymbol("P\\sub r(i)\\nosupersub")
      .Raw(
          "20 - g \\u8729? (h\\sub (i)\\nosupersub  + 0,5 \\u8729? h\\sub dr\\nosupersub ) "
          "\\u8729? (\\u0961? - \\u0961?\\sub r\\nosupersub )\\par ");
  w.Caption("Давление в помещении подземной части")
      .BoldSymbol("P\\sub r(i)\\nosupersub")
      .Raw(
          "20 + g \\u8729? (h\\sub (Nпэ)\\nosupersub  - (h\\sub (i)\\nosupersub  + 0,5 \\u8729? "
          "h\\sub dr\\nosupersub )) \\u8729? (\\u0961? - \\u0961?\\sub r\\nosupersub )\\par ");
  w.Caption("Напор вентилятора")
      .BoldSymbol("P\\sub sv\\nosupersub")
      .Raw("1,2 \\u8729? P\\sub r(i)\\nosupersub  / \\u0961?\\par ");
  // The evacuation table uses ρa and the stay table ρs, as the captions state and CalcSafetyZone
  // computes.
  w.Caption(
       "Давление в помещениях на время эвакуации (\\u0961? = \\u0961?\\sub a\\nosupersub )"
       "\\par\\par ")
      .Table(FloorPressureTable(r.Evacuation, separator))
      .Caption(
          "Давление в помещениях на время пребывания (\\u0961? = \\u0961?\\sub s\\nosupersub "
          ")\\par\\par ")
      .Table(FloorPressureTable(r.Stay, separator))
      .Raw("\\par ");
}

}  // namespace loris
