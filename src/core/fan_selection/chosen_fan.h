#pragma once
// The size chosen in the results window: its data sheet, the state the
// sheet's buttons read, and the working point that the characteristic
// window moves along the curve.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_efficiency.h"

namespace loris {

// What "Подробно" keeps for the windows opened from the data sheet.
struct ChosenFan {
  std::string designation;  // trimmed, at most 25 characters
  int D = 0;                // mm
  int N = 0;                // rpm
  double Qw = 0;            // m³/h, working flow as the table shows it
  std::int64_t Pw = 0;      // Pa, working pressure
  double Q = 0;             // m³/h, required flow of the run
  double P = 0;             // Pa, required pressure of the run
};

struct DataSheetRow {
  std::string label;
  std::string value;
};

inline constexpr int kDataSheetRows = 10;

struct DataSheet {
  std::string caption;  // the group caption, naming the size
  std::array<DataSheetRow, kDataSheetRows> rows;
  std::string print_axis_title;  // left axis of the printed sheet
  int fire_index = 0;            // required class: 0 "400 °C", 1 "600 °C"
  bool roof_group = false;       // the run's pressure is static (roof group), else total
  std::string temperature_text;  // smoke temperature as the run's field held it
  ChosenFan fan;
};

// The data sheet of a results table row as shown (`cells` are columns 0 … 13)
// for a run with the fire class `fire_index` (0 "400 °C", 1 "600 °C") over
// the roof (static pressure) or the radial group, and the required flow and
// pressure of that run.
DataSheet MakeDataSheet(const std::vector<std::string>& cells, int fire_index, bool roof_group,
                        double required_flow, double required_pressure);

// The characteristic window's title for a designation.
std::string CharacteristicCaption(std::string_view designation);

// Points per interval when a characteristic is drawn on its own.
inline constexpr int kCharacteristicSteps = 20;

// Which evaluation finds the pressure at the working flow: the results'
// characteristic leaves the last flow out (CurveValueAt), the series'
// characteristic includes it (CurveValueAtEnd), so a point there is drawn.
enum class CurveEnd { kExcluded, kIncluded };

// The working point at flow q: (q, P(q) rounded) when q lies on the
// characteristic, else none.
std::optional<CurvePoint> WorkingPointAt(const FanCurve& curve, double q,
                                         CurveEnd end = CurveEnd::kExcluded);

// "КПД в рабочей точке: 68,6 % (с двиг.)": the efficiency at a working point
// of the characteristic, its power found as its pressure is; empty where the
// catalogue gives no power there.
std::string WorkingPointEfficiencyText(const FanCurve& curve, const CurvePoint& point, CurveEnd end,
                                       EfficiencyKind kind, char separator);

enum class PointMove { kLeft, kRight, kFix };
enum class PointField { kNone, kFlow, kStep };

struct PointMoveResult {
  std::optional<Message> message;  // a field that holds no number
  PointField focus = PointField::kNone;
  std::string flow_text;            // what the flow field shows afterwards
  std::optional<CurvePoint> point;  // none: no working point on the chart
};

// "<<", ">>" and "( | )" of the characteristic window: the flow field moved
// by the step field (or taken as it is) and the point on the curve there.
PointMoveResult MoveWorkingPoint(const FanCurve& curve, std::string_view flow_text,
                                 std::string_view step_text, PointMove move,
                                 CurveEnd end = CurveEnd::kExcluded);

}  // namespace loris
