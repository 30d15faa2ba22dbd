/*
 * Checks MakeSelectionSheetData, which turns a DataSheet built by MakeDataSheet from one
 * results-table row, plus an optional FanCurve, into the printed label and value lines, titles,
 * axis label, drawing file name and two curves of a fan selection sheet. Sheet fixes the required
 * flow and pressure at 12999.6 and 60.4, and the expected lines show these rounded. The curve
 * tests trace the network parabola through the working point and the fan curve smoothed between
 * catalogue points.
 */
#include "reports/selection_sheet_data.h"

#include <gtest/gtest.h>

namespace loris {
namespace {

// A results table row as the window shows it.
const std::vector<std::string> kRow = {
    "3", "ГАРТ 5ДУ-4", "13811",         "64",          "500", "1420", "1,234 (на валу)",
    "4", "3",          "1,5 (на валу)", "          +", "",    "1,5",  "52"};

// The temperature text is padded on both sides so the expected line "300" shows that it is
// trimmed.
DataSheet Sheet(int fire_index, bool roof_group = true) {
  DataSheet sheet = MakeDataSheet(kRow, fire_index, roof_group, 12999.6, 60.4);
  sheet.temperature_text = "  300 ";
  return sheet;
}

// Entries 1 to 3 are filled and index 0 is left unset.
FanCurve ThreePoints() {
  FanCurve c;
  c.n = 3;
  c.X[1] = 10000, c.X[2] = 14000, c.X[3] = 18000;
  c.P[1] = 120, c.P[2] = 90, c.P[3] = 40;
  return c;
}

TEST(SelectionSheetData, DataLinesInPrintedOrder) {
  const SelectionSheetData data = MakeSelectionSheetData(Sheet(0), ThreePoints());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Исходные данные: Объем уд. дыма - Q, м3/час", "13000"},
      {"Исходные данные: Давление - P, Па", "60"},
      {"Заданная т-ра удаляемого дыма - t, °C", "300"},
      {"Объем удаляемого дыма - Qд, м3/час", "13811"},
      {"Полное давление при зад-й т-ре - Pд, Па", "64"},
      {"Диаметр рабочего колеса вент-ра - D, мм", "500"},
      {"Частота вращения колеса вент-ра - n, об/мин", "1420"},
      {"Полюсность электродвигателя:", "4"},
      {"Кол-во фаз электродвигателя:", "3"},
      {"Огнестойкость 400°C - 2 час\x61:", "+"},
      {"Мощность установочная - Nу, кВт:", "1,5"},
      {"Масса, кг:", "52"},
      {"", ""},  // the price line prints empty
  };
  // Asserted first, so the indexed comparisons below stay in range.
  ASSERT_EQ(data.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(data.lines[i].label, expected[i].first) << i;
    EXPECT_EQ(data.lines[i].value, expected[i].second) << i;
  }
}

// fire_index 0 gives the 400°C line and 1 the 600°C line; a roof group labels the axis with static
// pressure, otherwise with full pressure.
TEST(SelectionSheetData, TitlesAxisDrawingAndFireLineFollowTheRun) {
  struct Case {
    int fire_index;
    bool roof_group;
    const char* fire_label;
    const char* axis;
  };
  const Case cases[] = {
      {0, true, "Огнестойкость 400°C - 2 час\x61:", "Статическое давление при заданной т-ре, Па"},
      {1, false, "Огнестойкость 600°C - 2 час\x61:", "Полное давление при заданной т-ре, Па"},
  };
  for (const Case& c : cases) {
    const SelectionSheetData data =
        MakeSelectionSheetData(Sheet(c.fire_index, c.roof_group), ThreePoints());
    EXPECT_EQ(data.lines[9].label, c.fire_label);
    EXPECT_EQ(data.left_axis, c.axis);
    EXPECT_EQ(data.report_title,
              "ЛОРИС: Печать характеристик вентилятора дымоудаления:  ГАРТ 5ДУ-4");
    EXPECT_EQ(data.title, "Характеристики вентилятора дымоудаления");
    EXPECT_EQ(data.designation, "ГАРТ 5ДУ-4");
    EXPECT_EQ(data.drawing_file, "ГАРТ 5ДУ-4.bmp");
  }
}

TEST(SelectionSheetData, NetworkCurveRunsThroughTheWorkingPointNotTheRequiredOne) {
  const SelectionSheetData data = MakeSelectionSheetData(Sheet(0), ThreePoints());
  // Qw = 13811, Pw = 64: P = 64·(Q/13811)².
  ASSERT_EQ(data.network_curve.size(), 32u);
  const struct {
    std::size_t l;
    double q, p;
  } expected[] = {
      {0, 0, 0},
      {15, 6905.5, 16},
      {30, 13811, 64},
      {31, 14271.366666666667, 68.337777777777774},
  };
  for (const auto& e : expected) {
    EXPECT_NEAR(data.network_curve[e.l].x, e.q, 1e-9) << e.l;
    EXPECT_NEAR(data.network_curve[e.l].y, e.p, 1e-9) << e.l;
  }
  EXPECT_EQ(data.working, (CurvePoint{13811, 64}));
  EXPECT_EQ(data.required, (CurvePoint{12999.6, 60.4}));
}

TEST(SelectionSheetData, FanCurveSmoothedOrEmptyWithoutRecord) {
  const SelectionSheetData data = MakeSelectionSheetData(Sheet(0), ThreePoints());
  // Two intervals of 20 steps, ending on the last catalogue point.
  ASSERT_EQ(data.fan_curve.size(), 40u);
  EXPECT_EQ(data.fan_curve.back(), (CurvePoint{18000, 40}));
  EXPECT_EQ(data.fan_curve[19], (CurvePoint{14000, 90}));

  // Without a fan record no fan curve is drawn, while the rest of the sheet is still built.
  EXPECT_TRUE(MakeSelectionSheetData(Sheet(0), std::nullopt).fan_curve.empty());
}

TEST(SelectionSheetData, NoWorkingFlowGivesNoNetworkCurve) {
  std::vector<std::string> row = kRow;
  // With a working flow of zero, P = Pw·(Q/Qw)² has no scale, and the network curve is left empty.
  row[2] = std::string(1, '0');  // no working flow
  const SelectionSheetData data =
      MakeSelectionSheetData(MakeDataSheet(row, 0, true, 1, 1), ThreePoints());
  EXPECT_TRUE(data.network_curve.empty());
}

}  // namespace
}  // namespace loris
