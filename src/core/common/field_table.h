#pragma once
// Project fields described once. A project type lists its fields in a table:
// the member, the file section and key, the name among the JSON inputs; and
// its input boxes in another: the box, the member it shows, its filter, the
// page that holds it and when that page reads it. The project file reader and
// writer, the JSON inputs, the filling of the boxes, the wizard's page reads
// and the taking of the boxes on save all run from these two tables.
//
// The default of a field is the value of a default-constructed project: a key
// missing from a file (or holding no readable value) takes it.
//
// A part with a structure of its own (a list of records, a grid) is a block:
// a field whose reading, writing and JSON are functions of its own, placed in
// the table where the file and the JSON have it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/box_reader.h"
#include "common/edit_number.h"
#include "common/ini_file.h"
#include "common/json_writer.h"
#include "common/load_notes.h"
#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {

// How a real value is held, typed and saved.
enum class FieldUnit {
  kPlain,      // as it is everywhere
  kKelvin,     // held in kelvin (JSON too), typed and saved in °C
  kMagnitude,  // a typed value is held as its absolute value (a depth typed with a minus)
};

// A choice whose code in the file differs from the value the project holds.
template <class P>
struct CodedField {
  std::int32_t (*value)(const P&);    // the value held (and shown in JSON)
  std::int32_t (*to_file)(const P&);  // the code the file stores
  void (*from_file)(P&, std::int32_t code);
};

// A part with a structure of its own.
template <class P>
struct FieldBlock {
  void (*read)(P&, const IniFile&, LoadNotes&);
  void (*write)(const P&, IniFile&, char separator);
  void (*json)(const P&, JsonWriter&);  // nullptr: not among the JSON inputs
};

template <class P>
struct Field {
  using Member = std::variant<double P::*, std::int32_t P::*, bool P::*, std::string P::*,
                              CodedField<P>, FieldBlock<P>>;

  std::string_view json;     // name among the JSON inputs; empty: not there
  std::string_view section;  // file section (for a block: where it stands); empty: not saved
  std::string_view key;      // file key
  Member member;
  FieldUnit unit = FieldUnit::kPlain;
  bool (*json_when)(const P&) = nullptr;  // nullptr: always in the JSON
};

// The quantity an input box shows and fills: a real, or a 32-bit integer
// (counts and floor numbers, typed through FilterDigits or FilterInteger).
template <class P>
using BoxMember = std::variant<double P::*, std::int32_t P::*>;

// An input box of a wizard page.
template <class P, class Edit, class Choices>
struct FieldBox {
  Edit edit;
  BoxMember<P> member;
  FieldUnit unit = FieldUnit::kPlain;
  BoxFilter filter = BoxFilter::kDecimal;
  int view = 0;                                  // the page view that shows it
  bool (*read_when)(const Choices&) = nullptr;   // nullptr: whenever its page is read
  bool (*saved_when)(const Choices&) = nullptr;  // nullptr: always taken on save
  bool saved = true;                             // false: the field is not saved
};

// ------------------------------------------------------------ values

inline double FileValueOf(double held, FieldUnit unit) {
  return unit == FieldUnit::kKelvin ? CelsiusFromKelvin(held) : held;
}

inline double HeldValueOf(double typed_or_saved, FieldUnit unit) {
  if (unit == FieldUnit::kMagnitude) return typed_or_saved < 0 ? -typed_or_saved : typed_or_saved;
  return unit == FieldUnit::kKelvin ? KelvinFromCelsius(typed_or_saved) : typed_or_saved;
}

// The value a box member holds, as a double.
template <class P>
double BoxMemberValue(const P& project, const BoxMember<P>& member) {
  if (const auto* real = std::get_if<double P::*>(&member)) return project.*(*real);
  return static_cast<double>(project.*std::get<std::int32_t P::*>(member));
}

