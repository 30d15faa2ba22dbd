/*
 * Reads, checks, writes and saves ".smkprj" project files. Reading fills the fields from the
 * IniFile through the field table, refills every edit from the fields, then puts each text that
 * could not be read back into its box or grid cell and names that box in its note. The accepted
 * fan is read last. Saving first refuses texts the file's code page cannot hold, then reads every
 * edit into a copy that replaces the project only when all of them are numbers. It then writes the
 * header lines, the fields in file layout and the accepted fan. The name helpers pass through to
 * the shared project-file functions with the smkprj extension.
 */
#include "smoke_exhaust/smoke_project_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/box_reader.h"
#include "common/cp1251.h"
#include "common/field_table.h"
#include "common/ini_file_error.h"
#include "common/project_file_name.h"
#include "common/version.h"
#include "smoke_exhaust/smoke_fields.h"
#include "smoke_exhaust/smoke_input_limits.h"

namespace loris {
namespace {

std::optional<std::string> CodePageProblem(std::string_view text) {
  return ProjectFileCodePageProblem(text);
}

// Appended after the code-page problem in each refusal message.
constexpr std::string_view kNotSaved =
    ".\nЗамените его и сохраните проект снова. Проект не сохранен.";

// The opening sizes ("Door<i>W", "Door<i>H" of [Room]) and the masses
// ("Mass" of "FLoad<i>") that could not be read stand in their cells.
void ShowUnreadableInGrids(SmokeProject& p, LoadNotes& notes) {
  // Each note is matched against every opening cell and every mass slot. A match puts the raw text
  // back into that cell and names the box in the note; notes for other sections or keys are left
  // as they are.
  for (LoadNotes::Unreadable& note : notes.unreadable) {
    for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
      for (const int column : {kOpeningWidthColumn, kOpeningHeightColumn}) {
        if (note.section == "Room" && note.key == OpeningKey(i, column)) {
          p.Edits.Openings[i][static_cast<std::size_t>(column)] = note.value;
          note.box_label = OpeningLabel(static_cast<int>(i), column);
        }
      }
    }
    for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
      // The mass of slot i is read from section "FLoad<i>", so slot 2 matches "FLoad2".
      if (note.section == "FLoad" + std::to_string(i) && note.key == "Mass") {
        p.FireLoads[i].MassText = note.value;
        note.box_label = MassLabel(static_cast<int>(i));
      }
    }
  }
}

}  // namespace

// ------------------------------------------------------------ reading

SmokeProject ReadSmokeProject(const IniFile& ini, char separator, LoadNotes* notes) {
  SmokeProject p;
  // Without a caller's notes they are collected here and dropped, so the project comes out the
  // same either way.
  LoadNotes ignored;
  LoadNotes& noted = notes != nullptr ? *notes : ignored;
  noted.separator = separator;
  ReadFields(SmokeFields(), p, ini, noted);
  noted.unended_last_line = ini.UnendedLastLine();
  // This must come after ReadFields and before the unreadable texts are shown; otherwise the field
  // values would overwrite the texts the user has to correct.
  ShowFieldsInEdits(p, separator);
  ShowUnreadableInBoxes(
      SmokeFields(), SmokeBoxes(), noted, p.Edits, [](const SmokeBox&) { return true; },
      [](SmokeEdit edit) { return SmokeInputLimits(edit).label; });
  ShowUnreadableInGrids(p, noted);
  p.Accepted = ReadAcceptedFan(ini, noted);
  return p;
}

SmokeProject ReadSmokeProject(const IniFile& ini, char separator) {
  return ReadSmokeProject(ini, separator, nullptr);
}

SmokeProject LoadSmokeProjectFile(const std::string& path, char separator, LoadNotes* notes) {
  return ReadSmokeProject(IniFile::Load(path), separator, notes);
}

// ------------------------------------------------------------ saving

