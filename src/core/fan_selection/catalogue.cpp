/*
 * Reads and writes the fan catalogue, an SQLite table of 93 columns: 11 fixed ones, the 80
 * characteristic columns and two label columns. SelectColumns, CreateTableSql, InsertSql, ReadRow
 * and BindRow all follow that one column order, so a column added to one must go into all five at
 * the same place. Catalogue opens a file read-only, checks the table with one trial query and then
 * answers queries. CatalogueBuilder writes into a temporary database beside the target in one
 * transaction, syncs it and renames it over the target. CatalogueFailureCause turns SQLite
 * failures into Russian messages.
 */
#include "fan_selection/catalogue.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "common/file_errors.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

// Column names are fixed texts of the program, never data.
std::string CurveColumnList() {
  std::string list;
  for (int k = 1; k <= kCurveColumns; ++k) {
    // Numeric column names must be double-quoted to be read as identifiers, and the list starts
    // with a comma so it can follow the fixed columns: , "1", "2" … "80".
    list += ", \"" + std::to_string(k) + '"';
  }
  return list;
}

const std::string& SelectColumns() {
  // Built once on first use and shared by every query and by the insert statement.
  static const std::string columns =
      "Name, D, N, Polus, Fazkol, Davlen, Stoikost, Money, Money600, Massa, Ny" +
      CurveColumnList() + ", LogMarks, MarksPosition";
  return columns;
}

std::string CreateTableSql() {
  std::string sql =
      "CREATE TABLE razmlorissmk (Name TEXT, D INTEGER, N INTEGER, Polus INTEGER, "
      "Fazkol INTEGER, Davlen INTEGER, Stoikost INTEGER, Money REAL, Money600 REAL, "
      "Massa REAL, Ny TEXT";
  // The curve columns are REAL without NOT NULL, so an empty column stays NULL and reads back as
  // nullopt.
  for (int k = 1; k <= kCurveColumns; ++k) sql += ", \"" + std::to_string(k) + "\" REAL";
  sql += ", LogMarks INTEGER, MarksPosition REAL);";
  // The index on Name serves the WHERE Name = ? of ForEachRowOfSeries and the grouping in Series.
  sql += "CREATE INDEX razmlorissmk_name ON razmlorissmk (Name);";
  return sql;
}

std::string InsertSql() {
  std::string sql = "INSERT INTO razmlorissmk (" + SelectColumns() + ") VALUES (?";
  // One placeholder is written before the loop and 11 + 80 + 2 - 1 = 92 after it, one for each of
  // the 93 columns.
  for (int i = 1; i < 11 + kCurveColumns + 2; ++i) sql += ", ?";
  return sql + ")";
}

void ReadRow(const SqliteStatement& statement, CatalogueRow& row) {
  // Result columns count from 0 in SelectColumns order: curve column k is result 10 + k, so "1" is
  // 11 and "80" is 90, then LogMarks is 91 and MarksPosition 92.
  row.Name = statement.Text(0);
  row.D = static_cast<int>(statement.Int(1));
  row.N = static_cast<int>(statement.Int(2));
  row.Polus = static_cast<int>(statement.Int(3));
  // Flags are stored as integers; any non-zero value reads as true.
  row.Fazkol = statement.Int(4) != 0;
  row.Davlen = statement.Int(5) != 0;
  row.Stoikost = statement.Int(6) != 0;
  row.Money = statement.Double(7);
  row.Money600 = statement.Double(8);
  row.Massa = statement.Double(9);
  row.Ny = statement.Text(10);
  for (int k = 1; k <= kCurveColumns; ++k) row.Column(k) = statement.OptionalDouble(10 + k);
  row.LogMarks = statement.Int(11 + kCurveColumns) != 0;
  row.MarksPosition = statement.Double(12 + kCurveColumns);
}

CatalogueRow ReadRow(const SqliteStatement& statement) {
  CatalogueRow row;
  ReadRow(statement, row);
  return row;
}

