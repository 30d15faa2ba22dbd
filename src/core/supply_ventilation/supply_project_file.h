#pragma once
// The ".isrprj" project file of a supply ventilation calculation: a profile
// (INI) file in code page 1251 with CR LF lines behind a comment header,
// holding [Project] and the sections of the chosen variant only, then
// [Requirements] when the project sets limits of its own. Results are not
// stored; the wizard computes them again.
//
// Loading never fails on content: every key has its default, an unknown
// variant loads as "SW-OG". Only a file that cannot be read is an error.
// Saving is atomic and refuses a text that code page 1251 cannot hold.
#include <optional>
#include <string>
#include <string_view>

#include "common/ini_file.h"
#include "common/load_notes.h"
#include "common/project_kind.h"
#include "supply_ventilation/supply_project.h"

namespace loris {

inline constexpr std::string_view kIsrprjExtension = ".isrprj";
inline constexpr std::string_view kIsrprjFilter = "Проект приточного ДУ (*.isrprj) |*.isrprj";
inline constexpr std::string_view kIsrprjSaveTitle = "Сохранить файл проекта приточного ДУ";
inline constexpr std::string_view kIsrprjOpenTitle = "Открыть файл проекта приточного ДУ";
inline constexpr std::string_view kIsrprjHeader = kSupplyProjectComment;
inline constexpr std::string_view kIsrprjDescr1 = "Приточная противодымная вентиляция";

// Reads the file's project into `project` (the window's project): the name,
// the variant radio, the variant's quantities and flags (a missing or
// unreadable value takes the key's default) and the boxes and radios of the
// variant's pages. The boxes of the other variants keep their texts.
void ReadSupplyProject(const IniFile& ini, SupplyProject& project, char separator,
                       LoadNotes& notes);

// The file content of a project whose quantities were taken for saving.
// Throws IniFileError when a text cannot be held by code page 1251.
IniFile WriteSupplyProject(const SupplyProject& project, char separator, std::string_view created);

// The project name as a message when code page 1251 cannot hold it.
std::optional<std::string> CheckSupplyTextsForCodePage(const SupplyProject& project);

// The chosen name with ".isrprj" appended when it has no extension.
std::string WithIsrprjExtension(std::string_view chosen);

// The name the save dialog offers: the project name and ".isrprj"; none
// when the name is empty or could leave the folder.
std::optional<std::string> SuggestedIsrprjFileName(std::string_view project_name);

}  // namespace loris
