#pragma once
// The values of the room calculations (Room, Gallery, Parking) and their
// report lines.
#include <string_view>

#include "reports/formula_writer.h"

namespace loris {

// Which mass flow formula the flame height chose.
enum class PlumeFormula { kGallery, kFlameAboveZone, kFlameBelowZone };

// The convective column and the smoke layer under the ceiling, the same for
// all three variants once G_k is known.
struct SmokeLayerValues {
  double air_temp;       // K, T_r
  double plume_temp;     // K, T_k
  double plume_cp;       // kJ/(kg·K), C_pk
  double smoke_temp;     // K, T_sm
  double smoke_cp;       // kJ/(kg·K), C_psm
  double heat_transfer;  // kW/(m²·K), α
  double smoke_density;  // kg/m³, ρ_ПГ
  double smoke_volume;   // m³/h, L_ПГ
};

// How the fire area was found.
enum class FireAreaRule { kSprinklers, kReachesTheWalls, kCircle };

struct HallValues {
  double total_mass;       // kg, m_0
  double total_heat;       // MJ, Q_н
  double mean_heat;        // MJ/kg, Q_нср
  double mean_psi;         // kg/(m²·s), ψ_ср
  double smoke_perimeter;  // m, l_sm
  double smoke_area;       // m², A_sm
  FireAreaRule fire_area_rule;
  double flame_speed;       // m/s, U_лmax (not with sprinklers)
  double development_time;  // s, τ_o (not with sprinklers)
  double fire_diameter;     // m, d_o (0 with sprinklers)
  double fire_area;         // m², F_o
  double fire_power;        // kW, Q_f
  double flame_height;      // m, Z
  PlumeFormula plume;
  double plume_flow;  // kg/s, G_k
  SmokeLayerValues layer;
};

struct ParkingValues {
  double flame_height;  // m, z_l
  PlumeFormula plume;   // kFlameAboveZone or kFlameBelowZone
  double plume_flow;    // kg/s, G_k
  SmokeLayerValues layer;
};

// m_0 and Q_н of the fire load (shared with the corridor calculation).
void WriteFireLoadTotals(FormulaWriter& w, double total_mass, double total_heat);

// The steps after the room geometry block.
void WriteHallFormulas(FormulaWriter& w, const HallValues& v);
void WriteParkingFormulas(FormulaWriter& w, const ParkingValues& v);

}  // namespace loris
