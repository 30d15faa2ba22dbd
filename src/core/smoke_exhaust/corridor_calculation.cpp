/*
 * Computes the corridor variant's values in one pass and copies the derived ones back into the
 * results. ComputeCorridor reads the project inputs and the room values already in the results,
 * and fills one CorridorValues. StoreResults and WriteCorridorFormulas both read that same struct,
 * so the report prints exactly the numbers that are stored. Everything is computed before anything
 * is written, because the formula lines need the finished values.
 */
#include "smoke_exhaust/corridor_calculation.h"

#include <cmath>
#include <cstddef>

#include "smoke_exhaust/corridor_formulas.h"
#include "smoke_exhaust/room_calculation.h"
#include "smoke_exhaust/smoke_physics.h"

namespace loris {
namespace {

// The test is >=, so a room of exactly 1000 m³ already counts as large and its openness is divided
// by the floor area F_f instead of V^(2/3).
constexpr double kLargeRoomVolume = 1000;   // m³: from here the openness uses the floor area
// Keeps the density defined when the smoke temperature is 0, where AirDensity is not called.
constexpr double kEmptyLayerDensity = 0.5;  // kg/m³, when T_sm is 0

CorridorValues ComputeCorridor(const SmokeProject& p, const SmokeResults& r) {
  CorridorValues c{};
  c.volume = r.RoomV;
  c.floor_area = p.FloorA;
  // V^(2/3) serves twice: F_w = 6·V^(2/3), and the openness divisor for small rooms. For V = 125
  // m³ it is 25, so F_w = 150 m².
  const double v_two_thirds = std::pow(c.volume, 2.0 / 3.0);
  c.enclosure_area = 6 * v_two_thirds;

  // Openings: their area and Σ A_i·H_i^(3/2); a row without both sizes is
  // no opening.
  double a_0 = 0;
  double s = 0;
  // OpeningH is indexed with the same i, so it must hold at least as many entries as OpeningW.
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    const double width = p.OpeningW[i];
    const double height = p.OpeningH[i];
    // The negated test also skips NaN sizes. Width 2 with height 0 adds nothing. Width 1 with
    // height 4 adds 4 m² to A_0 and 1·4^1.5 = 8 to s.
    if (!(width > 0 && height > 0)) continue;
    a_0 += width * height;
    s += width * std::pow(height, 1.5);
  }
  c.opening_area = a_0;
  c.large_room = c.volume >= kLargeRoomVolume;
  const double divisor = c.large_room ? c.floor_area : v_two_thirds;
  // A zero divisor leaves the sum undivided rather than dividing by zero. With s = 8 in a small
  // room of 125 m³, П = 8 / 25 = 0.32.
  c.openness = divisor == 0 ? s : s / divisor;

  c.total_mass = r.TotalMass;
  c.total_heat = r.SumMQ;
  c.mean_heat = r.MeanQ;
  // V_0 = 0.263·Q_нср. A mean of 14 MJ/kg gives 3.682 m³/kg.
  c.air_need = 0.263 * c.mean_heat;
  c.air_temp = p.AirTemp;

  const double q_n = c.total_heat;
  // Without a floor area the load is the heat expressed as kg of wood alone, which avoids dividing
  // by zero.
  c.floor_load = c.floor_area == 0 ? q_n / kWoodHeatOfCombustion
                                   : q_n / (kWoodHeatOfCombustion * c.floor_area);
  const double wall_area = c.enclosure_area - c.opening_area;
  c.enclosure_load =
      wall_area == 0 ? q_n / kWoodHeatOfCombustion : q_n / (kWoodHeatOfCombustion * wall_area);
  const double openness_cubed = c.openness * c.openness * c.openness;
  const double v_cube_root = std::pow(c.volume, 1.0 / 3.0);
  // A zero air need drops it from the divisor of the second term, giving V^(1/3)/6.
  c.critical_load = 4500 * openness_cubed / (1 + 500 * openness_cubed) +
                    (c.air_need == 0 ? v_cube_root / 6 : v_cube_root / (6 * c.air_need));

