/*
 * Tells a project file's calculation kind from its content and builds the texts and messages that
 * go with a kind. ProjectKindOf tries the header comment first, then the sections only one kind
 * has, and only when no such section appears falls back to [Project] Variant and the keys of
 * [Room]. A file showing both kinds or neither gets no kind. ReadKindedProjectFile and
 * OtherKindSaveRefusal load the file and run this same test, and the message builders put
 * ProjectKindText into Russian sentences.
 */
#include "common/project_kind.h"

#include <array>
#include <cctype>

#include "common/ini_file_error.h"
#include "common/trim_blanks.h"

namespace loris {
namespace {

// Sections that only one kind of project has. "Shaft" alone is the lift
// shaft of a supply project; "Shaft0", "Shaft1", ... are the network
// sections of a smoke exhaust one.
constexpr std::array<std::string_view, 4> kSmokeOnlySections = {"FLoad", "Corridor", "FPlace",
                                                                "Outside"};
// Stems that count only when followed by digits; "FLoad" and "Shaft" can also appear bare, where
// "FLoad" is smoke-only but bare "Shaft" is the supply lift shaft.
constexpr std::array<std::string_view, 3> kSmokeNumberedSections = {"UFLoad", "FLoad", "Shaft"};
constexpr std::array<std::string_view, 8> kSupplyOnlySections = {
    "Terms", "Building", "Air", "StairWell", "FanData", "Tambour", "Screen", "Shaft"};
// The variant names a supply project stores in [Project] Variant; a smoke
// exhaust project keeps its variant as a number in [Room].
constexpr std::array<std::string_view, 6> kSupplyVariantNames = {"SW-OG",   "SW-UG",   "LIFT-OG",
                                                                 "LIFT-UG", "TAMBOUR", "ZONE"};
// Both kinds have a [Room], with keys of their own: the burning room of a
// smoke exhaust project, the doors of a supply project's safety zone.
constexpr std::array<std::string_view, 8> kSmokeRoomKeys = {
    "Variant", "RoomL", "RoomW", "RoomH", "FloorA", "NoSmkH", "AirTmp", "RSVrnt"};
constexpr std::array<std::string_view, 5> kSupplyRoomKeys = {
    "ZoneDoorQty", "ZoneDoorAS", "ZoneDoorA", "ZoneDoorH", "ZoneDoorSR"};

// True when [Room] has at least one of the keys; used only when no kind-specific section was
// found.
template <std::size_t N>
bool HasAnyRoomKey(const IniFile& ini, const std::array<std::string_view, N>& keys) {
  for (std::string_view key : keys) {
    if (ini.HasKey("Room", key)) return true;
  }
  return false;
}

// The name must be longer than the stem, so a bare "Shaft" is not numbered; "Shaft12" is,
// "Shaft1a" is not. The stem part is compared with ProfileNamesEqual, the rest must be ASCII
// digits only.
bool IsNumberedSection(std::string_view name, std::string_view stem) {
  if (name.size() <= stem.size() || !ProfileNamesEqual(name.substr(0, stem.size()), stem)) {
    return false;
  }
  for (char c : name.substr(stem.size())) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool IsSmokeSection(std::string_view name) {
  for (std::string_view section : kSmokeOnlySections) {
    if (ProfileNamesEqual(name, section)) return true;
  }
  for (std::string_view stem : kSmokeNumberedSections) {
    if (IsNumberedSection(name, stem)) return true;
  }
  return false;
}

bool IsSupplySection(std::string_view name) {
  for (std::string_view section : kSupplyOnlySections) {
    if (ProfileNamesEqual(name, section)) return true;
  }
  return false;
}

// Each preamble line is trimmed and compared byte for byte with the two header comments; the first
// line matching either decides.
std::optional<ProjectKind> KindOfComment(const IniFile& ini) {
  for (const std::string& line : ini.Preamble()) {
    const std::string_view text = TrimBlanks(line);
    if (text == kSmokeProjectComment) return ProjectKind::kSmokeExhaust;
    if (text == kSupplyProjectComment) return ProjectKind::kSupplyVentilation;
  }
  return std::nullopt;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

std::optional<ProjectKind> ProjectKindOf(const IniFile& ini) {
  // A header comment wins outright, even when the sections point to the other kind.
  if (std::optional<ProjectKind> kind = KindOfComment(ini)) return kind;
  bool smoke = false;
  bool supply = false;
  // Both flags gather over all sections, so a file with sections of both kinds ends with both set.
  for (const std::string& name : ini.SectionNames()) {
    smoke = smoke || IsSmokeSection(name);
    supply = supply || IsSupplySection(name);
  }
  if (!smoke && !supply) {
    // Only [Project] and [Room]: their keys tell a project written by hand.
    const std::string variant = ini.ReadString("Project", "Variant", "");
    for (std::string_view name : kSupplyVariantNames) {
      supply = supply || ProfileNamesEqual(variant, name);
    }
    // Plain assignment is enough here: smoke is still false inside this branch.
    smoke = HasAnyRoomKey(ini, kSmokeRoomKeys);
    supply = supply || HasAnyRoomKey(ini, kSupplyRoomKeys);
  }
  // Both set (mixed content) or neither set (no evidence) leaves the kind undecided.
  if (smoke == supply) return std::nullopt;
  return smoke ? ProjectKind::kSmokeExhaust : ProjectKind::kSupplyVentilation;
}

std::string_view ProjectKindText(ProjectKind kind) {
  return kind == ProjectKind::kSmokeExhaust ? "проект расчета дымоудаления"
                                            : "проект приточной противодымной вентиляции";
}

std::string_view ProjectKindKey(ProjectKind kind) {
  // ProjectKindFromKey compares against exactly these two texts, so a stored key reads back only
  // while they stay unchanged.
  return kind == ProjectKind::kSmokeExhaust ? "smoke_exhaust" : "supply_ventilation";
}

std::optional<ProjectKind> ProjectKindFromKey(std::string_view key) {
  for (const ProjectKind kind : {ProjectKind::kSmokeExhaust, ProjectKind::kSupplyVentilation}) {
    if (key == ProjectKindKey(kind)) return kind;
  }
  return std::nullopt;
}

std::string_view ProjectKindName(ProjectKind kind) {
  return kind == ProjectKind::kSmokeExhaust ? "Дымоудаление" : "Приточная противодымная вентиляция";
}

std::variant<KindedProjectFile, Message> ReadKindedProjectFile(const std::string& path) {
  try {
    // A load failure thrown as IniFileError becomes the error message; a file that loads but shows
    // no single kind falls through to the message below.
    IniFile ini = IniFile::Load(path);
    if (const std::optional<ProjectKind> kind = ProjectKindOf(ini)) {
      return KindedProjectFile{*kind, std::move(ini)};
    }
  } catch (const IniFileError& error) {
    return Message{Severity::kError, error.what()};
  }
  return Message{Severity::kError, "Файл " + Quoted(path) +
                                       " не является проектом программы.\n"
                                       "В нем нет ни заголовка, ни разделов проекта расчета\n"
                                       "дымоудаления или приточной противодымной вентиляции.\n"
                                       "Файл не загружен."};
}

Message OtherKindLoadMessage(const std::string& path, ProjectKind file_kind,
                             ProjectKind window_kind) {
  return Message{Severity::kError,
                 "Файл " + Quoted(path) + " содержит " + std::string(ProjectKindText(file_kind)) +
                     ".\nЭто окно загружает только " + std::string(ProjectKindText(window_kind)) +
                     ".\nФайл не загружен, данные окна не изменены."};
}

std::optional<Message> OtherKindSaveRefusal(const std::string& path, ProjectKind saving_kind) {
  std::optional<ProjectKind> on_disk;
  try {
    // An unreadable file gives no refusal here; the save reports its own error.
    on_disk = ProjectKindOf(IniFile::Load(path));
  } catch (const IniFileError&) {
    return std::nullopt;
  }
  // A file of no recognised kind, or of the same kind, may be overwritten.
  if (!on_disk || *on_disk == saving_kind) return std::nullopt;
  std::string saving(ProjectKindText(saving_kind));
  // Capitalises the sentence start: the bytes of the lowercase "п" are replaced by the capital,
  // giving "Проект ...".
  saving.replace(0, std::string_view("п").size(), "П");
  return Message{Severity::kError, "Файл " + Quoted(path) + " содержит " +
                                       std::string(ProjectKindText(*on_disk)) + ".\n" + saving +
                                       " не записывается поверх него.\n"
                                       "Выберите другое имя файла. Проект не сохранен."};
}

}  // namespace loris
