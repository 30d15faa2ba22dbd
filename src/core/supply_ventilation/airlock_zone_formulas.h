#pragma once
// The report lines of the airlock and safety-zone calculations, written from
// their results.
#include "reports/rtf_document.h"
#include "supply_ventilation/airlock_zone_calculation.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

void WriteAirlock(RtfDocument& doc, const SupplyProject& project, const AirlockResults& r,
                  char separator);
void WriteSafetyZone(RtfDocument& doc, const SupplyProject& project, const ZoneResults& r,
                     char separator);

}  // namespace loris
