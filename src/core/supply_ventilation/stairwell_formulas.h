#pragma once
// The report lines of the stairwell calculations, written from their results
// (a calculation that stopped with a failure writes none).
#include "reports/rtf_document.h"
#include "supply_ventilation/stairwell_calculation.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

void WriteStairwellAbove(RtfDocument& doc, const SupplyProject& project, const StairwellResults& r,
                         char separator);
void WriteStairwellBelow(RtfDocument& doc, const SupplyProject& project, const StairwellResults& r,
                         char separator);

}  // namespace loris
