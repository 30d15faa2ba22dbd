// The series as the series window shows it, from hand-made and shipped
// catalogues.
#include "fan_series/series_view.h"

#include <gtest/gtest.h>

#include "../fan_selection/catalogue_fixture.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/curve_colours.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;

// count sizes of one series, all 4-pole, with D from 250 in steps of 50, all sharing the fixture's
// flows and parabola.
std::vector<CatalogueRow> SeriesRows(const std::string& name, int count, bool davlen = false) {
  std::vector<CatalogueRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(SizeRow(name, 250 + 50 * i, 4, davlen, kFlows, Parabola));
  return rows;
}

TEST(SeriesLabels, DefaultFlowsCycleThroughFiveShares) {
  // Last flow 6000 m³/h: 61, 48, 100, 87, 74 % and then 61 % again.
  const std::vector<CatalogueRow> rows = SeriesRows("КРОВ-ДУ", 6);
  const SeriesView view = MakeSeriesView("КРОВ-ДУ", false, rows, ',');
  // 0.61·6000 = 3660, 0.48·6000 = 2880, 6000, 0.87·6000 = 5220 and 0.74·6000 = 4440; the sixth
  // size wraps round to 3660.
  const double expected[] = {3660, 2880, 6000, 5220, 4440, 3660};
  ASSERT_EQ(view.sizes.size(), 6u);
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    const SeriesSize& size = view.sizes[static_cast<std::size_t>(r)];
    ASSERT_TRUE(size.label);
    EXPECT_DOUBLE_EQ(size.label->x, expected[r]);
    EXPECT_NEAR(size.label->y, Parabola(expected[r]), 1e-9);
  }
}

// A stored position counts only while LogMarks is set. A stored flow of 9000, past the last flow
// of 6000, gives no label at all.
TEST(SeriesLabels, StoredPositionWinsAndOffCurvePositionHasNoLabel) {
  std::vector<CatalogueRow> rows = SeriesRows("КРОВ-ДУ", 2);
  rows[0].LogMarks = true;
  rows[0].MarksPosition = 2500;
  rows[1].LogMarks = true;
  rows[1].MarksPosition = 9000;  // beyond the last flow
  const SeriesView view = MakeSeriesView("КРОВ-ДУ", false, rows, ',');
  ASSERT_TRUE(view.sizes[0].label);
  EXPECT_DOUBLE_EQ(view.sizes[0].label->x, 2500);
  EXPECT_NEAR(view.sizes[0].label->y, Parabola(2500), 1e-9);
  EXPECT_FALSE(view.sizes[1].label);
  // A position that is stored but false is ignored.
  rows[1].LogMarks = false;
  // Without LogMarks, size 1 falls back to its default 48 % share, 2880.
  EXPECT_DOUBLE_EQ(MakeSeriesView("КРОВ-ДУ", false, rows, ',').sizes[1].label->x, 2880);
}

// The designation takes the first word of the series name, D 315 as 3,15 and the poles. The phases
// column shows "1" for Fazkol false, and mass 52.5 shows as "52", half to even. The 600° mark is
// padded with ten spaces. The separator argument sets the decimal sign of the power cell.
TEST(SeriesTable, CellsOfOneSize) {
  CatalogueRow row = SizeRow("КРОВ-ДУ крышный", 315, 4, false, kFlows, Parabola, 1.23456);
  row.Fazkol = false;
  row.Stoikost = true;
  row.Massa = 52.5;
  row.Ny = "1,5";
  const SeriesView view = MakeSeriesView("КРОВ-ДУ крышный", false, {row}, ',');
  const std::array<std::string, kSeriesTableColumns> expected = {
      "1", "КРОВ-ДУ 3,15ДУ-4", "315", "1460", "1,285", "4", "1", "1,5", "52", "          +", ""};
  EXPECT_EQ(view.sizes[0].cells, expected);
  row.Stoikost = false;
  EXPECT_EQ(MakeSeriesView("X", false, {row}, '.').sizes[0].cells[9], "          -");
  // The largest power, here of the last point, in 4 significant digits.
  EXPECT_EQ(MakeSeriesView("X", false, {row}, '.').sizes[0].cells[4], "1.285");
}

// Only a first word of exactly ГАРТ switches the power header to electric; "ГАРТЕР-ДУ" shares the
// prefix but keeps shaft power. The column widths are fixed whatever the series.
TEST(SeriesTable, HeadersFollowTheGartSeries) {
  struct Case {
    const char* series;
    const char* power_header;
  };
  for (const Case& c :
       {Case{"ГАРТ крышный", "электрическая, Nэ,кВт"}, Case{"ГАРТ", "электрическая, Nэ,кВт"},
        Case{"ГАРТЕР-ДУ", "   на валу, Nв,кВт   "}, Case{"КРОВ-ДУ", "   на валу, Nв,кВт   "}}) {
    SCOPED_TRACE(c.series);
    const auto columns = SeriesTableColumns(c.series);
    EXPECT_EQ(columns[4].top, "Мощность максимальная");
    EXPECT_EQ(columns[4].bottom, c.power_header);
  }
  const auto columns = SeriesTableColumns("КРОВ-ДУ");
  const int widths[] = {19, 125, 55, 55, 2, 2, 2, 77, 40, 89, 2};
  for (int c = 0; c < kSeriesTableColumns; ++c) EXPECT_EQ(columns[c].width, widths[c]) << c;
  EXPECT_EQ(columns[3].top, " Частота ");
  EXPECT_EQ(columns[8].bottom, " кг");
  EXPECT_EQ(columns[9].bottom, "600°C / 2часа");
}

