// The work table of the chosen series in the selection's work database.
#include "fan_series/ventutil_table.h"

#include <gtest/gtest.h>

#include "../fan_selection/catalogue_fixture.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/work_database.h"
#include "fan_series/series_view.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;

// FillVentutil writes one numbered record per size of the view into the work database. Each later
// fill replaces what the previous series left and starts numbering at 1 again. Record fields come
// from the view's cells; mass 80.5 is stored as 80, half to even. Recreating the selection table
// RAZMDIAP leaves these records in place.
TEST(Ventutil, RecordsOfTheChosenSeriesReplaceTheOnesBefore) {
  SelectionWorkDatabase work;
  std::vector<CatalogueRow> rows = {SizeRow("ГАРТ крышный", 315, 4, true, kFlows, Parabola, 0.5),
                                    SizeRow("ГАРТ крышный", 400, 6, true, kFlows, Parabola, 2)};
  rows[1].Stoikost = true;
  rows[1].Massa = 80.5;
  rows[1].Ny = "2,2";
  FillVentutil(work.Database(), MakeSeriesView("ГАРТ крышный", true, rows, ','));
  const std::vector<VentutilRecord> records = ReadVentutil(work.Database());
  ASSERT_EQ(records.size(), 2u);
  VentutilRecord second;
  second.Num = 2;
  second.Naimenovanie = "ГАРТ 4ДУ-6";
  second.N = "960";
  second.N_yct = "2,05";
  second.Davlen = true;
  second.Stoikost = "+";
  second.Stoikost400 = "+";
  second.Massa = 80;  // halves to even
  second.Ny = "2,2";
  EXPECT_EQ(records[1], second);
  EXPECT_EQ(records[0].Stoikost, "-");
  EXPECT_EQ(records[0].Num, 1);

  // The next series starts numbering again.
  FillVentutil(
      work.Database(),
      MakeSeriesView("ОСЬ-ДУ", true, {SizeRow("ОСЬ-ДУ", 500, 4, true, kFlows, Parabola)}, ','));
  const std::vector<VentutilRecord> next = ReadVentutil(work.Database());
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].Num, 1);
  EXPECT_EQ(next[0].Naimenovanie, "ОСЬ-ДУ 5ДУ-4");
  // The selection's own tables are not touched.
  work.Recreate(WorkTable::kRAZMDIAP);
  EXPECT_EQ(ReadVentutil(work.Database()).size(), 1u);
}

}  // namespace
}  // namespace loris
