#pragma once
// Air physics that both calculations share, each constant named once.

namespace loris {

// ρ·T of air at atmospheric pressure, kg·K/m³. The methods take smoke for
// air of its temperature, so ρ = 353 / T gives the density of the smoke as
// well as of the outside and inside air. T must not be 0: a caller for
// which a zero temperature has a meaning of its own says what it takes.
inline constexpr double kAirDensityTimesKelvin = 353;
constexpr double AirDensity(double kelvin) { return kAirDensityTimesKelvin / kelvin; }

// Mass flows are calculated per second, volume flows reported per hour.
inline constexpr double kSecondsPerHour = 3600;

// Two zeros of the Celsius scale, since the methods use both: the smoke
// exhaust method (and the program's temperature fields) rounds 0 °C to
// 273 K, the supply ventilation method takes 273.15 K.
inline constexpr double kKelvinOffset = 273.0;
inline constexpr double kKelvinShift = 273.15;

}  // namespace loris
