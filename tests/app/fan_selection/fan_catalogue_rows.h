#pragma once
// A small fan catalogue for the window tests, written into a temporary folder
// that the LORISPODBOR variable then names.
//
// Every size has the characteristic P = A·(1 − (x/7000)²) at 1000 … 6000
// m³/h: the four-point window reproduces a parabola exactly, so working
// points can be worked out by hand. For a duty of 4000 m³/h at 600 Pa (20 °C,
// band 15 %) the network curve is P = 3.75e-5·Q², and a size meets it at
// Q² = A / (3.75e-5 + A/49e6): A = 1000 at 4156 m³/h, A = 800 at 3855 m³/h,
// A = 1100 at 4284 m³/h. A = 1500 stays above Pmax across the band and is
// never listed.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_row.h"

namespace loris::window_testing {

inline CatalogueRow ParabolaSize(const std::string& name, int d, int poles, bool davlen,
                                 double amplitude, bool hot600 = true) {
  CatalogueRow row;
  row.Name = name;
  row.D = d;
  row.N = poles == 2 ? 2900 : 3000 / (poles / 2) - 40;
  row.Polus = poles;
  row.Davlen = davlen;
  row.Stoikost = hot600;
  row.Massa = d / 10.0 + 0.4;
  row.Ny = "1,5";
  for (int i = 1; i <= 6; ++i) {
    const double x = 1000.0 * i;
    row.Column(i) = x;
    row.Column(i + 20) = amplitude * (1 - (x / 7000) * (x / 7000));
    row.Column(i + 40) = 0.5 + 0.1 * i;
    row.Column(i + 60) = 0.5;
  }
  return row;
}

inline std::vector<CatalogueRow> WindowTestRows() {
  return {
      ParabolaSize("ГАРТ крышный", 500, 4, false, 1000),
      ParabolaSize("ГАРТ крышный", 560, 6, false, 800, false),
      ParabolaSize("ГАРТ крышный", 630, 4, false, 1500),
      ParabolaSize("КРОВ-ДУ", 450, 2, false, 1100),
      ParabolaSize("ВИХРЬ-ДУ", 400, 4, true, 1000),
      ParabolaSize("ВИХРЬ-ДУ", 710, 8, true, 900),
  };
}

// Writes the rows as the catalogue of `folder`; the reason when it failed.
inline std::optional<std::string> WriteWindowTestCatalogue(const QString& folder) {
  return WriteCatalogue(std::filesystem::path(folder.toStdString()) / kCatalogueFileName,
                        WindowTestRows());
}

}  // namespace loris::window_testing
