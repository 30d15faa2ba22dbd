#pragma once
// A profile (INI) file held in memory, read and written byte-compatible with
// the Windows private profile functions: code page 1251 on disk, CR LF lines,
// section and key names compared without regard to letter case (Latin and
// Cyrillic), values trimmed of surrounding blanks, the first of duplicate
// sections or keys wins.
//
// Writing a key that exists replaces its value in place; a new key goes after
// the last key line of the first section of that name; a new section is added
// at the end of the file, after one empty line. Lines the class does not
// understand (comments, text before the first section) are kept as they are.
//
// Values are UTF-8 in memory. Unlike the Windows reader, surrounding quotes
// are not stripped from a value: a project name typed with quotes must come
// back with them.
//
// What a line cannot hold: blanks (spaces, tabs) at either end of a value are
// lost on reading, as with Windows; a line break inside a value is written as
// a blank, since the value must stay on its one line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace loris {

class IniFile {
 public:
  IniFile() = default;

  // Parses file bytes in code page 1251 (CR LF, LF or CR line ends).
  static IniFile FromBytes(std::string_view cp1251_bytes);

  // Reads a file. Throws IniFileError when the file is missing or unreadable,
  // or is no regular file of at most kMaxInputFileBytes (see file_reader.h).
  static IniFile Load(const std::string& path);

  // The whole file as code page 1251 bytes with CR LF line ends. Throws
  // IniFileError naming the first character that code page 1251 cannot hold.
  std::string ToBytes() const;

  // Writes the file through WriteFileReplacing (file_writer.h): atomically,
  // links followed, permissions kept. On any failure the previous file is
  // left as it was and IniFileError says what failed.
  void Save(const std::string& path) const;

  // Raw lines (UTF-8) placed before the first section, such as a comment header.
  // A text with line breaks becomes several lines.
  void AppendRawLine(std::string_view line);

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // Decimal, or hexadecimal with a "0x" prefix; the default when missing or invalid.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t default_value) const;
  // True when the integer value is not 0; the default when missing or invalid.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;

  // Section and key names are the program's own constants. A name that could
  // not be read back as the same name (a line break, a ']' in a section name,
  // a '=' in a key, blanks at either end, a key starting with ';' or '[')
  // throws std::invalid_argument and changes nothing.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // The shortest text of the value (up to 15 significant digits) with `separator`.
  void WriteFloat(std::string_view section, std::string_view key, double value, char separator);

  // Section names in file order (first occurrence of each).
  std::vector<std::string> SectionNames() const;

  // The lines before the first section (UTF-8, as they stand).
  const std::vector<std::string>& Preamble() const { return preamble_; }

  // The last line of the bytes parsed when no line end closed it: every
  // writer ends its last line, so such a file was most likely cut short.
  const std::optional<std::string>& UnendedLastLine() const { return unended_last_line_; }

 private:
  // A "key=value" line of a section, found by its key.
  struct Key {
    std::string folded;  // the key in the case-folded form lookups compare
    std::size_t line;    // its index in Section::lines
  };
  // Lines are kept as their text alone (UTF-8, as they stand): a file of
  // many short lines costs one string a line and nothing more.
  struct Section {
    std::string name;                // as written between the brackets
    std::string folded_name;         // the name in the case-folded form lookups compare
    std::string header;              // the header line as it stands
    std::vector<std::string> lines;  // lines after the header up to the next section
    // Its key lines in file order. A new key line goes right after the last
    // of them, so the positions of key lines never move.
    std::vector<Key> keys;
  };
  std::vector<std::string> preamble_;
  std::optional<std::string> unended_last_line_;
  std::vector<Section> sections_;
  // The first section of each folded name, so that a lookup does not scan
  // the file: reading a project with many sections stays linear. Keys are
  // found by scanning their own section; the program reads a fixed set of
  // keys from each, so that work too grows with the file alone.
  std::unordered_map<std::string, std::size_t> section_index_;

  // Appends a section, indexing it unless an earlier one has its name.
  void AddSection(Section section);

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  // The first key line of that name in the section, or nullptr.
  static const std::string* FindKey(const Section& section, std::string_view key);
  static std::string* FindKey(Section& section, std::string_view key);
  // The whole file as UTF-8 text with CR LF line ends.
  std::string JoinLines() const;
};

// Case-insensitive comparison of names as the profile functions do it: ASCII
// and the Cyrillic alphabet (including Ё/ё).
bool ProfileNamesEqual(std::string_view a, std::string_view b);

}  // namespace loris
