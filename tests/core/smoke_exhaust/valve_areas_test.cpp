#include "smoke_exhaust/valve_areas.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace loris {
namespace {

// ---------------------------------------------------------------- table

TEST(ValveAreaTable, CoversEverySizeOnceInWidthThenHeightOrder) {
  ASSERT_EQ(ValveAreaTable.size(), 435u);
  int expected_w = 100;
  int expected_h = 100;
  for (std::size_t i = 0; i < ValveAreaTable.size(); ++i) {
    const ValveAreaRow& row = ValveAreaTable[i];
    ASSERT_EQ(row.W, expected_w) << "row " << i;
    ASSERT_EQ(row.H, expected_h) << "row " << i;
    if (expected_h == expected_w) {
      expected_w += 50;
      expected_h = 100;
    } else {
      expected_h += 50;
    }
  }
  EXPECT_EQ(expected_w, 1550);  // the last row was 1500 x 1500
}

// Sums of the listed areas, worked out from the maker's list by a separate
// script in exact decimal arithmetic. A mistyped digit changes the plain sum;
// two areas written in each other's places change the weighted one.
TEST(ValveAreaTable, ChecksumsOfTheListedAreas) {
  double sum = 0;
  double weighted = 0;
  for (std::size_t i = 0; i < ValveAreaTable.size(); ++i) {
    sum += ValveAreaTable[i].Area;
    weighted += static_cast<double>(i + 1) * ValveAreaTable[i].Area;
  }
  EXPECT_NEAR(sum, 257.75025, 1e-9);
  EXPECT_NEAR(weighted, 75163.35405, 1e-7);
}

// What the physics demands of any free area: the blades and the frame take
// part of the opening, and a larger valve never lets less through.
TEST(ValveAreaTable, FreeAreaIsBelowTheOpeningAndGrowsWithTheSize) {
  std::map<std::pair<int, int>, double> area;
  for (const ValveAreaRow& row : ValveAreaTable) {
    EXPECT_GT(row.Area, 0) << row.W << " x " << row.H;
    EXPECT_LT(row.Area, ValveGeometricArea(row.W, row.H)) << row.W << " x " << row.H;
    area[{row.W, row.H}] = row.Area;
  }
  for (const auto& [size, value] : area) {
    const auto higher = area.find({size.first, size.second + 50});
    if (higher != area.end()) {
      EXPECT_GT(higher->second, value) << size.first << " x " << size.second;
    }
    const auto wider = area.find({size.first + 50, size.second});
    if (wider != area.end()) {
      EXPECT_GE(wider->second, value) << size.first << " x " << size.second;
    }
  }
}

TEST(ValveAreaLookup, ListedSizesAndSizesNotMade) {
  struct Case {
    int w, h;
    double area;
  };
  const Case cases[] = {
      {800, 600, 0.453},
      {300, 100, 0.019},
      {1500, 1500, 2.184},
      {100, 100, 0.006},
      {350, 150, 0.02675},
      {1250, 750, 0.85585},
      {1450, 1450, 2.041},
      {700, 700, 0.4592},
      {1500, 100, 0.084},
      {550, 550, 0.284},
      // Not made: taller than wide, off the 50 mm step, outside 100..1500.
      {600, 800, 0.0},
      {820, 600, 0.0},
      {800, 620, 0.0},
      {1550, 100, 0.0},
      {100, 50, 0.0},
      {0, 0, 0.0},
      {-800, -600, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LookupValveArea(c.w, c.h), c.area) << c.w << " x " << c.h;
  }
}

TEST(ValveGeometricArea, IsTheOpeningInSquareMetres) {
  EXPECT_EQ(ValveGeometricArea(800, 600), 0.48);  // exactly the double of 0.48
  EXPECT_EQ(ValveGeometricArea(300, 100), 0.03);
  EXPECT_EQ(ValveGeometricArea(1500, 1500), 2.25);
  EXPECT_EQ(ValveGeometricArea(0, 600), 0.0);
}

// ---------------------------------------------------------------- lists

TEST(ValveSizeLists, TwentyNineWidths) {
  const std::vector<int> widths = ValveWidths();
  ASSERT_EQ(widths.size(), 29u);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    EXPECT_EQ(widths[i], 100 + 50 * static_cast<int>(i));
  }
}

TEST(ValveSizeLists, HeightsRunFromHundredToTheWidth) {
  struct Case {
    int width;
    int highest;  // 0: no heights at all
  };
  const Case cases[] = {
      {800, 800},   {300, 300}, {100, 100},
      {1500, 1500}, {820, 800},  // rounded down to the 50 mm step
      {1600, 1500},              // never beyond the largest valve
      {99, 0},      {50, 0},
  };
  for (const Case& c : cases) {
    const std::vector<int> heights = ValveHeights(c.width);
    if (c.highest == 0) {
      EXPECT_TRUE(heights.empty()) << c.width;
      continue;
    }
    ASSERT_FALSE(heights.empty()) << c.width;
    EXPECT_EQ(heights.front(), 100) << c.width;
    EXPECT_EQ(heights.back(), c.highest) << c.width;
    EXPECT_EQ(heights.size(), static_cast<std::size_t>((c.highest - 100) / 50 + 1)) << c.width;
  }
}

TEST(ValveSizeLists, RebuildKeepsThePreviousHeightWhileItIsOffered) {
  struct Case {
    int width, previous_height;
    int chosen_height;
  };
  const Case cases[] = {
      {300, 600, 100},   // 600 is no longer offered: back to the first entry
      {1000, 600, 600},  // still offered: kept
      {600, 600, 600},   // the largest height of the width
      {550, 600, 100},  {1500, 1450, 1450}, {800, 0, 100},  // nothing chosen before
  };
  for (const Case& c : cases) {
    const ValveHeightChoice choice = RebuildValveHeights(c.width, c.previous_height);
    ASSERT_GE(choice.index, 0) << c.width;
    ASSERT_LT(static_cast<std::size_t>(choice.index), choice.heights.size()) << c.width;
    EXPECT_EQ(choice.heights[static_cast<std::size_t>(choice.index)], c.chosen_height)
        << c.width << " after " << c.previous_height;
    EXPECT_EQ(choice.heights, ValveHeights(c.width));
  }
  EXPECT_EQ(RebuildValveHeights(50, 100).index, -1);
}

}  // namespace
}  // namespace loris
