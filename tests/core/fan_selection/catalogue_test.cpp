/*
 * Tests the SQLite fan catalogue. MakeCatalogue writes size rows into a temporary folder, and the
 * tests read them back through Series, DiameterTexts, RowsOfSeries and Rows. They also pin the
 * error texts that Catalogue::Open gives for a missing file, a non-database, a database without
 * the catalogue table, and a folder. The last test checks that CatalogueBuilder changes the target
 * file only on Commit and leaves no other file beside it.
 */
#include "fan_selection/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "catalogue_fixture.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::MakeCatalogue;
using testing::Parabola;
using testing::SizeRow;
using testing::TempFolder;

// Series are sorted by Unicode code point, not by any alphabet: Latin Z (U+005A) comes before Ё
// (U+0401), which comes before А (U+0410), Б and Я. A series whose rows differ takes the flag of
// its first row, so Б-ДУ is true although its second row is false.
TEST(Catalogue, SeriesInCodePointOrderWithTheGroupOfTheFirstRow) {
  TempFolder folder;
  CatalogueRow mixed_first = SizeRow("Б-ДУ", 500, 4, true, kFlows, Parabola);
  CatalogueRow mixed_second = SizeRow("Б-ДУ", 560, 4, false, kFlows, Parabola);
  const auto catalogue =
      MakeCatalogue(folder, {SizeRow("Я-ДУ", 1000, 4, false, kFlows, Parabola), mixed_first,
                             mixed_second, SizeRow("Z-DU", 250, 2, false, kFlows, Parabola),
                             SizeRow("Ё-ДУ", 315, 4, true, kFlows, Parabola),
                             SizeRow("А-ДУ", 250, 4, false, kFlows, Parabola)});
  EXPECT_EQ(
      catalogue->Series(),
      (std::vector<SeriesEntry>{
          {"Z-DU", false}, {"Ё-ДУ", true}, {"А-ДУ", false}, {"Б-ДУ", true}, {"Я-ДУ", false}}));
  // Sorted as numbers, 1000 comes last; in text order it would come first.
  EXPECT_EQ(catalogue->DiameterTexts(),
            (std::vector<std::string>{"250", "315", "500", "560", "1000"}));  // by number
  const std::vector<CatalogueRow> rows = catalogue->RowsOfSeries("Б-ДУ");
  ASSERT_EQ(rows.size(), 2u);
  // RowsOfSeries keeps table order, so the 560 row is second. Column 26 is the pressure of the
  // sixth point. Column 7, a seventh flow, stays empty because the fixture flows end at the sixth
  // point.
  EXPECT_EQ(rows[1].D, 560);
  EXPECT_EQ(rows[1].Column(26), Parabola(6000));
  EXPECT_FALSE(rows[1].Column(7));
  EXPECT_EQ(catalogue->Rows().size(), 6u);
}

TEST(Catalogue, LongSeriesNamesAreKeptToTwentyFiveCharacters) {
  TempFolder folder;
  const auto catalogue = MakeCatalogue(
      folder, {SizeRow("ДЛИННОЕНАЗВАНИЕСЕРИИ-ДУ-400", 500, 4, false, kFlows, Parabola)});
  // The first 20 letters plus "-ДУ-4" make 25 characters. The limit counts characters, not UTF-8
  // bytes, of which each Cyrillic letter takes two.
  EXPECT_EQ(catalogue->Series()[0].name, "ДЛИННОЕНАЗВАНИЕСЕРИИ-ДУ-4");
}

TEST(Catalogue, OpenFailuresNameTheFile) {
  TempFolder folder;
  const std::filesystem::path missing = folder.Path() / "absent.sqlite";
  CatalogueOpenResult opened = Catalogue::Open(missing);
  EXPECT_FALSE(opened.catalogue);
  // "не найден" means "not found".
  EXPECT_NE(opened.error.find(missing.string()), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find("не найден"), std::string::npos) << opened.error;

  const std::filesystem::path text = folder.Path() / "text.sqlite";
  std::ofstream(text) << "not a database, just some text that is long enough to be a header";
  opened = Catalogue::Open(text);
  EXPECT_FALSE(opened.catalogue);
  // A plain text file is refused too, and the message still names it.
  EXPECT_NE(opened.error.find(text.string()), std::string::npos) << opened.error;

  const std::filesystem::path empty = folder.Path() / "other.sqlite";
  // A real SQLite file whose only table is t: the message names the missing catalogue table
  // razmlorissmk.
  SqliteDatabase(empty.string(), SqliteDatabase::Mode::kCreate).Execute("CREATE TABLE t (a)");
  opened = Catalogue::Open(empty);
  EXPECT_FALSE(opened.catalogue);
  EXPECT_NE(opened.error.find("razmlorissmk"), std::string::npos) << opened.error;

  // Opening a folder fails and names the folder.
  opened = Catalogue::Open(folder.Path());
  EXPECT_FALSE(opened.catalogue);
  EXPECT_NE(opened.error.find(folder.Path().string()), std::string::npos) << opened.error;
}

TEST(CatalogueBuilder, TargetChangesOnlyOnCommit) {
  TempFolder folder;
  const std::filesystem::path target = folder.Path() / "catalogue.sqlite";
  ASSERT_FALSE(WriteCatalogue(target, {SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)}));
  {
    // With true the builder keeps the rows already in the target, so after the commit below Series
    // holds both А-ДУ and Б-ДУ. An empty Error() means the builder could start.
    CatalogueBuilder builder(target, true);
    ASSERT_EQ(builder.Error(), "");
    builder.Add(SizeRow("Б-ДУ", 500, 4, false, kFlows, Parabola));
    // Dropped without a commit.
  }
  // The uncommitted Б-ДУ row is gone once the builder is destroyed, and the target still has only
  // the row WriteCatalogue wrote.
  EXPECT_EQ(Catalogue::Open(target).catalogue->Rows().size(), 1u);
  {
    CatalogueBuilder builder(target, true);
    builder.Add(SizeRow("Б-ДУ", 500, 4, false, kFlows, Parabola));
    // Commit, like WriteCatalogue above, returns a false value on success.
    EXPECT_FALSE(builder.Commit());
  }
  EXPECT_EQ(Catalogue::Open(target).catalogue->Series().size(), 2u);
  // Nothing but the catalogue is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace loris
