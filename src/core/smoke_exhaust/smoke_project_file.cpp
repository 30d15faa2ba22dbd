#include "smoke_exhaust/smoke_project_file.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/cp1251.h"
#include "common/edit_number.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "common/version.h"

namespace loris {
namespace {

// AUPT as the file writes it.
constexpr int kFileAupt3x3 = 3;
constexpr int kFileAupt4x4 = 4;

// Defaults of a network section read from a file.
constexpr int kFileValveW = 800;        // mm
constexpr int kFileValveH = 600;        // mm
constexpr double kFileValveA = 0.42;    // m²
constexpr double kFileValveZ = 1.8;     // –
constexpr double kFilePartF = 0.48;     // m²
constexpr double kFileVerticalL = 3;    // m

std::string Indexed(std::string_view prefix, std::size_t i) {
  return std::string(prefix) + std::to_string(i);
}

std::string DoorKey(std::size_t i, char size) {
  return "Door" + std::to_string(i) + std::string(1, size);
}

// What the code page cannot hold in one text, as the end of a message.
std::optional<std::string> CodePageProblem(std::string_view text) {
  const Cp1251Result converted = Utf8ToCp1251(text);
  if (converted.ok) return std::nullopt;
  if (converted.bad_character.empty()) {
    return std::string("содержит недопустимую последовательность байтов");
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(converted.bad_code_point));
  return "содержит символ «" + converted.bad_character + "» (" + code +
         "), который нельзя сохранить в файле проекта (кодовая страница 1251)";
}

constexpr std::string_view kNotSaved = ".\nЗамените его и сохраните проект снова. Проект не сохранен.";

}  // namespace

// ------------------------------------------------------------ reading

SmokeProject ReadSmokeProject(const IniFile& ini, char separator) {
  SmokeProject p;
  const auto number = [&ini](std::string_view section, std::string_view key, double fallback) {
    return ReadIniFloat(ini, section, key, fallback);
  };

  p.ProjectName = ini.ReadString("Project", "Name", "");

  p.CalcVariant = SmokeVariantFromCode(ini.ReadInteger("Room", "Variant", 0));
  p.Living = ini.ReadBool("Room", "Living", false);
  p.InTown = ini.ReadBool("Room", "InTown", true);
  switch (ini.ReadInteger("Room", "AUPT", 0)) {
    case kFileAupt3x3:
      p.AUPT = kAuptSprinklers3x3;
      break;
    case kFileAupt4x4:
      p.AUPT = kAuptSprinklers4x4;
      break;
    default:
      p.AUPT = kAuptNone;
  }
  p.RoomSizeVariant =
      ini.ReadInteger("Room", "RSVrnt", 0) == 1 ? kRoomSizeFloorArea : kRoomSizeLengths;
  p.RoomL = number("Room", "RoomL", 5);
  p.RoomW = number("Room", "RoomW", 4);
  p.RoomH = number("Room", "RoomH", 3.9);
  p.FloorA = number("Room", "FloorA", 20);
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    p.OpeningW[i] = number("Room", DoorKey(i, 'W'), 0);
    p.OpeningH[i] = number("Room", DoorKey(i, 'H'), 0);
  }
  p.NoSmkH = number("Room", "NoSmkH", 2.5);
  p.AirTemp = KelvinFromCelsius(number("Room", "AirTmp", 20));

  // User materials up to the first section that is missing or not "Actual".
  p.FireLoadMaterials.ClearUserMaterials();
  for (std::size_t k = 0;; ++k) {
    const std::string section = Indexed("UFLoad", k);
    if (!ini.ReadBool(section, "Actual", false)) break;
    TFireLoad material;
    material.Name = ini.ReadString(section, "FLName", "");
    material.MinBurnEnergy = number(section, "MBEnergy", 0);
    material.FireSpeed = number(section, "FSpeed", 0);
    material.SpecBurnSpeed = number(section, "SBSpeed", 0);
    p.FireLoadMaterials.AppendUserMaterial(material);
  }