TEST(SeriesView, GroupGivesAxisTitle) {
  EXPECT_EQ(MakeSeriesView("A", false, {}, ',').axis_title,
            "Статическое давление при т-ре 20°C, Па");
  EXPECT_EQ(MakeSeriesView("A", true, {}, ',').axis_title, "Полное давление при т-ре 20°C, Па");
}

// The data rows never drop below 3: one or two sizes still give 3 rows. They are capped at 34, so
// 36 sizes show only 34. Colours and row numbers both count from 1.
TEST(SeriesView, RowsCurvesAndColours) {
  struct Case {
    int sizes;
    int data_rows;
    std::size_t shown;
  };
  for (const Case& c : {Case{1, 3, 1}, Case{2, 3, 2}, Case{3, 3, 3}, Case{12, 12, 12},
                        Case{34, 34, 34}, Case{36, 34, 34}}) {
    SCOPED_TRACE(c.sizes);
    const SeriesView view = MakeSeriesView("S", false, SeriesRows("S", c.sizes), ',');
    EXPECT_EQ(view.data_rows, c.data_rows);
    ASSERT_EQ(view.sizes.size(), c.shown);
    for (std::size_t i = 0; i < view.sizes.size(); ++i) {
      EXPECT_EQ(view.sizes[i].colour, CurveColours(static_cast<int>(i) + 1));
      EXPECT_EQ(view.sizes[i].cells[0], std::to_string(i + 1));
    }
  }
  // Five steps per interval: 5 intervals of 1000 m³/h give 25 points, the
  // first one step in, the last on the last point.
  const SeriesView view = MakeSeriesView("S", false, SeriesRows("S", 1), ',');
  const std::vector<CurvePoint>& points = view.sizes[0].points;
  ASSERT_EQ(points.size(), 25u);
  // 1200 is the first flow, 1000, plus one step of 1000/5 = 200.
  EXPECT_DOUBLE_EQ(points.front().x, 1200);
  EXPECT_EQ(points.back(), (CurvePoint{6000, Parabola(6000)}));
}

// The rows are written interleaved (ОСЬ-ДУ, three КРОВ-ДУ, ОСЬ-ДУ), yet each series is listed
// once, and the list does not follow the row order. The icon is 1 for the total-pressure series.
// FindSeriesSize matches D and N together, so D 300 at 2900 is not found.
TEST(SeriesView, BuiltFromTheCatalogue) {
  testing::TempFolder folder;
  std::vector<CatalogueRow> rows = SeriesRows("ОСЬ-ДУ", 2, true);
  const std::vector<CatalogueRow> roof = SeriesRows("КРОВ-ДУ", 3);
  rows.insert(rows.begin() + 1, roof.begin(), roof.end());
  const auto catalogue = testing::MakeCatalogue(folder, rows);
  EXPECT_EQ(SeriesList(*catalogue), (std::vector<SeriesListEntry>{{"КРОВ-ДУ", 0}, {"ОСЬ-ДУ", 1}}));
  const SeriesView axial = BuildSeriesView(*catalogue, "ОСЬ-ДУ", ',');
  EXPECT_TRUE(axial.total_pressure);
  ASSERT_EQ(axial.sizes.size(), 2u);
  // D 300 shows as "3" with no fraction.
  EXPECT_EQ(axial.sizes[1].designation, "ОСЬ-ДУ 3ДУ-4");
  EXPECT_EQ(BuildSeriesView(*catalogue, "КРОВ-ДУ", ',').sizes.size(), 3u);
  const std::optional<CatalogueRow> found = FindSeriesSize(*catalogue, "КРОВ-ДУ", 300, 1460);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->D, 300);
  EXPECT_FALSE(FindSeriesSize(*catalogue, "КРОВ-ДУ", 300, 2900));
}

TEST(SeriesView, SeriesOfDesignation) {
  EXPECT_EQ(SeriesOfDesignation("КРОВ-ДУ 3,15ДУ-4"), "КРОВ-ДУ");
  EXPECT_EQ(SeriesOfDesignation("ГАРТ 5ДУ-4"), "ГАРТ");
  // Only the first 15 characters count.
  EXPECT_EQ(SeriesOfDesignation("СТЕНОВИКОВЫЙ-ДУ-2 5ДУ-4"), "СТЕНОВИКОВЫЙ-ДУ");
}

// For every shipped series: icon 1 exactly when the pressure is total, between one and
// kMaxSeriesSizes sizes, electric power for names starting with ГАРТ, and a label on every size,
// meaning its default or stored position lies on the curve.
TEST(ShippedSeries, GartShowsElectricPowerAndEverySeriesFits) {
  CatalogueOpenResult opened = Catalogue::Open(LORIS_SHIPPED_CATALOGUE);
  ASSERT_TRUE(opened.catalogue) << opened.error;
  const std::vector<SeriesListEntry> list = SeriesList(*opened.catalogue);
  ASSERT_FALSE(list.empty());
  for (const SeriesListEntry& entry : list) {
    SCOPED_TRACE(entry.caption);
    const SeriesView view = BuildSeriesView(*opened.catalogue, entry.caption, ',');
    EXPECT_EQ(view.total_pressure, entry.icon == 1);
    ASSERT_FALSE(view.sizes.empty());
    EXPECT_LE(view.sizes.size(), static_cast<std::size_t>(kMaxSeriesSizes));
    const bool gart = entry.caption.rfind("ГАРТ", 0) == 0;
    EXPECT_EQ(view.columns[4].bottom, gart ? "электрическая, Nэ,кВт" : "   на валу, Nв,кВт   ");
    for (const SeriesSize& size : view.sizes) EXPECT_TRUE(size.label) << size.designation;
  }
}

}  // namespace
}  // namespace loris
