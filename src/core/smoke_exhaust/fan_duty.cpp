#include "smoke_exhaust/fan_duty.h"

#include "common/edit_number.h"
#include "common/number_format.h"

namespace loris {

namespace {
// Smoke hotter than this at the fan (°C) needs the 600 °C fire class.
constexpr double kHot600Threshold = 400;
}  // namespace

bool NeedsHot600(double fan_temp) { return fan_temp - kKelvinOffset > kHot600Threshold; }

FanSelectionPrefill PrefillFanSelection(const SmokeFanDuty& duty) {
  FanSelectionPrefill prefill;
  prefill.RoofGroup = duty.RoofFan;
  prefill.FireClass600 = duty.Hot600;
  prefill.HandedTemperature = duty.FanTemp;
  prefill.Temperature = RoundHalfEven(duty.FanTemp - kKelvinOffset);
  prefill.Flow = RoundHalfEven(duty.FanFlow);
  prefill.HandedPressure = duty.FanPressure;
  prefill.Pressure = RoundHalfEven(duty.FanPressure);
  return prefill;
}

}  // namespace loris