// Stores a held value into a box member. An integer box reads through a
// filter that leaves only integers in the 32-bit range, so the cast is exact.
template <class P>
void StoreBoxMember(P& project, const BoxMember<P>& member, double held) {
  if (const auto* real = std::get_if<double P::*>(&member)) {
    project.*(*real) = held;
  } else {
    project.*std::get<std::int32_t P::*>(member) = static_cast<std::int32_t>(held);
  }
}

// ------------------------------------------------------------ project file

// Single keys for blocks: the value, or `fallback` when the key is missing,
// blank or unreadable; a present key is noted, an unreadable value too.
inline double ReadNumberKey(const IniFile& ini, std::string_view section, std::string_view key,
                            double fallback, LoadNotes& notes) {
  if (!ini.HasKey(section, key)) return fallback;
  notes.found_project_key = true;
  const std::string text = ini.ReadString(section, key, "");
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return fallback;
  if (const std::optional<double> value = ParseDecimal(text)) return *value;
  notes.NoteUnreadable(section, key, text, FormatShortest(fallback, notes.separator));
  return fallback;
}

inline std::int32_t ReadIntegerKey(const IniFile& ini, std::string_view section,
                                   std::string_view key, std::int32_t fallback, LoadNotes& notes) {
  if (!ini.HasKey(section, key)) return fallback;
  notes.found_project_key = true;
  const std::string text = ini.ReadString(section, key, "");
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return fallback;
  if (const std::optional<std::int32_t> value = ParseInteger(text)) return *value;
  notes.NoteUnreadable(section, key, text, std::to_string(fallback));
  return fallback;
}

inline std::string ReadTextKey(const IniFile& ini, std::string_view section, std::string_view key,
                               std::string_view fallback, LoadNotes& notes) {
  if (ini.HasKey(section, key)) notes.found_project_key = true;
  return ini.ReadString(section, key, fallback);
}

// Reads every field from `ini` into `project`; a key that is present but
// holds no readable value takes its value from `defaults`. A missing key
// leaves the project's value as it is.
template <class P>
void ReadFields(std::span<const Field<P>> fields, P& project, const IniFile& ini, LoadNotes& notes,
                const P& defaults) {
  for (const Field<P>& f : fields) {
    if (const auto* block = std::get_if<FieldBlock<P>>(&f.member)) {
      block->read(project, ini, notes);
      continue;
    }
    if (f.section.empty()) continue;
    if (!ini.HasKey(f.section, f.key)) continue;
    notes.found_project_key = true;
    const std::string text = ini.ReadString(f.section, f.key, "");
    const bool blank = text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
    const auto unreadable = [&](std::string used) {
      if (!blank) notes.NoteUnreadable(f.section, f.key, text, std::move(used));
    };
    if (const auto* real = std::get_if<double P::*>(&f.member)) {
      const std::optional<double> value = ParseDecimal(text);
      if (value) {
        project.*(*real) = HeldValueOf(*value, f.unit);
      } else {
        project.*(*real) = defaults.*(*real);
        unreadable(FormatShortest(FileValueOf(defaults.*(*real), f.unit), notes.separator));
      }
      continue;
    }
    const std::optional<std::int32_t> code = ParseInteger(text);
    if (const auto* integer = std::get_if<std::int32_t P::*>(&f.member)) {
      project.*(*integer) = code.value_or(defaults.*(*integer));
      if (!code) unreadable(std::to_string(defaults.*(*integer)));
    } else if (const auto* flag = std::get_if<bool P::*>(&f.member)) {
      project.*(*flag) = code ? *code != 0 : defaults.*(*flag);
      if (!code) unreadable(defaults.*(*flag) ? "1" : "0");
    } else if (const auto* coded = std::get_if<CodedField<P>>(&f.member)) {
      const std::int32_t fallback = coded->to_file(defaults);
      coded->from_file(project, code.value_or(fallback));
      if (!code) unreadable(std::to_string(fallback));
    } else if (const auto* string = std::get_if<std::string P::*>(&f.member)) {
      project.*(*string) = text;
    }
  }
}

