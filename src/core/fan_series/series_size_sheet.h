#pragma once
// The data sheet of one size chosen in the series window, at 20 °C, and the
// characteristic it opens: the chosen size, the start of its working point
// and what the printed sheets show.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/chosen_fan.h"
#include "fan_selection/fan_curve.h"
#include "reports/fan_sheet_data.h"

namespace loris {

class Catalogue;
struct SeriesView;
struct VentutilRecord;

// What "Подробно" of the series window keeps for the windows it opens.
struct ChosenSeriesFan {
  std::string series;       // at most 25 characters
  std::string designation;  // trimmed, at most 25 characters
  int D = 0;                // mm
  int N = 0;                // rpm
  // Filled by "> Графики характеристик <".
  FanCurve curve;
  double Q0 = 0;  // m³/h, where the working point starts
};

inline constexpr int kSeriesSheetRows = 9;

struct SeriesSizeSheet {
  std::string caption;  // the group caption, naming the size
  std::array<DataSheetRow, kSeriesSheetRows> rows;
  ChosenSeriesFan fan;
};

// The sheet of the series table row `cells` (columns 0 … 10 as shown).
SeriesSizeSheet MakeSeriesSizeSheet(const std::vector<std::string>& cells, std::string_view series);

// 85 % of the last flow, to whole hundreds of m³/h, halves to even.
double StartFlow(const FanCurve& curve);

// The chosen size with its characteristic and start flow.
void SetSeriesCurve(ChosenSeriesFan& fan, const FanCurve& curve);

// The printed sheet of a size: `cells` its table row as shown, `total_pressure`
// the series' group, `curve` its characteristic.
SizeSheetData MakeSizeSheetData(const std::vector<std::string>& cells, bool total_pressure,
                                const FanCurve& curve);

// The printed sheet of the series of a view with the work table's records.
SeriesSheetData MakeSeriesSheetData(const SeriesView& view,
                                    const std::vector<VentutilRecord>& records);
// The same with the records the view puts into the work table.
SeriesSheetData MakeSeriesSheetData(const SeriesView& view);

// The size sheet of the size `designation` of `series` read from the
// catalogue; none when the series has no such size. Throws SqliteError.
std::optional<SizeSheetData> BuildSizeSheetData(const Catalogue& catalogue, std::string_view series,
                                                std::string_view designation, char separator);

}  // namespace loris
