#pragma once
// What loading a project file noticed without refusing the file: keys whose
// value could not be read (the default was taken), and a file without any key
// of a project. The project still loads, as the file rules say; the user is
// told what was taken instead, so that a report never rests on silently
// changed inputs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"

namespace loris {

struct LoadNotes {
  struct Unreadable {
    std::string section;
    std::string key;
    std::string value;  // as the file holds it
    std::string used;   // the value taken instead, as the file would hold it
  };
  std::vector<Unreadable> unreadable;
  bool found_project_key = false;
  char separator = ',';  // of the values shown in the notes

  void NoteUnreadable(std::string_view section, std::string_view key, std::string_view value,
                      std::string used);
};

// The warning for `notes`, or nullopt when there is nothing to say. `file`
// names the file as the user chose it.
std::optional<Message> LoadWarning(const LoadNotes& notes, std::string_view file);

}  // namespace loris
