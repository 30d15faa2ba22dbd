#pragma once
// Import of original catalogue tables (Paradox ".db" files, read with pxlib)
// into the SQLite catalogue. Rows must keep the characteristic's invariants:
// 4 to 20 points with strictly ascending flows. An import with any rejected
// row or unreadable field writes nothing, and neither does a damaged or empty
// table. Some tables fill the unused points at the end of a characteristic
// with zeros instead of leaving them empty: such points are read as unused.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fan_selection/catalogue_row.h"

namespace loris {

struct ParadoxReadResult {
  std::vector<CatalogueRow> rows;     // the rows that passed
  std::vector<std::string> rejected;  // one text per rejected row, naming it and why
  std::string error;                  // the file as a whole cannot be read, in Russian
  int zero_tail_rows = 0;             // passed rows whose zero points at the end were dropped
  bool Ok() const { return error.empty() && rejected.empty(); }
};

// Reads a catalogue table from an open Paradox file. `source` names it in
// the texts. Text fields are converted from the table's code page to UTF-8.
// The header and the chain of data blocks are checked before pxlib reads
// them, so a damaged file ends in an error, never in an endless read.
ParadoxReadResult ReadParadoxCatalogue(std::FILE* file, const std::string& source);

struct ParadoxImportResult {
  int imported = 0;
  int zero_tail_rows = 0;  // imported rows whose zero points at the end were dropped
  std::vector<std::string> rejected;
  std::string error;
  bool Ok() const { return error.empty() && rejected.empty(); }
};

// Adds the rows of `paradox` to the catalogue `target` (created when it does
// not exist): built in a copy beside the target and renamed over it only
// when every row passed, so a failed import leaves the target as it was.
// A table without rows is refused.
ParadoxImportResult ImportParadoxCatalogue(const std::filesystem::path& paradox,
                                           const std::filesystem::path& target);

}  // namespace loris
