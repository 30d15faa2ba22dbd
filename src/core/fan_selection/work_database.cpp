#include "fan_selection/work_database.h"

#include <sqlite3.h>

#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

// Lower case of ASCII and of the Cyrillic letters of UTF-8: designations are
// Russian, and SQLite's own NOCASE folds ASCII only.
std::string FoldCase(const char* text, int size) {
  std::string folded(text, static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < folded.size(); ++i) {
    auto byte = static_cast<unsigned char>(folded[i]);
    if (byte >= 'A' && byte <= 'Z') {
      folded[i] = static_cast<char>(byte + 32);
    } else if (byte == 0xD0 && i + 1 < folded.size()) {
      const auto next = static_cast<unsigned char>(folded[i + 1]);
      if (next >= 0x90 && next <= 0x9F) {  // А … П
        folded[i + 1] = static_cast<char>(next + 0x20);
      } else if (next >= 0xA0 && next <= 0xAF) {  // Р … Я
        folded[i] = static_cast<char>(0xD1);
        folded[i + 1] = static_cast<char>(next - 0x20);
      } else if (next >= 0x80 && next <= 0x8F) {  // Ѐ … Џ, Ё among them
        folded[i] = static_cast<char>(0xD1);
        folded[i + 1] = static_cast<char>(next + 0x10);
      }
      ++i;
    }
  }
  return folded;
}

int CompareFolded(void*, int size_a, const void* a, int size_b, const void* b) {
  const std::string fa = FoldCase(static_cast<const char*>(a), size_a);
  const std::string fb = FoldCase(static_cast<const char*>(b), size_b);
  return fa.compare(fb) < 0 ? -1 : (fa == fb ? 0 : 1);
}

const char* TableName(WorkTable table) {
  return table == WorkTable::kRazmchek ? "Razmchek" : "RAZMDIAP";
}

std::string CurveColumns() {
  std::string list;
  for (int k = 1; k <= kCurveColumns; ++k) list += ", \"" + std::to_string(k) + '"';
  return list;
}

// Fields in the order the selection views expect; A, B and the three noise levels are never
// filled.
std::string CreateSql(WorkTable table) {
  const std::string name = TableName(table);
  std::string sql = "DROP TABLE IF EXISTS " + name + ";CREATE TABLE " + name +
                    " (Num INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Name TEXT, D INTEGER, "
                    "Money REAL, Money600 REAL, N INTEGER, A INTEGER, B INTEGER, "
                    "Lpa_Input REAL, Lpa_Output REAL, Lpa_Arround REAL";
  for (int k = 1; k <= kCurveColumns; ++k) sql += ", \"" + std::to_string(k) + "\" REAL";
  sql +=
      ", Polus INTEGER, Fazkol INTEGER, Davlen INTEGER, Stoikost INTEGER, Massa REAL, "
      "Ny TEXT);";
  sql += "CREATE INDEX " + name + "_Name_D_N ON " + name + " (Name COLLATE LORIS_NOCASE, D, N);";
  return sql;
}

const std::string& RecordColumns() {
  static const std::string columns = "Name, D, Money, Money600, N" + CurveColumns() +
                                     ", Polus, Fazkol, Davlen, Stoikost, Massa, Ny";
  return columns;
}

std::string InsertSql(WorkTable table) {
  std::string sql =
      std::string("INSERT INTO ") + TableName(table) + " (" + RecordColumns() + ") VALUES (?";
  for (int i = 1; i < 5 + kCurveColumns + 6; ++i) sql += ", ?";
  return sql + ")";
}

