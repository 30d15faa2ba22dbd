#pragma once
// The code's requirements for supply ventilation as data, so that a new
// edition of the code is a change of the table, and a project's own limits
// in their place where the design takes other values.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini_file.h"
#include "common/load_notes.h"

namespace loris {

// Which floors a requirement reads.
enum class RequirementState {
  kDoorsClosed,  // the floors whose doors the method takes closed
  kDoorOpen,     // the floors whose door the method takes open
  kDesignValue,  // a typed design value, not per floor
};

// One requirement of the code.
struct SupplyRequirement {
  std::string_view id;      // stable: what a project's limit and the JSON name
  std::string_view name;    // a few words for a table's narrow column
  std::string_view text;    // the requirement as the report says it
  std::string_view clause;  // where the code says it
  std::string_view unit;
  RequirementState state = RequirementState::kDoorsClosed;
  std::optional<double> min;  // the value passes at it, or above it when `min_open`
  std::optional<double> max;  // the value passes at it or below it
  bool min_open = false;
};

// The requirements as the code states them, in the order they are reported.
std::span<const SupplyRequirement> SupplyRequirements();
const SupplyRequirement* FindSupplyRequirement(std::string_view id);

// A project's own limit of a requirement: the bounds it sets replace the
// code's (a bound the requirement does not have is not added).
struct RequirementOverride {
  std::string id;
  std::optional<double> min;
  std::optional<double> max;
  bool operator==(const RequirementOverride&) const = default;
};
using RequirementOverrides = std::vector<RequirementOverride>;

// A requirement as a project applies it.
struct AppliedRequirement {
  SupplyRequirement requirement;            // with the project's bounds
  const SupplyRequirement* code = nullptr;  // as the code states it
  bool overridden = false;                  // a bound differs from the code's
};
AppliedRequirement ApplyOverrides(const SupplyRequirement& code,
                                  const RequirementOverrides& overrides);

// Sets (or, with nullopt, takes back) one bound of a project's limit; an
// override equal to the code's bounds is dropped.
void SetOverrideBound(RequirementOverrides& overrides, std::string_view id, bool max,
                      std::optional<double> value);

// The project file keeps a project's limits in a section of their own,
// "<id>.min" and "<id>.max"; a file without it applies the code's limits.
inline constexpr std::string_view kRequirementsSection = "Requirements";
void WriteRequirementOverrides(const RequirementOverrides& overrides, IniFile& ini, char separator);
// A value that is no number is noted and the code's bound taken.
RequirementOverrides ReadRequirementOverrides(const IniFile& ini, LoadNotes& notes);

// Whether a value meets a requirement: a bound itself meets it (unless open).
bool RequirementMet(const SupplyRequirement& requirement, double value);

// "не менее 20 Па", "выше 0 Па", "не более 150 Па".
std::string LimitText(const SupplyRequirement& requirement, char separator);

}  // namespace loris
