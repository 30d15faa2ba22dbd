#pragma once
// Constants and small helpers shared by the supply ventilation calculations.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/air_physics.h"

namespace loris {

inline constexpr double kGravity = 9.81;       // m/s², "g" in the formulas
inline constexpr double kHalfGravity = 4.905;  // 0.5·g, kept as the methodology writes it
inline constexpr double kSpecificWeightConstant = 3463;  // γ = 3463 / T, N/m³
inline constexpr double kReferencePressure = 20;         // Pa
inline constexpr double kWindowReferencePressure = 10;   // Δp0, Pa
inline constexpr double kFanReserve = 1.2;
inline constexpr double kNearZero = 1e-12;

// TmbrCalcType of a floor air curtain that replaces the airlock.
inline constexpr std::int32_t kFloorAirCurtain = 3;

inline bool IsNearZero(double value) { return std::fabs(value) <= kNearZero; }

// The densities of the supply calculations: AirDensity, except that a
// temperature of exactly 0 K gives 0 (the flows then show as 0) instead of
// dividing by it.
inline double DensityOrZero(double kelvin) { return kelvin == 0 ? 0 : AirDensity(kelvin); }

// "в тамбур-шлюзы при ..." for the airlock variant 0..9 (0's text outside).
std::string_view AirlockVariantText(std::int32_t tmbr_variant);

}  // namespace loris