  p.FirePower = number("FLoad", "FHPwr", 5000);
  for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
    const std::string section = Indexed("FLoad", i);
    p.FireLoads[i].Index = ini.ReadInteger(section, "Indx", kNoFireLoadIndex);
    p.FireLoads[i].Mass = number(section, "Mass", 0);
  }

  p.CrdrL = number("Corridor", "CrdrL", 30);
  p.CrdrA = number("Corridor", "CrdrA", 90);
  p.DoorA = number("Corridor", "DoorA", 2);
  p.DoorH = number("Corridor", "DoorH", 2);
  p.CrdrH = number("Corridor", "CrdrH", 5);
  p.Floor1Lvl = number("Corridor", "Floor1Lvl", 0);

  p.BurnK = number("FPlace", "BurnK", 0.85);
  p.HeatK = number("FPlace", "HeatK", 0.75);
  p.ISmkW = number("FPlace", "ISmkW", 2);
  p.GlrSmkH = number("FPlace", "GlrSmkH", 9);
  p.GTopH = number("FPlace", "GTopH", 3);

  p.OutAirTemp = KelvinFromCelsius(number("Outside", "AirTmp", 26));
  p.WindSpeed = number("Outside", "WindSpeed", 4.9);

  p.Sections.clear();
  for (std::size_t i = 0;; ++i) {
    const std::string section = Indexed("Shaft", i);
    if (!ini.HasSection(section)) break;
    Ychastok_record r;
    r.Storey = ini.ReadString(section, "Storey", "");
    r.ValveW = ini.ReadInteger(section, "ValveW", kFileValveW);
    r.ValveH = ini.ReadInteger(section, "ValveH", kFileValveH);
    r.ValveA = number(section, "ValveA", kFileValveA);
    r.ValveZ = number(section, "ValveZ", kFileValveZ);
    SetHorizontalMaterial(r, DuctMaterialNameFromLetter(ini.ReadString(section, "HMtrl", "-")));
    r.HF = number(section, "HF", kFilePartF);
    r.HL = number(section, "HL", 0);
    r.HZ = number(section, "HZ", 0);
    SetVerticalMaterial(r, DuctMaterialNameFromLetter(ini.ReadString(section, "VMtrl", "-")));
    r.VF = number(section, "VF", kFilePartF);
    r.VL = number(section, "VL", kFileVerticalL);
    r.VZ = number(section, "VZ", 0);
    p.Sections.push_back(std::move(r));
  }

  ShowFieldsInEdits(p, separator);
  return p;
}

SmokeProject LoadSmokeProjectFile(const std::string& path, char separator) {
  return ReadSmokeProject(IniFile::Load(path), separator);
}

// ------------------------------------------------------------ saving

