/*
 * Checks the three tables of local resistance coefficients returned by LocalResistanceGrids, and
 * the ResistCoefDialogState that lets a user hover over and click their cells. Each grid holds its
 * cells as strings exactly as printed, with comma decimals. Row 0 and column 0 are headers.
 * LocalResistanceValue gives a number only for a value cell inside an existing grid and nothing
 * otherwise. The dialog state records one selected cell per grid, the grid last hovered, a result
 * and the picked coefficient, and Show resets the last two.
 */
#include "smoke_exhaust/local_resistance.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "smoke_exhaust/resist_coef_dialog_state.h"

namespace loris {
namespace {

using Row = std::vector<std::string_view>;

TEST(LocalResistanceTables, TitlesNotesAndHeaders) {
  // Grid 0 is the round or square branch, grid 1 the rectangular bend, and grid 2 the sudden
  // widening or narrowing.
  const auto& grids = LocalResistanceGrids();
  EXPECT_EQ(kResistCoefCaption, "Коэффициент местного сопротивления");

  EXPECT_EQ(grids[0].name, "sgBranch");
  EXPECT_EQ(grids[0].title, "Отвод круглого или квадратного сечения");
  EXPECT_EQ(grids[0].notes,
            (Row{"R - радиус отвода (по оси воздуховода)", "D - размер сечения воздуховода"}));
  EXPECT_TRUE(grids[0].notes_highlighted);
  // The header row gives the ratio name followed by the turning angles, and the single value row
  // of grid 0 has R/D = 1.
  EXPECT_EQ(grids[0].cells.at(0), (Row{"R/D", "30°", "45°", "60°", "90°"}));
  EXPECT_EQ(grids[0].cells.at(1), (Row{"1", "0,09", "0,13", "0,16", "0,21"}));

  EXPECT_EQ(grids[1].name, "sgBend");
  EXPECT_EQ(grids[1].title, "Колено прямоугольного сечения");
  EXPECT_EQ(grids[1].notes,
            (Row{"Отвод лежит в горизонтальной плоскости", "Поворот вокруг вертикальной оси",
                 "H - высота сечения", "W - ширина сечения"}));
  EXPECT_FALSE(grids[1].notes_highlighted);
  EXPECT_EQ(grids[1].cells.at(0), (Row{"H/W", "30°", "45°", "60°", "90°"}));

  EXPECT_EQ(grids[2].name, "sgChange");
  EXPECT_EQ(grids[2].title,
            "Внезапное расширение/сужение сечения (относится к скорости в меньшем сечении)");
  EXPECT_TRUE(grids[2].notes.empty());
  EXPECT_EQ(grids[2].cells.at(0),
            (Row{"F0/F1", "0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "1"}));
}

TEST(LocalResistanceTables, BendRowsAndChangeRowsAsPrinted) {
  const auto& bend = LocalResistanceGrids()[1].cells;
  // The bend grid has one header row and nine ratio rows, each row holding the ratio and four
  // angle values.
  ASSERT_EQ(bend.size(), 10u);
  const Row first_column = {"H/W", "0,25", "0,5", "0,75", "1", "1,5", "2", "3", "4", "5"};
  for (std::size_t r = 0; r < bend.size(); ++r) {
    ASSERT_EQ(bend[r].size(), 5u) << r;
    EXPECT_EQ(bend[r][0], first_column[r]);
  }
  // Trailing zeros stay as printed.
  EXPECT_EQ(bend[1][4], "0,20");
  EXPECT_EQ(bend[3][2], "0,10");
  EXPECT_EQ(bend[9], (Row{"5", "0,07", "0,09", "0,11", "0,14"}));

  const auto& change = LocalResistanceGrids()[2].cells;
  // The change grid has a header row, then a widening row and a narrowing row, whose first cells
  // are text rather than numbers.
  ASSERT_EQ(change.size(), 3u);
  EXPECT_EQ(change[1], (Row{"Расширение", "1", "0,81", "0,64", "0,5", "0,36", "0,25", "0,16",
                            "0,09", "0,04", "0"}));
  EXPECT_EQ(change[2], (Row{"Сужение", "0,5", "0,45", "0,4", "0,35", "0,3", "0,25", "0,2", "0,15",
                            "0,1", "0"}));
}

// Sums of every value cell per grid, added up by hand from the printed
// tables: a mistyped or shifted cell changes them.
TEST(LocalResistanceTables, ValueCellsReadAsNumbers) {
  // One expected sum per grid, in grid order. The loops start at row 1 and column 1, so header
  // cells are never read as values.
  const double sums[] = {0.59, 3.91, 6.55};
  for (std::size_t g = 0; g < kLocalResistanceGridCount; ++g) {
    const auto& cells = LocalResistanceGrids()[g].cells;
    double sum = 0;
    for (std::size_t r = 1; r < cells.size(); ++r) {
      for (std::size_t c = 1; c < cells[r].size(); ++c) {
        // LocalResistanceValue takes int indices, so the size_t loop counters are cast.
        const auto value = LocalResistanceValue(g, static_cast<int>(r), static_cast<int>(c));
        ASSERT_TRUE(value) << g << " " << r << " " << c;
        // Every coefficient in the tables lies between 0 and 1.
        EXPECT_GE(*value, 0);
        EXPECT_LE(*value, 1);
        sum += *value;
      }
    }
    // A tolerance of 1e-12 only allows for rounding in the additions, not for a wrong cell.
    EXPECT_NEAR(sum, sums[g], 1e-12) << "grid " << g;
  }
}

TEST(LocalResistanceTables, HeadersAndCellsOutsideHaveNoValue) {
  const struct {
    std::size_t grid;
    int row, column;
  } none[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0},  {1, 5, 0}, {2, 0, 3},  {2, 1, 0},
              {0, 2, 1}, {0, 1, 5}, {1, 10, 1}, {3, 1, 1}, {0, -1, 1}, {2, 1, -1}};
  for (const auto& c : none) {
    EXPECT_FALSE(LocalResistanceValue(c.grid, c.row, c.column))
        << c.grid << " " << c.row << " " << c.column;
  }
  // The values are compared exactly, so the printed text such as "0,21" must parse to the same
  // double as the literal 0.21.
  EXPECT_EQ(LocalResistanceValue(0, 1, 4), 0.21);
  EXPECT_EQ(LocalResistanceValue(1, 1, 1), 0.09);
  EXPECT_EQ(LocalResistanceValue(1, 4, 4), 0.15);
  // Row 1 of grid 2 is the widening: at F0/F1 = 0 its coefficient is 1.
  EXPECT_EQ(LocalResistanceValue(2, 1, 1), 1.0);
  EXPECT_EQ(LocalResistanceValue(2, 1, 10), 0.0);  // widening at F0/F1 = 1 adds nothing
  EXPECT_EQ(LocalResistanceValue(2, 2, 2), 0.45);
}

TEST(ResistCoefDialog, HoverSelectsOneValueCellAndLeavingClearsIt) {
  ResistCoefDialogState table;
  table.Show();
  for (std::size_t g = 0; g < kLocalResistanceGridCount; ++g) EXPECT_FALSE(table.selected(g));
  EXPECT_DOUBLE_EQ(table.picked(), 0);

  // Hovering a value cell selects it in that grid and makes that grid the focused one.
  table.Hover(1, 3, 2);
  EXPECT_EQ(table.selected(1), (ResistCoefDialogState::Cell{3, 2}));
  EXPECT_EQ(table.focused_grid(), 1u);
  table.Hover(1, 4, 3);
  EXPECT_EQ(table.selected(1), (ResistCoefDialogState::Cell{4, 3}));
  table.Hover(1, 0, 3);  // a header: the selection stays where it was
  EXPECT_EQ(table.selected(1), (ResistCoefDialogState::Cell{4, 3}));
  table.Leave(1);
  EXPECT_FALSE(table.selected(1));

  table.Hover(2, 2, 5);
  // Show clears every selection and puts the result back to kNone.
  table.Show();  // shown again: nothing selected, nothing picked
  EXPECT_FALSE(table.selected(2));
  EXPECT_EQ(table.result(), ResistCoefDialogState::Result::kNone);
}

TEST(ResistCoefDialog, ClickOnAValuePicksItHeaderClicksDoNothing) {
  ResistCoefDialogState table;
  table.Show();
  // A click on the header row (0, 0, 4) or the header column (2, 1, 0) returns false and leaves
  // both the result and the picked value untouched.
  EXPECT_FALSE(table.Click(0, 0, 4));
  EXPECT_FALSE(table.Click(2, 1, 0));
  EXPECT_EQ(table.result(), ResistCoefDialogState::Result::kNone);
  EXPECT_DOUBLE_EQ(table.picked(), 0);

  // Row 2 of the change grid is the narrowing, and column 4 is F0/F1 = 0,3, so the click picks
  // 0.35 and the result becomes kOk.
  EXPECT_TRUE(table.Click(2, 2, 4));
  EXPECT_EQ(table.result(), ResistCoefDialogState::Result::kOk);
  EXPECT_DOUBLE_EQ(table.picked(), 0.35);

  // Showing the dialog again forgets the earlier pick, and Cancel leaves the picked value at 0
  // with the result kCancel.
  table.Show();
  EXPECT_DOUBLE_EQ(table.picked(), 0);
  table.Cancel();
  EXPECT_EQ(table.result(), ResistCoefDialogState::Result::kCancel);
  EXPECT_DOUBLE_EQ(table.picked(), 0);
}

}  // namespace
}  // namespace loris
