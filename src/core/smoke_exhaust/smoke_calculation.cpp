/*
 * Runs one smoke exhaust calculation on a copy of the accepted results. The variant's corridor,
 * car-park or hall calculation writes into that copy and into the report's formula buffer. The
 * network calculation then runs on the same copy and buffer, and its outcome decides whether the
 * returned outcome succeeds or carries a message.
 */
#include "smoke_exhaust/smoke_calculation.h"

#include <string>

#include "smoke_exhaust/corridor_calculation.h"
#include "smoke_exhaust/network_calculation.h"
#include "smoke_exhaust/room_calculation.h"

namespace loris {

SmokeCalculationOutcome CalculateSmokeExhaust(const SmokeProject& project,
                                              const SmokeResults& accepted, SmokeReport& report,
                                              char separator) {
  SmokeCalculationOutcome outcome;
  SmokeResults& results = outcome.results;
  // Starting from the accepted results keeps every value the variant's calculation does not
  // overwrite.
  results = accepted;
  RtfDocument& formula = report.FormulaBuffer();
  switch (project.CalcVariant) {
    case SmokeVariant::kCorridor:
      CalcCorridor(project, results, formula, separator);
      break;
    case SmokeVariant::kParking:
      CalcParking(project, results, formula, separator);
      break;
    case SmokeVariant::kRoom:
    case SmokeVariant::kGallery:
      CalcHall(project, results, formula, separator);
      break;
  }
  // Room and corridor smoke alike leaves through roof fans.
  SmokeFanDuty duty;
  duty.RoofFan = true;
  // Only kHandedOver stores the duty and sets success. The other two outcomes leave succeeded
  // false and return a warning or an error message with the copied results.
  switch (CalcNetwork(project, results, formula, separator, duty)) {
    case NetworkOutcome::kHandedOver:
      outcome.succeeded = true;
      results.Duty = duty;
      break;
    case NetworkOutcome::kNoSections:
      outcome.message = Message{Severity::kWarning, std::string(kNoSectionsMessage)};
      break;
    case NetworkOutcome::kNotFinite:
      outcome.message = Message{Severity::kError, std::string(kFanDutyNotFiniteMessage)};
      break;
  }
  return outcome;
}

}  // namespace loris
