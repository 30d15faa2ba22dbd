/*
 * Turns a row of the series table, given as text cells, into the on-screen data sheet of one size
 * and into its printed sheet, and turns a series view into the printed series sheet.
 * MakeSeriesSizeSheet also fills the ChosenSeriesFan, and SetSeriesCurve later adds the curve and
 * start flow to it. BuildSizeSheetData reads the catalogue through BuildSeriesView and passes the
 * cells of the matching size to MakeSizeSheetData. Cells are read by position, so both sheets rely
 * on the column order MakeSeriesView writes: 1 designation, 2 D, 3 rpm, 5 poles, 6 phases, 7
 * installed power, 8 mass, 9 the 600 °C mark.
 */
#include "fan_series/series_size_sheet.h"

#include "common/number_format.h"
#include "common/numeric_input.h"
#include "common/trim_blanks.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/fan_pictures.h"
#include "fan_series/series_view.h"
#include "fan_series/ventutil_table.h"

namespace loris {
namespace {

// A row shorter than the column asked for gives an empty string, so a short row yields blank
// values rather than an out-of-range read.
std::string Cell(const std::vector<std::string>& cells, std::size_t column) {
  return column < cells.size() ? cells[column] : std::string();
}

std::string TrimmedCell(const std::vector<std::string>& cells, std::size_t column) {
  return std::string(TrimBlanks(Cell(cells, column)));
}

// Text that does not parse counts as 0, and a fraction is rounded halves to even, so "315" gives
// 315 and an empty cell gives 0.
int CellInteger(const std::vector<std::string>& cells, std::size_t column) {
  return static_cast<int>(RoundHalfEven(ParseDecimal(TrimmedCell(cells, column)).value_or(0)));
}

}  // namespace

SeriesSizeSheet MakeSeriesSizeSheet(const std::vector<std::string>& cells,
                                    std::string_view series) {
  SeriesSizeSheet sheet;
  // Column 4, the largest power, is not shown on this sheet; the 400 °C line is always "+", and
  // the last row stays empty.
  sheet.caption = "Характеристики выбранного вентилятора дымоудаления:  " + Cell(cells, 1);
  sheet.rows = {{
      {"Диаметр рабочего колеса вентилятора, D:", Cell(cells, 2) + "   мм"},
      {"Частота вращения колеса вентилятора, n:", Cell(cells, 3) + "   об/мин"},
      {"Полюсность электродвигателя:", Cell(cells, 5)},
      {"Количество фаз электродвигателя:", Cell(cells, 6)},
      {"Огнестойкость / 400°C - 2часа", "+"},
      {"Огнестойкость / 600°C - 2часа", TrimmedCell(cells, 9)},
      {"Мощность установочная, Ny:", TrimmedCell(cells, 7) + "   кВт"},
      {"Масса:", TrimmedCell(cells, 8) + "   кг"},
      {"", ""},
  }};
  ChosenSeriesFan& fan = sheet.fan;
  // Both names are cut to kNameChars UTF-8 characters, so a multibyte Cyrillic character is never
  // split.
  fan.series = std::string(Utf8Prefix(series, kNameChars));
  fan.designation = std::string(Utf8Prefix(TrimBlanks(Cell(cells, 1)), kNameChars));
  fan.D = CellInteger(cells, 2);
  fan.N = CellInteger(cells, 3);
  return sheet;
}

// X is indexed from 1 to n, so X[n] is the last flow; a curve without points gives 0. Example: a
// last flow of 4730 gives 0.85 × 4730 / 100 = 40.205, which rounds to 40, so the start is 4000. A
// last flow of 5000 gives 42.5, which rounds to the even 42, so the start is 4200.
double StartFlow(const FanCurve& curve) {
  const double xe = curve.n > 0 ? curve.X[curve.n] : 0;
  return 100.0 * static_cast<double>(RoundHalfEven(0.85 * xe / 100));
}

// The start flow is derived from the curve, so the two are always set together here.
void SetSeriesCurve(ChosenSeriesFan& fan, const FanCurve& curve) {
  fan.curve = curve;
  fan.Q0 = StartFlow(curve);
}

SizeSheetData MakeSizeSheetData(const std::vector<std::string>& cells, bool total_pressure,
                                const FanCurve& curve) {
  SizeSheetData data;
  const std::string designation(TrimBlanks(Cell(cells, 1)));
  data.report_title = "ЛОРИС: Печать характеристик вентилятора дымоудаления:  " + designation;
  data.title = "Характеристики вентилятора дымоудаления";
  data.designation = designation;
  data.left_axis = SeriesAxisTitle(total_pressure);
  // The fan, power and efficiency curves all use kCharacteristicSteps, so the three lines share
  // the same flows.
  data.fan_curve = SmoothCurve(curve.X, curve.P, curve.n, kCharacteristicSteps);
  data.power_curve = PowerCurve(curve, kCharacteristicSteps);
  data.efficiency_curve = EfficiencyCurve(curve, kCharacteristicSteps);
  data.efficiency_axis = EfficiencyTitle(EfficiencyKindOf(designation, total_pressure));
  data.lines = {
      {"Диаметр рабочего колеса вент-ра, D:", Cell(cells, 2) + "   мм"},
      {"Частота вращения колеса вент-ра, n:", Cell(cells, 3) + "   об/мин"},
      {"Полюсность электродвигателя:", Cell(cells, 5)},
      {"Количество фаз электродвигателя:", Cell(cells, 6)},
      {"Огнестойкость / 400°C - 2часа:", "+"},
      {"Огнестойкость / 600°C - 2часа:", TrimmedCell(cells, 9)},
      {"Мощность установочная, Nу:", TrimmedCell(cells, 7) + "   кВт"},
      {"Масса:", TrimmedCell(cells, 8) + "   кг"},
      // The sheet empties its price line whenever it is shown.
      {"", ""},
  };
  const std::string drawing = DrawingFileName(designation);
  // When IsSafeDataFileName rejects the name, drawing_file stays empty, which the sheet takes as
  // having no drawing.
  if (IsSafeDataFileName(drawing)) data.drawing_file = drawing;
  return data;
}

SeriesSheetData MakeSeriesSheetData(const SeriesView& view,
                                    const std::vector<VentutilRecord>& records) {
  SeriesSheetData data;
  data.report_title = "ЛОРИС: Печать характеристик выбранной серии вентиляторов:";
  data.heading = "Характеристики вентиляторов: " + view.series;
  data.left_axis = view.axis_title;
  for (std::size_t i = 0; i < view.sizes.size(); ++i) {
    const SeriesSize& size = view.sizes[i];
    // Curves are added for every size, but labels only for sizes that have one. The label text is
    // the size's table row number i + 1, not its index among the labels, so numbers still match
    // the table when a label is skipped.
    data.curves.push_back(size.points);
    // A label off the characteristic has no point to print.
    if (size.label) data.labels.push_back({*size.label, std::to_string(i + 1)});
  }
  // The rows come from the work table's records and not from the view, so the caller picks which
  // records appear.
  for (const VentutilRecord& record : records) {
    data.rows.push_back({std::to_string(record.Num), record.Naimenovanie, record.N,
                         record.Stoikost400, record.Stoikost});
  }
  return data;
}

SeriesSheetData MakeSeriesSheetData(const SeriesView& view) {
  return MakeSeriesSheetData(view, VentutilRecords(view));
}

std::optional<SizeSheetData> BuildSizeSheetData(const Catalogue& catalogue, std::string_view series,
                                                std::string_view designation, char separator) {
  const SeriesView view = BuildSeriesView(catalogue, series, separator);
  // The designation asked for is trimmed before the comparison, and the first size that matches is
  // used.
  for (const SeriesSize& size : view.sizes) {
    if (size.designation != TrimBlanks(designation)) continue;
    // The fixed array of cells is copied into the vector that MakeSizeSheetData takes.
    std::vector<std::string> cells(size.cells.begin(), size.cells.end());
    return MakeSizeSheetData(cells, view.total_pressure, size.curve);
  }
  return std::nullopt;
}

}  // namespace loris
