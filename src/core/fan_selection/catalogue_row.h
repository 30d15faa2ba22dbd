#pragma once
// One row of the fan catalogue table `razmlorissmk`: a series at one impeller
// diameter with one motor, and its characteristic.
#include <array>
#include <optional>
#include <string>

namespace loris {

// Characteristic columns "1" … "80": flows 1–20, pressures 21–40, powers
// 41–60, fourth values 61–80. An empty column (SQL NULL) is nullopt.
inline constexpr int kCurveColumns = 80;
using CurveColumnValues = std::array<std::optional<double>, kCurveColumns>;

struct CatalogueRow {
  std::string Name;       // series name
  int D = 0;              // mm, impeller diameter
  int N = 0;              // rpm, impeller speed
  int Polus = 0;          // motor poles
  bool Fazkol = true;     // three-phase motor (else single-phase)
  bool Davlen = false;    // total pressure (else static pressure at free outlet)
  bool Stoikost = false;  // rated for 600 °C for 2 hours
  double Money = 0;       // roubles incl. VAT, 400 °C version
  double Money600 = 0;    // roubles incl. VAT, 600 °C version
  double Massa = 0;       // kg
  std::string Ny;         // kW, installed motor power as stored text
  CurveColumnValues Columns{};
  bool LogMarks = false;     // the series chart puts the label at MarksPosition
  double MarksPosition = 0;  // m³/h

  // Column "k", k = 1 … 80.
  std::optional<double>& Column(int k) { return Columns[k - 1]; }
  const std::optional<double>& Column(int k) const { return Columns[k - 1]; }
};

}  // namespace loris
