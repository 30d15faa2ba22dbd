/*
 * Builds the records of the "ventutil" work table from a series view, writes them and reads them
 * back. Each record is built from the view's displayed cells, taking rpm from column 3, power from
 * 4, the 600 °C mark from 9, installed power from 7 and the price from 10, trimmed and cut to the
 * table's field lengths. The only exception is the mass, which is taken from the catalogue row.
 * FillVentutil drops and re-creates the table before inserting, so each fill replaces the whole
 * content.
 */
#include "fan_series/ventutil_table.h"

#include <string_view>

#include "common/number_format.h"
#include "common/trim_blanks.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/sqlite_database.h"
#include "fan_series/series_view.h"

namespace loris {
namespace {

// The cut counts UTF-8 characters rather than bytes.
std::string Field(std::string_view text, std::size_t size) {
  return std::string(Utf8Prefix(text, size));
}

}  // namespace

std::vector<VentutilRecord> VentutilRecords(const SeriesView& view) {
  std::vector<VentutilRecord> records;
  int num = 0;
  for (const SeriesSize& size : view.sizes) {
    VentutilRecord record;
    // Num starts at 1 and follows the order of view.sizes, so it matches the row numbers in the
    // table.
    record.Num = ++num;
    record.Naimenovanie = Field(size.designation, 127);
    record.N = Field(TrimBlanks(size.cells[3]), 10);
    record.N_yct = Field(TrimBlanks(size.cells[4]), 15);
    record.Davlen = size.row.Davlen;
    record.Stoikost = Field(TrimBlanks(size.cells[9]), 15);
    record.Stoikost400 = std::string(1, '+');  // GCC 12 warns wrongly on = "+"
    record.Ny = Field(TrimBlanks(size.cells[7]), 10);
    // Column 8 shows the mass rounded to whole kilograms.
    record.Massa = static_cast<double>(RoundHalfEven(size.row.Massa));
    record.Money = Field(TrimBlanks(size.cells[10]), 30);
    records.push_back(std::move(record));
  }
  return records;
}

void RecreateVentutil(SqliteDatabase& db) {
  db.Execute(
      "DROP TABLE IF EXISTS ventutil;"
      "CREATE TABLE ventutil (Num INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
      "Naimenovanie TEXT, N TEXT, Money TEXT, N_yct TEXT, Kanal TEXT, Lw_Input TEXT, "
      "Lw_Output TEXT, Davlen INTEGER, Stoikost TEXT, Stoikost400 TEXT, Massa REAL, Ny TEXT);");
}

void FillVentutil(SqliteDatabase& db, const SeriesView& view) {
  // The drop and create run before BEGIN, so they are not undone by the ROLLBACK below.
  RecreateVentutil(db);
  db.Execute("BEGIN");
  try {
    // Num is left out of the insert, so the table's AUTOINCREMENT numbers the rows.
    SqliteStatement insert = db.Prepare(
        "INSERT INTO ventutil (Naimenovanie, N, Money, N_yct, Kanal, Lw_Input, Lw_Output, "
        "Davlen, Stoikost, Stoikost400, Massa, Ny) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const VentutilRecord& r : VentutilRecords(view)) {
      insert.BindText(1, r.Naimenovanie);
      insert.BindText(2, r.N);
      insert.BindText(3, r.Money);
      insert.BindText(4, r.N_yct);
      // Kanal, Lw_Input and Lw_Output are never filled in VentutilRecords, so they are bound as
      // empty text.
      insert.BindText(5, r.Kanal);
      insert.BindText(6, r.Lw_Input);
      insert.BindText(7, r.Lw_Output);
      insert.BindInt(8, r.Davlen ? 1 : 0);
      insert.BindText(9, r.Stoikost);
      insert.BindText(10, r.Stoikost400);
      insert.BindDouble(11, r.Massa);
      insert.BindText(12, r.Ny);
      insert.Run();
    }
  } catch (...) {
    db.Execute("ROLLBACK");
    throw;
  }
  db.Execute("COMMIT");
}

std::vector<VentutilRecord> ReadVentutil(SqliteDatabase& db) {
  SqliteStatement select = db.Prepare(
      "SELECT Num, Naimenovanie, N, Money, N_yct, Kanal, Lw_Input, Lw_Output, Davlen, "
      "Stoikost, Stoikost400, Massa, Ny FROM ventutil ORDER BY Num");
  std::vector<VentutilRecord> records;
  while (select.Step()) {
    VentutilRecord r;
    r.Num = static_cast<int>(select.Int(0));
    r.Naimenovanie = select.Text(1);
    r.N = select.Text(2);
    r.Money = select.Text(3);
    r.N_yct = select.Text(4);
    r.Kanal = select.Text(5);
    r.Lw_Input = select.Text(6);
    r.Lw_Output = select.Text(7);
    // Any nonzero value counts as true.
    r.Davlen = select.Int(8) != 0;
    r.Stoikost = select.Text(9);
    r.Stoikost400 = select.Text(10);
    r.Massa = select.Double(11);
    r.Ny = select.Text(12);
    records.push_back(std::move(r));
  }
  return records;
}

}  // namespace loris
