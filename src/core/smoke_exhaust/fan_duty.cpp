#include "smoke_exhaust/fan_hand_over.h"

#include "common/edit_number.h"
#include "common/number_format.h"

namespace loris {

namespace {
// Smoke hotter than this at the fan (°C) needs the 600 °C fire class.
constexpr double kHot600Threshold = 400;
}  // namespace

FanHandOverRecord& FanHandOver() {
  static FanHandOverRecord record;
  return record;
}

bool NeedsHot600(double fan_temp) { return fan_temp - kKelvinOffset > kHot600Threshold; }

FanSelectionPrefill PrefillFanSelection(const FanHandOverRecord& record) {
  FanSelectionPrefill prefill;
  prefill.RoofGroup = record.RoofFan;
  prefill.FireClass600 = record.Hot600;
  prefill.HandedTemperature = record.FanTemp;
  prefill.Temperature = RoundHalfEven(record.FanTemp - kKelvinOffset);
  prefill.Flow = RoundHalfEven(record.FanFlow);
  prefill.HandedPressure = record.FanPressure;
  prefill.Pressure = RoundHalfEven(record.FanPressure);
  return prefill;
}

}  // namespace loris