// Sets every field that a file stores to its value in `defaults`: a file
// that lacks a key then leaves the default, not the value held before.
template <class P>
void ResetFields(std::span<const Field<P>> fields, P& project, const P& defaults) {
  for (const Field<P>& f : fields) {
    if (f.section.empty()) continue;
    std::visit(
        [&](const auto& member) {
          using M = std::decay_t<decltype(member)>;
          if constexpr (!std::is_same_v<M, CodedField<P>> && !std::is_same_v<M, FieldBlock<P>>) {
            project.*member = defaults.*member;
          }
        },
        f.member);
  }
}

// Reads every field from `ini` into `project`, which holds the defaults.
template <class P>
void ReadFields(std::span<const Field<P>> fields, P& project, const IniFile& ini,
                LoadNotes& notes) {
  ReadFields(fields, project, ini, notes, P{});
}

// Writes the fields section by section in the order of `layout`: the order of
// the sections in the file. A block stands where its section name is listed.
template <class P>
void WriteFields(std::span<const Field<P>> fields, std::span<const std::string_view> layout,
                 const P& project, IniFile& ini, char separator) {
  for (std::string_view section : layout) {
    for (const Field<P>& f : fields) {
      if (f.section != section) continue;
      if (const auto* block = std::get_if<FieldBlock<P>>(&f.member)) {
        block->write(project, ini, separator);
      } else if (const auto* real = std::get_if<double P::*>(&f.member)) {
        ini.WriteFloat(f.section, f.key, FileValueOf(project.*(*real), f.unit), separator);
      } else if (const auto* integer = std::get_if<std::int32_t P::*>(&f.member)) {
        ini.WriteInteger(f.section, f.key, project.*(*integer));
      } else if (const auto* flag = std::get_if<bool P::*>(&f.member)) {
        ini.WriteBool(f.section, f.key, project.*(*flag));
      } else if (const auto* coded = std::get_if<CodedField<P>>(&f.member)) {
        ini.WriteInteger(f.section, f.key, coded->to_file(project));
      } else if (const auto* string = std::get_if<std::string P::*>(&f.member)) {
        ini.WriteString(f.section, f.key, project.*(*string));
      }
    }
  }
}

// ------------------------------------------------------------ JSON

// The JSON inputs in table order, values as the project holds them.
template <class P>
void WriteFieldsJson(std::span<const Field<P>> fields, const P& project, JsonWriter& json) {
  for (const Field<P>& f : fields) {
    if (f.json_when != nullptr && !f.json_when(project)) continue;
    if (const auto* block = std::get_if<FieldBlock<P>>(&f.member)) {
      if (block->json != nullptr) block->json(project, json);
      continue;
    }
    if (f.json.empty()) continue;
    json.Key(f.json);
    if (const auto* real = std::get_if<double P::*>(&f.member)) {
      json.Number(project.*(*real));
    } else if (const auto* integer = std::get_if<std::int32_t P::*>(&f.member)) {
      json.Integer(project.*(*integer));
    } else if (const auto* flag = std::get_if<bool P::*>(&f.member)) {
      json.Bool(project.*(*flag));
    } else if (const auto* coded = std::get_if<CodedField<P>>(&f.member)) {
      json.Integer(coded->value(project));
    } else if (const auto* string = std::get_if<std::string P::*>(&f.member)) {
      json.String(project.*(*string));
    }
  }
}

// ------------------------------------------------------------ boxes

// The text a box shows for its field: the shortest decimal text in fixed
// notation, temperatures in °C.
template <class P, class Edit, class Choices>
std::string BoxText(const FieldBox<P, Edit, Choices>& box, const P& project, char separator) {
  return FormatEditNumber(FileValueOf(BoxMemberValue(project, box.member), box.unit), separator);
}

