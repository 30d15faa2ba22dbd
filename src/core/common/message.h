#pragma once
// A message of core: what a check answers when a command stops. The window
// shows a warning or an error as a modal box with a single OK button, and a
// question with "Да" and "Нет" (the command goes on when confirmed); the
// command-line program prints its text. Core never shows it itself.
#include <string>

namespace loris {

enum class Severity { kWarning, kError, kQuestion };

struct Message {
  Severity severity = Severity::kWarning;
  std::string text;  // lines joined with "\n"
  // The input box the message is about, numbered as its task numbers its
  // boxes; -1: none. The window puts the focus there.
  int box = -1;

  bool operator==(const Message&) const = default;
};

}  // namespace loris
