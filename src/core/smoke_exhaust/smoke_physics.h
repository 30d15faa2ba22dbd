#pragma once
// Constants that the smoke exhaust calculations share.

#include "common/air_physics.h"

namespace loris {

// Heat of combustion of wood, Q_нд, MJ/kg: the corridor calculation takes
// the fire load in kg of wood.
inline constexpr double kWoodHeatOfCombustion = 13.8;

}  // namespace loris