std::optional<std::string> TakeEditsForSave(SmokeProject& project, char separator) {
  const SmokeEditTexts& edits = project.Edits;
  const SmokeChoices& choices = project.Choices;
  std::optional<std::string> failed;
  const auto read = [&](const std::string& text) {
    if (failed) return 0.0;
    const std::optional<double> value = ReadDecimal(text, separator);
    if (!value) {
      failed = ConversionErrorText(FilterDecimal(text, separator));
      return 0.0;
    }
    return *value;
  };

  // Everything is read into a copy first: a text that is no number leaves the
  // project as it was.
  SmokeProject p = project;
  p.ProjectName = edits.ProjectName;
  p.CalcVariant = choices.Variant;
  p.Living = choices.Living;
  p.InTown = choices.InTown;
  p.AUPT = choices.AUPT;
  p.RoomSizeVariant = choices.RoomSizeVariant;
  if (p.RoomSizeVariant == kRoomSizeFloorArea) {
    p.FloorA = read(edits[SmokeEdit::kFloorA]);
    p.RoomW = read(edits[SmokeEdit::kRoomW]);
    p.RoomH = read(edits[SmokeEdit::kRoomH]);
  } else {
    p.RoomL = read(edits[SmokeEdit::kRoomL]);
    p.RoomW = read(edits[SmokeEdit::kRoomW]);
    p.RoomH = read(edits[SmokeEdit::kRoomH]);
    p.FloorA = p.RoomL * p.RoomW;
  }
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    p.OpeningW[i] = read(edits.Openings[i][kOpeningWidthColumn]);
    p.OpeningH[i] = read(edits.Openings[i][kOpeningHeightColumn]);
  }
  p.NoSmkH = read(edits[IsRoomVariant(p.CalcVariant) ? SmokeEdit::kNoSmkH : SmokeEdit::kCrdrNoSmkH]);
  p.AirTemp = KelvinFromCelsius(read(edits[SmokeEdit::kAirTemp]));
  p.FirePower = read(edits[SmokeEdit::kFirePower]);
  for (FireLoadSlot& slot : p.FireLoads) slot.Mass = read(slot.MassText);
  p.CrdrL = read(edits[SmokeEdit::kCrdrL]);
  p.CrdrA = read(edits[SmokeEdit::kCrdrA]);
  p.DoorA = read(edits[SmokeEdit::kDoorA]);
  p.DoorH = read(edits[SmokeEdit::kDoorH]);
  p.CrdrH = read(edits[SmokeEdit::kCrdrH]);
  p.Floor1Lvl = read(edits[SmokeEdit::kFloor1Lvl]);
  p.BurnK = read(edits[SmokeEdit::kBurnK]);
  p.HeatK = read(edits[p.CalcVariant == SmokeVariant::kParking ? SmokeEdit::kParkingHeatK
                                                                : SmokeEdit::kHeatK]);
  p.ISmkW = read(edits[SmokeEdit::kISmkW]);
  p.GlrSmkH = read(edits[SmokeEdit::kGlrSmkH]);
  p.GTopH = read(edits[SmokeEdit::kGTopH]);
  p.OutAirTemp = KelvinFromCelsius(read(edits[SmokeEdit::kOutAirTemp]));
  p.WindSpeed = read(edits[SmokeEdit::kWindSpeed]);
  if (failed) return failed;
  project = std::move(p);
  return std::nullopt;
}

