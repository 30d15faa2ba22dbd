#pragma once
// The fan catalogue: an SQLite database holding the table `razmlorissmk`,
// one row per fan size, rows in insertion order.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fan_selection/catalogue_row.h"

namespace loris {

class SqliteDatabase;
class SqliteStatement;

// Why SQLite refused a catalogue, in Russian and with a capital letter, its
// own words following in parentheses: «Это не база данных SQLite (file is not
// a database)». No final full stop.
std::string CatalogueFailureCause(std::string_view sqlite_text);

inline constexpr char kCatalogueFileName[] = "lorispodbor.sqlite";

struct SeriesEntry {
  std::string name;     // at most 25 characters
  bool Davlen = false;  // of the series' first row: total pressure group
  bool operator==(const SeriesEntry&) const = default;
};

class Catalogue;

struct CatalogueOpenResult {
  std::unique_ptr<Catalogue> catalogue;  // null on failure
  std::string error;                     // names the file and the cause
};

// Read access. Any database failure after opening throws SqliteError.
class Catalogue {
 public:
  // Opens read-only and checks that the table and its columns are there.
  static CatalogueOpenResult Open(const std::filesystem::path& path);
  ~Catalogue();

  const std::filesystem::path& Path() const { return path_; }

  // One entry per series name, ordered by name in code-point order; the
  // group comes from the first row of the series.
  std::vector<SeriesEntry> Series() const;

  // Every distinct diameter as text, sorted by number ("250" before "1000").
  std::vector<std::string> DiameterTexts() const;

  // Every row, in insertion order.
  std::vector<CatalogueRow> Rows() const;

  // The rows whose Name equals `name` exactly, in insertion order.
  std::vector<CatalogueRow> RowsOfSeries(std::string_view name) const;
  // The same, one row at a time in one reused record.
  void ForEachRowOfSeries(std::string_view name,
                          const std::function<void(CatalogueRow&)>& visit) const;

 private:
  Catalogue(std::filesystem::path path, std::unique_ptr<SqliteDatabase> db);

  std::filesystem::path path_;
  std::unique_ptr<SqliteDatabase> db_;
  mutable std::unique_ptr<SqliteStatement> series_rows_;  // goes before db_
};

// Creates a catalogue file completely or not at all: rows go into a new
// database beside the target, in one transaction, and only Commit() puts it
// in the target's place. With `keep_existing` the new database starts as a
// copy of the target, so rows are added to it. Destroying the builder without
// a successful Commit() removes the new database and leaves the target as it
// was.
class CatalogueBuilder {
 public:
  CatalogueBuilder(std::filesystem::path target, bool keep_existing);
  ~CatalogueBuilder();
  CatalogueBuilder(const CatalogueBuilder&) = delete;
  CatalogueBuilder& operator=(const CatalogueBuilder&) = delete;

  // Empty when the new database could be started, else why not.
  const std::string& Error() const { return error_; }

  void Add(const CatalogueRow& row);  // throws SqliteError
  // nullopt on success, else the reason (the target is then untouched).
  std::optional<std::string> Commit();

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::unique_ptr<SqliteDatabase> db_;
  std::unique_ptr<SqliteStatement> insert_;  // goes before db_
  std::string error_;
  bool committed_ = false;
};

// Writes a whole catalogue at once (tests, benchmarks, the build).
std::optional<std::string> WriteCatalogue(const std::filesystem::path& target,
                                          const std::vector<CatalogueRow>& rows);

}  // namespace loris
