#pragma once
// The limits of the numbers of a network section (common/input_limits.h),
// named as the labels of the section dialog read: checked by its "ОК" and,
// for sections read from a project file, by the network page.
#include <array>
#include <optional>

#include "common/input_limits.h"
#include "smoke_exhaust/network_sections.h"

namespace loris {

extern const InputLimits kValveZetaLimits;
// Cross-section, length and ζ of each part, in the order the dialog reads them.
extern const std::array<InputLimits, 3> kHorizontalLimits;
extern const std::array<InputLimits, 3> kVerticalLimits;

// Checks the numbers of section `number` (1-based) as a file gave them; the
// message names the section.
void CheckSectionValues(const Ychastok_record& section, int number, InputCheckRun& checks,
                        char separator);

}  // namespace loris
