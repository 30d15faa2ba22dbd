#pragma once
// What the description files and pictures say about a series, read from its
// catalogue rows so the texts cannot drift from the data the program selects
// from.
#include <string>
#include <vector>

#include "fan_selection/catalogue_row.h"

namespace descriptions {

struct SeriesFacts {
  std::string name;       // as in the catalogue
  std::string file_stem;  // the first word: what the series window asks for
  int sizes = 0;
  int d_min = 0, d_max = 0;  // mm
  int n_min = 0, n_max = 0;  // rpm
  bool total_pressure = false;
  bool single_phase = false;  // some sizes have single-phase motors
  int d_600 = 0;              // smallest D of a 600 °C size, 0 when none
};

SeriesFacts FactsOf(const std::string& name, const std::vector<loris::CatalogueRow>& rows);

// "315 … 800" and the like, with the thin separator the texts use.
std::string Range(int low, int high);

}  // namespace descriptions
