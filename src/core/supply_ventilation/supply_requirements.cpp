/*
 * Keeps the code's supply ventilation requirements as a fixed table of four entries and lets a
 * project replace their bounds with its own. ApplyOverrides lays a project's override over a copy
 * of one entry. SetOverrideBound keeps the override list minimal: it drops bounds equal to the
 * table's and any entry left with no bound. The INI section stores the overrides as "<id>.min" and
 * "<id>.max" keys in the table's order. RequirementMet and LimitText judge a value against an
 * entry's bounds and describe those bounds.
 */
#include "supply_ventilation/supply_requirements.h"

#include <algorithm>
#include <array>

#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

constexpr std::string_view kPressureClause = "СП 7.13130.2013, п. 7.16 б";
constexpr std::string_view kZoneClause = "СП 7.13130.2013, п. 7.15 г";

// Each entry has a bound on one side only. The open-door entry's minimum is open, so 0 Pa fails it
// and any pressure above 0 passes. Ids must stay unique, because every lookup takes the first
// match.
const std::array<SupplyRequirement, 4> kRequirements{{
    {"closed_door_overpressure_min", "Давление, двери закрыты",
     "Избыточное давление при закрытых дверях не менее 20 Па на каждом этаже", kPressureClause,
     "Па", RequirementState::kDoorsClosed, 20.0, std::nullopt, false},
    {"closed_door_overpressure_max", "Давление, двери закрыты",
     "Избыточное давление при закрытых дверях не более 150 Па на каждом этаже", kPressureClause,
     "Па", RequirementState::kDoorsClosed, std::nullopt, 150.0, false},
    {"open_door_pressure_positive", "Давление, дверь открыта",
     "Давление при открытых дверях выше 0 на каждом этаже (иначе дым проникает на этаж)",
     kPressureClause, "Па", RequirementState::kDoorOpen, 0.0, std::nullopt, true},
    {"zone_door_velocity_min", "Скорость в открытой двери",
     "Скорость воздуха через одну открытую дверь не менее 1,5 м/с", kZoneClause, "м/с",
     RequirementState::kDesignValue, 1.5, std::nullopt, false},
}};

constexpr std::string_view kMinSuffix = ".min";
constexpr std::string_view kMaxSuffix = ".max";

// Returns a pointer into the vector, which is only valid until the vector is next changed.
const RequirementOverride* FindOverride(const RequirementOverrides& overrides,
                                        std::string_view id) {
  const auto it = std::find_if(overrides.begin(), overrides.end(),
                               [id](const RequirementOverride& o) { return o.id == id; });
  return it == overrides.end() ? nullptr : &*it;
}

}  // namespace

std::span<const SupplyRequirement> SupplyRequirements() { return kRequirements; }

// A linear search over the table; an unknown id gives nullptr.
const SupplyRequirement* FindSupplyRequirement(std::string_view id) {
  for (const SupplyRequirement& r : kRequirements) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// Only bounds the entry itself has are replaced, so an override max on a min-only entry is
// ignored. For example, closed_door_overpressure_min with an override min of 25 applies min 25,
// and overridden is true. An override equal to the code's bounds leaves overridden false. `code`
// must outlive the result, which points at it; table entries do.
AppliedRequirement ApplyOverrides(const SupplyRequirement& code,
                                  const RequirementOverrides& overrides) {
  AppliedRequirement applied{code, &code, false};
  const RequirementOverride* o = FindOverride(overrides, code.id);
  if (o == nullptr) return applied;
  if (code.min && o->min) applied.requirement.min = o->min;
  if (code.max && o->max) applied.requirement.max = o->max;
  applied.overridden = applied.requirement.min != code.min || applied.requirement.max != code.max;
  return applied;
}

// An id outside the table is ignored.
void SetOverrideBound(RequirementOverrides& overrides, std::string_view id, bool max,
                      std::optional<double> value) {
  const SupplyRequirement* code = FindSupplyRequirement(id);
  if (code == nullptr) return;
  auto it = std::find_if(overrides.begin(), overrides.end(),
                         [id](const RequirementOverride& o) { return o.id == id; });
  if (it == overrides.end()) {
    // Taking back a bound that was never overridden creates no entry.
    if (!value) return;
    overrides.push_back({std::string(id), std::nullopt, std::nullopt});
    // Points `it` at the entry just appended.
    it = overrides.end() - 1;
  }
  (max ? it->max : it->min) = value;
  // A bound equal to the code's is the code's: nothing of its own to keep.
  if (it->min == code->min) it->min.reset();
  if (it->max == code->max) it->max.reset();
  // For example, with an override min of 25 on closed_door_overpressure_min, setting min back to
  // 20 resets it, and the empty entry is erased.
  if (!it->min && !it->max) overrides.erase(it);
}

void WriteRequirementOverrides(const RequirementOverrides& overrides, IniFile& ini,
                               char separator) {
  // In the table's order, whatever order they were set in: the file reads the
  // same for the same limits.
  for (const SupplyRequirement& r : kRequirements) {
    const RequirementOverride* o = FindOverride(overrides, r.id);
    if (o == nullptr) continue;
    // A bound the requirement lacks is never written, even if the override holds one.
    if (o->min && r.min) {
      ini.WriteString(kRequirementsSection, std::string(r.id) + std::string(kMinSuffix),
                      FormatShortest(*o->min, separator));
    }
    if (o->max && r.max) {
      ini.WriteString(kRequirementsSection, std::string(r.id) + std::string(kMaxSuffix),
                      FormatShortest(*o->max, separator));
    }
  }
}

// Keys for bounds a requirement does not have are never read. A read value equal to the code's
// bound is dropped by SetOverrideBound, so it yields no override.
RequirementOverrides ReadRequirementOverrides(const IniFile& ini, LoadNotes& notes) {
  RequirementOverrides overrides;
  for (const SupplyRequirement& r : kRequirements) {
    for (const bool is_max : {false, true}) {
      const std::optional<double>& bound = is_max ? r.max : r.min;
      const std::string key = std::string(r.id) + std::string(is_max ? kMaxSuffix : kMinSuffix);
      // The HasKey check means an absent key is no error and gets no note.
      if (!bound || !ini.HasKey(kRequirementsSection, key)) continue;
      const std::string value = ini.ReadString(kRequirementsSection, key, "");
      if (const std::optional<double> number = ParseDecimal(value)) {
        SetOverrideBound(overrides, r.id, is_max, number);
      } else {
        // The note shows the code's bound as the value that is used instead.
        notes.NoteUnreadable(kRequirementsSection, key, value,
                             FormatShortest(*bound, notes.separator) + " (предел по СП)");
      }
    }
  }
  return overrides;
}

bool RequirementMet(const SupplyRequirement& r, double value) {
  // The comparisons are negated so that a NaN value fails every bound it is tested against.
  if (r.min && (r.min_open ? !(value > *r.min) : !(value >= *r.min))) return false;
  // A value exactly at the maximum passes: 150 meets "не более 150", while 150.5 does not.
  return !(r.max && !(value <= *r.max));
}

// With both bounds the text reads "не менее A и не более B" followed by the unit; the unit is
// appended after a space in every case.
std::string LimitText(const SupplyRequirement& r, char separator) {
  std::string text;
  if (r.min) {
    text += (r.min_open ? "выше " : "не менее ") + FormatShortest(*r.min, separator);
    if (r.max) text += " и ";
  }
  if (r.max) text += "не более " + FormatShortest(*r.max, separator);
  text += ' ';
  text += r.unit;
  return text;
}

}  // namespace loris
