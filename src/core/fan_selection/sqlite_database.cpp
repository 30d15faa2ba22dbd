/*
 * Owns one SQLite connection and the statements prepared on it, each releasing its handle in its
 * destructor, while a move hands the handle over and leaves the source empty. Every failure throws
 * SqliteError with SQLite's message. A statement keeps the connection's raw handle only to read
 * that message, so statements should be finalized before their connection closes, because SQLite
 * does not close a connection that still has unfinalized statements.
 */
#include "fan_selection/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace loris {
namespace {

// Without a connection there is no last message, so the generic text of the result code is used.
[[noreturn]] void Fail(sqlite3* db, int code) {
  throw SqliteError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, Mode mode) {
  // NOMUTEX drops SQLite's per-connection locking, so one connection must be used by one thread at
  // a time.
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case Mode::kReadOnly:
      flags |= SQLITE_OPEN_READONLY;
      break;
    case Mode::kReadWrite:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case Mode::kCreate:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
  }
  // SQLite may return a handle even when opening fails; its message is read, then it is closed and
  // cleared so the destructor does not close it a second time.
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string text = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(text);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  if (this != &other) {
    // The connection held so far is closed before the other one is taken; the self-check keeps it
    // from closing the handle it would then keep.
    sqlite3_close(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

void SqliteDatabase::Execute(const std::string& sql) {
  char* error = nullptr;
  // sqlite3_exec runs every statement in the text in turn and stops at the first error; it
  // allocates that error's message, which must be released with sqlite3_free.
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string text = error != nullptr ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw SqliteError(text);
  }
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed, so the view need not end in a zero byte; only the first statement of the
  // text is compiled.
  const int code =
      sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (code != SQLITE_OK) Fail(db, code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

void SqliteStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may go away once the call returns.
  const int code = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(db_, code);
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) Fail(db_, code);
}

void SqliteStatement::BindDouble(int index, double value) {
  const int code = sqlite3_bind_double(statement_, index, value);
  if (code != SQLITE_OK) Fail(db_, code);
}

void SqliteStatement::BindOptionalDouble(int index, const std::optional<double>& value) {
  if (value) {
    BindDouble(index, *value);
  } else {
    BindNull(index);
  }
}

void SqliteStatement::BindNull(int index) {
  const int code = sqlite3_bind_null(statement_, index);
  if (code != SQLITE_OK) Fail(db_, code);
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(db_, code);
}

void SqliteStatement::Run() {
  while (Step()) {
  }
  // Reset also clears the bindings, so every parameter must be bound again before the next run,
  // and one left unbound reads as NULL.
  Reset();
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // A NULL column yields a null pointer and reads as an empty string; using the byte count keeps
  // embedded zero bytes.
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::Double(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::optional<double> SqliteStatement::OptionalDouble(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_TEXT: {
      const std::string text = Text(column);
      // A blank text would otherwise convert to 0.0; any other text goes through SQLite's own
      // conversion, so "12.5" reads 12.5.
      if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
      return sqlite3_column_double(statement_, column);
    }
    default:
      return sqlite3_column_double(statement_, column);
  }
}

}  // namespace loris
