/*
 * Keeps one process-wide hand-over record and turns a record into the values a fan selection
 * window is prefilled with, rounding temperature, flow and pressure with halves to even.
 */
#include "smoke_exhaust/fan_hand_over.h"

#include "common/number_format.h"

namespace loris {

// The function-local static is created on the first call, and every caller gets that same object.
FanHandOverRecord& FanHandOver() {
  static FanHandOverRecord record;
  return record;
}

bool NeedsHot600(double fan_temp) { return fan_temp - 273 > 400; }

FanSelectionPrefill PrefillFanSelection(const FanHandOverRecord& record) {
  FanSelectionPrefill prefill;
  prefill.RoofGroup = record.RoofFan;
  prefill.FireClass600 = record.Hot600;
  prefill.HandedTemperature = record.FanTemp;
  prefill.Temperature = RoundHalfEven(record.FanTemp - 273);
  prefill.Flow = RoundHalfEven(record.FanFlow);
  prefill.HandedPressure = record.FanPressure;
  prefill.Pressure = RoundHalfEven(record.FanPressure);
  return prefill;
}

}  // namespace loris
