// The data sheet of a series size, its characteristic's start flow, and the
// printed size and series sheets.
#include "fan_series/series_size_sheet.h"

#include <gtest/gtest.h>

#include "../fan_selection/catalogue_fixture.h"
#include "fan_selection/catalogue.h"
#include "fan_series/series_view.h"
#include "fan_series/ventutil_table.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;

// Builds a 4-point curve whose flows are quarters of last (7000 gives 1750, 3500, 5250, 7000) and
// whose pressures fall 400, 300, 200, 100.
FanCurve CurveEndingAt(double last) {
  FanCurve curve;
  curve.n = 4;
  for (int i = 1; i <= 4; ++i) {
    curve.X[i] = last * i / 4;
    curve.P[i] = 500 - 100 * i;
  }
  return curve;
}

// Traced cases: 7000·0.85 = 5950 → 59.5 hundreds → 60 → 6000, and 5000·0.85 = 4250 → 42.5 → 42 →
// 4200. Likewise 9000 gives 7650 → 7600, and 12345 gives 10493.25 → 10500.
TEST(SeriesStartFlow, EightyFivePercentToHundredsHalvesToEven) {
  struct Case {
    double last;
    double q0;
  };
  for (const Case& c : {Case{7000, 6000}, Case{5000, 4200}, Case{6000, 5100}, Case{9000, 7600},
                        Case{12345, 10500}}) {
    EXPECT_DOUBLE_EQ(StartFlow(CurveEndingAt(c.last)), c.q0) << c.last;
  }
}

// CurveEnd decides whether a working point exactly at the last flow, 6000, counts.
TEST(SeriesStartFlow, WorkingPointAtTheLastFlowIsDrawn) {
  const FanCurve curve = ReadCurve(SizeRow("S", 300, 4, false, kFlows, Parabola));
  // The series characteristic includes the last flow; the selection's leaves
  // it out.
  EXPECT_TRUE(WorkingPointAt(curve, 6000, CurveEnd::kIncluded));
  EXPECT_FALSE(WorkingPointAt(curve, 6000, CurveEnd::kExcluded));
  // Moving from 5950 by 50 to the right lands on 6000, and the flow text follows the point. From
  // 6000, any further move to the right gives no point.
  const PointMoveResult moved =
      MoveWorkingPoint(curve, "5950", "50", PointMove::kRight, CurveEnd::kIncluded);
  ASSERT_TRUE(moved.point);
  EXPECT_EQ(moved.flow_text, "6000");
  EXPECT_DOUBLE_EQ(moved.point->y, 265);  // 1000·(1 − (6/7)²) = 265.3 rounded
  EXPECT_FALSE(MoveWorkingPoint(curve, "6000", "50", PointMove::kRight, CurveEnd::kIncluded).point);
}

// Cells in the series table's column order, the same layout MakeSeriesView produces for a size:
// number, designation, D, N, largest power, poles, phases, Ny, mass, padded 600° mark and an empty
// last column.
std::vector<std::string> Cells() {
  return {"2",  "КРОВ-ДУ 3,15ДУ-4", "315", "1460", "1,285", "4", "3", "1,5",
          "52", "          -",      ""};
}

// The caption ends with the designation cell. Each sheet row pairs a label with its cell and unit,
// and the padded 600° mark "          -" comes out trimmed to "-". The fan record keeps the series
// text as given and D and N as integers.
TEST(SeriesSizeSheet, CaptionRowsAndChosenSize) {
  const SeriesSizeSheet sheet = MakeSeriesSizeSheet(Cells(), "КРОВ-ДУ крышный");
  EXPECT_EQ(sheet.caption, "Характеристики выбранного вентилятора дымоудаления:  КРОВ-ДУ 3,15ДУ-4");
  const std::array<DataSheetRow, kSeriesSheetRows> expected = {{
      {"Диаметр рабочего колеса вентилятора, D:", "315   мм"},
      {"Частота вращения колеса вентилятора, n:", "1460   об/мин"},
      {"Полюсность электродвигателя:", "4"},
      {"Количество фаз электродвигателя:", "3"},
      {"Огнестойкость / 400°C - 2часа", "+"},
      {"Огнестойкость / 600°C - 2часа", "-"},
      {"Мощность установочная, Ny:", "1,5   кВт"},
      {"Масса:", "52   кг"},
      {"", ""},
  }};
  for (int r = 0; r < kSeriesSheetRows; ++r) {
    EXPECT_EQ(sheet.rows[r].label, expected[r].label) << r;
    EXPECT_EQ(sheet.rows[r].value, expected[r].value) << r;
  }
  EXPECT_EQ(sheet.fan.series, "КРОВ-ДУ крышный");
  EXPECT_EQ(sheet.fan.designation, "КРОВ-ДУ 3,15ДУ-4");
  EXPECT_EQ(sheet.fan.D, 315);
  EXPECT_EQ(sheet.fan.N, 1460);
}

