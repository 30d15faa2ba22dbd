#include "common/ini_file.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "common/cp1251.h"
#include "common/file_errors.h"
#include "common/file_reader.h"
#include "common/file_writer.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

// Lower-case partner of a letter the profile functions compare without regard
// to case: Latin A-Z and the Cyrillic capitals of code page 1251 (А-Я, Ё, and
// the Ukrainian, Belarusian and Serbian letters Ђ..Џ, Ґ).
char32_t FoldCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= U'\u0410' && c <= U'\u042F') return c + 0x20;  // А..Я
  if (c >= U'\u0400' && c <= U'\u040F') return c + 0x50;  // Ѐ..Џ, Ё among them
  if (c == U'\u0490') return U'\u0491';                   // Ґ
  return c;
}

// The form in which two names are equal exactly when the profile functions
// take them for the same name. Bytes that are not valid UTF-8 are kept as
// they are, so such names still compare by their bytes.
std::string FoldName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    const auto byte = static_cast<unsigned char>(name[pos]);
    if (byte < 0x80) {
      folded.push_back(static_cast<char>(FoldCodePoint(byte)));
      ++pos;
      continue;
    }
    const std::optional<char32_t> code_point = DecodeUtf8(name, pos);
    if (code_point) {
      AppendUtf8(folded, FoldCodePoint(*code_point));
    } else {
      folded.push_back(name[pos]);
      ++pos;
    }
  }
  return folded;
}

// The name of a section header line: the trimmed line starts with '[' and
// holds a ']'; the name is what stands between '[' and the first ']', trimmed.
std::optional<std::string_view> SectionHeaderName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Key and value of a line inside a section; nullopt for a comment (';') and
// for a line without '='.
std::optional<KeyLine> SplitKeyLine(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Splits text at CR LF, lone LF and lone CR. A line end at the very end of
// the text does not start another line.
template <typename Consumer>
void ForEachLine(std::string_view text, Consumer&& consume) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      consume(text.substr(pos));
      return;
    }
    consume(text.substr(pos, end - pos));
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// A section or key name must come back as the same name after a save and a
// load; anything else would silently split or lose data in the file.
void CheckSectionName(std::string_view name) {
  if (name.find_first_of("\r\n]") != std::string_view::npos || Trim(name) != name) {
    throw std::invalid_argument("IniFile: section name \"" + std::string(name) +
                                "\" cannot be stored in a section header");
  }
}

// A key may not start with '[' either: with a ']' anywhere in the value the
// line would read as a section header.
void CheckKeyName(std::string_view key) {
  if (key.find_first_of("\r\n=") != std::string_view::npos || Trim(key) != key ||
      (!key.empty() && (key.front() == ';' || key.front() == '['))) {
    throw std::invalid_argument("IniFile: key name \"" + std::string(key) +
                                "\" cannot be stored in a key line");
  }
}

// A value has to stay on its line: line breaks become blanks.
std::string SingleLineValue(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

std::string FormatCodePoint(char32_t code_point) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code_point));
  return buffer;
}

// Why the text cannot be written in code page 1251, as the end of a sentence
// (`capital` for a sentence of its own).
std::string DescribeEncodingFailure(const Cp1251Result& result, bool capital) {
  if (result.bad_character.empty()) {
    return std::string(capital ? "Текст" : "текст") +
           " содержит неверную последовательность байтов UTF-8 (смещение " +
           std::to_string(result.error_offset) + ")";
  }
  return std::string(capital ? "Символ" : "символ") + " «" + result.bad_character + "» (" +
         FormatCodePoint(result.bad_code_point) +
         ") нельзя сохранить в файле: кодовая страница 1251 его не содержит";
}

}  // namespace

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
  return FoldName(a) == FoldName(b);
}

IniFile IniFile::FromBytes(std::string_view cp1251_bytes) {
  IniFile ini;
  // Line ends are ASCII and code page 1251 is one byte a character, so the
  // whole file converts at once and splits afterwards.
  const std::string text = Cp1251ToUtf8(cp1251_bytes);
  ForEachLine(text, [&ini](std::string_view line) {
    if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
      Section section;
      section.name = std::string(*name);
      section.folded_name = FoldName(*name);
      section.header = std::string(line);
      ini.AddSection(std::move(section));
      return;
    }
    if (ini.sections_.empty()) {
      ini.preamble_.emplace_back(line);
      return;
    }
    Section& section = ini.sections_.back();
    if (const std::optional<KeyLine> key_line = SplitKeyLine(line)) {
      section.keys.push_back(Key{FoldName(key_line->key), section.lines.size()});
    }
    section.lines.emplace_back(line);
  });
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
    const std::size_t start = text.find_last_of("\r\n");
    ini.unended_last_line_ = text.substr(start == std::string::npos ? 0 : start + 1);
  }
  return ini;
}

