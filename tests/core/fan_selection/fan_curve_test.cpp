/*
 * Tests how a catalogue row becomes a fan curve and how that curve is evaluated. Columns 1–20,
 * 21–40, 41–60 and 61–80 of a row hold the flows, pressures, powers and fourth values of up to
 * twenty points. ReadCurve turns these into arrays indexed from 1 with a count n. CurveValueAt and
 * CurveValueAtEnd interpolate with a cubic through a four-point window; the first excludes the
 * last flow and the second includes it. SmoothCurve samples the same cubics, and CorrectForSmoke
 * rescales a row for a smoke temperature.
 */
#include "fan_selection/fan_curve.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace loris {
namespace {

// A row with the given points (flow, pressure, power, fourth value).
CatalogueRow RowWith(std::initializer_list<std::array<double, 4>> points) {
  CatalogueRow row;
  int i = 1;
  for (const auto& point : points) {
    // Point i goes to columns i, i + 20, i + 40 and i + 60.
    for (int group = 0; group < 4; ++group) row.Column(i + 20 * group) = point[group];
    ++i;
  }
  return row;
}

// Five points: zeros except the last, so the four-point window decides the
// value. In the last interval the cubic through points 2 … 5 is
// 4·(x−2)(x−3)(x−4); everywhere before it the cubic through points 1 … 4 is 0.
FanCurve StepCurve() {
  return ReadCurve(
      RowWith({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 24, 0, 0}}));
}

FanCurve RoofCurve() {
  return ReadCurve(RowWith({{1000, 800, 0.5, 1},
                            {2000, 760, 0.7, 2},
                            {3000, 690, 0.85, 3},
                            {4000, 560, 0.95, 4},
                            {5000, 380, 1.0, 5},
                            {6000, 120, 1.02, 6}}));
}

TEST(CurveValueAt, WindowIsTheIntervalAndTheTwoPointsBeforeIt) {
  const FanCurve c = StepCurve();
  // 4.5 lies in the last interval, so the value is 4·2.5·1.5·0.5 = 7.5.
  EXPECT_DOUBLE_EQ(*CurveValueAt(c.X, c.P, c.n, 4.5), 7.5);
  // Intervals 2, 3 and 4 use points 1 … 4, never the point after them.
  for (double x : {1.0, 1.5, 2.5, 3.5, 3.99}) {
    EXPECT_DOUBLE_EQ(*CurveValueAt(c.X, c.P, c.n, x), 0.0) << x;
  }
}

TEST(CurveValueAt, InteriorPointsAreExact) {
  const FanCurve c = RoofCurve();
  for (int k = 1; k < c.n; ++k) {
    // The check is exact, with no tolerance: at a table flow the value is the table value itself,
    // for pressure and for power alike.
    EXPECT_EQ(CurveValueAt(c.X, c.P, c.n, c.X[k]), c.P[k]) << k;
    EXPECT_EQ(CurveValueAt(c.X, c.W, c.n, c.X[k]), c.W[k]) << k;
  }
}

TEST(CurveValueAt, NoValueOutsideAndAtTheEnd) {
  const FanCurve c = RoofCurve();
  // Values exist only for 1000 ≤ x < 6000, so the last flow itself gives none.
  EXPECT_FALSE(CurveValueAt(c.X, c.P, c.n, 999.9));
  EXPECT_FALSE(CurveValueAt(c.X, c.P, c.n, 6000));
  EXPECT_FALSE(CurveValueAt(c.X, c.P, c.n, 6000.1));
  EXPECT_TRUE(CurveValueAt(c.X, c.P, c.n, 5999.9));
}

TEST(CurveValueAtEnd, IncludesTheEndPoint) {
  const FanCurve c = RoofCurve();
  // Unlike CurveValueAt, the range is closed, so both 1000 and 6000 give their table values.
  EXPECT_EQ(CurveValueAtEnd(c.X, c.P, c.n, 6000), 120.0);
  EXPECT_EQ(CurveValueAtEnd(c.X, c.P, c.n, 1000), 800.0);
  EXPECT_EQ(CurveValueAtEnd(c.X, c.P, c.n, 3000), 690.0);
  EXPECT_EQ(CurveValueAtEnd(c.X, c.P, c.n, 4000), 560.0);
  EXPECT_FALSE(CurveValueAtEnd(c.X, c.P, c.n, 999));
  EXPECT_FALSE(CurveValueAtEnd(c.X, c.P, c.n, 6000.5));
  // Between the points both evaluations agree.
  EXPECT_EQ(CurveValueAtEnd(c.X, c.P, c.n, 4500), CurveValueAt(c.X, c.P, c.n, 4500));
  const FanCurve step = StepCurve();
  // At the last flow of the step curve, the last window gives the table value 24.
  EXPECT_DOUBLE_EQ(*CurveValueAtEnd(step.X, step.P, step.n, 5), 24.0);
}

