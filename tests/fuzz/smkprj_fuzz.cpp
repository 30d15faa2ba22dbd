// Any bytes loaded as a smoke exhaust project, saved and loaded again: every
// value must come back as the user sees it (15 significant digits, the
// normalisations of saving aside), a second save must write the same bytes,
// and a project loaded from a saved file must come back exactly.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/edit_number.h"
#include "common/ini_file.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "smoke_exhaust/smoke_fields.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace {

using loris::SmokeProject;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "smkprj_fuzz: %s\n", what);
  std::abort();
}

constexpr std::string_view kCreated = "01.01.2024 0:00:00";

// One value of a project: its name, the number (if it is one) and its text.
struct Value {
  std::string name;
  double number = 0;
  bool is_number = false;
  std::string text;
};

// Every value the file holds. Temperatures as the °C the user sees.
std::vector<Value> Values(const SmokeProject& p) {
  std::vector<Value> v;
  const auto number = [&v](std::string name, double x) {
    v.push_back({std::move(name), x, true, {}});
  };
  const auto text = [&v](std::string name, std::string t) {
    v.push_back({std::move(name), 0, false, std::move(t)});
  };
  // The project's own fields as the file holds them, from the field table;
  // the lists and grids below, record by record.
  for (const loris::SmokeField& f : loris::SmokeFields()) {
    if (f.section.empty() || f.key.empty()) continue;
    const std::string name = std::string(f.section) + "/" + std::string(f.key);
    if (const auto* real = std::get_if<double SmokeProject::*>(&f.member)) {
      number(name, loris::FileValueOf(p.*(*real), f.unit));
    } else if (const auto* integer = std::get_if<std::int32_t SmokeProject::*>(&f.member)) {
      number(name, p.*(*integer));
    } else if (const auto* flag = std::get_if<bool SmokeProject::*>(&f.member)) {
      number(name, p.*(*flag));
    } else if (const auto* coded = std::get_if<loris::CodedField<SmokeProject>>(&f.member)) {
      number(name, coded->to_file(p));
    } else if (const auto* string = std::get_if<std::string SmokeProject::*>(&f.member)) {
      text(name, p.*(*string));
    }
  }
  for (std::size_t i = 0; i < p.OpeningW.size(); ++i) {
    number("OpeningW" + std::to_string(i), p.OpeningW[i]);
    number("OpeningH" + std::to_string(i), p.OpeningH[i]);
  }
  for (const loris::TFireLoad& m : p.FireLoadMaterials.UserMaterials()) {
    text("FLName", m.Name);
    number("MBEnergy", m.MinBurnEnergy);
    number("FSpeed", m.FireSpeed);
    number("SBSpeed", m.SpecBurnSpeed);
  }
  for (std::size_t i = 0; i < p.FireLoads.size(); ++i) {
    number("Indx", p.FireLoads[i].Index);
    number("Mass" + std::to_string(i), p.FireLoads[i].Mass);
  }
  for (const loris::Ychastok_record& r : p.Sections) {
    text("Storey", r.Storey);
    number("ValveW", r.ValveW);
    number("ValveH", r.ValveH);
    number("ValveA", r.ValveA);
    number("ValveZ", r.ValveZ);
    text("HMtrl", r.HMtrl);
    number("HMtrlCode", r.HMtrlCode);
    number("HMtrlK", r.HMtrlK);
    number("HF", r.HF);
    number("HL", r.HL);
    number("HZ", r.HZ);
    text("VMtrl", r.VMtrl);
    number("VMtrlCode", r.VMtrlCode);
    number("VMtrlK", r.VMtrlK);
    number("VF", r.VF);
    number("VL", r.VL);
    number("VZ", r.VZ);
  }
  return v;
}

// What the user sees of a number.
std::string Shown(double x) { return loris::FormatShortest(x, '.'); }

// A number whose 15-digit text still reads as a double (not beyond the
// largest one after rounding).
bool Representable(double x) { return loris::ParseDecimal(Shown(x)).has_value(); }

