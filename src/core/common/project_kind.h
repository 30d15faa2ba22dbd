#pragma once
// Which calculation a project file holds, told from its content, never from
// its name: a supply project renamed ".smkprj" is still a supply project.
//
// The comment line of the header decides. A file without it (written by
// hand, or by another tool) is told by the sections that only one kind has;
// [Project] and [Room] as sections decide nothing, both kinds have them;
// without other sections, their keys do: a supply variant named in [Project]
// Variant ("LIFT-OG", ...), the room sizes of a smoke exhaust [Room], the
// zone doors of a supply [Room]. A file with neither, or with content of
// both, is no project of this program.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/ini_file.h"
#include "common/message.h"

namespace loris {

enum class ProjectKind { kSmokeExhaust, kSupplyVentilation };

// The comment lines the two writers put in the header.
inline constexpr std::string_view kSmokeProjectComment = "# Outflow Smoke Removal Project";
inline constexpr std::string_view kSupplyProjectComment = "# Inflow Smoke Removal Project";

// The kind the content shows; none when it shows neither, or both.
std::optional<ProjectKind> ProjectKindOf(const IniFile& ini);

// "проект расчета дымоудаления", "проект приточной противодымной вентиляции".
std::string_view ProjectKindText(ProjectKind kind);

// The kind as report documents, the summary and its CSV name it:
// "smoke_exhaust", "supply_ventilation"; and back (none for any other text).
std::string_view ProjectKindKey(ProjectKind kind);
std::optional<ProjectKind> ProjectKindFromKey(std::string_view key);

// The kind as a schedule's column shows it: "Дымоудаление",
// "Приточная противодымная вентиляция".
std::string_view ProjectKindName(ProjectKind kind);

// A file read and told apart: the kind and the content, or the message
// that says why it cannot be opened (unreadable, or no project at all).
struct KindedProjectFile {
  ProjectKind kind;
  IniFile ini;
};
std::variant<KindedProjectFile, Message> ReadKindedProjectFile(const std::string& path);

// The refusal of a task window of `window_kind` asked to load the file,
// which holds a project of the other kind.
Message OtherKindLoadMessage(const std::string& path, ProjectKind file_kind,
                             ProjectKind window_kind);

// Before a save over an existing file: the refusal when that file is a
// project of the other kind. Nothing when it is not, or cannot be read (the
// save itself then says what is wrong).
std::optional<Message> OtherKindSaveRefusal(const std::string& path, ProjectKind saving_kind);

}  // namespace loris
