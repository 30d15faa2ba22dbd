/*
 * Tests ImportParadoxCatalogue, which reads a Paradox table of fan sizes and adds its rows to a
 * SQLite catalogue. The fixture writes each table to a new numbered file beside the target
 * lorispodbor.sqlite, optionally leaving one field out, and DamagedTable rewrites the bytes of a
 * written table. Results are read back through Catalogue::Open. The tests check that a refused
 * import leaves the target as it was with nothing beside it, and that rejected rows name their
 * row, series and diameter. Failures of files and of SQLite give Russian texts.
 */
#include "fan_selection/paradox_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "catalogue_fixture.h"
#include "fan_selection/sqlite_database.h"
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
    // ++tables_ gives table1.db, table2.db and so on, so every table in a test gets its own file.
    const std::filesystem::path path =
        folder_.Path() / ("table" + std::to_string(++tables_) + ".db");
    // leave_out names one field to omit from the table.
    EXPECT_TRUE(WriteParadoxTable(path.string(), rows, leave_out));
    return path;
  }
  // The folder belongs to this test alone, so the catalogue does not exist until an import creates
  // it.
  std::filesystem::path Target() const { return folder_.Path() / "lorispodbor.sqlite"; }

  // A table of `rows` sizes whose bytes `damage` then changes.
  std::filesystem::path DamagedTable(int rows, const std::function<void(std::string&)>& damage) {
    std::vector<CatalogueRow> sizes;
    for (int i = 0; i < rows; ++i)
      sizes.push_back(SizeRow("А-ДУ", 300 + i, 4, false, kFlows, Parabola));
    const std::filesystem::path path = Table(sizes);
    std::string bytes;
    {
      std::ifstream in(path, std::ios::binary);
      // The input stream closes at the end of this block, before the same file is rewritten below.
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    damage(bytes);
    // The truncating write replaces the table with the damaged bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }

  // Only the tables are in the folder: no catalogue, nothing left beside one.
  void ExpectNothingWritten() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      // Any file that is not a .db table, such as a catalogue or a leftover beside one, fails the
      // test.
      EXPECT_EQ(entry.path().extension(), ".db") << entry.path() << " written";
    }
  }

  // Each test has its own TempFolder, so tests never see each other's files.
  TempFolder folder_;
  int tables_ = 0;
};

TEST_F(ParadoxImport, RowsArriveWithCyrillicNamesAndEveryValue) {
  // The last argument 1.25 ends up in column 41, the power of the first point, as checked below.
  CatalogueRow first = SizeRow("ВИХРЬ-ДУ", 500, 4, true, kFlows, Parabola, 1.25);
  first.Stoikost = true;
  first.Money = 41330.5;
  first.Massa = 43.5;
  first.Ny = "1,5";
  first.Fazkol = false;
  CatalogueRow second = SizeRow("ГАРТ крышный", 1250, 12, false, kFlows, Parabola);
  second.LogMarks = true;
  second.MarksPosition = 3500;
  // Between them the two rows carry booleans, reals, the text Ny and the marks settings.
  const ParadoxImportResult result = ImportParadoxCatalogue(Table({first, second}), Target());
  ASSERT_TRUE(result.Ok()) << result.error << (result.rejected.empty() ? "" : result.rejected[0]);
  EXPECT_EQ(result.imported, 2);

  const auto catalogue = Catalogue::Open(Target()).catalogue;
  ASSERT_TRUE(catalogue);
  const std::vector<CatalogueRow> rows = catalogue->Rows();
  ASSERT_EQ(rows.size(), 2u);
  // Rows come back in table order with their Cyrillic names intact.
  EXPECT_EQ(rows[0].Name, "ВИХРЬ-ДУ");
  EXPECT_EQ(rows[0].D, 500);
  // N is not set here; 1460 comes from SizeRow.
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
  // A second import appends: its one row joins the two already there.
  EXPECT_EQ(Catalogue::Open(Target()).catalogue->Rows().size(), 3u);
}

