/*
 * Builds an indented JSON document in a string, one call per token. JsonQuote and JsonNumber make
 * the scalar texts. The writer keeps a stack of open levels, and every value call first runs
 * BeforeValue, which checks the nesting and writes the comma and line break an array element
 * needs. Key does the same for an object member and leaves key_pending_ set for the value that
 * follows. For example, BeginObject, Key("a"), Integer(1), EndObject yields "{", a newline, two
 * blanks, "\"a\": 1", a newline, "}" and a final newline.
 */
#include "common/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/cp1251.h"

namespace loris {

std::string JsonQuote(std::string_view utf8) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> code_point = DecodeUtf8(utf8, pos);
    if (!code_point) {
      // One replacement per bad byte; read on from the next byte.
      AppendUtf8(out, U'\uFFFD');
      ++pos;
      continue;
    }
    const char32_t c = *code_point;
    switch (c) {
      case U'"':
        out += "\\\"";
        break;
      case U'\\':
        out += "\\\\";
        break;
      case U'\b':
        out += "\\b";
        break;
      case U'\f':
        out += "\\f";
        break;
      case U'\n':
        out += "\\n";
        break;
      case U'\r':
        out += "\\r";
        break;
      case U'\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          // Every other code point, non-ASCII included, is copied as its own bytes from start to
          // pos rather than re-encoded.
          out.append(utf8.substr(start, pos - start));
        }
    }
  }
  out.push_back('"');
  return out;
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  // Without a precision, to_chars writes the shortest form that reads back as the same double.
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // A conversion failure also yields null rather than a partial number.
  if (result.ec != std::errc()) return "null";
  return std::string(buffer, result.ptr);
}

// A scalar root is complete as soon as it is written; a container only once its closing call
// empties the stack.
bool JsonWriter::Complete() const { return root_written_ && levels_.empty(); }

void JsonWriter::NewLine() {
  out_.push_back('\n');
  // Indentation is two blanks per open level, so a closing bracket written after the pop lands at
  // its parent's depth.
  out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
  if (levels_.empty()) {
    if (root_written_) throw std::logic_error("JsonWriter: a second document value");
    root_written_ = true;
    return;
  }
  Level& level = levels_.back();
  if (level.scope == Scope::kObject) {
    // Inside an object, Key has already written the separator and line break, so the value only
    // consumes the pending key.
    if (!key_pending_) throw std::logic_error("JsonWriter: a member value without a key");
    key_pending_ = false;
    return;
  }
  // Array elements get their comma and line here; the first element gets only the line.
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  NewLine();
}

void JsonWriter::Key(std::string_view name) {
  // A second Key before the pending key's value is refused as well.
  if (levels_.empty() || levels_.back().scope != Scope::kObject || key_pending_) {
    throw std::logic_error("JsonWriter: a key outside an object");
  }
  Level& level = levels_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  NewLine();
  out_ += JsonQuote(name);
  out_ += ": ";
  key_pending_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  levels_.push_back({Scope::kObject});
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  levels_.push_back({Scope::kArray});
}

void JsonWriter::EndObject() {
  // A key still waiting for its value also blocks closing the object.
  if (levels_.empty() || levels_.back().scope != Scope::kObject || key_pending_) {
    throw std::logic_error("JsonWriter: EndObject without an open object");
  }
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  // An empty container stays on one line as {} or [].
  if (!empty) NewLine();
  out_.push_back('}');
  // Closing the outermost container ends the document with a newline; a scalar root gets none.
  if (levels_.empty()) out_.push_back('\n');
}

void JsonWriter::EndArray() {
  if (levels_.empty() || levels_.back().scope != Scope::kArray) {
    throw std::logic_error("JsonWriter: EndArray without an open array");
  }
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) NewLine();
  out_.push_back(']');
  if (levels_.empty()) out_.push_back('\n');
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  out_ += JsonQuote(utf8);
}

void JsonWriter::Number(double value) {
  BeforeValue();
  out_ += JsonNumber(value);
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Raw(std::string_view json_text) {
  BeforeValue();
  // The text is appended unchecked, so the caller is responsible for it being valid one-line JSON.
  out_ += json_text;
}

}  // namespace loris