void BindRow(SqliteStatement& statement, const CatalogueRow& row) {
  // Parameters count from 1, one above the result column of the same field: curve column k binds
  // at 11 + k and MarksPosition at 93.
  statement.BindText(1, row.Name);
  statement.BindInt(2, row.D);
  statement.BindInt(3, row.N);
  statement.BindInt(4, row.Polus);
  statement.BindInt(5, row.Fazkol ? 1 : 0);
  statement.BindInt(6, row.Davlen ? 1 : 0);
  statement.BindInt(7, row.Stoikost ? 1 : 0);
  statement.BindDouble(8, row.Money);
  statement.BindDouble(9, row.Money600);
  statement.BindDouble(10, row.Massa);
  statement.BindText(11, row.Ny);
  for (int k = 1; k <= kCurveColumns; ++k) statement.BindOptionalDouble(11 + k, row.Column(k));
  statement.BindInt(12 + kCurveColumns, row.LogMarks ? 1 : 0);
  statement.BindDouble(13 + kCurveColumns, row.MarksPosition);
}

std::string CannotOpen(const std::filesystem::path& path, const std::string& cause) {
  return "Не удается открыть каталог вентиляторов \"" + path.string() + "\": " + cause;
}

std::string CannotWrite(const std::filesystem::path& path, const std::string& cause) {
  return "Не удается записать каталог \"" + path.string() + "\": " + cause + ".";
}

// The Russian text of a failed file operation of the standard library.
std::string FileFailureCause(const std::error_code& error) {
  // Errors of these two categories carry an errno value, which FileErrorReason words; other
  // categories keep the library's own message.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return FileErrorReason(error.value());
  }
  return error.message();
}

}  // namespace

std::string CatalogueFailureCause(std::string_view sqlite_text) {
  // SQLite's texts for its result codes are fixed; comparing with them spares
  // carrying the code along with every SqliteError.
  static const std::pair<int, std::string> kByCode[] = {
      {SQLITE_NOTADB, "Это не база данных SQLite"},
      {SQLITE_CORRUPT, "База данных повреждена"},
      {SQLITE_READONLY, "База данных доступна только для чтения"},
      {SQLITE_CANTOPEN, "Файл базы данных не удается открыть"},
      {SQLITE_BUSY, "База данных занята другой программой"},
      {SQLITE_LOCKED, "База данных занята другой программой"},
      {SQLITE_PERM, FileErrorReason(EACCES)},
      {SQLITE_FULL, FileErrorReason(ENOSPC)},
      {SQLITE_IOERR, FileErrorReason(EIO)},
      {SQLITE_NOMEM, FileErrorReason(ENOMEM)},
  };
  std::string cause = "Ошибка базы данных SQLite";
  // The first code whose sqlite3_errstr text equals the message wins; with no match the generic
  // cause stays.
  for (const auto& [code, text] : kByCode) {
    if (sqlite_text == sqlite3_errstr(code)) {
      cause = text;
      break;
    }
  }
  // Missing tables and columns arrive with a name appended, so they are matched by prefix or
  // substring, and they override any code match: "no such table: razmlorissmk" gives the table
  // cause.
  if (sqlite_text.starts_with("no such table:")) {
    cause = "В файле нет таблицы каталога razmlorissmk";
  } else if (sqlite_text.starts_with("no such column:") ||
             sqlite_text.find("has no column named") != std::string_view::npos) {
    cause = "В таблице каталога razmlorissmk нет нужных столбцов";
  }
  // SQLite's own text follows the Russian cause in parentheses, and no full stop is added; callers
  // append one where needed.
  return cause + " (" + std::string(sqlite_text) + ")";
}

Catalogue::Catalogue(std::filesystem::path path, std::unique_ptr<SqliteDatabase> db)
    : path_(std::move(path)), db_(std::move(db)) {}

// series_rows_ is released explicitly first, because a prepared statement must be finalized while
// its database is still open.
Catalogue::~Catalogue() { series_rows_.reset(); }

