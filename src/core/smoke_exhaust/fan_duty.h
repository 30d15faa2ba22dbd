#pragma once
// The fan duty of a smoke exhaust calculation: what "Подбор вентилятора"
// fills a new fan selection window with.
//
// The duty belongs to the calculation that produced it and is held by the
// wizard (and so the window) that ran it: two windows never hand each other
// their numbers.
#include <cstdint>

namespace loris {

struct SmokeFanDuty {
  bool RoofFan = false;    // roof and wall fans (else radial and axial)
  bool Hot600 = false;     // smoke above 400 °C at the fan: the 600 °C class
  double FanTemp = 0;      // K, smoke temperature at the fan
  double FanFlow = 0;      // m³/h, volume flow
  double FanPressure = 0;  // Pa, pressure
};

// Smoke at the fan above 400 °C (temperatures in kelvin, 273 apart):
// 674 K is, 673 K is not. Decided once, on the unrounded temperature; the
// selection window keeps the class it is handed.
bool NeedsHot600(double fan_temp);

// What a fan selection window is filled with from a duty.
struct FanSelectionPrefill {
  bool RoofGroup = true;      // "Крышные и пристенные" with every series ticked,
                              // else "Радиальные и осевые"
  bool FireClass600 = false;  // "600 °C", else "400 °C"
  double HandedTemperature = 0;  // K, kept as handed over
  std::int64_t Temperature = 0;  // °C, FanTemp − 273 rounded (halves to even)
  std::int64_t Flow = 0;         // m³/h, FanFlow rounded
  double HandedPressure = 0;     // Pa, kept as handed over
  std::int64_t Pressure = 0;     // Pa, FanPressure rounded: the static pressure for
                                 // the roof group, the total pressure otherwise
};

FanSelectionPrefill PrefillFanSelection(const SmokeFanDuty& duty);

}  // namespace loris
