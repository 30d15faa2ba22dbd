/*
 * Tests how a row of the results table becomes the data sheet of the chosen fan, and how a working
 * point moves along a fan curve. MakeDataSheet takes the row's texts, the fire-resistance run, a
 * pressure flag, and the requested flow and pressure. MoveWorkingPoint takes the curve, the flow
 * and step fields as typed, and a move. It returns the new flow text, the point when it lies on
 * the curve, and, when a field is no number, a message with the field to focus.
 */
#include "fan_selection/chosen_fan.h"

#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "fan_selection/results_table.h"

namespace loris {
namespace {

// The sheet rows below take columns 2 to 5, 7, 8, 10, 12 and 13 of this row, and the designation
// comes from column 1. Column 10 is padded with spaces.
const std::vector<std::string> kRow = {
    "3", "ГАРТ 5ДУ-4", "13811",         "64",          "500", "1420", "1,234 (на валу)",
    "4", "3",          "1,5 (на валу)", "          -", "",    "1,5",  "52"};

TEST(DataSheet, RowsFromTheTableRow) {
  // Run 1 gives the 600 °C label, and true gives the static-pressure axis title. 13000 and 60
  // reach only fan.Q and fan.P, while Qw and Pw are read from the row.
  const DataSheet sheet = MakeDataSheet(kRow, 1, true, 13000, 60);
  // The caption has two spaces before the designation.
  EXPECT_EQ(sheet.caption, "Характеристики выбранного вентилятора дымоудаления:  ГАРТ 5ДУ-4");
  EXPECT_EQ(sheet.print_axis_title, "Статическое давление при заданной т-ре, Па");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Расход воздуха - Qв, м3/час", "13811"},
      {"Полное давление - Pв, Па", "64"},
      {"Диаметр рабочего колеса вентилятора - D, мм", "500"},
      {"Частота вращения колеса вентилятора - n, об/мин", "1420"},
      {"Полюсность электродвигателя мотор-колеса:", "4"},
      {"Количество фаз электродвигателя мотор-колеса:", "3"},
      {"Огнестойкость 600°C - 2 часа:", "-"},
      {"Мощность установочная, Nу, кВт:", "1,5"},
      {"Масса, кг:", "52"},
      {"", ""},
  };
  // The tenth sheet row is blank, and the fire-resistance value arrives trimmed to "-".
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sheet.rows[i].label, expected[i].first) << i;
    EXPECT_EQ(sheet.rows[i].value, expected[i].second) << i;
  }
  EXPECT_EQ(sheet.fan.designation, "ГАРТ 5ДУ-4");
  EXPECT_EQ(sheet.fan.D, 500);
  EXPECT_EQ(sheet.fan.N, 1420);
  EXPECT_EQ(sheet.fan.Qw, 13811);
  EXPECT_EQ(sheet.fan.Pw, 64);
  EXPECT_EQ(sheet.fan.Q, 13000);
  EXPECT_EQ(sheet.fan.P, 60);
}

TEST(DataSheet, FireRowAndAxisFollowTheRun) {
  // Run 0 gives the 400 °C label and false gives the total-pressure axis title. The heading of
  // result-table column 10 follows the same run number.
  const DataSheet sheet = MakeDataSheet(kRow, 0, false, 1, 1);
  // The 400 °C label has always ended in a Latin "a".
  EXPECT_EQ(sheet.rows[6].label, "Огнестойкость 400°C - 2 час\x61:");
  EXPECT_EQ(sheet.print_axis_title, "Полное давление при заданной т-ре, Па");
  EXPECT_EQ(ResultTableColumns(0)[10].bottom, "400°C/2часа");
  EXPECT_EQ(ResultTableColumns(1)[10].bottom, "600°C/2часа");
}

TEST(DataSheet, LongDesignationKeptTo25Characters) {
  std::vector<std::string> row = kRow;
  // The spaces around the text are trimmed before the cut: 20 letters, a space and "12,5" make the
  // 25 characters kept.
  row[1] = "  АБВГДЕЖЗИЙКЛМНОПРСТУ 12,5ДУ-4 ";
  EXPECT_EQ(MakeDataSheet(row, 0, true, 1, 1).fan.designation, "АБВГДЕЖЗИЙКЛМНОПРСТУ 12,5");
}

// A curve through the fixture flows with pressure 1000·(1 − (x/7000)²), stored from index 1 up to
// n as FanCurve expects.
FanCurve Parabola() {
  FanCurve c;
  c.n = static_cast<int>(testing::kFlows.size());
  for (int i = 1; i <= c.n; ++i) {
    c.X[i] = testing::kFlows[i - 1];
    c.P[i] = testing::Parabola(c.X[i]);
  }
  return c;
}

TEST(WorkingPoint, MovesAlongTheCurveAndOffItsEnd) {
  const FanCurve c = Parabola();
  // 5900 lies on the curve, 6000 = X[n] does not.
  PointMoveResult r = MoveWorkingPoint(c, "5800", "100", PointMove::kRight);
  EXPECT_EQ(r.flow_text, "5900");
  ASSERT_TRUE(r.point);
  EXPECT_EQ(r.point->x, 5900);
  EXPECT_EQ(r.point->y, 290);  // 1000·(1 − (5900/7000)²) = 289.6
  // 5900 + 100 = 6000 is X[n], so the text still moves but no point is returned.
  r = MoveWorkingPoint(c, r.flow_text, "100", PointMove::kRight);
  EXPECT_EQ(r.flow_text, "6000");
  EXPECT_FALSE(r.point);
  // kLeft subtracts the step and brings the point back onto the curve.
  r = MoveWorkingPoint(c, r.flow_text, "100", PointMove::kLeft);
  EXPECT_EQ(r.flow_text, "5900");
  EXPECT_TRUE(r.point);
  // kFix reads only the flow, so an unreadable step is ignored, and spaces around 3500 are
  // accepted. The pressure is 1000·(1 − 0.25) = 750.
  r = MoveWorkingPoint(c, " 3500 ", "oops", PointMove::kFix);
  EXPECT_EQ(r.flow_text, " 3500 ");  // fixing does not rewrite the field
  ASSERT_TRUE(r.point);
  EXPECT_EQ(r.point->y, 750);
  // 999 lies off the curve, so fixing there gives no point.
  EXPECT_FALSE(MoveWorkingPoint(c, "999", "0", PointMove::kFix).point);
}

TEST(WorkingPoint, FieldThatIsNoNumber) {
  const FanCurve c = Parabola();
  // "Ошибочная запись числа" means "wrong notation of a number". The bad flow is reported and gets
  // the focus.
  PointMoveResult r = MoveWorkingPoint(c, "12a", "50", PointMove::kLeft);
  ASSERT_TRUE(r.message);
  EXPECT_EQ(r.message->text, "Ошибочная запись числа: 12a");
  EXPECT_EQ(r.focus, PointField::kFlow);
  EXPECT_FALSE(r.point);
  // An empty step is an error too, with the focus on the step field. The flow text comes back
  // unchanged.
  r = MoveWorkingPoint(c, "3000", "", PointMove::kRight);
  ASSERT_TRUE(r.message);
  EXPECT_EQ(r.message->text, "Ошибочная запись числа: ");
  EXPECT_EQ(r.focus, PointField::kStep);
  EXPECT_EQ(r.flow_text, "3000");
}

}  // namespace
}  // namespace loris
