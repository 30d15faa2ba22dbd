#pragma once
// The ".smkprj" project file of a smoke exhaust calculation: a profile (INI)
// file in code page 1251 with CR LF lines, a comment header and the sections
// Project, Room, UFLoad0.., FLoad, FLoad0..FLoad9, Corridor, FPlace, Outside
// and Shaft0.. . Results are not stored; the wizard computes them again.
//
// Loading never fails on content: every key has its default, so a file that
// is no project at all loads as the default project without user materials
// and without network sections. Only a file that cannot be read is an error.
// Numbers are read with either decimal separator.
//
// Saving writes numbers with the separator passed in, atomically: a save that
// fails leaves the old file as it was. A text the user typed that code page
// 1251 cannot hold is refused before anything is written.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "common/ini_file.h"
#include "common/load_notes.h"
#include "common/project_kind.h"
#include "smoke_exhaust/smoke_project.h"

namespace loris {

inline constexpr std::string_view kSmkprjExtension = ".smkprj";

// Save and open dialogs.
inline constexpr std::string_view kSmkprjSaveTitle =
    "Сохранение файла проекта расчета дымоудаления";
inline constexpr std::string_view kSmkprjOpenTitle = "Открытие файла проекта расчета дымоудаления";
inline constexpr std::string_view kSmkprjFilter =
    "Проект расчета дымоудаления (*.smkprj) |*.smkprj";

// The header's third line without its date and time.
inline constexpr std::string_view kSmkprjCreatedPrefix = "# Created by LORIS_Smoke, v.";

// Reads a project from the content of a profile file and fills every edit
// from it. Never fails; what it noticed on the way (unreadable values, no
// project key at all) goes to `notes` when given.
SmokeProject ReadSmokeProject(const IniFile& ini, char separator, LoadNotes* notes);
SmokeProject ReadSmokeProject(const IniFile& ini, char separator);

// Reads a ".smkprj" file. Throws IniFileError (a Russian message naming the
// file) when the file is missing or cannot be read.
SmokeProject LoadSmokeProjectFile(const std::string& path, char separator,
                                  LoadNotes* notes = nullptr);

// Saving, first part: every value is taken from its edit through
// FilterDecimal and stored into the project, the choices from their radios and
// list. The room sizes follow the chosen size variant (a, b, h and F_f = a·b,
// or F_f, b, h with a kept); the opening rows are taken as typed (an empty
// cell is 0); H_НЗ from the page-1 edit for rooms and from the corridor
// page's edit for Corridor; r from the parking page's edit for Parking, else
// from the fire-place page's. A text that is no number even after filtering
// stores nothing and gives the message.
std::optional<std::string> TakeEditsForSave(SmokeProject& project, char separator);

// The first text the user typed that code page 1251 cannot hold (the project
// name edit, the section names, the user material names), as a message that
// names the character; none when every text can be saved.
std::optional<std::string> CheckTextsForCodePage(const SmokeProject& project);

// The file content for the project's fields: the header with `created` (the
// date and time of saving), then every section. Throws IniFileError when a
// text cannot be held by code page 1251 (CheckTextsForCodePage says which).
IniFile WriteSmokeProject(const SmokeProject& project, char separator, std::string_view created);

// Saving as a whole: check the texts, take the edits, write the file
// atomically. The message says why nothing was saved; the old file is then
// left as it was.
std::optional<std::string> SaveSmokeProjectFile(const std::string& path, SmokeProject& project,
                                                char separator, std::string_view created);

// The name chosen in the save dialog, with ".smkprj" appended when it has no
// extension.
std::string WithSmkprjExtension(std::string_view chosen);

// The name the save dialog offers: the project name followed by ".smkprj";
// none when the name is empty or could leave the folder (a path separator,
// "..", a control character).
std::optional<std::string> SuggestedSmkprjFileName(std::string_view project_name);

// The date and time of the header, in the Russian short date and long time:
// "12.12.2024 9:05:07".
std::string SmkprjCreatedStamp(const std::tm& local_time);

}  // namespace loris
