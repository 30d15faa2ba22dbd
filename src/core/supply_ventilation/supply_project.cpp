/*
 * Supplies the tables and rules behind a project's variant and flags. Two arrays indexed by the
 * variant's enum value give its file name and its description. The derived flags and the airlock
 * calculation type come from small pure rules. The condition flags are copied field by field
 * between the project and the radios' struct. A new project gets its box texts from its own
 * default quantities.
 */
#include "supply_ventilation/supply_project.h"

#include <array>

#include "common/ini_file.h"
#include "supply_ventilation/supply_fields.h"

namespace loris {
namespace {

// Both arrays are indexed by the variant's enum value, so their order must stay 0..5 as the enum
// declares.
constexpr std::array<std::string_view, kSupplyVariantCount> kFileNames{
    "SW-OG", "SW-UG", "LIFT-OG", "LIFT-UG", "TAMBOUR", "ZONE"};

constexpr std::array<std::string_view, kSupplyVariantCount> kTexts{
    "Подача воздуха в лестничную клетку надземной части",
    "Подача воздуха в лестничную клетку подземной части",
    "Подача воздуха в лифтовую шахту надземной части здания",
    "Подача воздуха в лифтовую шахту подземной части здания",
    "Подача воздуха в тамбур-шлюзы",
    "Подача воздуха в помещения зон безопасности",
};

}  // namespace

std::string_view SupplyVariantFileName(SupplyVariant variant) {
  return kFileNames[static_cast<std::size_t>(variant)];
}

SupplyVariant SupplyVariantFromFileName(std::string_view name) {
  for (std::size_t i = 0; i < kFileNames.size(); ++i) {
    if (ProfileNamesEqual(name, kFileNames[i])) return static_cast<SupplyVariant>(i);
  }
  // Any name that matches no entry, the empty name included, gives the stairwell above ground.
  return SupplyVariant::kStairwellAbove;
}

std::string_view SupplyVariantText(SupplyVariant variant) {
  return kTexts[static_cast<std::size_t>(variant)];
}

bool WindTakenOf(bool sw_join_wall, bool sw_with_exit, bool first_floor_not_join_sw) {
  // Only the case with sw_join_wall false and both sw_with_exit and first_floor_not_join_sw true
  // gives false. Every other combination gives true.
  return !(!sw_join_wall && sw_with_exit && first_floor_not_join_sw);
}

bool OutsideExitUsedOf(bool sw_with_exit, bool sw_without_section, std::int32_t zone_lower_floor) {
  // Without a section the exit counts exactly when the stairwell has one. With sections it counts
  // only when the zone's lower floor is 1. With the defaults (without section, no exit) it gives
  // false.
  return sw_without_section ? sw_with_exit : zone_lower_floor == 1;
}

std::int32_t TmbrCalcTypeOf(std::int32_t tmbr_variant) {
  // Example: 5 or 6 gives 2, 7 gives 3 and 8 gives 4. Everything else, including 0..4, 9 and
  // out-of-range values, gives 1.
  switch (tmbr_variant) {
    case 5:
    case 6:
      return 2;
    case 7:
      return 3;
    case 8:
      return 4;
    default:
      return 1;
  }
}

SupplyFlags FlagsOf(const SupplyProject& p) {
  // The braces initialise by position, so this order must match the declaration order of
  // SupplyFlags.
  return SupplyFlags{p.SWJoinWall,       p.SWWithExit,       p.FirstFloorNotJoinSW,
                     p.ExitsToSWViaDoor, p.SWWithoutSection, p.LiftJoinWall,
                     p.LiftFenceHallAll, p.LiftJoinUG,       p.DoorGasProof};
}

void StoreFlags(SupplyProject& p, const SupplyFlags& f) {
  p.SWJoinWall = f.SWJoinWall;
  p.SWWithExit = f.SWWithExit;
  p.FirstFloorNotJoinSW = f.FirstFloorNotJoinSW;
  p.ExitsToSWViaDoor = f.ExitsToSWViaDoor;
  p.SWWithoutSection = f.SWWithoutSection;
  p.LiftJoinWall = f.LiftJoinWall;
  p.LiftFenceHallAll = f.LiftFenceHallAll;
  p.LiftJoinUG = f.LiftJoinUG;
  p.DoorGasProof = f.DoorGasProof;
}

SupplyProject NewSupplyProject(char separator) {
  SupplyProject p;
  // Every box is filled from the defaults first. The closed-door resistance box is then emptied,
  // because its default 0 stands for a value derived from the air density. The radios copy the
  // flags last.
  ShowFieldsInBoxes(SupplyBoxes(), p, p.Edits, separator);
  p.Edits[SupplyEdit::kClosedDoorSpecResist].clear();
  p.Choices.flags = FlagsOf(p);
  return p;
}

}  // namespace loris
