#pragma once
// Names and stamps shared by the project files of every calculation.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace loris {

// The name chosen in a save dialog, with `extension` (".smkprj") appended
// when it has none.
std::string WithProjectExtension(std::string_view chosen, std::string_view extension);

// The name a save dialog offers: the project name followed by `extension`;
// none when the name is empty or could leave the folder (a path separator,
// "..", a control character).
std::optional<std::string> SuggestedProjectFileName(std::string_view project_name,
                                                    std::string_view extension);

// The date and time of a project file header, in the Russian short date and
// long time: "12.12.2024 9:05:07".
std::string ProjectCreatedStamp(const std::tm& local_time);
// The same for the local time now, as a save writes it.
std::string ProjectCreatedNow();

}  // namespace loris
