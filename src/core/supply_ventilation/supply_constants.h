#pragma once
// Constants and small helpers shared by the supply ventilation calculations.
#include <cmath>
#include <cstdint>
#include <string_view>

namespace loris {

inline constexpr double kGravity = 9.81;         // m/s², "g" in the formulas
inline constexpr double kHalfGravity = 4.905;    // 0.5·g, kept as the methodology writes it
inline constexpr double kKelvinShift = 273.15;   // K at 0 °C
inline constexpr double kDensityConstant = 353;  // ρ = 353 / T, kg/m³
inline constexpr double kSpecificWeightConstant = 3463;  // γ = 3463 / T, N/m³
inline constexpr double kReferencePressure = 20;         // Pa
inline constexpr double kWindowReferencePressure = 10;   // Δp0, Pa
inline constexpr double kFanReserve = 1.2;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kNearZero = 1e-12;

// TmbrCalcType of a floor air curtain that replaces the airlock.
inline constexpr std::int32_t kFloorAirCurtain = 3;

inline bool IsNearZero(double value) { return std::fabs(value) <= kNearZero; }

// 353 / T, or 0 when T is exactly 0.
inline double AirDensity(double kelvin) { return kelvin == 0 ? 0 : kDensityConstant / kelvin; }

// "в тамбур-шлюзы при ..." for the airlock variant 0..9 (0's text outside).
std::string_view AirlockVariantText(std::int32_t tmbr_variant);

}  // namespace loris
