#pragma once
// The fan duty that "Подбор вентилятора" hands to a new fan selection window.
//
// One record for the whole program: the room and corridor calculations set
// the fan group, the network calculation the temperature class, temperature,
// flow and pressure. The button of any smoke exhaust window that has
// calculated hands over whatever the most recent network calculation of any
// window left here. Everything runs on the user-interface thread.
#include <cstdint>

namespace loris {

struct FanHandOverRecord {
  bool RoofFan = false;    // roof and wall fans (else radial and axial)
  bool Hot600 = false;     // smoke above 400 °C at the fan: the 600 °C class
  double FanTemp = 0;      // K, smoke temperature at the fan
  double FanFlow = 0;      // m³/h, volume flow
  double FanPressure = 0;  // Pa, pressure
};

// The record of this process.
FanHandOverRecord& FanHandOver();

// Smoke at the fan above 400 °C (temperatures in kelvin, 273 apart):
// 674 K is, 673 K is not.
bool NeedsHot600(double fan_temp);

// What a fan selection window is filled with from the record.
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

FanSelectionPrefill PrefillFanSelection(const FanHandOverRecord& record);

}  // namespace loris
