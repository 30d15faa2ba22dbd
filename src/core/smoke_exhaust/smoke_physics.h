#pragma once
// Constants that the smoke exhaust calculations share.

namespace loris {

// ρ·T of air at atmospheric pressure, kg·K/m³. The method takes the
// combustion products for air of their temperature, so ρ = 353 / T gives the
// density of the smoke as well as of the outside and inside air.
inline constexpr double kAirDensityTimesKelvin = 353;
constexpr double AirDensity(double kelvin) { return kAirDensityTimesKelvin / kelvin; }

// Mass flows are calculated per second, volume flows reported per hour.
inline constexpr double kSecondsPerHour = 3600;

// Heat of combustion of wood, Q_нд, MJ/kg: the corridor calculation takes
// the fire load in kg of wood.
inline constexpr double kWoodHeatOfCombustion = 13.8;

}  // namespace loris
