/*
 * Fills the printed data sheet of a chosen size from its on-screen sheet. It copies the
 * designation and axis titles and draws the fan, power and efficiency curves from the size's
 * characteristic when one is given. It adds a network parabola through the working point, marks
 * the required and working points, and builds the label and value lines, most values taken from
 * the first nine sheet rows.
 */
#include "reports/selection_sheet_data.h"

#include "common/number_format.h"
#include "common/trim_blanks.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/fan_pictures.h"

namespace loris {
namespace {

// P = (Pw/Qw²)·Q² through the working point, from no flow to 31/30 of it.
std::vector<CurvePoint> NetworkCurve(double qw, double pw) {
  std::vector<CurvePoint> points;
  // A flow that is zero, negative or NaN gives no curve, so nothing divides by zero.
  if (!(qw > 0)) return points;
  const double k = pw / (qw * qw);
  for (int l = 0; l < kSheetNetworkPoints; ++l) {
    // With Qw = 3000 the step is 100 m³/h, so the points run from 0 to 3100, the last one at l =
    // 31.
    const double q = l * qw / 30;
    points.push_back({q, k * q * q});
  }
  return points;
}

}  // namespace

SelectionSheetData MakeSelectionSheetData(const DataSheet& sheet,
                                          const std::optional<FanCurve>& curve) {
  const ChosenFan& fan = sheet.fan;
  auto value = [&sheet](int row) { return sheet.rows[static_cast<std::size_t>(row)].value; };
  SelectionSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик вентилятора дымоудаления:  " + fan.designation;
  data.title = "Характеристики вентилятора дымоудаления";
  data.designation = fan.designation;
  data.left_axis = sheet.print_axis_title;
  // Without a characteristic the fan, power and efficiency curves stay empty; the network curve
  // and the points are still drawn.
  if (curve) {
    data.fan_curve = SmoothCurve(curve->X, curve->P, curve->n, kCharacteristicSteps);
    data.power_curve = PowerCurve(*curve, kCharacteristicSteps);
    data.efficiency_curve = EfficiencyCurve(*curve, kCharacteristicSteps);
  }
  data.efficiency_axis = EfficiencyTitle(EfficiencyKindOf(fan.designation, !sheet.roof_group));
  // The network curve passes through the origin and this working point, so at l = 30 it gives
  // exactly Pw.
  const double pw = static_cast<double>(fan.Pw);
  data.network_curve = NetworkCurve(fan.Qw, pw);
  data.required = {fan.Q, fan.P};
  data.working = {fan.Qw, pw};
  // Both fire lines end "часa" with a Latin "a", as the sheet has always
  // printed them.
  data.lines = {
      {"Исходные данные: Объем уд. дыма - Q, м3/час", FormatRoundedInteger(fan.Q)},
      {"Исходные данные: Давление - P, Па", FormatRoundedInteger(fan.P)},
      {"Заданная т-ра удаляемого дыма - t, °C", std::string(TrimBlanks(sheet.temperature_text))},
      {"Объем удаляемого дыма - Qд, м3/час", value(0)},
      {"Полное давление при зад-й т-ре - Pд, Па", value(1)},
      {"Диаметр рабочего колеса вент-ра - D, мм", value(2)},
      {"Частота вращения колеса вент-ра - n, об/мин", value(3)},
      {"Полюсность электродвигателя:", value(4)},
      {"Кол-во фаз электродвигателя:", value(5)},
      {sheet.fire_index == 1 ? "Огнестойкость 600°C - 2 часa:" : "Огнестойкость 400°C - 2 часa:",
       std::string(TrimBlanks(value(6)))},
      {"Мощность установочная - Nу, кВт:", value(7)},
      {"Масса, кг:", value(8)},
      // The price line: the sheet empties it whenever it is shown.
      {"", ""},
  };
  data.drawing_file = DrawingFileName(fan.designation);
  return data;
}

}  // namespace loris
