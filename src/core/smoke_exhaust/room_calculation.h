#pragma once
// Smoke removed from the burning room itself: halls and atriums (Room), an
// atrium with the fire right under a gallery (Gallery), closed car parks
// (Parking), by the methodological recommendations to СП 7.13130.2013.
//
// The fire area and heat release follow from the fire load (Room, Gallery)
// or are entered (Parking); a convective column carries the smoke into the
// layer under the ceiling; the column and layer temperatures follow from heat
// balances with a temperature-dependent specific heat, solved by bisection;
// the density and the volume flow of the smoke close the calculation. Every
// step goes with its formula and substituted values into the formula buffer
// of the report. GSmoke, RhoSmoke and TSmoke feed the network calculation.
#include <functional>
#include <string_view>

#include "reports/rtf_document.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_results.h"

namespace loris {

// The heading over the calculated values, where the window shows the report
// from after "Расчет".
inline constexpr std::string_view kCalculatedValuesHeading = "РАСЧЕТНЫЕ ВЕЛИЧИНЫ";

// Specific heat of combustion products at temperature t (K), kJ/(kg·K):
// 1.3615803 / (1 + exp(7.0065648 − 0.0053034712·t))^(1/20.761095).
double SmokeHeatCapacity(double t);

// Heat transfer coefficient from the smoke layer into the enclosure at
// temperature t (K), kW/(m²·K): 0.01163·exp(0.0023·(t − 273)).
double WallHeatTransfer(double t);

// The interval in which TempBisection looks for a temperature, K, and the
// half-width at which it stops.
inline constexpr double kTempBisectionLow = -100;
inline constexpr double kTempBisectionHigh = 1500;
inline constexpr double kTempBisectionTolerance = 0.1;

struct TempBisectionResult {
  double T = 0;         // K, the last midpoint
  double Residual = 0;  // F(T) = g(T) − T there
};

// The temperature T in [−100, 1500] K at which F(T) = balance(T) − T changes
// sign, halving the interval until its half-width is at most 0.1 K (or F is
// exactly 0 at a midpoint): within 0.1 K of the root. The sign of F at the
// lower end is taken once, at −100 K. A root outside the interval gives the
// last midpoint next to the nearer end (judged by |F| at both ends).
TempBisectionResult TempBisection(const std::function<double(double)>& balance);

// Heat balance of the convective column at temperature t:
// T_r + r·Q_f / (C_p(t)·G_k). `convective_power` is r·Q_f (kW); without a
// mass flow (G_k = 0) the division by it is left out.
double ColumnHeatBalance(double t, double air_temp, double convective_power, double g_k);

// Heat balance of the smoke layer at temperature t, with
// X(t) = α(t)·`exchange_area` (exchange_area = H_sm·l_sm + A_sm, m²):
// T_r + (1 − exp(−X/(C_p(t)·G_k)))·C_p(t)·r·Q_f / (C_pk·X). With C_pk or G_k
// zero: T_r + C_p(t)·r·Q_f / X. Without exchange area (X = 0) nothing leaves
// through the enclosure and the layer keeps the column's heat: the limit
// T_r + r·Q_f / (C_pk·G_k) of the balance.
double LayerHeatBalance(double t, double air_temp, double convective_power, double g_k,
                        double cp_plume, double exchange_area);

// Perimeter of the smoke layer for Room and Gallery: 2·(a + b). A room given
// by its floor area (size variant 1) is taken as the rectangle of F_f with
// the entered width b, 2·(F_f/b + b); with b = 0 as the 4:3 rectangle of
// F_f, 14·√(|F_f|/12), as for car parks.
double HallSmokePerimeter(const SmokeProject& project);

// Room and Gallery. Reads the accepted inputs of pages 1 to 3 and the values
// their acceptance derived (`results`), writes the results (FirePower,
// SmokePerimeter, SmokeArea, FireDiam, FireArea, FlameH, GSmoke, TPlume,
// CpPlume, TSmoke, CpSmoke, HeatTransfer, RhoSmoke, LSmoke) into `results`
// and starts the formula buffer anew: heading, room geometry, every step.
void CalcHall(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
              char separator);

// Parking: the same with the entered heat release power, perimeter and area;
// writes FlameH, GSmoke, TPlume, CpPlume, TSmoke, CpSmoke, HeatTransfer,
// RhoSmoke and LSmoke.
void CalcParking(const SmokeProject& project, SmokeResults& results, RtfDocument& formula,
                 char separator);

// The same results without writing the report.
void CalcHall(const SmokeProject& project, SmokeResults& results);
void CalcParking(const SmokeProject& project, SmokeResults& results);

// The beginning of every calculated-values part: the document header, the
// indented bold heading "РАСЧЕТНЫЕ ВЕЛИЧИНЫ" and the room geometry block.
void StartFormulaDocument(RtfDocument& formula, const SmokeProject& project,
                          const SmokeResults& results, char separator);

}  // namespace loris
