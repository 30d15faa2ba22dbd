#pragma once
// The values of the corridor calculation and its report lines.
#include "reports/formula_writer.h"

namespace loris {

struct CorridorValues {
  // The burning room.
  double volume;          // m³, V
  double floor_area;      // m², F_f
  double enclosure_area;  // m², F_w
  double opening_area;    // m², A_0
  bool large_room;        // V ≥ 1000 m³: the openness refers to the floor area
  double openness;        // m^½, П
  // Its fire load and the fire it gives.
  double total_mass;            // kg, m_0
  double total_heat;            // MJ, Q_н
  double mean_heat;             // MJ/kg, Q_нср
  double air_need;              // m³/kg, V_0
  double air_temp;              // K, T_r
  double floor_load;            // kg/m², g_0
  double enclosure_load;        // kg/m², g_k
  double critical_load;         // kg/m², g_kкр
  bool ventilation_controlled;  // g_k ≥ g_kкр
  double max_temp;              // K, T_0max
  double outflow_temp;          // K, T_0 of the gases leaving the room
  // The corridor and the smoke removed from it.
  double corridor_length;  // m, l_c
  double corridor_area;    // m², A_c
  double layer_height;     // m, h_sm
  double smoke_temp;       // K, T_sm
  double smoke_k;          // k_sm
  double door_area;        // m², A_d
  double door_height;      // m, H_d
  double smoke_flow;       // kg/s, G_ПГ
  double smoke_density;    // kg/m³, ρ_ПГ
  double smoke_volume;     // m³/h, L_ПГ
};

// The steps after the room geometry block.
void WriteCorridorFormulas(FormulaWriter& w, const CorridorValues& v);

}  // namespace loris