TEST(ReadCurve, StopsAtTheFirstEmptyFlow) {
  CatalogueRow row = RowWith(
      {{100, 50, 1, 0}, {200, 40, 2, 0}, {300, 30, 3, 0}, {400, 20, 4, 0}, {500, 10, 5, 0}});
  row.Column(7) = 700.0;          // after a gap: not read
  row.Column(23) = std::nullopt;  // an empty pressure reads as 0
  const FanCurve c = ReadCurve(row);
  // Point 6 has no flow, so reading stops at five points even though column 7 holds a value.
  EXPECT_EQ(c.n, 5);
  EXPECT_EQ(c.X[5], 500);
  EXPECT_EQ(c.P[3], 0);
  // W[4] comes from column 44, the power of point 4.
  EXPECT_EQ(c.W[4], 4);
}

TEST(ReadCurve, EmptyFirstFlowGivesNoPointsAndNoValue) {
  CatalogueRow row = RowWith({{100, 50, 1, 0}, {200, 40, 2, 0}, {300, 30, 3, 0}, {400, 20, 4, 0}});
  row.Column(1) = std::nullopt;
  const FanCurve c = ReadCurve(row);
  // With n = 0 neither evaluation has a window, so both give no value.
  EXPECT_EQ(c.n, 0);
  EXPECT_FALSE(CurveValueAt(c.X, c.P, c.n, 250));
  EXPECT_FALSE(CurveValueAtEnd(c.X, c.P, c.n, 250));
}

TEST(ReadCurve, TwentyPointsAtMost) {
  CatalogueRow row;
  // Columns up to at least 80 are filled, so all twenty flows are present.
  for (int k = 1; k <= kCurveColumns; ++k) row.Column(k) = 1000.0 + k;
  const FanCurve c = ReadCurve(row);
  // n stops at 20 because column 21 is the first pressure, never a flow. P[1] reads column 21 and
  // E[20] reads column 80.
  EXPECT_EQ(c.n, 20);
  EXPECT_EQ(c.X[20], 1020);
  EXPECT_EQ(c.P[1], 1021);
  EXPECT_EQ(c.E[20], 1080);
}

TEST(CurveValueAt, FewerThanFourPointsUseThePolynomialThroughAll) {
  const FanCurve c = ReadCurve(RowWith({{1, 1, 0, 0}, {2, 4, 0, 0}, {3, 9, 0, 0}}));
  // With three points the window is all of them. The parabola through (1,1), (2,4) and (3,9) is
  // x², and 2.5² = 6.25.
  EXPECT_DOUBLE_EQ(*CurveValueAt(c.X, c.P, c.n, 2.5), 6.25);
  EXPECT_DOUBLE_EQ(*CurveValueAtEnd(c.X, c.P, c.n, 3), 9.0);
}

TEST(SmoothCurve, StartsOneStepInAndHitsEveryLaterPoint) {
  const FanCurve c = RoofCurve();
  // Each of the five intervals gets 5 samples, 25 in all. The first sample is 1000 + 1000/5 =
  // 1200, so X[1] itself is not sampled.
  const std::vector<CurvePoint> line = SmoothCurve(c.X, c.P, c.n, 5);
  ASSERT_EQ(line.size(), 25u);
  EXPECT_DOUBLE_EQ(line.front().x, 1200);
  for (int j = 2; j <= c.n; ++j) {
    // Sample 5·(j − 1) − 1 ends interval j − 1 and lands exactly on X[j].
    EXPECT_EQ(line[static_cast<std::size_t>(5 * (j - 1) - 1)], (CurvePoint{c.X[j], c.P[j]})) << j;
  }
  // Between the points it follows the evaluation of the same window.
  EXPECT_DOUBLE_EQ(line[12].y, *CurveValueAt(c.X, c.P, c.n, line[12].x));
  // Two samples per interval over four intervals give 1.5, 2, 2.5, …, 5, so index 6 is 4.5 and
  // index 4 is 3.5.
  const std::vector<CurvePoint> step = SmoothCurve(StepCurve().X, StepCurve().P, 5, 2);
  EXPECT_DOUBLE_EQ(step[6].y, 7.5);  // 4.5 lies in the last interval
  EXPECT_DOUBLE_EQ(step[4].y, 0.0);  // 3.5 does not reach the last point
}

TEST(SmokeDensity, AirAtTwentyDegreesAndTheCorrection) {
  EXPECT_DOUBLE_EQ(SmokeDensity(20), 1.19682);
  // The halving at 313 °C matches the ratio (313 + 273) / 293 = 2 that CorrectForSmoke uses below.
  EXPECT_DOUBLE_EQ(SmokeDensity(313), 1.19682 / 2);
  CatalogueRow row = RowWith({{1000, 800, 2, 7}, {2000, 600, 3, 9}});
  row.Column(62) = std::nullopt;
  CorrectForSmoke(row, 313);  // (313 + 273) / 293 = 2
  // Flows are left as they are. Pressures, powers and fourth values are divided by 2: 800 → 400, 3
  // → 1.5, 7 → 3.5.
  EXPECT_EQ(row.Column(1), 1000.0);
  EXPECT_EQ(row.Column(2), 2000.0);
  EXPECT_DOUBLE_EQ(*row.Column(21), 400);
  EXPECT_DOUBLE_EQ(*row.Column(42), 1.5);
  EXPECT_DOUBLE_EQ(*row.Column(61), 3.5);
  // Empty columns stay empty rather than becoming 0.
  EXPECT_FALSE(row.Column(62));
  EXPECT_FALSE(row.Column(3));
}

}  // namespace
}  // namespace loris