// Fills every box from its field: after creation and after loading.
template <class P, class Edit, class Choices, class Texts>
void ShowFieldsInBoxes(std::span<const FieldBox<P, Edit, Choices>> boxes, const P& project,
                       Texts& texts, char separator) {
  for (const auto& box : boxes) texts[box.edit] = BoxText(box, project, separator);
}

// The values read from the boxes of a page, taken into the project only once
// every box of the page could be read.
template <class P>
class BoxValues {
 public:
  void Add(BoxMember<P> member, double typed, FieldUnit unit) {
    values_.push_back({member, typed, HeldValueOf(typed, unit)});
  }
  void TakeInto(P& project) const {
    for (const Value& value : values_) StoreBoxMember(project, value.member, value.held);
  }
  // The value as typed (°C for a temperature), for the report lines.
  double Typed(double P::*member) const {
    for (const Value& value : values_) {
      if (value.member == BoxMember<P>(member)) return value.typed;
    }
    return 0;
  }

 private:
  struct Value {
    BoxMember<P> member;
    double typed;
    double held;
  };
  std::vector<Value> values_;
};

// Reads the boxes of one page view that the choices show, in table order.
template <class P, class Edit, class Choices, class Texts>
BoxValues<P> ReadPageBoxes(std::span<const FieldBox<P, Edit, Choices>> boxes, int view,
                           const Choices& choices, const Texts& texts, BoxReader& reader) {
  BoxValues<P> values;
  for (const auto& box : boxes) {
    if (box.view != view) continue;
    if (box.read_when != nullptr && !box.read_when(choices)) continue;
    values.Add(box.member, reader.Read(texts[box.edit], box.filter), box.unit);
  }
  return values;
}

// The member of the field a file stores under `section` and `key`, when it
// is a box's quantity.
template <class P>
std::optional<BoxMember<P>> BoxMemberOfKey(std::span<const Field<P>> fields,
                                           std::string_view section, std::string_view key) {
  for (const Field<P>& f : fields) {
    if (f.section != section || f.key != key) continue;
    if (const auto* real = std::get_if<double P::*>(&f.member)) return *real;
    if (const auto* integer = std::get_if<std::int32_t P::*>(&f.member)) return *integer;
    return std::nullopt;
  }
  return std::nullopt;
}

// Puts every unreadable value of a box's quantity back into the boxes that
// show it (`shows`) as the file holds it: the user sees it there, and the page
// stops on it like on a typed one instead of computing with a default nobody
// chose. `label_of` names a box as its label reads.
template <class P, class Edit, class Choices, class Texts, class Shows, class LabelOf>
void ShowUnreadableInBoxes(std::span<const Field<P>> fields,
                           std::span<const FieldBox<P, Edit, Choices>> boxes, LoadNotes& notes,
                           Texts& texts, Shows shows, LabelOf label_of) {
  for (LoadNotes::Unreadable& note : notes.unreadable) {
    const std::optional<BoxMember<P>> member = BoxMemberOfKey(fields, note.section, note.key);
    if (!member) continue;
    for (const auto& box : boxes) {
      if (box.member != *member || !shows(box)) continue;
      texts[box.edit] = note.value;
      if (!note.ShownInBox()) note.box_label = std::string(label_of(box.edit));
    }
  }
}

// Reads every saved box that the choices take on save into `project`; the
// first box that is no number stops with its conversion error and leaves
// `project` as it was.
template <class P, class Edit, class Choices, class Texts>
std::optional<Message> TakeBoxesForSave(std::span<const FieldBox<P, Edit, Choices>> boxes,
                                        const Choices& choices, const Texts& texts, P& project,
                                        BoxReader& reader) {
  for (const auto& box : boxes) {
    if (!box.saved) continue;
    if (box.saved_when != nullptr && !box.saved_when(choices)) continue;
    StoreBoxMember(project, box.member,
                   HeldValueOf(reader.Read(texts[box.edit], box.filter), box.unit));
  }
  return reader.Failure();
}

}  // namespace loris