CatalogueRow ReadRecord(const SqliteStatement& statement) {
  CatalogueRow row;
  row.Name = statement.Text(0);
  row.D = static_cast<int>(statement.Int(1));
  row.Money = statement.Double(2);
  row.Money600 = statement.Double(3);
  row.N = static_cast<int>(statement.Int(4));
  for (int k = 1; k <= kCurveColumns; ++k) row.Column(k) = statement.OptionalDouble(4 + k);
  row.Polus = static_cast<int>(statement.Int(5 + kCurveColumns));
  row.Fazkol = statement.Int(6 + kCurveColumns) != 0;
  row.Davlen = statement.Int(7 + kCurveColumns) != 0;
  row.Stoikost = statement.Int(8 + kCurveColumns) != 0;
  row.Massa = statement.Double(9 + kCurveColumns);
  row.Ny = statement.Text(10 + kCurveColumns);
  return row;
}

}  // namespace

SelectionWorkDatabase::SelectionWorkDatabase(const std::string& path)
    : db_(std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::kCreate)) {
  db_->Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
  if (sqlite3_create_collation(db_->Handle(), "LORIS_NOCASE", SQLITE_UTF8, nullptr,
                               CompareFolded) != SQLITE_OK) {
    throw SqliteError(sqlite3_errmsg(db_->Handle()));
  }
}

SelectionWorkDatabase::~SelectionWorkDatabase() {
  insert_[0].reset();
  insert_[1].reset();
}

void SelectionWorkDatabase::Recreate(WorkTable table) {
  insert_[static_cast<int>(table)].reset();
  db_->Execute(CreateSql(table));
  insert_[static_cast<int>(table)] =
      std::make_unique<SqliteStatement>(db_->Prepare(InsertSql(table)));
}

void SelectionWorkDatabase::Begin() { db_->Execute("BEGIN"); }
void SelectionWorkDatabase::Commit() { db_->Execute("COMMIT"); }

void SelectionWorkDatabase::Insert(WorkTable table, const CatalogueRow& record, int points) {
  std::unique_ptr<SqliteStatement>& insert = insert_[static_cast<int>(table)];
  if (!insert) Recreate(table);
  SqliteStatement& statement = *insert;
  statement.BindText(1, Utf8Prefix(record.Name, kNameChars));
  statement.BindInt(2, record.D);
  statement.BindDouble(3, record.Money);
  statement.BindDouble(4, record.Money600);
  statement.BindInt(5, record.N);
  for (int i = 1; i <= kMaxCurvePoints; ++i) {
    for (int group = 0; group < 4; ++group) {
      const int k = i + 20 * group;
      if (i <= points) {
        statement.BindOptionalDouble(5 + k, record.Column(k));
      } else {
        statement.BindNull(5 + k);
      }
    }
  }
  statement.BindInt(6 + kCurveColumns, record.Polus);
  statement.BindInt(7 + kCurveColumns, record.Fazkol ? 1 : 0);
  statement.BindInt(8 + kCurveColumns, record.Davlen ? 1 : 0);
  statement.BindInt(9 + kCurveColumns, record.Stoikost ? 1 : 0);
  statement.BindDouble(10 + kCurveColumns, record.Massa);
  statement.BindText(11 + kCurveColumns, Utf8Prefix(record.Ny, 10));
  statement.Run();
}

std::vector<CatalogueRow> SelectionWorkDatabase::Records(WorkTable table) const {
  SqliteStatement statement =
      db_->Prepare("SELECT " + RecordColumns() + " FROM " + TableName(table) + " ORDER BY Num");
  std::vector<CatalogueRow> records;
  while (statement.Step()) records.push_back(ReadRecord(statement));
  return records;
}

std::optional<CatalogueRow> SelectionWorkDatabase::Find(WorkTable table,
                                                        std::string_view name) const {
  SqliteStatement statement =
      db_->Prepare("SELECT " + RecordColumns() + " FROM " + TableName(table) +
                   " WHERE Name = ? COLLATE LORIS_NOCASE ORDER BY Num LIMIT 1");
  statement.BindText(1, Utf8Prefix(name, kNameChars));
  if (!statement.Step()) return std::nullopt;
  return ReadRecord(statement);
}

}  // namespace loris
