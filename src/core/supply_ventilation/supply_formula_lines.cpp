/*
 * RTF report lines that several supply variants share. Each is built by chaining FormulaWriter
 * calls and returns the same writer, so the caller can keep chaining.
 */
#include "supply_ventilation/supply_formula_lines.h"

namespace loris {

// Stops after Result with no EndLine, so the caller must close the line.
FormulaWriter& TemperatureLine(FormulaWriter& w, std::string_view index, double kelvin) {
  return w.Raw("\\par\\b T\\sub ")
      .Raw(index)
      .Raw("\\nosupersub\\b0  = t\\sub ")
      .Raw(index)
      .Raw("\\nosupersub  + 273,15 = ")
      .Result("{f} °K", kelvin);
}

FormulaWriter& DensityLine(FormulaWriter& w, std::string_view caption, std::string_view rho_index,
                           std::string_view t_index, double rho) {
  return w.Caption(caption)
      .Raw("\\par\\b \\u0961?\\sub ")
      .Raw(rho_index)
      .Raw("\\nosupersub\\b0  = 353 / T\\sub ")
      .Raw(t_index)
      .Raw("\\nosupersub  = ")
      .Result("{f} кг/м\\super 3\\nosupersub ", rho)
      .EndLine();
}

// Ends with EndLine, as DensityLine does, so it forms a whole line by itself.
FormulaWriter& LowestFloorLevelLine(FormulaWriter& w, double level) {
  return w.Caption("Уровень нижнего подземного этажа")
      .BoldSymbol("h\\sub (Nпэ)\\nosupersub")
      .Formula(
          "h\\sub (1)\\nosupersub  - \\u0916?h\\sub ПЭ\\nosupersub  \\u8729? N\\sub "
          "ПЭ\\nosupersub ")
      .Result("{f} м", level)
      .EndLine();
}

// Emits its own paragraph breaks on both sides and turns bold off before the closing break.
FormulaWriter& FanDataHeading(FormulaWriter& w) {
  return w.Raw("\\par\\b Данные для подбора вентилятора \\b0\\par ");
}

}  // namespace loris
