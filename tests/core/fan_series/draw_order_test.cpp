// The draw order of the series chart: the chosen size on top, exchanged back
// on the next choice.
#include "fan_series/draw_order.h"

#include <gtest/gtest.h>

#include <numeric>

namespace loris {
namespace {

constexpr int kSlots = 35;

std::vector<int> Natural() {
  std::vector<int> order(2 * kSlots);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

TEST(SeriesDrawOrder, ChosenRowChangesPlacesWithTheLastRow) {
  SeriesDrawOrder order(kSlots);
  order.Reset(5);  // data rows 0 … 4
  order.Choose(1);
  std::vector<int> expected = Natural();
  std::swap(expected[2], expected[5]);                    // curves of rows 1 and 4
  std::swap(expected[kSlots + 2], expected[kSlots + 5]);  // their labels
  EXPECT_EQ(order.Order(), expected);
  EXPECT_TRUE(order.Moved());
  EXPECT_EQ(order.Order()[static_cast<std::size_t>(order.TopCurvePlace())], 2);
  EXPECT_EQ(order.Order()[static_cast<std::size_t>(order.TopLabelPlace())], kSlots + 2);

  // Another row: the first exchange is undone before the new one.
  order.Choose(0);
  expected = Natural();
  std::swap(expected[1], expected[5]);
  std::swap(expected[kSlots + 1], expected[kSlots + 5]);
  EXPECT_EQ(order.Order(), expected);

  // The last row moves nothing and restores the natural order.
  order.Choose(4);
  EXPECT_EQ(order.Order(), Natural());
  EXPECT_FALSE(order.Moved());
  EXPECT_EQ(order.Chosen(), 4);

  // Choosing it again, and then another row, still works from there.
  order.Choose(4);
  EXPECT_EQ(order.Order(), Natural());
  order.Choose(2);
  expected = Natural();
  std::swap(expected[3], expected[5]);
  std::swap(expected[kSlots + 3], expected[kSlots + 5]);
  EXPECT_EQ(order.Order(), expected);
}

TEST(SeriesDrawOrder, ResetForgetsTheExchange) {
  SeriesDrawOrder order(kSlots);
  order.Reset(12);
  order.Choose(3);
  order.Reset(3);
  EXPECT_EQ(order.Order(), Natural());
  EXPECT_FALSE(order.Moved());
  // A series of one size still has three rows: its size changes places with
  // the empty last row.
  order.Choose(0);
  EXPECT_EQ(order.Order()[3], 1);
  EXPECT_EQ(order.Order()[1], 3);
}

TEST(SeriesBlink, EvenSecondsHighlight) {
  struct Case {
    long long second;
    SeriesHighlight look;
  };
  for (const Case& c : {Case{0, kChosenSeries}, Case{1, kPlainSeries}, Case{2, kChosenSeries},
                        Case{1700000001, kPlainSeries}}) {
    const SeriesHighlight h = BlinkPhase(c.second);
    EXPECT_EQ(h.pen_width, c.look.pen_width) << c.second;
    EXPECT_EQ(h.chosen_ground, c.look.chosen_ground) << c.second;
    EXPECT_EQ(h.frame_width, c.look.frame_width) << c.second;
  }
}

}  // namespace
}  // namespace loris
