#pragma once
// A message of core: what a check answers when a command stops. The window
// shows it as a modal box with a single OK button; the command-line program
// prints its text. Core never shows it itself.
#include <string>

namespace loris {

enum class Severity { kWarning, kError };

struct Message {
  Severity severity = Severity::kWarning;
  std::string text;  // lines joined with "\n"

  bool operator==(const Message&) const = default;
};

}  // namespace loris
