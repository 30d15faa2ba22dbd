/*
 * Compares two report JSON documents value by value. Each document is parsed and split into input
 * and result leaves named by their JSON paths, and Compare lists the names whose values differ or
 * that only one side has. DiffProjectFiles first computes both project files and checks that their
 * kinds match before handing their report documents on. The resulting ProjectDiff is written
 * either as JSON, with each side's value as raw JSON text, or as aligned columns for a terminal.
 */
#include "summary/project_diff.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "common/calculation_task.h"
#include "common/json_writer.h"
#include "common/project_kind.h"

namespace loris {
namespace {

using Json = nlohmann::ordered_json;

// Each value that is no non-empty list or object, named by its path.
using Leaves = std::vector<std::pair<std::string, const Json*>>;

// An empty object or list is itself a leaf. An empty "fan" on one side against {"x":1} on the
// other therefore shows "fan" only on the first side and "fan.x" only on the second. With an empty
// prefix, top-level keys keep their bare names.
void CollectLeaves(const Json& value, const std::string& name, Leaves& leaves) {
  if (value.is_object() && !value.empty()) {
    for (const auto& [key, member] : value.items()) {
      CollectLeaves(member, name.empty() ? key : name + "." + key, leaves);
    }
  } else if (value.is_array() && !value.empty()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      CollectLeaves(value[i], name + "[" + std::to_string(i) + "]", leaves);
    }
  } else {
    leaves.emplace_back(name, &value);
  }
}

// The JSON text of a leaf, numbers in the shortest form that reads back.
std::string LeafText(const Json& leaf) {
  // Floats go through JsonNumber so the text matches the program's own number format; integers,
  // booleans, null and empty containers use dump.
  if (leaf.is_number_float()) return JsonNumber(leaf.get<double>());
  if (leaf.is_string()) return JsonQuote(leaf.get<std::string>());
  return leaf.dump();
}

// The lines where the two sides differ: A's names in A's order, then those
// only B has.
std::vector<DiffLine> Compare(const Leaves& a, const Leaves& b) {
  // B's leaves are indexed by name, and each match is erased. What remains after the first loop is
  // exactly the names only B has, which the second loop lists in B's order.
  std::map<std::string, const Json*> b_by_name(b.begin(), b.end());
  std::vector<DiffLine> lines;
  for (const auto& [name, value] : a) {
    const auto other = b_by_name.find(name);
    if (other == b_by_name.end()) {
      lines.push_back({name, LeafText(*value), std::nullopt});
      continue;
    }
    // Values compare as JSON values, not as their text.
    if (*value != *other->second)
      lines.push_back({name, LeafText(*value), LeafText(*other->second)});
    b_by_name.erase(other);
  }
  for (const auto& [name, value] : b) {
    if (b_by_name.count(name) != 0) lines.push_back({name, std::nullopt, LeafText(*value)});
  }
  return lines;
}

struct Sides {
  Leaves inputs, results;
};

Sides SplitDocument(const Json& document) {
  Sides sides;
  for (const auto& [key, member] : document.items()) {
    // "file" is left out because the summary adds it to each document, so two files with the same
    // content compare equal. "kind" is checked separately by the caller.
    if (key == "kind" || key == "file") continue;
    if (key == "inputs") {
      CollectLeaves(member, "", sides.inputs);
    } else if (key == "variant") {
      // "variant" is a single input leaf under its own name, whatever its value holds.
      sides.inputs.emplace_back(key, &member);
    } else if (key == "results") {
      CollectLeaves(member, "", sides.results);
    } else {
      // Any other top-level member goes to the results with its key as prefix, for example
      // "fan.FanFlow".
      CollectLeaves(member, key, sides.results);
    }
  }
  return sides;
}

std::size_t Utf8Length(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Па", which is four bytes,
  // therefore counts as two characters for column widths.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& text, std::size_t width) {
  // min keeps the subtraction from wrapping when the text is already wider than the column; such
  // text simply gets no padding.
  return text + std::string(width - std::min(width, Utf8Length(text)), ' ');
}

Message Refusal(std::string text) { return Message{Severity::kError, std::move(text), -1}; }

}  // namespace

std::variant<ProjectDiff, Message> DiffReportDocuments(std::string_view a_json,
                                                       std::string_view b_json) {
  // Parsing without exceptions gives a discarded value for bad text. That value is not an object,
  // so it falls into the refusal below.
  const Json a = Json::parse(a_json, nullptr, false);
  const Json b = Json::parse(b_json, nullptr, false);
  if (!a.is_object() || !b.is_object() || !a.contains("kind") || !b.contains("kind")) {
    return Refusal("Документ расчета не прочитан: это не отчет JSON программы.");
  }
  if (a["kind"] != b["kind"]) {
    return Refusal("Проекты разного вида не сравниваются: " + a["kind"].dump() + " и " +
                   b["kind"].dump() + ".");
  }
  const Sides a_sides = SplitDocument(a);
  const Sides b_sides = SplitDocument(b);
  ProjectDiff diff;
  // A non-string kind that both sides share passes the equality check above but is stored as an
  // empty kind.
  diff.kind = a["kind"].is_string() ? a["kind"].get<std::string>() : "";
  diff.inputs = Compare(a_sides.inputs, b_sides.inputs);
  diff.results = Compare(a_sides.results, b_sides.results);
  return diff;
}

