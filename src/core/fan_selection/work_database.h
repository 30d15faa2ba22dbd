#pragma once
// The work tables of a fan selection, "Razmchek" (the candidate sizes after
// the filters, corrected for the smoke temperature) and "RAZMDIAP" (the sizes
// that meet the working point band). They live in a database of their own,
// never in the catalogue, and are re-created on every run. The database
// holds nothing worth keeping, so it is written without journal or syncing.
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

enum class WorkTable { kRazmchek, kRAZMDIAP };

class SelectionWorkDatabase {
 public:
  // ":memory:" keeps the tables in memory; a path puts them into that file.
  // Throws SqliteError when the database cannot be opened.
  explicit SelectionWorkDatabase(const std::string& path = ":memory:");
  ~SelectionWorkDatabase();

  // Drops the table with its index and creates it empty.
  void Recreate(WorkTable table);

  // Groups inserts into one transaction.
  void Begin();
  void Commit();

  // Inserts a record: Name cut to 25 characters, Ny to 10; of the
  // characteristic only the first `points` points (columns i, i + 20,
  // i + 40, i + 60) are written, all 80 columns when `points` is 20.
  void Insert(WorkTable table, const CatalogueRow& record, int points = 20);

  // The records in insertion (Num) order.
  std::vector<CatalogueRow> Records(WorkTable table) const;
  // The same, one record at a time in one reused record.
  void ForEachRecord(WorkTable table, const std::function<void(CatalogueRow&)>& visit) const;

  // The first record of the table whose Name is `name`, compared without
  // regard to case (ASCII and Cyrillic) as the table's index does.
  std::optional<CatalogueRow> Find(WorkTable table, std::string_view name) const;

  // The connection, for the other work tables that share this database.
  SqliteDatabase& Database() { return *db_; }

 private:
  std::unique_ptr<SqliteDatabase> db_;
  std::unique_ptr<SqliteStatement> insert_[2];  // goes before db_
};

}  // namespace loris