CatalogueOpenResult Catalogue::Open(const std::filesystem::path& path) {
  CatalogueOpenResult result;
  std::error_code error;
  // The error_code overload does not throw; if the status cannot be read, exists() is false and
  // the file is reported as not found.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    result.error = CannotOpen(path, "файл не найден.");
    return result;
  }
  if (!std::filesystem::is_regular_file(status)) {
    result.error = CannotOpen(path, "это не файл.");
    return result;
  }
  try {
    auto db = std::make_unique<SqliteDatabase>(path.string(), SqliteDatabase::Mode::kReadOnly);
    // A selection reads the whole table; mapping the file spares a copy of
    // every page into the page cache.
    db->Execute("PRAGMA mmap_size = 268435456");
    // Preparing a query of every column checks the file, the table and the
    // columns at once.
    db->Prepare("SELECT " + SelectColumns() + " FROM razmlorissmk LIMIT 1").Step();
    // The constructor is private, so make_unique cannot reach it and new is used inside this
    // member.
    result.catalogue.reset(new Catalogue(path, std::move(db)));
  } catch (const SqliteError& e) {
    // Any SQLite failure while opening, preparing or stepping leaves catalogue null, with error
    // naming the file and the cause.
    result.error = CannotOpen(path, CatalogueFailureCause(e.what()) + ".");
  }
  return result;
}

std::vector<SeriesEntry> Catalogue::Series() const {
  // SQLite's binary order of UTF-8 texts is code-point order.
  SqliteStatement statement = db_->Prepare(
      "SELECT Name, (SELECT r.Davlen FROM razmlorissmk r WHERE r.Name = g.Name "
      "ORDER BY r.rowid LIMIT 1) FROM razmlorissmk g WHERE Name IS NOT NULL "
      "GROUP BY Name ORDER BY Name");
  std::vector<SeriesEntry> series;
  while (statement.Step()) {
    // Each name is cut to kNameChars characters with Utf8Prefix.
    series.push_back(
        {std::string(Utf8Prefix(statement.Text(0), kNameChars)), statement.Int(1) != 0});
  }
  return series;
}

std::vector<std::string> Catalogue::DiameterTexts() const {
  // By number, as an engineer reads a list of sizes: 900 before 1000.
  SqliteStatement statement = db_->Prepare("SELECT DISTINCT D FROM razmlorissmk");
  std::vector<int> diameters;
  while (statement.Step()) diameters.push_back(statement.Int(0));
  std::sort(diameters.begin(), diameters.end());
  // Int may read different stored values as the same number, so duplicates are dropped again after
  // sorting.
  diameters.erase(std::unique(diameters.begin(), diameters.end()), diameters.end());
  std::vector<std::string> texts;
  texts.reserve(diameters.size());
  for (int d : diameters) texts.push_back(std::to_string(d));
  return texts;
}

std::vector<CatalogueRow> Catalogue::Rows() const {
  SqliteStatement statement =
      db_->Prepare("SELECT " + SelectColumns() + " FROM razmlorissmk ORDER BY rowid");
  std::vector<CatalogueRow> rows;
  while (statement.Step()) rows.push_back(ReadRow(statement));
  return rows;
}

std::vector<CatalogueRow> Catalogue::RowsOfSeries(std::string_view name) const {
  std::vector<CatalogueRow> rows;
  // The visited record is reused, so each row is copied into the vector.
  ForEachRowOfSeries(name, [&rows](CatalogueRow& row) { rows.push_back(row); });
  return rows;
}

void Catalogue::ForEachRowOfSeries(std::string_view name,
                                   const std::function<void(CatalogueRow&)>& visit) const {
  // The statement is prepared on the first call and kept for later ones; the mutable member lets a
  // const method hold it.
  if (!series_rows_) {
    series_rows_ = std::make_unique<SqliteStatement>(db_->Prepare(
        "SELECT " + SelectColumns() + " FROM razmlorissmk WHERE Name = ? ORDER BY rowid"));
  }
  SqliteStatement& statement = *series_rows_;
  // Reset first clears a run left unfinished, for example when visit threw, and the final Reset
  // leaves it idle between calls. Because the statement is shared, visit must not call
  // ForEachRowOfSeries on the same catalogue.
  statement.Reset();
  statement.BindText(1, name);
  CatalogueRow row;
  while (statement.Step()) {
    // The same row object is filled each time, so visit must copy anything it keeps.
    ReadRow(statement, row);
    visit(row);
  }
  statement.Reset();
}