std::optional<std::string> CheckTextsForCodePage(const SmokeProject& project) {
  if (std::optional<std::string> problem = CodePageProblem(project.Edits.ProjectName)) {
    return "Наименование проекта " + *problem + std::string(kNotSaved);
  }
  for (std::size_t i = 0; i < project.Sections.size(); ++i) {
    if (std::optional<std::string> problem = CodePageProblem(project.Sections[i].Storey)) {
      return "Название участка " + std::to_string(i + 1) + " " + *problem +
             std::string(kNotSaved);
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
  ini.AppendRawLine("");
  ini.AppendRawLine("# Outflow Smoke Removal Project");
  ini.AppendRawLine(std::string(kSmkprjCreatedPrefix) + kProgramVersion + " (Kest Ware, QFX) on " +
                    std::string(created));
  ini.AppendRawLine("");

  const auto number = [&ini, separator](std::string_view section, std::string_view key,
                                        double value) {
    ini.WriteFloat(section, key, value, separator);
  };

  ini.WriteString("Project", "Name", p.ProjectName);

  ini.WriteInteger("Room", "Variant", static_cast<int>(p.CalcVariant));
  ini.WriteBool("Room", "Living", p.Living);
  ini.WriteBool("Room", "InTown", p.InTown);
  ini.WriteInteger("Room", "AUPT",
                   p.AUPT == kAuptSprinklers3x3   ? kFileAupt3x3
                   : p.AUPT == kAuptSprinklers4x4 ? kFileAupt4x4
                                                  : 0);
  ini.WriteInteger("Room", "RSVrnt", p.RoomSizeVariant == kRoomSizeFloorArea ? 1 : 0);
  number("Room", "RoomL", p.RoomL);
  number("Room", "RoomW", p.RoomW);
  number("Room", "RoomH", p.RoomH);
  number("Room", "FloorA", p.FloorA);
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    number("Room", DoorKey(i, 'W'), p.OpeningW[i]);
    number("Room", DoorKey(i, 'H'), p.OpeningH[i]);
  }
  number("Room", "NoSmkH", p.NoSmkH);
  number("Room", "AirTmp", CelsiusFromKelvin(p.AirTemp));

  const std::vector<TFireLoad>& materials = p.FireLoadMaterials.UserMaterials();
  for (std::size_t k = 0; k < materials.size(); ++k) {
    const std::string section = Indexed("UFLoad", k);
    ini.WriteBool(section, "Actual", true);
    ini.WriteString(section, "FLName", materials[k].Name);
    number(section, "MBEnergy", materials[k].MinBurnEnergy);
    number(section, "FSpeed", materials[k].FireSpeed);
    number(section, "SBSpeed", materials[k].SpecBurnSpeed);
  }

  number("FLoad", "FHPwr", p.FirePower);
  for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
    const std::string section = Indexed("FLoad", i);
    ini.WriteInteger(section, "Indx", p.FireLoads[i].Index);
    number(section, "Mass", p.FireLoads[i].Mass);
  }

  number("Corridor", "CrdrL", p.CrdrL);
  number("Corridor", "CrdrA", p.CrdrA);
  number("Corridor", "DoorA", p.DoorA);
  number("Corridor", "DoorH", p.DoorH);
  number("Corridor", "CrdrH", p.CrdrH);
  number("Corridor", "Floor1Lvl", p.Floor1Lvl);

  number("FPlace", "BurnK", p.BurnK);
  number("FPlace", "HeatK", p.HeatK);
  number("FPlace", "ISmkW", p.ISmkW);
  number("FPlace", "GlrSmkH", p.GlrSmkH);
  number("FPlace", "GTopH", p.GTopH);

  number("Outside", "AirTmp", CelsiusFromKelvin(p.OutAirTemp));
  number("Outside", "WindSpeed", p.WindSpeed);

  for (std::size_t i = 0; i < p.Sections.size(); ++i) {
    const Ychastok_record& r = p.Sections[i];
    const std::string section = Indexed("Shaft", i);
    ini.WriteString(section, "Storey", r.Storey);
    ini.WriteInteger(section, "ValveW", r.ValveW);
    ini.WriteInteger(section, "ValveH", r.ValveH);
    number(section, "ValveA", r.ValveA);
    number(section, "ValveZ", r.ValveZ);
    ini.WriteString(section, "HMtrl", DuctMaterialLetter(r.HMtrlCode));
    number(section, "HF", r.HF);
    number(section, "HL", r.HL);
    number(section, "HZ", r.HZ);
    ini.WriteString(section, "VMtrl", DuctMaterialLetter(r.VMtrlCode));
    number(section, "VF", r.VF);
    number(section, "VL", r.VL);
    number(section, "VZ", r.VZ);
  }
  return ini;
}

std::optional<std::string> SaveSmokeProjectFile(const std::string& path, SmokeProject& project,
                                                char separator, std::string_view created) {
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
  const std::size_t slash = chosen.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? chosen : chosen.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    std::string with(chosen);
    if (!with.empty() && with.back() == '.') with.pop_back();
    return with + std::string(kSmkprjExtension);
  }
  return std::string(chosen);
}

std::optional<std::string> SuggestedSmkprjFileName(std::string_view project_name) {
  if (project_name.empty() || project_name.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  for (char c : project_name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return std::nullopt;
  }
  return std::string(project_name) + std::string(kSmkprjExtension);
}

std::string SmkprjCreatedStamp(const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace loris
