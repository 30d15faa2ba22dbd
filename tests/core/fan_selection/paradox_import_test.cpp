#include "fan_selection/paradox_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "catalogue_fixture.h"
#include "paradox_writer.h"

namespace loris {
namespace {

using testing::kFlows;
using testing::Parabola;
using testing::SizeRow;
using testing::TempFolder;
using testing::WriteParadoxTable;

class ParadoxImport : public ::testing::Test {
 protected:
  std::filesystem::path Table(const std::vector<CatalogueRow>& rows,
                              const std::string& leave_out = "") {
    const std::filesystem::path path =
        folder_.Path() / ("table" + std::to_string(++tables_) + ".db");
    EXPECT_TRUE(WriteParadoxTable(path.string(), rows, leave_out));
    return path;
  }
  std::filesystem::path Target() const { return folder_.Path() / "lorispodbor.sqlite"; }

  TempFolder folder_;
  int tables_ = 0;
};

TEST_F(ParadoxImport, RowsArriveWithCyrillicNamesAndEveryValue) {
  CatalogueRow first = SizeRow("ВИХРЬ-ДУ", 500, 4, true, kFlows, Parabola, 1.25);
  first.Stoikost = true;
  first.Money = 41330.5;
  first.Massa = 43.5;
  first.Ny = "1,5";
  first.Fazkol = false;
  CatalogueRow second = SizeRow("ГАРТ крышный", 1250, 12, false, kFlows, Parabola);
  second.LogMarks = true;
  second.MarksPosition = 3500;
  const ParadoxImportResult result = ImportParadoxCatalogue(Table({first, second}), Target());
  ASSERT_TRUE(result.Ok()) << result.error << (result.rejected.empty() ? "" : result.rejected[0]);
  EXPECT_EQ(result.imported, 2);

  const auto catalogue = Catalogue::Open(Target()).catalogue;
  ASSERT_TRUE(catalogue);
  const std::vector<CatalogueRow> rows = catalogue->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "ВИХРЬ-ДУ");
  EXPECT_EQ(rows[0].D, 500);
  EXPECT_EQ(rows[0].N, 1460);
  EXPECT_EQ(rows[0].Polus, 4);
  EXPECT_TRUE(rows[0].Davlen);
  EXPECT_TRUE(rows[0].Stoikost);
  EXPECT_FALSE(rows[0].Fazkol);
  EXPECT_DOUBLE_EQ(rows[0].Money, 41330.5);
  EXPECT_DOUBLE_EQ(rows[0].Massa, 43.5);
  EXPECT_EQ(rows[0].Ny, "1,5");
  EXPECT_EQ(rows[0].Column(6), 6000.0);
  EXPECT_EQ(rows[0].Column(26), Parabola(6000));
  EXPECT_EQ(rows[0].Column(41), 1.25);
  EXPECT_FALSE(rows[0].Column(7));  // empty columns stay empty
  EXPECT_EQ(rows[1].Name, "ГАРТ крышный");
  EXPECT_TRUE(rows[1].LogMarks);
  EXPECT_EQ(rows[1].MarksPosition, 3500);

  // A second import adds to the catalogue.
  ASSERT_TRUE(ImportParadoxCatalogue(Table({first}), Target()).Ok());
  EXPECT_EQ(Catalogue::Open(Target()).catalogue->Rows().size(), 3u);
}

TEST_F(ParadoxImport, RejectedRowsAreNamedAndNothingIsWritten) {
  ASSERT_TRUE(
      ImportParadoxCatalogue(Table({SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)}), Target())
          .Ok());
  const std::vector<double> three = {1000, 2000, 3000};
  const std::vector<double> falling = {1000, 2000, 3000, 3000, 5000};
  std::vector<double> many;
  for (int i = 1; i <= 20; ++i) many.push_back(100.0 * i);
  CatalogueRow twenty = SizeRow("В-ДУ", 400, 4, false, many, Parabola);
  const ParadoxImportResult result =
      ImportParadoxCatalogue(Table({SizeRow("Б-ДУ", 315, 4, false, kFlows, Parabola),
                                    SizeRow("Б-ДУ", 355, 4, false, three, Parabola),
                                    SizeRow("Б-ДУ", 400, 4, false, falling, Parabola), twenty}),
                             Target());
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.imported, 0);
  EXPECT_EQ(result.rejected,
            (std::vector<std::string>{
                "Строка 2 (Б-ДУ, D 355): в характеристике 3 точ. (нужно от 4 до 20).",
                "Строка 3 (Б-ДУ, D 400): расходы не возрастают: точка 4 (3000) после 3000."}));
  // The catalogue is as it was, with nothing left beside it.
  EXPECT_EQ(Catalogue::Open(Target()).catalogue->Rows().size(), 1u);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_TRUE(entry.path() == Target() || entry.path().extension() == ".db")
        << entry.path() << " left behind";
  }
}

TEST_F(ParadoxImport, TablesThatAreNoCatalogue) {
  ParadoxImportResult result = ImportParadoxCatalogue(
      Table({SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)}, "Ny"), Target());
  EXPECT_NE(result.error.find("нет полей: Ny"), std::string::npos) << result.error;

  const std::filesystem::path text = folder_.Path() / "text.db";
  std::ofstream(text) << std::string(4096, 'x');
  result = ImportParadoxCatalogue(text, Target());
  EXPECT_NE(result.error.find(text.string()), std::string::npos) << result.error;

  result = ImportParadoxCatalogue(folder_.Path() / "absent.db", Target());
  EXPECT_NE(result.error.find("absent.db"), std::string::npos) << result.error;
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

}  // namespace
}  // namespace loris
