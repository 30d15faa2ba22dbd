#pragma once
// Reading the pages of the supply ventilation wizard: each page stores its
// quantities and flags from the boxes and radios, in the order of its
// inputs, and writes one report line per input as it goes.
#include <string_view>

#include "common/box_reader.h"
#include "common/input_limits.h"
#include "reports/rtf_document.h"
#include "supply_ventilation/supply_pages.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

// The report frame up to the input lines: program note, title, section.
void WriteSupplyReportFrame(RtfDocument& doc);

// The project name and variant lines.
void WriteSupplyProjectLines(RtfDocument& doc, const SupplyProject& project);

// Reads `page` into `project` and writes its input lines. A box whose
// filtered text is no number makes `reader` fail; the caller then discards
// the project copy and the report. `checks`, when given, checks every
// enabled box read against its limits.
void ReadSupplyPage(SupplyPage page, SupplyProject& project, BoxReader& reader, RtfDocument& doc,
                    InputCheckRun* checks = nullptr);

// The kind of the stairwell's outside vestibule for its coefficient ξr.
std::string_view VestibuleKind(double koef_xir);

}  // namespace loris