std::optional<std::string> TakeEditsForSave(SmokeProject& project, char separator) {
  const SmokeEditTexts& edits = project.Edits;
  const SmokeChoices& choices = project.Choices;

  // Everything is read into a copy first: a text that is no number leaves the
  // project as it was.
  SmokeProject p = project;
  p.ProjectName = edits.ProjectName;
  p.CalcVariant = choices.Variant;
  p.Living = choices.Living;
  p.InTown = choices.InTown;
  p.AUPT = choices.AUPT;
  p.RoomSizeVariant = choices.RoomSizeVariant;
  // One reader takes every box, grid cell and mass, and whether any of them failed is checked only
  // once, after all of them.
  BoxReader reader(separator);
  TakeBoxesForSave(SmokeBoxes(), choices, edits, p, reader);
  // In the lengths variant the floor area follows from a·b: the defaults 5 and 4 give 20 m².
  if (p.RoomSizeVariant != kRoomSizeFloorArea) p.FloorA = p.RoomL * p.RoomW;
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    p.OpeningW[i] = reader.Read(edits.Openings[i][kOpeningWidthColumn]);
    p.OpeningH[i] = reader.Read(edits.Openings[i][kOpeningHeightColumn]);
  }
  for (FireLoadSlot& slot : p.FireLoads) slot.Mass = reader.Read(slot.MassText);
  if (reader.Failed()) return reader.Failure()->text;
  // The copy, with the choices now in its fields, replaces the project only when every text read
  // as a number.
  project = std::move(p);
  return std::nullopt;
}

std::optional<std::string> CheckTextsForCodePage(const SmokeProject& project) {
  // The typed project name is checked, because the name saved is the edit's text. Then each
  // section name is checked in list order, numbered from 1, and then each user material; the first
  // problem found is returned.
  if (std::optional<std::string> problem = CodePageProblem(project.Edits.ProjectName)) {
    return "Наименование проекта " + *problem + std::string(kNotSaved);
  }
  for (std::size_t i = 0; i < project.Sections.size(); ++i) {
    if (std::optional<std::string> problem = CodePageProblem(project.Sections[i].Storey)) {
      return "Название участка " + std::to_string(i + 1) + " " + *problem + std::string(kNotSaved);
    }
  }
  const std::vector<TFireLoad>& materials = project.FireLoadMaterials.UserMaterials();
  for (std::size_t k = 0; k < materials.size(); ++k) {
    if (std::optional<std::string> problem = CodePageProblem(materials[k].Name)) {
      return "Название пользовательского горючего вещества " + std::to_string(k + 1) + " " +
             *problem + std::string(kNotSaved);
    }
  }
  return std::nullopt;
}

IniFile WriteSmokeProject(const SmokeProject& p, char separator, std::string_view created) {
  IniFile ini;
  // The header is a blank line, the project comment, the version-and-created line and another
  // blank line, all before the fields.
  ini.AppendRawLine("");
  ini.AppendRawLine(kSmokeProjectComment);
  ini.AppendRawLine(std::string(kSmkprjCreatedPrefix) + kProgramVersion + " (Kest Ware, QFX) on " +
                    std::string(created));
  ini.AppendRawLine("");

  WriteFields(SmokeFields(), SmokeFileLayout(), p, ini, separator);
  // The accepted fan is written only when there is one.
  if (p.Accepted) WriteAcceptedFan(*p.Accepted, ini, separator);
  return ini;
}

std::optional<std::string> SaveSmokeProjectFile(const std::string& path, SmokeProject& project,
                                                char separator, std::string_view created) {
  // The code-page check comes first, so a refused save leaves the fields unchanged. Once the edits
  // have been taken, the project keeps them even if writing the file fails, and the IniFileError's
  // message is returned.
  if (std::optional<std::string> refused = CheckTextsForCodePage(project)) return refused;
  if (std::optional<std::string> failed = TakeEditsForSave(project, separator)) return failed;
  try {
    WriteSmokeProject(project, separator, created).Save(path);
  } catch (const IniFileError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// ------------------------------------------------------------ names

std::string WithSmkprjExtension(std::string_view chosen) {
  return WithProjectExtension(chosen, kSmkprjExtension);
}

std::optional<std::string> SuggestedSmkprjFileName(std::string_view project_name) {
  return SuggestedProjectFileName(project_name, kSmkprjExtension);
}

std::string SmkprjCreatedStamp(const std::tm& t) { return ProjectCreatedStamp(t); }

}  // namespace loris
