/*
 * Builds the file names a save dialog uses and the creation stamp of a project file header.
 * WithProjectExtension looks only at the last path component, so a dot in a folder name is no
 * extension; ProjectCreatedNow reads the local clock and passes the broken-down time to
 * ProjectCreatedStamp.
 */
#include "common/project_file_name.h"

#include <cstdio>

namespace loris {

std::string WithProjectExtension(std::string_view chosen, std::string_view extension) {
  const std::size_t slash = chosen.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? chosen : chosen.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A leading dot (".smkprj" alone) or a trailing one ("plan.") counts as no extension: "plan."
  // becomes "plan" plus `extension`, while "plan.txt" is kept unchanged.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
    std::string with(chosen);
    if (!with.empty() && with.back() == '.') with.pop_back();
    return with + std::string(extension);
  }
  return std::string(chosen);
}

std::optional<std::string> SuggestedProjectFileName(std::string_view project_name,
                                                    std::string_view extension) {
  // Any "..", even inside a name like "a..b", refuses the suggestion.
  if (project_name.empty() || project_name.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  for (char c : project_name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return std::nullopt;
  }
  return std::string(project_name) + std::string(extension);
}

std::string ProjectCreatedStamp(const std::tm& t) {
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900; the hour is not
  // zero-padded.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::string ProjectCreatedNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ProjectCreatedStamp(local);
}

}  // namespace loris