CatalogueBuilder::CatalogueBuilder(std::filesystem::path target, bool keep_existing)
    : target_(std::move(target)) {
  // mkstemp replaces the six X with a unique suffix and creates the file. It lies in the target's
  // folder, so the final rename stays within one file system.
  std::string pattern = target_.string() + ".new-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error_ = "Не удается создать файл рядом с \"" + target_.string() +
             "\": " + FileErrorReason(errno) + ".";
    return;
  }
  // A catalogue is readable by everybody, like the program beside it.
  fchmod(fd, 0644);
  // Only the name is needed, because SQLite opens the file itself, so the descriptor is closed at
  // once.
  close(fd);
  temporary_ = pattern;
  std::error_code error;
  // If the existence check fails, error is set and existing is false, so a new empty table is
  // created.
  const bool existing = keep_existing && std::filesystem::exists(target_, error);
  if (existing) {
    // overwrite_existing is needed because mkstemp has already created the empty temporary file.
    std::filesystem::copy_file(target_, temporary_,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      error_ = "Не удается скопировать каталог \"" + target_.string() +
               "\": " + FileFailureCause(error) + ".";
      Discard();
      return;
    }
  }
  try {
    db_ = std::make_unique<SqliteDatabase>(temporary_.string(), SqliteDatabase::Mode::kReadWrite);
    // The new file is private until renamed and is discarded on any
    // failure, so it needs no journal; it is synced once before the rename.
    db_->Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;");
    // A copied catalogue already has the table and index; creating them again would fail.
    if (!existing) db_->Execute(CreateTableSql());
    // Every Add runs inside this one transaction, which Commit ends with COMMIT.
    db_->Execute("BEGIN");
    insert_ = std::make_unique<SqliteStatement>(db_->Prepare(InsertSql()));
  } catch (const SqliteError& e) {
    // The new file is nobody's concern: a failure there is one of writing the target.
    const std::string cause = CatalogueFailureCause(e.what());
    // With a copy, the failure lies in reading the existing target, so it is reported as not
    // opening it.
    error_ = existing ? CannotOpen(target_, cause + ".") : CannotWrite(target_, cause);
    Discard();
  }
}

CatalogueBuilder::~CatalogueBuilder() {
  if (!committed_) Discard();
}

void CatalogueBuilder::Discard() {
  // The statement goes before the database, which must outlive it; either may already be null.
  insert_.reset();
  db_.reset();
  if (!temporary_.empty()) {
    std::error_code error;
    // Removal errors are ignored; a -journal file beside the temporary one is removed too.
    std::filesystem::remove(temporary_, error);
    std::filesystem::remove(temporary_.string() + "-journal", error);
  }
}

void CatalogueBuilder::Add(const CatalogueRow& row) {
  // When construction failed there is no statement, and Add throws with the stored reason.
  if (!insert_) throw SqliteError(error_);
  BindRow(*insert_, row);
  insert_->Run();
}

std::optional<std::string> CatalogueBuilder::Commit() {
  // No database means construction failed, and error_ says why.
  if (!db_) return error_;
  try {
    insert_.reset();
    db_->Execute("COMMIT");
  } catch (const SqliteError& e) {
    Discard();
    return CannotWrite(target_, CatalogueFailureCause(e.what()));
  }
  // The database is closed before syncing so that all its writes are in the file; with synchronous
  // = OFF, SQLite did not sync them itself.
  db_.reset();
  const int fd = open(temporary_.c_str(), O_RDONLY);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  if (!synced) {
    // errno is read before Discard, whose file calls may change it.
    const std::string cause = FileErrorReason(errno);
    Discard();
    return CannotWrite(target_, cause);
  }
  std::error_code error;
  // rename replaces the target in one step on POSIX, so readers see either the old catalogue or
  // the new one, never a partial one.
  std::filesystem::rename(temporary_, target_, error);
  if (error) {
    Discard();
    return CannotWrite(target_, FileFailureCause(error));
  }
  // After the rename, temporary_ names the target itself, so committed_ must keep the destructor's
  // Discard from deleting it.
  committed_ = true;
  return std::nullopt;
}

std::optional<std::string> WriteCatalogue(const std::filesystem::path& target,
                                          const std::vector<CatalogueRow>& rows) {
  // keep_existing is false, so the catalogue is written anew from rows alone.
  CatalogueBuilder builder(target, false);
  if (!builder.Error().empty()) return builder.Error();
  try {
    for (const CatalogueRow& row : rows) builder.Add(row);
  } catch (const SqliteError& e) {
    return CannotWrite(target, CatalogueFailureCause(e.what()));
  }
  return builder.Commit();
}

}  // namespace loris
