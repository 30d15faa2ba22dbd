#pragma once
// Smoke removed from a corridor, lobby, hall or mall next to the burning room
// (the Corridor variant), by the methodological recommendations to
// СП 7.13130.2013.
//
// The openness of the burning room and its fire load per floor and per
// enclosure area decide whether the fire is controlled by ventilation or by
// the fire load; that gives the maximum mean volume temperature of the room
// and the temperature of the gases leaving it through the door. They cool
// along the corridor; the door on the escape route fixes the mass flow to be
// removed. Every step goes with its formula and substituted values into the
// formula buffer of the report. GSmoke, RhoSmoke and TSmoke feed the network
// calculation.
#include "reports/rtf_document.h"
#include "smoke_exhaust/smoke_physics.h"  // kWoodHeatOfCombustion
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_results.h"

namespace loris {

// Reads the accepted inputs of pages 1 to 3 and the values their acceptance
// derived (`results`), writes EnclArea, OpenArea, Openness, AirNeed,
// FloorLoad, EnclLoad, CritLoad, TMax, TOut, TSmoke, GSmoke, RhoSmoke and
// LSmoke into `results`, and starts the formula buffer anew: heading, room
// geometry, every step.
void CalcCorridor(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                  char separator);

// The same results without writing the report.
void CalcCorridor(const SmokeProject& project, SmokeResults& results);

}  // namespace loris
