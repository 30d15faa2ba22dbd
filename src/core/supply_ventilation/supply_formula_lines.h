#pragma once
// Report lines that several supply ventilation variants write alike.
#include <string_view>

#include "reports/formula_writer.h"
#include "reports/rtf_document.h"

namespace loris {

// A writer for the supply report: its Cyrillic goes in as \'xx escapes.
inline FormulaWriter SupplyFormulaWriter(RtfDocument& doc, char separator) {
  return FormulaWriter(doc, separator, FormulaBytes::kEscaped);
}

// "\par\b T_x\b0  = t_x + 273,15 = \b kelvin °K", the bold still on.
FormulaWriter& TemperatureLine(FormulaWriter& w, std::string_view index, double kelvin);

// "Плотность ...": ρ_rho = 353 / T_t, a whole line.
FormulaWriter& DensityLine(FormulaWriter& w, std::string_view caption, std::string_view rho_index,
                           std::string_view t_index, double rho);

// The level of the lowest underground floor, a whole line.
FormulaWriter& LowestFloorLevelLine(FormulaWriter& w, double level);

// The heading over the values the fan is selected by.
FormulaWriter& FanDataHeading(FormulaWriter& w);

}  // namespace loris
