#pragma once
// The limits of the boxes of the smoke exhaust pages (common/input_limits.h),
// each box named as its label reads. Boxes are numbered by SmokeEdit, then
// the opening grid, then the fire-load masses.
#include <string>

#include "common/input_limits.h"
#include "smoke_exhaust/smoke_project.h"

namespace loris {

const InputLimits& SmokeInputLimits(SmokeEdit edit);

// The number of an opening cell and of a fire-load mass among the boxes.
int OpeningBox(int row, int column);
int MassBox(int slot);

// The names of an opening cell ("Ширина A1") and a fire-load mass.
std::string OpeningLabel(int row, int column);
std::string MassLabel(int slot);

// Checks an opening cell and a fire-load mass against their limits.
void CheckOpeningCell(std::string_view text, int row, int column, InputCheckRun& checks);
void CheckFireLoadMass(std::string_view text, int slot, InputCheckRun& checks);

}  // namespace loris
