#pragma once
// A small JSON writer for the documents the command-line program prints.
//
// Numbers are written in the shortest form that reads back as the same double
// ("3.394112549695428", "5", "1e+20"); NaN and the infinities, which JSON
// cannot hold, are written as null. Strings are UTF-8: quotes, backslashes and
// control characters are escaped, every other character is written as it is;
// a byte that does not start valid UTF-8 is written as U+FFFD, so the
// document is always valid UTF-8.
//
// The writer indents by two blanks per level and puts every member and
// element on a line of its own. Calls must nest properly (a Key before every
// value inside an object, none inside an array); a misuse throws
// std::logic_error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loris {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();

  // The name of the next member of the open object.
  void Key(std::string_view name);

  void String(std::string_view utf8);
  void Number(double value);
  void Integer(std::int64_t value);
  void Bool(bool value);
  void Null();
  // A value already written as JSON text on one line (a scalar, "[]", "{}"),
  // taken as it stands.
  void Raw(std::string_view json_text);

  // The document; complete once the outermost value is closed.
  const std::string& Text() const { return out_; }
  bool Complete() const;

 private:
  enum class Scope { kObject, kArray };
  struct Level {
    Scope scope;
    bool empty = true;
  };

  // Writes the separator and indentation before a value.
  void BeforeValue();
  void NewLine();

  std::string out_;
  std::vector<Level> levels_;
  bool key_pending_ = false;
  bool root_written_ = false;
};

// The JSON text of a string: quoted and escaped as described above.
std::string JsonQuote(std::string_view utf8);

// The shortest round-trip text of a double, as JSON writes it ("null" for NaN
// and the infinities).
std::string JsonNumber(double value);

}  // namespace loris
