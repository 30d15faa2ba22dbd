#pragma once
// The work table "ventutil": the sizes of the series chosen last in any
// series window, as the printed series sheet lists them. It lives in the
// selection's work database and is re-created on every series choice.
#include <string>
#include <vector>

namespace loris {

class SqliteDatabase;
struct SeriesView;

struct VentutilRecord {
  int Num = 0;               // insertion number, 1 for the first
  std::string Naimenovanie;  // designation, at most 127 characters
  std::string N;             // rpm as text, at most 10
  std::string Money;         // at most 30; the price is never shown, so empty
  std::string N_yct;         // largest power, at most 15
  std::string Kanal;         // never filled
  std::string Lw_Input;      // never filled
  std::string Lw_Output;     // never filled
  bool Davlen = false;
  std::string Stoikost;     // "+" or "-", 600 °C for 2 hours
  std::string Stoikost400;  // "+": every size is rated for 400 °C
  double Massa = 0;         // kg
  std::string Ny;           // kW, at most 10

  bool operator==(const VentutilRecord&) const = default;
};

// The records of the sizes of a view, numbered from 1, as they are inserted.
std::vector<VentutilRecord> VentutilRecords(const SeriesView& view);

// Drops the table and creates it empty. Throws SqliteError.
void RecreateVentutil(SqliteDatabase& db);
// Re-creates the table and inserts the records of the view in one
// transaction.
void FillVentutil(SqliteDatabase& db, const SeriesView& view);
// The records in Num order.
std::vector<VentutilRecord> ReadVentutil(SqliteDatabase& db);

}  // namespace loris
