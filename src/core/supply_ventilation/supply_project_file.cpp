/*
 * Loads and saves the supply project file. Loading reads the name and the variant, then resets the
 * variant's fields to that variant's defaults and reads them from the INI. It then mirrors the
 * read values into the window: flags into their radios, TmbrVariant into its radio, and numbers
 * into the text of the variant's boxes. After that come the unreadable values and the requirement
 * overrides. Saving writes raw header lines and the [Project] keys, then the variant's fields in
 * its layout, then the overrides.
 */
#include "supply_ventilation/supply_project_file.h"

#include "common/cp1251.h"
#include "common/field_table.h"
#include "common/project_file_name.h"
#include "common/version.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_input_limits.h"

namespace loris {
namespace {

// The radio of a flag field.
bool* RadioOf(SupplyFlags& radios, bool SupplyProject::*flag) {
  using P = SupplyProject;
  // Matches by member pointer. An unlisted flag gives nullptr, and the caller then leaves the
  // radios as they are.
  if (flag == &P::SWJoinWall) return &radios.SWJoinWall;
  if (flag == &P::SWWithExit) return &radios.SWWithExit;
  if (flag == &P::FirstFloorNotJoinSW) return &radios.FirstFloorNotJoinSW;
  if (flag == &P::ExitsToSWViaDoor) return &radios.ExitsToSWViaDoor;
  if (flag == &P::SWWithoutSection) return &radios.SWWithoutSection;
  if (flag == &P::LiftJoinWall) return &radios.LiftJoinWall;
  if (flag == &P::LiftFenceHallAll) return &radios.LiftFenceHallAll;
  if (flag == &P::LiftJoinUG) return &radios.LiftJoinUG;
  if (flag == &P::DoorGasProof) return &radios.DoorGasProof;
  return nullptr;
}

// Only double and int32 members have a box. Any other alternative gives nullopt, and the caller
// skips it.
std::optional<BoxMember<SupplyProject>> BoxMemberOf(const SupplyField& field) {
  if (const auto* real = std::get_if<double SupplyProject::*>(&field.member)) return *real;
  if (const auto* integer = std::get_if<std::int32_t SupplyProject::*>(&field.member)) {
    return *integer;
  }
  return std::nullopt;
}

}  // namespace

void ReadSupplyProject(const IniFile& ini, SupplyProject& p, char separator, LoadNotes& notes) {
  notes.separator = separator;
  p.ProjectName = ReadTextKey(ini, "Project", "Name", "", notes);
  const SupplyVariant variant =
      SupplyVariantFromFileName(ReadTextKey(ini, "Project", "Variant", "", notes));
  p.Choices.variant = variant;

  // Fields and defaults depend on the variant, so only the chosen variant's quantities are reset
  // and read and the others keep their values. Resetting first keeps a key missing from the file
  // from leaving the previous project's value.
  const std::span<const SupplyField> fields = SupplyFileFields(variant);
  const SupplyProject defaults = SupplyFileDefaults(variant);
  ResetFields(fields, p, defaults);
  ReadFields(fields, p, ini, notes, defaults);

  for (const SupplyField& field : fields) {
    if (const auto* flag = std::get_if<bool SupplyProject::*>(&field.member)) {
      if (bool* radio = RadioOf(p.Choices.flags, *flag)) *radio = p.*(*flag);
      continue;
    }
    const std::optional<BoxMember<SupplyProject>> member = BoxMemberOf(field);
    if (!member) continue;
    if (*member == BoxMember<SupplyProject>(&SupplyProject::TmbrVariant)) {
      // The project keeps the value as read, but a value outside 0..9 puts the radio at 0.
      p.Choices.TmbrVariant = p.TmbrVariant >= 0 && p.TmbrVariant <= 9 ? p.TmbrVariant : 0;
      continue;
    }
    // A member with no box in this variant gets no text. A box that does get one is enabled,
    // whatever state it had.
    if (const SupplyBox* box = VariantBoxOf(variant, *member)) {
      p.Edits[box->edit] = BoxText(*box, p, separator);
      p.Edits.disabled[static_cast<int>(box->edit)] = false;
    }
  }
  if (variant == SupplyVariant::kStairwellAbove || variant == SupplyVariant::kStairwellUnder) {
    // A zero resistance shows as an empty box, as in a new project.
    if (p.ClosedDoorSpecResist == 0) p.Edits[SupplyEdit::kClosedDoorSpecResist].clear();
  }
  // A value that could not be read stands in the variant's box as the file
  // holds it.
  ShowUnreadableInBoxes(
      fields, SupplyBoxes(), notes, p.Edits,
      [variant](const SupplyBox& box) { return VariantBoxOf(variant, box.member) == &box; },
      [](SupplyEdit edit) { return SupplyInputLimits(edit).label; });
  // The overrides are read for every variant, after the fields.
  p.Requirements = ReadRequirementOverrides(ini, notes);
  notes.unended_last_line = ini.UnendedLastLine();
}

IniFile WriteSupplyProject(const SupplyProject& p, char separator, std::string_view created) {
  IniFile ini;
  // The blank line, header, creation line and second blank line go in raw, ahead of every key.
  ini.AppendRawLine("");
  ini.AppendRawLine(kIsrprjHeader);
  ini.AppendRawLine("# Created by LORIS_Smoke, v." + std::string(kProgramVersion) +
                    " (Kest Ware, QFX) on " + std::string(created));
  ini.AppendRawLine("");
  ini.WriteString("Project", "Name", p.ProjectName);
  // The variant and the field set come from p.Variant, not from the radio in Choices.
  ini.WriteString("Project", "Variant", SupplyVariantFileName(p.Variant));
  ini.WriteString("Project", "Descr1", kIsrprjDescr1);
  ini.WriteString("Project", "Descr2", SupplyVariantText(p.Variant));
  WriteFields(SupplyFileFields(p.Variant), SupplyFileLayout(p.Variant), p, ini, separator);
  WriteRequirementOverrides(p.Requirements, ini, separator);
  return ini;
}

std::optional<std::string> CheckSupplyTextsForCodePage(const SupplyProject& project) {
  // Only the project name is checked. Its problem text is inserted into the message shown to the
  // user.
  if (std::optional<std::string> problem = ProjectFileCodePageProblem(project.ProjectName)) {
    return "Наименование проекта " + *problem +
           ".\nЗамените его и сохраните проект снова. Проект не сохранен.";
  }
  return std::nullopt;
}

std::string WithIsrprjExtension(std::string_view chosen) {
  // Both name helpers pass the ".isrprj" extension to the shared project-file helpers.
  return WithProjectExtension(chosen, kIsrprjExtension);
}

std::optional<std::string> SuggestedIsrprjFileName(std::string_view project_name) {
  return SuggestedProjectFileName(project_name, kIsrprjExtension);
}

}  // namespace loris
