/*
 * Builds what the chosen-fan window shows and computes points on a fan curve. MakeDataSheet reads
 * one row of selection cells, addressed by column, into labelled rows and a ChosenFan that also
 * keeps the required flow and pressure. MoveWorkingPoint parses the typed flow and step, shifts
 * the flow and asks WorkingPointAt for the pressure there. WorkingPointEfficiencyText takes the
 * power at the same flow from the curve's W values and turns flow, pressure and power into an
 * efficiency text.
 */
#include "fan_selection/chosen_fan.h"

#include <cmath>

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "common/trim_blanks.h"
#include "fan_selection/fan_designation.h"

namespace loris {
namespace {

const std::string& Cell(const std::vector<std::string>& cells, std::size_t column) {
  static const std::string kEmpty;
  // A missing column reads as an empty string; the static empty string lets a reference be
  // returned in that case too.
  return column < cells.size() ? cells[column] : kEmpty;
}

// The cells hold numbers that the run wrote; anything else reads as 0.
double CellNumber(const std::vector<std::string>& cells, std::size_t column) {
  return ParseDecimal(Cell(cells, column)).value_or(0);
}

int CellInteger(const std::vector<std::string>& cells, std::size_t column) {
  // The number is rounded to an int with RoundHalfEven; an unreadable cell gives 0.
  return static_cast<int>(RoundHalfEven(CellNumber(cells, column)));
}

Message NumberError(std::string_view text) {
  return {Severity::kError, "Ошибочная запись числа: " + std::string(text)};
}

}  // namespace

DataSheet MakeDataSheet(const std::vector<std::string>& cells, int fire_index, bool roof_group,
                        double required_flow, double required_pressure) {
  DataSheet sheet;
  sheet.fire_index = fire_index;
  sheet.roof_group = roof_group;
  // Cells are read by fixed positions: 1 designation, 2 flow, 3 pressure, 4 diameter, 5 speed, 7
  // poles, 8 phases, 10 fire rating, 12 power, 13 mass.
  const std::string& designation = Cell(cells, 1);
  // Roof fans are rated by static pressure and the others by total pressure, so the chart's axis
  // title follows roof_group.
  sheet.print_axis_title = roof_group ? "Статическое давление при заданной т-ре, Па"
                                      : "Полное давление при заданной т-ре, Па";
  // The rows show the cell texts as written. fire_index 1 labels the fire-rating row 600 °C and
  // any other value labels it 400 °C, with that cell trimmed of blanks; the last pair is an empty
  // row.
  sheet.caption = "Характеристики выбранного вентилятора дымоудаления:  " + designation;
  // "часa" of the 400 °C row ends in a Latin "a", as the window has always
  // shown it.
  sheet.rows = {{
      {"Расход воздуха - Qв, м3/час", Cell(cells, 2)},
      {"Полное давление - Pв, Па", Cell(cells, 3)},
      {"Диаметр рабочего колеса вентилятора - D, мм", Cell(cells, 4)},
      {"Частота вращения колеса вентилятора - n, об/мин", Cell(cells, 5)},
      {"Полюсность электродвигателя мотор-колеса:", Cell(cells, 7)},
      {"Количество фаз электродвигателя мотор-колеса:", Cell(cells, 8)},
      {fire_index == 1 ? "Огнестойкость 600°C - 2 часа:" : "Огнестойкость 400°C - 2 часa:",
       std::string(TrimBlanks(Cell(cells, 10)))},
      {"Мощность установочная, Nу, кВт:", Cell(cells, 12)},
      {"Масса, кг:", Cell(cells, 13)},
      {"", ""},
  }};
  ChosenFan& fan = sheet.fan;
  // The designation is trimmed and cut to kNameChars characters, like series names read from the
  // catalogue.
  fan.designation = std::string(Utf8Prefix(TrimBlanks(designation), kNameChars));
  fan.D = CellInteger(cells, 4);
  fan.N = CellInteger(cells, 5);
  fan.Qw = CellNumber(cells, 2);
  // The pressure is kept as a whole number and the flow with its decimals.
  fan.Pw = CellInteger(cells, 3);
  // Q and P are the required duty passed in, kept beside the catalogue's own flow and pressure Qw
  // and Pw.
  fan.Q = required_flow;
  fan.P = required_pressure;
  return sheet;
}

std::string CharacteristicCaption(std::string_view designation) {
  return "ЛОРИС: Графики характеристик вентилятора дымоудаления:  " + std::string(designation);
}

std::optional<CurvePoint> WorkingPointAt(const FanCurve& curve, double q, CurveEnd end) {
  // kIncluded uses CurveValueAtEnd and anything else uses CurveValueAt; when that yields nothing,
  // there is no working point.
  const std::optional<double> p = end == CurveEnd::kIncluded
                                      ? CurveValueAtEnd(curve.X, curve.P, curve.n, q)
                                      : CurveValueAt(curve.X, curve.P, curve.n, q);
  if (!p) return std::nullopt;
  // The flow stays as given while the pressure is rounded to a whole number.
  return CurvePoint{q, static_cast<double>(RoundHalfEven(*p))};
}

PointMoveResult MoveWorkingPoint(const FanCurve& curve, std::string_view flow_text,
                                 std::string_view step_text, PointMove move, CurveEnd end) {
  PointMoveResult result;
  // The flow text is returned unchanged unless a move rewrites it, so a failed parse leaves the
  // field as typed.
  result.flow_text = std::string(flow_text);
  const std::string_view flow_trimmed = TrimBlanks(flow_text);
  const std::optional<double> flow = ParseDecimal(flow_trimmed);
  // A bad number yields an error naming the trimmed text, with focus on its field; point stays
  // empty.
  if (!flow) {
    result.message = NumberError(flow_trimmed);
    result.focus = PointField::kFlow;
    return result;
  }
  double q = *flow;
  // kFix keeps the typed flow, so the step field is not read and may hold anything.
  if (move != PointMove::kFix) {
    const std::string_view step_trimmed = TrimBlanks(step_text);
    const std::optional<double> step = ParseDecimal(step_trimmed);
    if (!step) {
      result.message = NumberError(step_trimmed);
      result.focus = PointField::kStep;
      return result;
    }
    // With flow 1000 and step 250, kRight gives 1250 and kLeft gives 750; nothing stops q from
    // going below zero.
    q += move == PointMove::kRight ? *step : -*step;
    // The field shows q rounded to an integer, while the point below is taken at q unrounded.
    result.flow_text = FormatRoundedInteger(q);
  }
  result.point = WorkingPointAt(curve, q, end);
  return result;
}

}  // namespace loris

namespace loris {

std::string WorkingPointEfficiencyText(const FanCurve& curve, const CurvePoint& point, CurveEnd end,
                                       EfficiencyKind kind, char separator) {
  // The power at the point's flow comes from the W values by the same end rule as the pressure.
  const std::optional<double> power = end == CurveEnd::kIncluded
                                          ? CurveValueAtEnd(curve.X, curve.W, curve.n, point.x)
                                          : CurveValueAt(curve.X, curve.W, curve.n, point.x);
  const std::optional<double> eta = power ? FanEfficiency(point.x, point.y, *power) : std::nullopt;
  // No power or no efficiency gives an empty string, which callers can test for.
  if (!eta) return {};
  return "КПД в рабочей точке: " + EfficiencyPercent(*eta, separator) + " % (" +
         std::string(EfficiencyMark(kind)) + ")";
}

}  // namespace loris
