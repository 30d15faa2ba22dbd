#pragma once
// Aerodynamics of the smoke exhaust network and the fan duty.
//
// The smoke of the storey on fire (GSmoke, RhoSmoke, TSmoke of the room or
// corridor calculation) is followed up the network section by section, from
// the open valve on the storey on fire to the ejection above the top: at
// every section the outside pressures on the windward and leeward facades
// (wind and stack effect), the pressure inside the building and in the
// shaft, the air leaking in through the duct walls and the closed valves of
// the other storeys, the mixed flow with its temperature and density, and
// the friction and local losses. At the top follow the fan flow, pressure
// and temperature class and the compensating air supply. Every step goes
// into the formula buffer that the room or corridor calculation began.
#include <cstdint>

#include "reports/rtf_document.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/network_sections.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_results.h"

namespace loris {

// Air-permeation resistance of a closed smoke valve, m³/kg.
inline constexpr double kClosedValveResistance = 11000;

// Friction and wall leakage of a duct material (code of network_sections.h;
// any code but 1 to 4 is "no material").
struct DuctWallProperties {
  double lambda;  // –, friction coefficient
  double leak_a;  // –, wall leakage coefficient a
  double leak_b;  // –, wall leakage exponent b
};
DuctWallProperties DuctWall(std::uint8_t material_code);

// A horizontal part takes part in the network only with a cross-section and
// a length above 0.
bool HasHorizontalPart(const Ychastok_record& section);

enum class NetworkOutcome {
  kHandedOver,  // the fan duty was filled in: the fan can be selected
  kNoSections,  // nothing to calculate: no section
  kNotFinite,   // the inputs gave a flow, pressure or temperature that is no
                // finite number; the duty is left as it was
};

// Follows the smoke (GSmoke, RhoSmoke, TSmoke of `results`) through
// project.Sections: results.Sections gets the sections with the result
// fields of every record filled in, and `results` the network results
// (RhoOut, RhoIn, TSupply, RhoSupply, RhoTop, GTop, EjectLevel, PEject,
// FanFlow, FanPressure, GCompensation, LCompensation); the steps go into the
// formula buffer, which is closed. On success the duty's Hot600, FanTemp,
// FanFlow and FanPressure are filled in.
NetworkOutcome CalcNetwork(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                           char separator, SmokeFanDuty& duty);

// The same results without writing the report.
NetworkOutcome CalcNetwork(const SmokeProject& project, SmokeResults& results, SmokeFanDuty& duty);

}  // namespace loris
