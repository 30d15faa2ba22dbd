#pragma once
// The report lines of the lift shaft calculations, written from their
// results.
#include "reports/rtf_document.h"
#include "supply_ventilation/lift_calculation.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

void WriteLiftAbove(RtfDocument& doc, const SupplyProject& project, const LiftResults& r,
                    char separator);
void WriteLiftBelow(RtfDocument& doc, const SupplyProject& project, const LiftResults& r,
                    char separator);

}  // namespace loris