TEST(SizeSheetData, LinesCurveTitlesAndDrawing) {
  const FanCurve curve = ReadCurve(SizeRow("S", 300, 4, false, kFlows, Parabola));
  // true selects the total-pressure axis title. The drawing file name is the designation plus
  // ".bmp".
  const SizeSheetData data = MakeSizeSheetData(Cells(), true, curve);
  EXPECT_EQ(data.report_title,
            "ЛОРИС: Печать характеристик вентилятора дымоудаления:  КРОВ-ДУ 3,15ДУ-4");
  EXPECT_EQ(data.title, "Характеристики вентилятора дымоудаления");
  EXPECT_EQ(data.designation, "КРОВ-ДУ 3,15ДУ-4");
  EXPECT_EQ(data.left_axis, "Полное давление при т-ре 20°C, Па");
  EXPECT_EQ(data.drawing_file, "КРОВ-ДУ 3,15ДУ-4.bmp");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Диаметр рабочего колеса вент-ра, D:", "315   мм"},
      {"Частота вращения колеса вент-ра, n:", "1460   об/мин"},
      {"Полюсность электродвигателя:", "4"},
      {"Количество фаз электродвигателя:", "3"},
      {"Огнестойкость / 400°C - 2часа:", "+"},
      {"Огнестойкость / 600°C - 2часа:", "-"},
      {"Мощность установочная, Nу:", "1,5   кВт"},
      {"Масса:", "52   кг"},
      {"", ""},
  };
  ASSERT_EQ(data.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(data.lines[i].label, expected[i].first) << i;
    EXPECT_EQ(data.lines[i].value, expected[i].second) << i;
  }
  // 20 steps in each of the 5 intervals.
  ASSERT_EQ(data.fan_curve.size(), 100u);
  // The first point lies one step past the first flow: 1000 + 1000/20 = 1050.
  EXPECT_DOUBLE_EQ(data.fan_curve.front().x, 1050);
  EXPECT_EQ(data.fan_curve.back(), (CurvePoint{6000, Parabola(6000)}));

  // A designation that could leave the data folder names no drawing.
  std::vector<std::string> unsafe = Cells();
  unsafe[1] = "../КРОВ";
  EXPECT_EQ(MakeSizeSheetData(unsafe, false, curve).drawing_file, "");
  // false switches the axis title to static pressure.
  EXPECT_EQ(MakeSizeSheetData(unsafe, false, curve).left_axis,
            "Статическое давление при т-ре 20°C, Па");
}

// Twelve sizes with alternating 4 and 2 poles. Rows and labels are numbered from 1, and each label
// position and curve is the one the view holds for that size. The 400° column is "+" in every row
// here.
TEST(SeriesSheetData, TwelveSizesGiveTwelveNumberedRowsAndLabels) {
  std::vector<CatalogueRow> rows;
  for (int i = 0; i < 12; ++i) {
    rows.push_back(SizeRow("ШАТЕР-ДУ", 250 + 50 * i, i % 2 ? 2 : 4, false, kFlows, Parabola));
    // Sizes 0, 3, 6 and 9 carry the 600° mark.
    rows.back().Stoikost = i % 3 == 0;
  }
  const SeriesView view = MakeSeriesView("ШАТЕР-ДУ", false, rows, ',');
  const SeriesSheetData data = MakeSeriesSheetData(view);
  EXPECT_EQ(data.heading, "Характеристики вентиляторов: ШАТЕР-ДУ");
  EXPECT_EQ(data.report_title, "ЛОРИС: Печать характеристик выбранной серии вентиляторов:");
  EXPECT_EQ(data.left_axis, "Статическое давление при т-ре 20°C, Па");
  ASSERT_EQ(data.rows.size(), 12u);
  ASSERT_EQ(data.labels.size(), 12u);
  ASSERT_EQ(data.curves.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const std::string number = std::to_string(i + 1);
    EXPECT_EQ(data.rows[i].Num, number);
    EXPECT_EQ(data.labels[i].text, number);
    EXPECT_EQ(data.labels[i].at, *view.sizes[i].label);
    EXPECT_EQ(data.rows[i].Naimenovanie, view.sizes[i].designation);
    EXPECT_EQ(data.rows[i].N, std::to_string(rows[i].N));
    EXPECT_EQ(data.rows[i].Stoikost400, "+");
    EXPECT_EQ(data.rows[i].Stoikost, i % 3 == 0 ? "+" : "-");
    EXPECT_EQ(data.curves[i], view.sizes[i].points);
  }
}

// Finds a size in a catalogue on disk by series and designation. The 2-pole 315 size shows 2900
// rev/min, and axial rows get the total-pressure title. A designation no size of the series has
// gives nothing.
TEST(SizeSheetData, BuiltFromTheCatalogue) {
  testing::TempFolder folder;
  std::vector<CatalogueRow> rows = {SizeRow("ОСЬ-ДУ", 250, 4, true, kFlows, Parabola),
                                    SizeRow("ОСЬ-ДУ", 315, 2, true, kFlows, Parabola)};
  const auto catalogue = testing::MakeCatalogue(folder, rows);
  const std::optional<SizeSheetData> data =
      BuildSizeSheetData(*catalogue, "ОСЬ-ДУ", "ОСЬ-ДУ 3,15ДУ-2", ',');
  ASSERT_TRUE(data);
  EXPECT_EQ(data->designation, "ОСЬ-ДУ 3,15ДУ-2");
  EXPECT_EQ(data->lines[1].value, "2900   об/мин");
  EXPECT_EQ(data->left_axis, "Полное давление при т-ре 20°C, Па");
  EXPECT_FALSE(BuildSizeSheetData(*catalogue, "ОСЬ-ДУ", "ОСЬ-ДУ 4ДУ-2", ','));
}

}  // namespace
}  // namespace loris
