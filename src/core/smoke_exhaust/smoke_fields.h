#pragma once
// The fields of a smoke exhaust project and the input boxes of its wizard,
// each described once (see common/field_table.h). The project file, the JSON
// inputs, the filling of the boxes, the page reads and the save all run from
// these tables.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/field_table.h"
#include "smoke_exhaust/smoke_project.h"

namespace loris {

using SmokeField = Field<SmokeProject>;
using SmokeBox = FieldBox<SmokeProject, SmokeEdit, SmokeChoices>;

// The project's fields in the order of the JSON inputs.
std::span<const SmokeField> SmokeFields();

// The sections of a ".smkprj" file in file order; "#" stands for the number of
// a numbered section.
std::span<const std::string_view> SmokeFileLayout();

// The numeric boxes of the wizard pages in the order each page reads them;
// `view` is a SmokePageView.
std::span<const SmokeBox> SmokeBoxes();

// The [Room] key of an opening cell: "Door<row>W" or "Door<row>H".
std::string OpeningKey(std::size_t row, int column);

// The box of an edit.
const SmokeBox& SmokeBoxOf(SmokeEdit edit);

}  // namespace loris