std::variant<ProjectDiff, Message> DiffProjectFiles(const std::string& a_path,
                                                    const std::string& b_path,
                                                    std::string_view a_shown) {
  // Both sides are computed with ',' as separator. b is computed only once a has been read, so a's
  // refusal is the one reported when both fail.
  std::variant<ComputedProject, Message> a = ComputeProjectFile(a_path, ',');
  if (Message* refused = std::get_if<Message>(&a)) return std::move(*refused);
  std::variant<ComputedProject, Message> b = ComputeProjectFile(b_path, ',');
  if (Message* refused = std::get_if<Message>(&b)) return std::move(*refused);
  const ComputedProject& left = std::get<ComputedProject>(a);
  const ComputedProject& right = std::get<ComputedProject>(b);
  if (left.task->Kind() != right.task->Kind()) {
    // a_shown only changes how the first project is named in this refusal; b is always named by
    // its path.
    const std::string a_name = a_shown.empty() ? a_path : std::string(a_shown);
    return Refusal("Проекты разного вида не сравниваются:\n\"" + a_name + "\" - " +
                   std::string(ProjectKindText(left.task->Kind())) + ",\n\"" + b_path + "\" - " +
                   std::string(ProjectKindText(right.task->Kind())) + ".");
  }
  return DiffReportDocuments(left.task->ReportJson(left.walk), right.task->ReportJson(right.walk));
}

std::string ProjectDiffJson(const ProjectDiff& diff) {
  JsonWriter json;
  json.BeginObject();
  json.Key("kind");
  json.String(diff.kind);
  const auto write_lines = [&json](std::string_view key, const std::vector<DiffLine>& lines) {
    json.Key(key);
    json.BeginArray();
    for (const DiffLine& line : lines) {
      json.BeginObject();
      json.Key("name");
      json.String(line.name);
      json.Key("a");
      // The sides already hold JSON text, so they are written raw, and an absent side becomes
      // null.
      json.Raw(line.a.value_or("null"));
      json.Key("b");
      json.Raw(line.b.value_or("null"));
      json.EndObject();
    }
    json.EndArray();
  };
  write_lines("inputs", diff.inputs);
  write_lines("results", diff.results);
  json.EndObject();
  return json.Text() + "\n";
}

std::string DiffValueText(const std::optional<std::string>& json, char separator) {
  if (!json) return "—";
  const Json value = Json::parse(*json, nullptr, false);
  // A string side is parsed back so it is shown without quotes. Only floats get their '.'
  // replaced, so "2.5" with ',' becomes "2,5", while an integer or boolean is shown as written.
  if (value.is_string()) return value.get<std::string>();
  std::string text = *json;
  if (value.is_number_float()) std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

std::string ProjectDiffText(const ProjectDiff& diff, std::string_view a_name,
                            std::string_view b_name, char separator) {
  std::string text = "A: " + std::string(a_name) + "\nB: " + std::string(b_name) + "\n";
  // Equal means both sections are empty; then only the two names and one sentence are written.
  if (diff.Equal()) return text + "Исходные данные и результаты совпадают.\n";
  // One line a value; line breaks inside a text would break the columns.
  const auto shown = [separator](const std::optional<std::string>& json) {
    std::string value = DiffValueText(json, separator);
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
  };
  std::size_t name_width = 0;
  std::size_t a_width = 1;
  // Widths are taken over both sections together so the columns line up in the two tables. a_width
  // starts at 1 to fit the "A" heading.
  for (const auto* lines : {&diff.inputs, &diff.results}) {
    for (const DiffLine& line : *lines) {
      name_width = std::max(name_width, Utf8Length(line.name));
      a_width = std::max(a_width, Utf8Length(shown(line.a)));
    }
  }
  // Appended piece by piece: one long chain of + here trips a false
  // -Wrestrict of GCC 12.
  const auto row = [&](const std::string& name, const std::string& a, const std::string& b) {
    text += "  ";
    text += Padded(name, name_width);
    text += "  ";
    text += Padded(a, a_width);
    text += "  ";
    // The B column is last and so is not padded.
    text += b;
    text += '\n';
  };
  const auto section = [&](std::string_view title, const std::vector<DiffLine>& lines) {
    // A section with no differing lines is left out, heading included.
    if (lines.empty()) return;
    text += '\n';
    text += title;
    text += '\n';
    row("", "A", "B");
    for (const DiffLine& line : lines) row(line.name, shown(line.a), shown(line.b));
  };
  section("Исходные данные:", diff.inputs);
  section("Результаты:", diff.results);
  return text;
}

}  // namespace loris
