#include "common/start_menu_geometry.h"

#include <gtest/gtest.h>

namespace loris {
namespace {

struct PlacementCase {
  const char* name;
  int client_width, client_height, status_height;
  StartMenuRect expected;
};

class StartMenuPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(StartMenuPlacement, CentresAndShrinks) {
  const PlacementCase& c = GetParam();
  const int created_height = kStartMenuLogoStripHeight + kStartMenuLinkPanelHeight;
  StartMenuRect r = PlaceStartMenu(c.client_width, c.client_height, c.status_height,
                                   kStartMenuNominalWidth, created_height);
  EXPECT_EQ(r.left, c.expected.left);
  EXPECT_EQ(r.top, c.expected.top);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartMenuPlacement,
    testing::Values(
        // Full HD: 515x194 nominal gives 511x190, centred above the status bar.
        PlacementCase{"large", 1920, 1000, 24, {(1920 - 515) / 2, (976 - 194) / 2, 511, 190}},
        // Odd free sizes truncate toward zero.
        PlacementCase{"odd", 1001, 601, 24, {243, 191, 511, 190}},
        // Smaller than the menu: client minus 10 (and minus the status bar), then minus 4.
        PlacementCase{"tiny", 240, 150, 24, {5, 5, 226, 112}},
        // Degenerate: never negative sizes.
        PlacementCase{"degenerate", 6, 20, 24, {5, 5, 0, 0}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(StartMenuPlacement, NominalHeightBeforeCreation) {
  StartMenuRect r = PlaceStartMenu(2000, 2000, 24, kStartMenuNominalWidth, kStartMenuNominalHeight);
  EXPECT_EQ(r.width, 511);
  EXPECT_EQ(r.height, 188);
}

}  // namespace
}  // namespace loris
