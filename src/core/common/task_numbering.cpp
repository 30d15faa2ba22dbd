/*
 * Computes title numbers for new task windows: the largest open VariantId plus one, or the open
 * count plus one.
 */
#include "common/task_numbering.h"

#include <algorithm>

namespace loris {

int NextCalculationVariantId(const std::vector<int>& open_variant_ids) {
  int largest = -1;
  for (int id : open_variant_ids) largest = std::max(largest, id);
  return largest + 1;
}

int NextCountedWindowNumber(int open_windows_of_kind) { return open_windows_of_kind + 1; }

}  // namespace loris
