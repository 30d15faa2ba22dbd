#pragma once
// The report lines of the network calculation, written from its computed
// values: the air before the fire, every section record, the fan duty.
#include "reports/formula_writer.h"
#include "smoke_exhaust/network_sections.h"

namespace loris {

// The air before the fire, the same for every section.
struct NetworkAir {
  double t_out;       // K, T_Н
  double t_in;        // K, T_В = T_r
  double rho_out;     // kg/m³, ρ_Н
  double rho_in;      // kg/m³, ρ_В
  double t_supply;    // K, T_П
  double rho_supply;  // kg/m³, ρ_П
  double wind;        // m/s, V_В
};

// The smoke entering the network on the storey on fire.
struct NetworkSmoke {
  double g;    // kg/s, G_ПГ
  double rho;  // kg/m³, ρ_ПГ
  double t;    // K, T_sm
};

// The top of the network and the fan; the rest is in the last section.
struct FanDuty {
  double eject_level = 0;     // m, h_выбр
  double p_eject = 0;         // Pa, P_выбр
  double fan_pressure = 0;    // Pa, P_вент
  double fan_flow = 0;        // m³/h, L_вент
  double g_compensation = 0;  // kg/s, G_a of the compensating supply
  double l_compensation = 0;  // m³/h, L_a
};

struct NetworkValues {
  NetworkAir air;
  NetworkSmoke smoke;
  FanDuty fan;  // with at least one section
};

// Everything from the air lines to the closing brace of the document, the
// sections from their calculated records.
void WriteNetworkFormulas(FormulaWriter& w, const NetworkValues& values,
                          const SectionList& sections);

}  // namespace loris