TEST_F(ParadoxImport, RejectedRowsAreNamedAndNothingIsWritten) {
  // One row is already in the catalogue, so the refused import below can be checked against it.
  ASSERT_TRUE(
      ImportParadoxCatalogue(Table({SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)}), Target())
          .Ok());
  // Three points, one fewer than a row needs.
  const std::vector<double> three = {1000, 2000, 3000};
  // The fourth flow equals the third.
  const std::vector<double> falling = {1000, 2000, 3000, 3000, 5000};
  std::vector<double> many;
  // Twenty flows, 100 up to 2000, the most a row can hold.
  for (int i = 1; i <= 20; ++i) many.push_back(100.0 * i);
  CatalogueRow twenty = SizeRow("В-ДУ", 400, 4, false, many, Parabola);
  // Rows 1 and 4 are sound, so only rows 2 and 3 are reported, yet one bad row refuses the whole
  // table.
  const ParadoxImportResult result =
      ImportParadoxCatalogue(Table({SizeRow("Б-ДУ", 315, 4, false, kFlows, Parabola),
                                    SizeRow("Б-ДУ", 355, 4, false, three, Parabola),
                                    SizeRow("Б-ДУ", 400, 4, false, falling, Parabola), twenty}),
                             Target());
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.imported, 0);
  // Rows are counted from 1 in the table. Flows must rise strictly, so 3000 after 3000 is refused.
  // "точ." abbreviates "points", and a row needs 4 to 20 of them.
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
  // The file-type byte at offset 4 is 'x', which is 120.
  EXPECT_EQ(result.error, "Файл \"" + text.string() +
                              "\" не является таблицей Paradox: неизвестный тип файла (120).");

  const std::filesystem::path absent = folder_.Path() / "absent.db";
  result = ImportParadoxCatalogue(absent, Target());
  // A missing file and a folder both fail at opening, each with its cause after the quoted path.
  EXPECT_EQ(result.error,
            "Не удается открыть файл \"" + absent.string() + "\": Нет такого файла или каталога.");

  result = ImportParadoxCatalogue(folder_.Path(), Target());
  EXPECT_EQ(result.error,
            "Не удается открыть файл \"" + folder_.Path().string() + "\": Это каталог.");
  // None of the refused imports wrote a catalogue.
  ExpectNothingWritten();
}

// pxlib would follow the looping chain for ever and blame the rows or the
// fields of a cut table; a damaged table is refused as such, at once.
TEST_F(ParadoxImport, DamagedTablesAreRefusedAsDamaged) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;
  };
  // 2048 + 2·16384 is the start of block 3, after the header and two 16 KB blocks. Its first byte
  // begins the number of the next block.
  const Case cases[] = {
      {"chain of blocks back to the first",
       [](std::string& b) { b[2048 + 2 * 16384] = 1; },  // block 3 of 3 leads to block 1
       "цепочка блоков данных замкнута: блок 3 снова ссылается на блок 1"},
      {"cut to 100 bytes", [](std::string& b) { b.resize(100); },
       "файл обрезан: в нем 100 байт, а по заголовку должно быть не меньше 2048"},
      {"cut in half", [](std::string& b) { b.resize(b.size() / 2); },
       "файл обрезан: в нем 25600 байт, а по заголовку должно быть не меньше 51200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path table = DamagedTable(50, c.damage);
    const ParadoxImportResult result = ImportParadoxCatalogue(table, Target());
    // The reason from the header check is wrapped as "table … is damaged", and no row is blamed.
    EXPECT_EQ(result.error, "Таблица \"" + table.string() + "\" повреждена: " + c.reason + ".");
    EXPECT_TRUE(result.rejected.empty()) << result.rejected[0];
  }
  ExpectNothingWritten();
}

TEST_F(ParadoxImport, EmptyTableIsRefusedAndChangesNothing) {
  // A table with no rows at all.
  const std::filesystem::path empty = Table({});
  ParadoxImportResult result = ImportParadoxCatalogue(empty, Target());
  EXPECT_EQ(result.error, "В таблице нет ни одной строки: \"" + empty.string() + "\".");
  EXPECT_EQ(result.imported, 0);
  ExpectNothingWritten();

  // Nor is an existing catalogue touched.
  ASSERT_TRUE(
      ImportParadoxCatalogue(Table({SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)}), Target())
          .Ok());
  const auto before = std::filesystem::last_write_time(Target());
  EXPECT_FALSE(ImportParadoxCatalogue(empty, Target()).Ok());
  // The catalogue's modification time is unchanged, so the refused import did not write to it.
  EXPECT_EQ(std::filesystem::last_write_time(Target()), before);
  EXPECT_EQ(Catalogue::Open(Target()).catalogue->Rows().size(), 1u);
}

// Points `from` … `to` of `row` get flow, pressure, power and fourth value 0.
void ZeroPoints(CatalogueRow& row, int from, int to) {
  for (int i = from; i <= to; ++i) {
    // Each value is set to 0, not left empty.
    for (int group = 0; group < 4; ++group) row.Column(i + 20 * group) = 0.0;
  }
}

