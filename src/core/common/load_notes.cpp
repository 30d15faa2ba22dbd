/*
 * Turns the LoadNotes gathered while reading a project file into one warning text. LoadWarning
 * puts the cut-short notice first and joins NotesWarning's text after a blank line. NotesWarning
 * reports either the absence of any project key or one line per unreadable value. Values are
 * quoted through Printable, so stray control bytes and long values do not spoil the message.
 */
#include "common/load_notes.h"

#include <cstddef>

namespace loris {
namespace {

// Values in memory are UTF-8 (the file is read from code page 1251); control
// characters are left out and a long value is cut, the note is for reading.
std::string Printable(std::string_view value) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Only single bytes below 0x20 and DEL are dropped; bytes of multibyte UTF-8 are all 0x80 or
    // above and pass.
    if (byte < 0x20 || byte == 0x7F) continue;
    shown += c;
  }
  if (shown.size() > kShown) {
    // The cut counts bytes; stepping back over continuation bytes (10xxxxxx) keeps a multibyte
    // character whole, so a two-byte letter straddling byte 40 is dropped entirely before the
    // ellipsis.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "…";
  }
  return shown;
}

// The unreadable values, or a file without any key of a project.
std::optional<Message> NotesWarning(const LoadNotes& notes, std::string_view file) {
  // A file with no project key gets only this notice, even when unreadable values were also noted.
  if (!notes.found_project_key) {
    return Message{Severity::kWarning, "Файл \"" + std::string(file) +
                                           "\" не содержит ни одного параметра проекта.\n"
                                           "Загружен проект со значениями по умолчанию."};
  }
  if (notes.unreadable.empty()) return std::nullopt;
  std::string text = "В файле \"" + std::string(file) + "\" не прочитаны значения параметров:";
  for (const LoadNotes::Unreadable& note : notes.unreadable) {
    // Each note gets its own line: a value left in a box names the box label, otherwise the
    // substitute that was accepted.
    text += "\n[" + note.section + "] " + note.key + " = \"" + Printable(note.value) + "\": " +
            (note.ShownInBox() ? "оставлено в поле «" + note.box_label + "», исправьте его"
                               : "принято " + note.used);
  }
  return Message{Severity::kWarning, std::move(text)};
}

}  // namespace

void LoadNotes::NoteUnreadable(std::string_view section, std::string_view key,
                               std::string_view value, std::string used) {
  // box_label starts empty, so the note reports `used` until the caller sets a label.
  unreadable.push_back(
      {std::string(section), std::string(key), std::string(value), std::move(used), {}});
}

std::optional<Message> LoadWarning(const LoadNotes& notes, std::string_view file) {
  std::string cut;
  if (notes.unended_last_line) {
    cut = "Файл \"" + std::string(file) + "\" обрывается: его последняя строка \"" +
          Printable(*notes.unended_last_line) +
          "\" не закончена.\nВероятно, файл записан не полностью; значения, которых в нем нет,\n"
          "приняты по умолчанию. Проверьте исходные данные.";
  }
  std::optional<Message> rest = NotesWarning(notes, file);
  // Without a cut-short notice, the other warning, or nullopt, passes through unchanged.
  if (cut.empty()) return rest;
  if (rest) cut += "\n\n" + rest->text;
  return Message{Severity::kWarning, std::move(cut)};
}

}  // namespace loris
