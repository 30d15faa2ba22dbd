#pragma once
// Two projects of one kind compared: each computed as "report" computes it,
// then the values of their "report --json" documents compared as read, name
// by name. A value inside a list or object is named by its path
// ("OpeningW[2]", "sections[0].ValveVel", "fan.FanFlow"); the members of
// "inputs" and "results" by their own names.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/message.h"

namespace loris {

struct DiffLine {
  std::string name;
  // The JSON text of each side's value; none where that side lacks it.
  std::optional<std::string> a, b;
};

struct ProjectDiff {
  std::string kind;               // "smoke_exhaust", "supply_ventilation"
  std::vector<DiffLine> inputs;   // "variant" and the members of "inputs"
  std::vector<DiffLine> results;  // everything else the documents hold
  bool Equal() const { return inputs.empty() && results.empty(); }
};

// The two documents compared; a message when either is no report document
// or their kinds differ.
std::variant<ProjectDiff, Message> DiffReportDocuments(std::string_view a_json,
                                                       std::string_view b_json);

// Both files computed and compared; a message when either cannot be read or
// they are projects of different kinds. The refusal of different kinds names
// the first project `a_shown` when given (a window's project, compared from
// a temporary file the user never sees), else by its path.
std::variant<ProjectDiff, Message> DiffProjectFiles(const std::string& a_path,
                                                    const std::string& b_path,
                                                    std::string_view a_shown = {});

// {"kind", "inputs": [{"name", "a", "b"}], "results": [...]}; an absent value
// is null.
std::string ProjectDiffJson(const ProjectDiff& diff);

// A value for a person: "—" where absent, a string without its quotes, a
// number with `separator` as the decimal separator.
std::string DiffValueText(const std::optional<std::string>& json, char separator);

// Side by side for a terminal: the two files named, then the inputs and the
// results that differ in three columns; or a line saying they are equal.
std::string ProjectDiffText(const ProjectDiff& diff, std::string_view a_name,
                            std::string_view b_name, char separator);

}  // namespace loris
