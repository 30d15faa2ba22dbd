/*
 * Reduces a series' catalogue rows to one SeriesFacts record: the count of sizes, the ranges of D
 * and N, whether any row has Davlen set or Fazkol unset, and the smallest D among Stoikost rows.
 * Range turns such a pair into the text the descriptions print.
 */
#include "series_facts.h"

#include <algorithm>

#include "fan_selection/fan_designation.h"

namespace descriptions {

SeriesFacts FactsOf(const std::string& name, const std::vector<loris::CatalogueRow>& rows) {
  SeriesFacts facts;
  facts.name = name;
  facts.file_stem = std::string(loris::FirstWord(name));
  facts.sizes = static_cast<int>(rows.size());
  for (const loris::CatalogueRow& row : rows) {
    // The first row seeds each minimum and maximum, so an empty vector leaves them all at 0. d_600
    // keeps 0 as "none yet", so the first Stoikost row always sets it.
    const bool first = &row == &rows.front();
    facts.d_min = first ? row.D : std::min(facts.d_min, row.D);
    facts.d_max = first ? row.D : std::max(facts.d_max, row.D);
    facts.n_min = first ? row.N : std::min(facts.n_min, row.N);
    facts.n_max = first ? row.N : std::max(facts.n_max, row.N);
    facts.total_pressure = facts.total_pressure || row.Davlen;
    facts.single_phase = facts.single_phase || !row.Fazkol;
    if (row.Stoikost && (facts.d_600 == 0 || row.D < facts.d_600)) facts.d_600 = row.D;
  }
  return facts;
}

std::string Range(int low, int high) {
  if (low == high) return std::to_string(low);
  return std::to_string(low) + " … " + std::to_string(high);
}

}  // namespace descriptions
