#pragma once
// One run of the fan selection ("Подбор"): reads the form, filters the
// catalogue into the candidate work table corrected for the smoke density,
// keeps the sizes whose characteristic passes through the band around the
// working point, and finds each one's working point on the network curve.
// Everything the results window and the command line show comes from here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/selection_form.h"

namespace loris {

class Catalogue;
class SelectionWorkDatabase;

// Sizes listed at most; the 30th match ends the run with a message.
inline constexpr int kMaxListedSizes = 29;

// The field that gets the focus after a message.
enum class SelectionField { kNone, kTemperature, kFlow, kStaticPressure, kTotalPressure };

struct ListedSize {
  int number = 0;           // 1, 2, … in listing order
  std::string designation;  // FanDesignation
  FanCurve curve;           // corrected for the smoke density
  double Qw = 0;            // m³/h, working flow
  std::int64_t Pw = 0;      // Pa, working pressure k·Qw² rounded
  int D = 0;
  int N = 0;
  int Polus = 0;
  bool Fazkol = true;
  bool Stoikost = false;
  double Money = 0;
  double Money600 = 0;
  double Massa = 0;
  std::string Ny;
  double power = 0;      // kW at Qw
  double power_max = 0;  // kW, largest of the characteristic
  // Table cells as shown (numbers with the form's separator).
  std::string power_text;  // "1,234 (на валу)"
  std::string pmax_text;
  std::string phases;  // "3" or "1"
  std::string fire;    // ten blanks and "+" or "-"
  std::int64_t mass = 0;

  // How far the working point lies from the required duty, % of it.
  double dQ = 0;
  double dP = 0;
  // The efficiency at the working point (a fraction), and what it is.
  std::optional<double> eff;
  EfficiencyKind eff_kind = EfficiencyKind::kStatic;
  std::string dq_text;  // "+2,3"
  std::string dp_text;
  std::string eff_text;  // "53,6 (стат.)" or "-"

  // The chart: the curve sampled across the band below Pmax, in its colour,
  // with its label at the last sample that lay on the characteristic.
  std::uint32_t colour = 0;  // $BBGGRR
  std::vector<CurvePoint> chart_points;
  std::optional<CurvePoint> label;
};

struct SelectionOutcome {
  // Boxes shown in turn; empty when the results window is shown.
  std::vector<Message> messages;
  SelectionField focus = SelectionField::kNone;

  // Set once the inputs passed their checks.
  double T = 0;  // °C
  double Q = 0;  // m³/h
  double P = 0;  // Pa
  double Qmin = 0, Qmax = 0, k = 0, Pmax = 0;
  bool roof_group = true;
  int fire_index = 0;            // 0 "400 °C", 1 "600 °C"
  std::string temperature_text;  // at most 15 characters

  // The chart of the results window.
  std::string axis_title;
  std::vector<CurvePoint> network;  // 31 points of P = k·Q² across the band
  std::optional<CurvePoint> required;

  // Every matched designation in order (a 30th one included), and the sizes
  // listed with their working points (at most 29).
  std::vector<std::string> names;
  std::vector<ListedSize> listed;
  bool shown = false;  // the run reached its end and shows the results
};

// Runs the selection. Database failures throw SqliteError.
SelectionOutcome RunFanSelection(const FanSelectionForm& form, const Catalogue& catalogue,
                                 SelectionWorkDatabase& work);

// The results table row of a listed size: designation, flow, pressure, D, N,
// power, poles, phases, largest power, fire resistance, an empty cell, Ny and
// mass; then the columns of AppendedResultColumns: the flow and pressure
// deviations ("+2,3", one decimal with its sign) and the efficiency in %
// with its kind ("53,6 (стат.)", "-" without a power).
std::vector<std::string> ResultTableCells(const ListedSize& size);

// {"message": null | [texts], "listed": [...]} as the command line prints it.
std::string SelectionJson(const SelectionOutcome& outcome);

}  // namespace loris