  // A fire load at or above the critical one burns as long as air comes in.
  c.ventilation_controlled = c.enclosure_load >= c.critical_load;
  const double t_r = c.air_temp;
  // The ventilation-controlled branch uses the floor load g_0. The other branch uses the enclosure
  // load g_k. With T_r = 293 K and g_k = 1, the fuel-controlled branch gives 293 + 224 = 517 K.
  c.max_temp = c.ventilation_controlled ? t_r + 940 * std::exp(0.0047 * c.floor_load - 0.141)
                                        : t_r + 224 * std::pow(c.enclosure_load, 0.528);
  // From the 517 K above, the gases leave the room at 0.8·517 = 413.6 K.
  c.outflow_temp = 0.8 * c.max_temp;

  // Cooling along the corridor; without a corridor length the layer stays at
  // the room air temperature.
  c.corridor_length = p.CrdrL;
  c.corridor_area = p.CrdrA;
  c.layer_height = r.SmokeLayerMax;
  const double l_c = c.corridor_length;
  c.smoke_temp = t_r;
  // With l_c = 0 both A_c/l_c and the leading /l_c would divide by zero, so T_sm stays at T_r.
  if (l_c != 0) {
    // Take h_sm = 2, A_c = 20 and l_c = 10. Then b = 6, and the factor is 1.22·6/10·(1 −
    // e^(−0.967)) ≈ 0.454, so T_sm ≈ T_r + 0.454·(T_0 − T_r).
    const double b = 2 * c.layer_height + c.corridor_area / l_c;
    c.smoke_temp = t_r + 1.22 * (c.outflow_temp - t_r) * b / l_c * (1 - std::exp(-0.58 * l_c / b));
  }

  // The door on the escape route fixes the flow to be removed.
  c.smoke_k = r.SmokeK;
  c.door_area = p.DoorA;
  c.door_height = p.DoorH;
  c.smoke_flow = c.smoke_k * c.door_area * std::sqrt(c.door_height);
  c.smoke_density = c.smoke_temp == 0 ? kEmptyLayerDensity : AirDensity(c.smoke_temp);
  // Dividing kg/s by kg/m³ gives m³/s, and kSecondsPerHour turns that into m³/h.
  c.smoke_volume = c.smoke_flow / c.smoke_density * kSecondsPerHour;
  return c;
}

// Only derived values are written. Inputs taken from the results, such as RoomV, TotalMass, SumMQ
// and SmokeK, stay as they were.
void StoreResults(SmokeResults& r, const CorridorValues& c) {
  r.EnclArea = c.enclosure_area;
  r.OpenArea = c.opening_area;
  r.Openness = c.openness;
  r.AirNeed = c.air_need;
  r.FloorLoad = c.floor_load;
  r.EnclLoad = c.enclosure_load;
  r.CritLoad = c.critical_load;
  r.TMax = c.max_temp;
  r.TOut = c.outflow_temp;
  r.TSmoke = c.smoke_temp;
  r.GSmoke = c.smoke_flow;
  r.RhoSmoke = c.smoke_density;
  r.LSmoke = c.smoke_volume;
}

}  // namespace

void CalcCorridor(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                  char separator) {
  // StoreResults runs first, so StartFormulaDocument is handed results that already hold this
  // run's values.
  const CorridorValues values = ComputeCorridor(project, results);
  StoreResults(results, values);
  StartFormulaDocument(formula, project, results, separator);
  FormulaWriter w(formula, separator);
  WriteCorridorFormulas(w, values);
}

// Uses the same ComputeCorridor as the reporting overload, so the stored numbers match what a
// report would print.
void CalcCorridor(const SmokeProject& project, SmokeResults& results) {
  StoreResults(results, ComputeCorridor(project, results));
}

}  // namespace loris
