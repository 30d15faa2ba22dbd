#pragma once
// The number in the title of a new task window.
#include <vector>

namespace loris {

// Calculation windows: one more than the largest VariantId among the open
// windows of the kind (-1 when none), so a number never repeats while a window
// of the kind is open. Returns the new VariantId (0-based); the title shows it + 1.
int NextCalculationVariantId(const std::vector<int>& open_variant_ids);

// Selection and series windows count the open ones: the title number is the
// count before creation + 1, so two open windows may share a number.
int NextCountedWindowNumber(int open_windows_of_kind);

}  // namespace loris