IniFile IniFile::Load(const std::string& path) {
  FileReadResult file = ReadInputFile(path);
  if (!file.ok()) throw IniFileError(file.error);
  try {
    return FromBytes(file.bytes);
  } catch (const std::bad_alloc&) {
    throw IniFileError(CannotReadFileMessage(path, ENOMEM));
  }
}

std::string IniFile::JoinLines() const {
  std::size_t size = 0;
  for (const std::string& line : preamble_) size += line.size() + 2;
  for (const Section& section : sections_) {
    size += section.header.size() + 2;
    for (const std::string& line : section.lines) size += line.size() + 2;
  }

  std::string text;
  text.reserve(size);
  const auto append = [&text](const std::string& line) {
    text += line;
    text += "\r\n";
  };
  for (const std::string& line : preamble_) append(line);
  for (const Section& section : sections_) {
    append(section.header);
    for (const std::string& line : section.lines) append(line);
  }
  return text;
}

std::string IniFile::ToBytes() const {
  Cp1251Result result = Utf8ToCp1251(JoinLines());
  if (!result.ok) throw IniFileError(DescribeEncodingFailure(result, true) + ".");
  return std::move(result.bytes);
}

void IniFile::Save(const std::string& path) const {
  // Converted before anything touches the disk: a character the code page
  // lacks leaves the old file and its folder as they were.
  const Cp1251Result converted = Utf8ToCp1251(JoinLines());
  if (!converted.ok) {
    throw IniFileError(CannotWriteFileMessage(path, DescribeEncodingFailure(converted, false)));
  }
  if (std::optional<std::string> failure = WriteFileOrMessage(path, converted.bytes)) {
    throw IniFileError(std::move(*failure));
  }
}

void IniFile::AppendRawLine(std::string_view line) {
  bool appended = false;
  ForEachLine(line, [this, &appended](std::string_view part) {
    preamble_.emplace_back(part);
    appended = true;
  });
  if (!appended) preamble_.emplace_back();
}

void IniFile::AddSection(Section section) {
  section_index_.try_emplace(section.folded_name, sections_.size());
  sections_.push_back(std::move(section));
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  const auto found = section_index_.find(FoldName(name));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const std::string* IniFile::FindKey(const Section& section, std::string_view key) {
  const std::string folded = FoldName(key);
  for (const Key& entry : section.keys) {
    if (entry.folded == folded) return &section.lines[entry.line];
  }
  return nullptr;
}

std::string* IniFile::FindKey(Section& section, std::string_view key) {
  return const_cast<std::string*>(FindKey(std::as_const(section), key));
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  return found != nullptr && FindKey(*found, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  const Section* found_section = FindSection(section);
  if (found_section == nullptr) return std::string(default_value);
  const std::string* line = FindKey(*found_section, key);
  if (line == nullptr) return std::string(default_value);
  return std::string(SplitKeyLine(*line)->value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t default_value) const {
  // A missing key reads as "", which is no integer either.
  return ParseInteger(ReadString(section, key, {})).value_or(default_value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  CheckSectionName(section);
  CheckKeyName(key);
  const std::string line_value = SingleLineValue(value);

  if (Section* found = FindSection(section)) {
    if (std::string* line = FindKey(*found, key)) {
      // The key keeps the spelling it has in the file.
      *line = std::string(SplitKeyLine(*line)->key) + "=" + line_value;
      return;
    }
    // After the last key line, so that blank lines and comments that end the
    // section (often about the next one) stay where they are. A section
    // without keys gets it right under its header.
    const std::size_t insert_at = found->keys.empty() ? 0 : found->keys.back().line + 1;
    found->lines.insert(found->lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                        std::string(key) + "=" + line_value);
    found->keys.push_back(Key{FoldName(key), insert_at});
    return;
  }

  // A new section goes to the end of the file, one empty line apart.
  const bool file_empty = preamble_.empty() && sections_.empty();
  if (!file_empty) {
    std::vector<std::string>& last_lines = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool ends_with_blank = !last_lines.empty() && IsBlankLine(last_lines.back());
    if (!ends_with_blank) last_lines.emplace_back();
  }
  Section added;
  added.name = std::string(section);
  added.folded_name = FoldName(section);
  added.header = "[" + added.name + "]";
  added.lines.push_back(std::string(key) + "=" + line_value);
  added.keys.push_back(Key{FoldName(key), 0});
  AddSection(std::move(added));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value,
                         char separator) {
  WriteString(section, key, FormatShortest(value, separator));
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Section& section : sections_) {
    if (seen.insert(section.folded_name).second) names.push_back(section.name);
  }
  return names;
}

}  // namespace loris
