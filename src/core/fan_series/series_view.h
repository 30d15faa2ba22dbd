#pragma once
// One fan series at 20 °C as the series window shows it: its sizes as rows of
// the table, their characteristics as curves in the chart, and a label on
// each curve naming the size.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/catalogue_row.h"
#include "fan_selection/fan_curve.h"

namespace loris {

class Catalogue;

// The chart has a line and a point series for 35 sizes; the first of each
// stays empty, so a series shows at most 34 sizes.
inline constexpr int kMaxSeriesSizes = 34;
inline constexpr int kSeriesChartSlots = 35;
// The table never has fewer data rows than this, sizes or not.
inline constexpr int kMinSeriesDataRows = 3;
inline constexpr int kSeriesTableColumns = 11;
// Points per interval of a curve in the series chart.
inline constexpr int kSeriesCurveSteps = 5;

struct SeriesListEntry {
  std::string caption;  // the series name, at most 25 characters
  int icon = 0;         // 0 static pressure group, 1 total pressure group
  bool operator==(const SeriesListEntry&) const = default;
};

// Every series of the catalogue in name order, one list for both groups.
// Throws SqliteError.
std::vector<SeriesListEntry> SeriesList(const Catalogue& catalogue);

struct SeriesTableColumn {
  std::string top;     // header row 0
  std::string bottom;  // header row 1
  int width = 0;       // pixels; 2 hides the column
};

// The headers and widths of the table; column 4 names electric power for the
// "ГАРТ" series, whose catalogue rows carry it instead of shaft power.
std::array<SeriesTableColumn, kSeriesTableColumns> SeriesTableColumns(std::string_view series);

// The left axis of the series chart and of both printed sheets.
std::string SeriesAxisTitle(bool total_pressure);

struct SeriesSize {
  CatalogueRow row;
  std::string designation;
  std::array<std::string, kSeriesTableColumns> cells;  // column 0 is the row number
  FanCurve curve;
  std::vector<CurvePoint> points;  // the curve as drawn, 5 steps per interval
  std::uint32_t colour = 0;        // $BBGGRR
  // Where the label sits; none when its flow lies off the characteristic.
  double label_x = 0;  // m³/h
  std::optional<CurvePoint> label;
};

struct SeriesView {
  std::string series;  // at most 25 characters
  bool total_pressure = false;
  std::string axis_title;
  std::array<SeriesTableColumn, kSeriesTableColumns> columns;
  std::vector<SeriesSize> sizes;  // in catalogue order, at most 34
  int data_rows = kMinSeriesDataRows;
};

// The flow of the label of size r (0 for the first): the stored position when
// the row has one, else 61, 48, 100, 87 and 74 % of the last flow, repeating.
double LabelFlow(const CatalogueRow& row, const FanCurve& curve, int r);
// The label on the curve at flow x; none off the characteristic.
std::optional<CurvePoint> LabelAt(const FanCurve& curve, double x);

// The view of a series from its catalogue rows; the power in column 4 is
// written with `separator`.
SeriesView MakeSeriesView(std::string_view series, bool total_pressure,
                          const std::vector<CatalogueRow>& rows, char separator);

// The same read from the catalogue; the group is the one of the series list.
// Throws SqliteError on a database failure.
SeriesView BuildSeriesView(const Catalogue& catalogue, std::string_view series, char separator);

// The catalogue row of a size located by Name, D and N: the first such row.
// Throws SqliteError.
std::optional<CatalogueRow> FindSeriesSize(const Catalogue& catalogue, std::string_view series,
                                           int D, int N);

// The series of a designation as the description and photo buttons find it:
// its first 15 characters up to the first blank.
std::string SeriesOfDesignation(std::string_view designation);

}  // namespace loris
