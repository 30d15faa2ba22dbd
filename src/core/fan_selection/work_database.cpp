/*
 * Keeps the selection's two work tables in a database of their own. Recreate drops and rebuilds a
 * table and prepares its insert statement, Insert binds one catalogue row into it, and
 * ForEachRecord, Records and Find read rows back in Num order. Names compare through the
 * LORIS_NOCASE collation, which the constructor registers and the Name index uses, so it must
 * exist before any table is created.
 */
#include "fan_selection/work_database.h"

#include <sqlite3.h>

#include <cstdint>

#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

// The next character of UTF-8 text in lower case, for ASCII and Cyrillic
// (designations are Russian, and SQLite's own NOCASE folds ASCII only).
// Other bytes pass one by one.
std::uint32_t NextFolded(const unsigned char*& p, const unsigned char* end) {
  // Latin capitals move up by 32 to their lower case; any other single byte comes back as it is.
  const unsigned char byte = *p++;
  if (byte >= 'A' && byte <= 'Z') return byte + 32u;
  // A Cyrillic letter takes two bytes led by 0xD0 or 0xD1 and is decoded to its code point, so
  // lower case comes back unchanged and matches the folded capital. For example, Д, bytes D0 94,
  // decodes to 0x414 and folds to 0x434, which is д.
  if ((byte == 0xD0 || byte == 0xD1) && p < end && (*p & 0xC0) == 0x80) {
    std::uint32_t code = ((byte & 0x1Fu) << 6) | (*p++ & 0x3Fu);
    if (code >= 0x410 && code <= 0x42F) code += 0x20;  // А … Я
    // Folded letters already lie at 0x430 or above, so this range catches only the capitals Ѐ to
    // Џ, which sit 0x50 below their lower case.
    if (code >= 0x400 && code <= 0x40F) code += 0x50;  // Ѐ … Џ, Ё among them
    return code;
  }
  return byte;
}

int CompareFolded(void*, int size_a, const void* a, int size_b, const void* b) {
  auto pa = static_cast<const unsigned char*>(a);
  auto pb = static_cast<const unsigned char*>(b);
  const unsigned char* end_a = pa + size_a;
  const unsigned char* end_b = pb + size_b;
  // Folded values are compared one by one; a text that is a prefix of the other sorts first, and
  // equal texts give 0.
  while (pa < end_a && pb < end_b) {
    const std::uint32_t ca = NextFolded(pa, end_a);
    const std::uint32_t cb = NextFolded(pb, end_b);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (pa < end_a) return 1;
  return pb < end_b ? -1 : 0;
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
  // One placeholder is already written, and the loop adds the rest: 5 leading fields, one per
  // curve column and 6 trailing ones, the same count and order as RecordColumns.
  for (int i = 1; i < 5 + kCurveColumns + 6; ++i) sql += ", ?";
  return sql + ")";
}

void ReadRecord(const SqliteStatement& statement, CatalogueRow& row) {
  row.Name = statement.Text(0);
  row.D = static_cast<int>(statement.Int(1));
  row.Money = statement.Double(2);
  row.Money600 = statement.Double(3);
  row.N = static_cast<int>(statement.Int(4));
  // Curve columns follow the five leading fields, so curve column k is result column 4 + k, and
  // blank or NULL cells read as empty.
  for (int k = 1; k <= kCurveColumns; ++k) row.Column(k) = statement.OptionalDouble(4 + k);
  row.Polus = static_cast<int>(statement.Int(5 + kCurveColumns));
  row.Fazkol = statement.Int(6 + kCurveColumns) != 0;
  row.Davlen = statement.Int(7 + kCurveColumns) != 0;
  row.Stoikost = statement.Int(8 + kCurveColumns) != 0;
  row.Massa = statement.Double(9 + kCurveColumns);
  row.Ny = statement.Text(10 + kCurveColumns);
}

CatalogueRow ReadRecord(const SqliteStatement& statement) {
  CatalogueRow row;
  ReadRecord(statement, row);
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
  // The insert statements are finalized here, before db_ closes the connection they were prepared
  // on.
  insert_[0].reset();
  insert_[1].reset();
}

void SelectionWorkDatabase::Recreate(WorkTable table) {
  // The old statement was prepared against the table about to be dropped, so it is finalized first
  // and prepared again once the new table exists.
  insert_[static_cast<int>(table)].reset();
  db_->Execute(CreateSql(table));
  insert_[static_cast<int>(table)] =
      std::make_unique<SqliteStatement>(db_->Prepare(InsertSql(table)));
}

void SelectionWorkDatabase::Begin() { db_->Execute("BEGIN"); }
void SelectionWorkDatabase::Commit() { db_->Execute("COMMIT"); }

void SelectionWorkDatabase::Insert(WorkTable table, const CatalogueRow& record, int points) {
  std::unique_ptr<SqliteStatement>& insert = insert_[static_cast<int>(table)];
  // Without a prepared statement the table is re-created first, so the first Insert into a table
  // this object has not yet created empties that table.
  if (!insert) Recreate(table);
  SqliteStatement& statement = *insert;
  statement.BindText(1, Utf8Prefix(record.Name, kNameChars));
  statement.BindInt(2, record.D);
  statement.BindDouble(3, record.Money);
  statement.BindDouble(4, record.Money600);
  statement.BindInt(5, record.N);
  for (int i = 1; i <= kMaxCurvePoints; ++i) {
    for (int group = 0; group < 4; ++group) {
      // Points are written across the four rows of 20 columns. With points 3, columns 1–3, 21–23,
      // 41–43 and 61–63 come from the record, and every other curve column is bound NULL.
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
  std::vector<CatalogueRow> records;
  ForEachRecord(table, [&records](CatalogueRow& record) { records.push_back(record); });
  return records;
}

void SelectionWorkDatabase::ForEachRecord(WorkTable table,
                                          const std::function<void(CatalogueRow&)>& visit) const {
  SqliteStatement statement =
      db_->Prepare("SELECT " + RecordColumns() + " FROM " + TableName(table) + " ORDER BY Num");
  // One record is reused: ReadRecord overwrites each field it reads, so a visitor that keeps a
  // record must copy it, as Records does.
  CatalogueRow record;
  while (statement.Step()) {
    ReadRecord(statement, record);
    visit(record);
  }
}

std::optional<CatalogueRow> SelectionWorkDatabase::Find(WorkTable table,
                                                        std::string_view name) const {
  // Comparing with the same collation as the Name index lets SQLite use that index, and case does
  // not matter in the match.
  SqliteStatement statement =
      db_->Prepare("SELECT " + RecordColumns() + " FROM " + TableName(table) +
                   " WHERE Name = ? COLLATE LORIS_NOCASE ORDER BY Num LIMIT 1");
  // The name is cut to the length Insert stores, so a longer name still finds its stored prefix.
  statement.BindText(1, Utf8Prefix(name, kNameChars));
  if (!statement.Step()) return std::nullopt;
  return ReadRecord(statement);
}

}  // namespace loris