TEST_F(ParadoxImport, ZeroPointsAtTheEndAreReadAsUnused) {
  CatalogueRow zero_tail = SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola);
  // Points 7 to 20 are all zero.
  ZeroPoints(zero_tail, 7, 20);
  CatalogueRow last_zero = SizeRow("А-ДУ", 560, 4, false, kFlows, Parabola);
  // Only point 7 is zero; points 8 to 20 stay empty.
  ZeroPoints(last_zero, 7, 7);
  const CatalogueRow plain = SizeRow("А-ДУ", 630, 4, false, kFlows, Parabola);
  ParadoxImportResult result =
      ImportParadoxCatalogue(Table({zero_tail, last_zero, plain}), Target());
  ASSERT_TRUE(result.Ok()) << result.error << (result.rejected.empty() ? "" : result.rejected[0]);
  EXPECT_EQ(result.imported, 3);
  // zero_tail_rows counts the two rows whose zero points were dropped; plain had none.
  EXPECT_EQ(result.zero_tail_rows, 2);
  const std::vector<CatalogueRow> rows = Catalogue::Open(Target()).catalogue->Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (const CatalogueRow& row : rows) {
    EXPECT_EQ(row.Column(6), 6000.0) << row.D;
    for (int group = 0; group < 4; ++group) {
      // Columns 7 and 20 of each group, the first and last of the dropped points, are empty after
      // the import.
      EXPECT_FALSE(row.Column(7 + 20 * group)) << row.D << ": column " << 7 + 20 * group;
      EXPECT_FALSE(row.Column(20 + 20 * group)) << row.D << ": column " << 20 + 20 * group;
    }
  }

  // A zero point is unused only when nothing real follows it and all its
  // four values are zero.
  CatalogueRow gap = SizeRow("Б-ДУ", 500, 4, false, kFlows, Parabola);
  ZeroPoints(gap, 7, 7);
  // A flow at point 8 makes the zero point 7 a real one, and its flow 0 follows 6000.
  gap.Column(8) = 8000;
  CatalogueRow shut_off = SizeRow("Б-ДУ", 560, 4, false, kFlows, Parabola);
  ZeroPoints(shut_off, 7, 20);
  // Column 27 is the pressure of point 7; one non-zero value of the four keeps the point.
  shut_off.Column(27) = 900;
  // No flows at all, then every point zeroed, so no point remains.
  CatalogueRow all_zero = SizeRow("Б-ДУ", 630, 4, false, {}, Parabola);
  ZeroPoints(all_zero, 1, 20);
  result = ImportParadoxCatalogue(Table({gap, shut_off, all_zero}), Target());
  EXPECT_EQ(result.rejected,
            (std::vector<std::string>{
                "Строка 1 (Б-ДУ, D 500): расходы не возрастают: точка 7 (0) после 6000.",
                "Строка 2 (Б-ДУ, D 560): расходы не возрастают: точка 7 (0) после 6000.",
                "Строка 3 (Б-ДУ, D 630): в характеристике 0 точ. (нужно от 4 до 20)."}));
  // Still the three rows of the first import, since the second table was refused whole.
  EXPECT_EQ(Catalogue::Open(Target()).catalogue->Rows().size(), 3u);
}

TEST_F(ParadoxImport, CatalogueFailuresSayTheCauseInRussian) {
  const std::filesystem::path table = Table({SizeRow("А-ДУ", 500, 4, false, kFlows, Parabola)});

  const std::filesystem::path text = folder_.Path() / "text.sqlite";
  std::ofstream(text) << std::string(4096, 'x');
  // The cause gives a Russian text ("this is not an SQLite database") followed by SQLite's own
  // text in parentheses.
  EXPECT_EQ(ImportParadoxCatalogue(table, text).error,
            "Не удается открыть каталог вентиляторов \"" + text.string() +
                "\": Это не база данных SQLite (file is not a database).");
  // The refused file keeps its 4096 bytes; the import did not overwrite it.
  EXPECT_EQ(std::filesystem::file_size(text), 4096u);

  const std::filesystem::path other = folder_.Path() / "other.sqlite";
  SqliteDatabase(other.string(), SqliteDatabase::Mode::kCreate).Execute("CREATE TABLE t (a)");
  // A SQLite file without the razmlorissmk table is reported by that table's name.
  EXPECT_EQ(ImportParadoxCatalogue(table, other).error,
            "Не удается открыть каталог вентиляторов \"" + other.string() +
                "\": В файле нет таблицы каталога razmlorissmk (no such table: razmlorissmk).");

  const std::filesystem::path nowhere = folder_.Path() / "no_such_folder" / "lorispodbor.sqlite";
  // The cause names creating a file beside the target, which fails when its folder does not exist.
  EXPECT_EQ(ImportParadoxCatalogue(table, nowhere).error, "Не удается создать файл рядом с \"" +
                                                              nowhere.string() +
                                                              "\": Нет такого файла или каталога.");

  // SQLite's own texts of failures a test run as root cannot bring about.
  EXPECT_EQ(CatalogueFailureCause("attempt to write a readonly database"),
            "База данных доступна только для чтения (attempt to write a readonly database)");
  // Known SQLite texts get a Russian cause ("read-only", "no space on the device") followed by the
  // text itself in parentheses.
  EXPECT_EQ(CatalogueFailureCause("database or disk is full"),
            "Нет места на устройстве (database or disk is full)");
  // An unknown text falls back to a general "SQLite database error" and keeps the text.
  EXPECT_EQ(CatalogueFailureCause("something new"), "Ошибка базы данных SQLite (something new)");
}

}  // namespace
}  // namespace loris
