/*
 * Builds the series window's model from catalogue rows: the list of series, the table headers, and
 * one SeriesSize per size holding the table cells, the smoothed curve, the colour and the label
 * position. BuildSeriesView looks up the pressure group in the series list, reads the series rows
 * and hands both to MakeSeriesView. That function builds each size in catalogue order: it reads
 * the curve first, then derives the cells, points and label from that curve.
 */
#include "fan_series/series_view.h"

#include <algorithm>

#include "common/number_format.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/fan_efficiency.h"

namespace loris {

std::vector<SeriesListEntry> SeriesList(const Catalogue& catalogue) {
  std::vector<SeriesListEntry> list;
  for (const SeriesEntry& entry : catalogue.Series()) {
    // Icon 1 marks the total pressure group and icon 0 the static group.
    list.push_back({entry.name, entry.Davlen ? 1 : 0});
  }
  return list;
}

std::array<SeriesTableColumn, kSeriesTableColumns> SeriesTableColumns(std::string_view series) {
  // Only column 4's lower header depends on the series. A width of 2 hides columns 4, 5, 6 and 10,
  // although their cells are still filled.
  const bool electric = PowerIsElectrical(series);
  return {{
      {"", "", 19},
      {"Наименование", "", 125},
      {"Диаметр", "D, мм", 55},
      {" Частота ", "n, об/мин", 55},
      {"Мощность максимальная", electric ? "электрическая, Nэ,кВт" : "   на валу, Nв,кВт   ", 2},
      {"Колич.", "полюсов", 2},
      {"Колич.", "фаз", 2},
      {"Мощность уст.", "Nу, кВт", 77},
      {"Масса", " кг", 40},
      {"Огнестойкость", "600°C / 2часа", 89},
      {"", "", 2},
  }};
}

std::string SeriesAxisTitle(bool total_pressure) {
  return total_pressure ? "Полное давление при т-ре 20°C, Па"
                        : "Статическое давление при т-ре 20°C, Па";
}

double LabelFlow(const CatalogueRow& row, const FanCurve& curve, int r) {
  // A stored position takes priority over the default spread. Otherwise (r + 3) % 5 cycles 3, 4,
  // 0, 1, 2, which staggers neighbouring labels along their curves.
  if (row.LogMarks) return row.MarksPosition;
  const double xe = curve.n > 0 ? curve.X[curve.n] : 0;
  return xe - 0.13 * xe * ((r + 3) % 5);
}

std::optional<CurvePoint> LabelAt(const FanCurve& curve, double x) {
  const std::optional<double> y = CurveValueAtEnd(curve.X, curve.P, curve.n, x);
  // No value is returned when x lies outside the characteristic, and then the size has no label.
  if (!y) return std::nullopt;
  return CurvePoint{x, *y};
}

SeriesView MakeSeriesView(std::string_view series, bool total_pressure,
                          const std::vector<CatalogueRow>& rows, char separator) {
  SeriesView view;
  view.series = std::string(Utf8Prefix(series, kNameChars));
  view.total_pressure = total_pressure;
  view.axis_title = SeriesAxisTitle(total_pressure);
  view.columns = SeriesTableColumns(view.series);
  // Rows beyond kMaxSeriesSizes are dropped, so the chart's slots are never exceeded.
  const std::size_t count = std::min<std::size_t>(rows.size(), kMaxSeriesSizes);
  view.sizes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int r = static_cast<int>(i);
    SeriesSize size;
    size.row = rows[i];
    const CatalogueRow& row = size.row;
    size.designation = FanDesignation(row.Name, row.D, row.Polus);
    size.curve = ReadCurve(row);
    const FanCurve& c = size.curve;
    double w_max = 0;
    // Power values sit at W[1..n], so the maximum is taken over those only; a curve without points
    // shows 0.
    if (c.n > 0) w_max = *std::max_element(c.W.begin() + 1, c.W.begin() + c.n + 1);
    size.cells = {
        std::to_string(r + 1),
        size.designation,
        std::to_string(row.D),
        std::to_string(row.N),
        FormatGeneral(w_max, 4, separator),
        std::to_string(row.Polus),
        row.Fazkol ? "3" : "1",
        row.Ny,
        FormatRoundedInteger(row.Massa),
        row.Stoikost ? "          +" : "          -",
        "",
    };
    size.points = SmoothCurve(c.X, c.P, c.n, kSeriesCurveSteps);
    // Colours are numbered from 1, matching the row numbers.
    size.colour = CurveColours(r + 1);
    size.label_x = LabelFlow(row, c, r);
    size.label = LabelAt(c, size.label_x);
    view.sizes.push_back(std::move(size));
  }
  // An empty series still gets kMinSeriesDataRows table rows.
  view.data_rows = std::max(kMinSeriesDataRows, static_cast<int>(view.sizes.size()));
  return view;
}

SeriesView BuildSeriesView(const Catalogue& catalogue, std::string_view series, char separator) {
  const std::string name(Utf8Prefix(series, kNameChars));
  bool total_pressure = false;
  // The whole list is scanned, so if a name appears more than once the last entry sets the group.
  // A name that is not found leaves the static group.
  for (const SeriesEntry& entry : catalogue.Series()) {
    if (entry.name == name) total_pressure = entry.Davlen;
  }
  return MakeSeriesView(name, total_pressure, catalogue.RowsOfSeries(name), separator);
}

std::optional<CatalogueRow> FindSeriesSize(const Catalogue& catalogue, std::string_view series,
                                           int D, int N) {
  std::optional<CatalogueRow> found;
  catalogue.ForEachRowOfSeries(series, [&](CatalogueRow& row) {
    // Only the first match is kept; the rest of the series is still visited but ignored.
    if (!found && row.D == D && row.N == N) found = row;
  });
  return found;
}

std::string SeriesOfDesignation(std::string_view designation) {
  return std::string(FirstWord(Utf8Prefix(designation, 15)));
}

}  // namespace loris
