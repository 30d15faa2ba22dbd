#pragma once
// What a smoke exhaust calculation computed, held apart from the project it
// was computed for: the values the wizard pages derive when they are
// accepted, and the results of "Расчет" (the room or corridor calculation,
// the network with every section's results, the fan duty).
//
// The project holds the inputs and the texts as typed; a walk through the
// wizard returns these values, and whoever asked (the window, the command
// line) holds them.
#include <optional>

#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/network_sections.h"

namespace loris {

// Which values the last "Далее" computed (the steps that ran far enough);
// the others are 0.
struct SmokeComputedValues {
  bool RoomV = false;
  bool SmokeLayerMax = false;
  bool MinSmokeLayer = false;
  bool SmokeK = false;
  bool FireDevTime = false;
  bool FireLoadTotals = false;  // TotalMass, SumMQ, MeanQ, MeanPsi, MaxFlameSpeed
  // The calculation of "Расчет" ran: the results of the variant and of the
  // network (and the section results) are filled in.
  bool Calculation = false;
};

struct SmokeResults {
  SmokeComputedValues computed;

  // ---- derived when the wizard pages are accepted
  double RoomV = 0;          // m³, room volume V
  double SmokeLayerMax = 0;  // m, H_sm: h - H_НЗ (rooms), h_к - H_НЗ (Corridor)
  double MinSmokeLayer = 0;  // m, 0.2·h rounded up to 0.01 m (rooms)
  double SmokeK = 0;         // –, k_sm: 1.0 residential, 1.2 public (Corridor)
  double FireDevTime = 0;    // min, 10 in town, 20 out of town (Room, Gallery); else 0
  double TotalMass = 0;      // kg, M
  double SumMQ = 0;          // MJ, Σ m·Q_н
  double MeanQ = 0;          // MJ/kg, Q_н
  double MeanPsi = 0;        // kg/(m²·s), ψ
  double MaxFlameSpeed = 0;  // m/s, v

  // ---- results of "Расчет"
  // Room and Gallery (room_calculation.h): the fire and the layer's extent,
  // entered for Parking, computed here.
  double FirePower = 0;       // kW, Q_f
  double SmokePerimeter = 0;  // m, l_sm
  double SmokeArea = 0;       // m², A_sm
  // Room, Gallery, Parking:
  double FireDiam = 0;      // m, d_o, fire diameter (Room, Gallery without sprinklers)
  double FireArea = 0;      // m², F_o, fire area (Room, Gallery)
  double FlameH = 0;        // m, Z (z_l for Parking), flame height
  double TPlume = 0;        // K, T_k, temperature in the convective column
  double CpPlume = 0;       // kJ/(kg·K), C_pk, specific heat of the column at T_k
  double CpSmoke = 0;       // kJ/(kg·K), C_psm, specific heat of the layer at T_sm
  double HeatTransfer = 0;  // kW/(m²·K), α, layer to enclosure at T_sm
  // Corridor (corridor_calculation.h):
  double EnclArea = 0;   // m², F_w, area of the enclosing structures
  double OpenArea = 0;   // m², A_0, total area of the openings
  double Openness = 0;   // m^(1/2), П, openness of the burning room
  double AirNeed = 0;    // m³/kg, V_0, specific quantity of air needed
  double FloorLoad = 0;  // kg/m², g_0, fire load per floor area (wood equivalent)
  double EnclLoad = 0;   // kg/m², g_k, fire load per area of the enclosure
  double CritLoad = 0;   // kg/m², g_kкр, critical fire load
  double TMax = 0;       // K, T_0max, maximum mean volume temperature of the room
  double TOut = 0;       // K, T_0, gases leaving the burning room
  // Every variant: the smoke to be removed from the storey on fire.
  double GSmoke = 0;    // kg/s, G_ПГ (G_k), mass flow of the smoke
  double TSmoke = 0;    // K, T_sm, mean temperature of the smoke layer
  double RhoSmoke = 0;  // kg/m³, ρ_ПГ, mean density of the smoke
  double LSmoke = 0;    // m³/h, L_ПГ, volume flow of the smoke
  // Network and fan duty (network_calculation.h).
  double RhoOut = 0;         // kg/m³, ρ_Н, outside air
  double RhoIn = 0;          // kg/m³, ρ_В, inside air before the fire
  double TSupply = 0;        // K, T_П, supply air
  double RhoSupply = 0;      // kg/m³, ρ_П, supply air
  double RhoTop = 0;         // kg/m³, ρ_N, gas at the ejection level
  double GTop = 0;           // kg/s, G_Ш, mass flow at the top of the network
  double EjectLevel = 0;     // m, h_выбр, ejection level
  double PEject = 0;         // Pa, P_выбр, pressure of the ejection part
  double FanFlow = 0;        // m³/h, L_вент, fan volume flow
  double FanPressure = 0;    // Pa, P_вент, fan pressure
  double GCompensation = 0;  // kg/s, G_a, compensating air supply
  double LCompensation = 0;  // m³/h, L_a, compensating air supply
  // The network as calculated: the project's sections with every result
  // field of their records filled in.
  SectionList Sections;
  // What the fan is selected by, when the network gave finite numbers.
  std::optional<SmokeFanDuty> Duty;
};

}  // namespace loris
