#pragma once
// What loading a project file noticed without refusing the file: keys whose
// value could not be read (the default was taken, or the text stands in its
// input box), a file without any key of a project, and a file cut short. The project still loads,
// as the file rules say; the user is told what was taken instead, so that a report never rests on
// silently changed inputs.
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
    // The box the value stands in as the file holds it, as its label
    // reads, to be corrected there ("Далее" stops on it like on a typed
    // one); empty: no box shows it and `used` was taken.
    std::string box_label;
    bool ShownInBox() const { return !box_label.empty(); }
  };
  std::vector<Unreadable> unreadable;
  bool found_project_key = false;
  // The last line of a file that ends without a line end: cut short.
  std::optional<std::string> unended_last_line;
  char separator = ',';  // of the values shown in the notes

  void NoteUnreadable(std::string_view section, std::string_view key, std::string_view value,
                      std::string used);
};

// The warning for `notes`, or nullopt when there is nothing to say. `file`
// names the file as the user chose it.
std::optional<Message> LoadWarning(const LoadNotes& notes, std::string_view file);

}  // namespace loris