std::string Save(SmokeProject& project, char separator) {
  if (loris::CheckTextsForCodePage(project)) Fail("a text read from code page 1251 was refused");
  if (loris::TakeEditsForSave(project, separator)) Fail("an edit filled from a value was refused");
  try {
    return loris::WriteSmokeProject(project, separator, kCreated).ToBytes();
  } catch (const loris::IniFileError&) {
    Fail("writing refused a project that passed the code page check");
  }
}

loris::SmokeProject Load(std::string_view bytes, char separator,
                         loris::LoadNotes* notes = nullptr) {
  return loris::ReadSmokeProject(loris::IniFile::FromBytes(bytes), separator, notes);
}

// The values a file held unreadable stand in their boxes as written, and a
// save takes the box as it would a typed text: their names among Values().
std::set<std::string> ShownAsWritten(const loris::LoadNotes& notes) {
  std::set<std::string> names;
  for (const loris::LoadNotes::Unreadable& note : notes.unreadable) {
    if (!note.ShownInBox()) continue;
    names.insert(note.section + "/" + note.key);
    if (note.section == "Room" && note.key.rfind("Door", 0) == 0) {
      names.insert("Opening" + note.key.substr(note.key.size() - 1) +
                   note.key.substr(4, note.key.size() - 5));
    }
    if (note.section.rfind("FLoad", 0) == 0 && note.key == "Mass") {
      names.insert("Mass" + note.section.substr(5));
    }
  }
  return names;
}

void RoundTrip(std::string_view bytes, char separator) {
  loris::LoadNotes notes;
  const SmokeProject loaded = Load(bytes, separator, &notes);
  const std::set<std::string> as_written = ShownAsWritten(notes);
  for (const Value& value : Values(loaded)) {
    // A value beyond the largest double once rounded to 15 digits cannot be
    // written; saving refuses it with the conversion error.
    if (value.is_number && !Representable(value.number)) {
      SmokeProject refused = loaded;
      if (!loris::TakeEditsForSave(refused, separator)) Fail("unwritable value was saved");
      return;
    }
  }

  SmokeProject taken = loaded;
  const std::string first = Save(taken, separator);
  const SmokeProject reloaded = Load(first, separator);

  // Loaded and saved: every value as shown, except what saving is meant
  // to change: F_f is a·b for a room given by its lengths, and an opening
  // row without a value above 0 is saved as 0 by 0.
  const std::vector<Value> before = Values(loaded);
  const std::vector<Value> after = Values(reloaded);
  if (before.size() != after.size()) Fail("a list changed its length");
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Value& a = before[i];
    const Value& b = after[i];
    if (a.name != b.name) Fail("values out of step");
    if (as_written.count(a.name) != 0) continue;
    if (!a.is_number) {
      if (a.text != b.text) Fail("a text changed");
      continue;
    }
    if (a.name == "Room/FloorA" && loaded.RoomSizeVariant == loris::kRoomSizeLengths) continue;
    if (a.name.rfind("Opening", 0) == 0) {
      const std::size_t row = std::stoul(a.name.substr(8));
      if (!(loaded.OpeningW[row] > 0 || loaded.OpeningH[row] > 0)) {
        if (b.number != 0) Fail("an empty opening row came back with a value");
        continue;
      }
    }
    if (Shown(a.number) != Shown(b.number)) Fail("a value changed");
  }

  // A project loaded from a saved file takes its edits back unchanged and
  // saves the same bytes again. F_f of a room given by its lengths is a·b,
  // which may overflow to infinity (written "INF", read as the default); each
  // save computes it again.
  SmokeProject again = reloaded;
  if (Save(again, separator) != first) Fail("a second save wrote other bytes");
  const std::vector<Value> taken_again = Values(again);
  for (std::size_t i = 0; i < after.size(); ++i) {
    const Value& a = after[i];
    const Value& b = taken_again[i];
    if (a.name == "Room/FloorA" && reloaded.RoomSizeVariant == loris::kRoomSizeLengths) continue;
    if (a.is_number ? a.number != b.number : a.text != b.text) {
      Fail("a value loaded from a saved file changed when saved again");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RoundTrip(bytes, ',');
  RoundTrip(bytes, '.');
  return 0;
}
