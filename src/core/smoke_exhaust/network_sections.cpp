/*
 * Implements the section list commands, the duct material lookups, the parsing of the group list
 * text and the rows of the section grid. Each list command works in two steps. A Prepare step
 * fills the shared SectionDialogValues from the list before the dialog is shown. An Apply or
 * Append step then copies those values back through CopyDialogIntoRecord, whose rules for negative
 * numbers and empty texts let one set of values update some fields and keep the others. Indices
 * passed in are 0-based and checked with IsSection, while the grid and the group list text use
 * 1-based section numbers.
 */
#include "smoke_exhaust/network_sections.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/number_format.h"
#include "smoke_exhaust/valve_areas.h"

namespace loris {

namespace {

// Compares bytes, so a prefix of several bytes must match all of them; a text shorter than the
// prefix yields a shorter substring and fails.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps the three material fields of a part consistent: the code comes from the first letter of
// the name and k from the code, so an unknown name is stored as given with code 0 and k 1.0.
void SetMaterial(std::string_view name, std::string& material, std::uint8_t& code, double& k) {
  material = std::string(name);
  code = DuctMaterialCode(name);
  k = DuctMaterialK(code);
}

bool IsSection(const SectionList& sections, int index) {
  // True only for the 0-based index of an existing record; every command that takes an index goes
  // through it, so -1 or an index past the end is rejected.
  return index >= 0 && static_cast<std::size_t>(index) < sections.size();
}

}  // namespace

// ------------------------------------------------------------ materials

std::uint8_t DuctMaterialCode(std::string_view name) {
  for (const DuctMaterial& material : kDuctMaterials) {
    if (StartsWith(name, material.letter)) return material.code;
  }
  return 0;
}

double DuctMaterialK(std::uint8_t code) {
  for (const DuctMaterial& material : kDuctMaterials) {
    if (material.code == code) return material.k;
  }
  return 1.0;
}

std::string_view DuctMaterialLetter(std::uint8_t code) {
  for (const DuctMaterial& material : kDuctMaterials) {
    if (material.code == code) return material.letter;
  }
  return "-";
}

std::string_view DuctMaterialNameFromLetter(std::string_view letter) {
  // Both cases of each letter are checked; metal needs no check because it is the fallback.
  if (StartsWith(letter, "Б") || StartsWith(letter, "б")) return kDuctMaterials[1].name;
  if (StartsWith(letter, "К") || StartsWith(letter, "к")) return kDuctMaterials[2].name;
  if (StartsWith(letter, "Ш") || StartsWith(letter, "ш")) return kDuctMaterials[3].name;
  return kDuctMaterials[0].name;
}

void SetHorizontalMaterial(Ychastok_record& record, std::string_view name) {
  SetMaterial(name, record.HMtrl, record.HMtrlCode, record.HMtrlK);
}

void SetVerticalMaterial(Ychastok_record& record, std::string_view name) {
  SetMaterial(name, record.VMtrl, record.VMtrlCode, record.VMtrlK);
}

// ------------------------------------------------------------ dialog values

void CopyDialogIntoRecord(const SectionDialogValues& values, Ychastok_record& record) {
  // With GroupMarker each record keeps its own name, which lets one group dialog update many
  // differently named sections.
  if (values.name != GroupMarker) record.Storey = values.name;
  // Group mode never touches the valve fields, so the chosen sections keep their own valves.
  if (values.mode != SectionDialogMode::kGroup) {
    record.ValveW = values.valve_w;
    record.ValveH = values.valve_h;
    record.ValveA = values.valve_area;
    record.ValveZ = values.valve_zeta;
  }
  // A negative value means unchanged; NaN also fails the test and is ignored, while 0 is stored.
  const auto set_if_given = [](double value, double& field) {
    if (value >= 0) field = value;
  };
  set_if_given(values.horizontal.length, record.HL);
  set_if_given(values.horizontal.section, record.HF);
  set_if_given(values.horizontal.zeta, record.HZ);
  set_if_given(values.vertical.section, record.VF);
  set_if_given(values.vertical.length, record.VL);
  set_if_given(values.vertical.zeta, record.VZ);
  // An empty material text keeps the part's material, code and coefficient together.
  if (!values.horizontal.material.empty()) {
    SetHorizontalMaterial(record, values.horizontal.material);
  }
  if (!values.vertical.material.empty()) {
    SetVerticalMaterial(record, values.vertical.material);
  }
}

// ------------------------------------------------------------ list commands

void PrepareAddDialog(const SectionList& sections, SectionDialogValues& values) {
  // new_count and chosen are not reset, so they keep the values from the dialog's previous use.
  values.name.clear();
  if (sections.empty()) {
    values.valve_w = kDefaultValveWidth;
    values.valve_h = kDefaultValveHeight;
  } else {
    // The valve size is taken from the last section, so successive additions keep one valve size
    // until it is changed.
    values.valve_w = sections.back().ValveW;
    values.valve_h = sections.back().ValveH;
  }
  values.valve_area = LookupValveArea(values.valve_w, values.valve_h);
  values.valve_zeta = kDefaultValveZeta;
  const double geometric = ValveGeometricArea(values.valve_w, values.valve_h);
  const std::string metal(kDuctMaterials[0].name);
  // A horizontal length of 0 makes the grid show this part as dashes, because FillPartCells needs
  // both the section and the length above zero.
  values.horizontal.length = 0;
  values.horizontal.section = geometric;
  values.horizontal.zeta = 0;
  values.horizontal.material = metal;
  values.vertical.length = kDefaultVerticalLength;
  values.vertical.section = geometric;
  values.vertical.zeta = 0;
  values.vertical.material = metal;
  values.mode = SectionDialogMode::kNew;
}

int AppendSections(SectionList& sections, const SectionDialogValues& values) {
  // Counts outside 1..100 are pulled in: for example, 0 appends one record and 250 appends 100.
  const int count = std::clamp(values.new_count, 1, 100);
  for (int k = 0; k < count; ++k) {
    // Each record starts from the all-zero defaults, so a negative "unchanged" value in the dialog
    // leaves that field at 0.
    Ychastok_record record;
    CopyDialogIntoRecord(values, record);
    sections.push_back(std::move(record));
  }
  // For example, 3 sections plus 2 new ones return 4, the 0-based index of the last appended
  // record.
  return static_cast<int>(sections.size()) - 1;
}

bool PrepareEditDialog(const SectionList& sections, int index, SectionDialogValues& values) {
  if (!IsSection(sections, index)) return false;
  const Ychastok_record& record = sections[static_cast<std::size_t>(index)];
  values.name = record.Storey;
  values.valve_w = record.ValveW;
  values.valve_h = record.ValveH;
  values.valve_zeta = record.ValveZ;
  values.horizontal.length = record.HL;
  values.horizontal.section = record.HF;
  values.horizontal.zeta = record.HZ;
  values.horizontal.material = record.HMtrl;
  values.vertical.length = record.VL;
  values.vertical.section = record.VF;
  values.vertical.zeta = record.VZ;
  values.vertical.material = record.VMtrl;
  values.mode = SectionDialogMode::kEdit;
  values.current_index = index;
  return true;
}

void ApplyEditDialog(SectionList& sections, int index, const SectionDialogValues& values) {
  if (!IsSection(sections, index)) return;
  CopyDialogIntoRecord(values, sections[static_cast<std::size_t>(index)]);
}

void PrepareGroupDialog(const SectionList& sections, int index, SectionDialogValues& values) {
  // An invalid index falls back to 0; for an empty list the name is empty and current_index stays
  // 0, which is not a section.
  if (!IsSection(sections, index)) index = 0;
  values.name = sections.empty() ? std::string() : sections[static_cast<std::size_t>(index)].Storey;
  values.mode = SectionDialogMode::kGroup;
  values.section_count = static_cast<int>(sections.size());
  values.current_index = index;
}

int ApplyGroupDialog(SectionList& sections, const SectionDialogValues& values) {
  // Indices follow the parsed order, duplicates included, so a duplicate just copies the same
  // values again; indices no longer in the list are skipped.
  for (int index : values.chosen) {
    if (IsSection(sections, index)) {
      CopyDialogIntoRecord(values, sections[static_cast<std::size_t>(index)]);
    }
  }
  return values.current_index;
}

std::string RemoveSectionQuestion(int index) {
  // The index is shown 1-based: index 0 asks about section 1.
  return "Удалить участок " + std::to_string(index + 1) + " сети?";
}

bool RemoveSection(SectionList& sections, int index) {
  if (!IsSection(sections, index)) return false;
  // Erasing shifts the later records down, so each index above the removed one now names the
  // following section.
  sections.erase(sections.begin() + index);
  return true;
}

bool SectionEditButtonsEnabled(const SectionList& sections) { return !sections.empty(); }

// ------------------------------------------------------------ chosen sections

namespace {

// Brings the typed text into the form "n,n-n,n": numbers separated by commas
// and ranges, whatever blanks and stray characters stood between them. A
// number that follows another after a gap gets a comma of its own, so «2 4»
// stays two numbers.
std::string NormaliseChosenText(std::string_view text) {
  // For «2 4-6, 9»: '2' is copied, the blank moves to kGap, '4' there gets a comma before it, '-'
  // and '6' are copied in kRange, ',' returns to kNumber, the blank goes to kGap and '9' again
  // gets a comma. The result is "2,4-6,,9", and the parser skips the doubled comma.
  enum class State { kStart, kNumber, kRange, kGap };
  State state = State::kStart;
  std::string out;
  for (char c : text) {
    switch (state) {
      // Anything before the first digit, a leading comma or hyphen included, is dropped.
      case State::kStart:
        if (IsDigit(c)) {
          out += c;
          state = State::kNumber;
        }
        break;
      case State::kNumber:
        if (IsDigit(c) || c == ',') {
          out += c;
        } else if (c == '-') {
          out += c;
          state = State::kRange;
        } else {
          state = State::kGap;
        }
        break;
      case State::kRange:
        if (IsDigit(c) || c == '-') {
          out += c;
        } else if (c == ',') {
          out += c;
          state = State::kNumber;
        } else {
          state = State::kStart;
        }
        break;
      case State::kGap:
        if (c == ',') {
          out += c;
          state = State::kNumber;
        } else if (c == '-') {
          out += c;
          state = State::kRange;
        } else if (IsDigit(c)) {
          out += ',';
          out += c;
          state = State::kNumber;
        }
        break;
    }
  }
  return out;
}

// Reads the digits at `pos`. Numbers too long for the list are held at a
// ceiling far above any section count rather than overflowing.
std::int64_t ReadNumber(std::string_view text, std::size_t& pos) {
  // The value is clamped at each step, so the largest intermediate is 10¹³ + 9, well inside int64.
  // A clamped number lies past any section count, so as a start it chooses nothing, and as an end
  // it is cut to count.
  constexpr std::int64_t kCeiling = 1'000'000'000'000;
  std::int64_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    value = std::min(kCeiling, value * 10 + (text[pos] - '0'));
    ++pos;
  }
  return value;
}

}  // namespace

std::vector<int> ParseChosenSections(std::string_view text, int count) {
  const std::string normal = NormaliseChosenText(text);
  const std::string_view s = normal;
  std::vector<int> chosen;
  std::size_t pos = 0;
  while (true) {
    while (pos < s.size() && !IsDigit(s[pos])) ++pos;
    if (pos >= s.size()) break;
    const std::int64_t from = ReadNumber(s, pos);
    std::int64_t to = from;
    const bool range = pos < s.size() && s[pos] == '-';
    if (range) {
      ++pos;
      // «3-» without an end names 3 alone.
      if (pos < s.size() && IsDigit(s[pos])) to = ReadNumber(s, pos);
    } else {
      // Steps over the single character after a lone number, normally its comma; the skipping loop
      // above handles the rest.
      ++pos;
    }
    if (to < from) to = from;
    // Clamping to 1..count keeps the in-range part of a range. With count 5, «0-3» gives indices
    // 0, 1, 2 and «4-9» gives 3, 4. A number wholly outside the range makes first greater than
    // last and adds nothing.
    const std::int64_t first = std::max<std::int64_t>(from, 1);
    const std::int64_t last = std::min<std::int64_t>(to, count);
    for (std::int64_t number = first; number <= last; ++number) {
      chosen.push_back(static_cast<int>(number - 1));
    }
  }
  return chosen;
}

std::string AllSectionsText(int count) {
  if (count <= 0) return std::string();
  if (count == 1) return "1";
  if (count == 2) return "1, 2";
  return "1 - " + std::to_string(count);
}

bool StoreyListKeyAccepted(char32_t key) {
  return (key >= U'0' && key <= U'9') || key == U' ' || key == U',' || key == U'-' || key == U'\b';
}

// ------------------------------------------------------------ grid

namespace {

// A ζ sum is shown rounded to 4 decimals before the cut, so 0,12345 shows as
// 0,1235 rather than truncated to 0,1234.
double RoundTo4Decimals(double value) {
  // Infinite values, NaN and very large sums are returned unrounded and skip the scaling by 10⁴.
  if (!std::isfinite(value) || std::fabs(value) >= 1e11) return value;
  return std::round(value * 1e4) / 1e4;
}

void FillPartCells(SectionGridRow& row, const char* kind, double section, double length,
                   double zeta, const std::string& material, char separator) {
  // A part with zero length or zero cross-section counts as absent and shows a single dash in each
  // of columns 1..5; column 0 keeps the number or name the caller set.
  if (section > 0 && length > 0) {
    row[1] = kind;
    row[2] = Cut2(section, separator);
    row[3] = Cut2(length, separator);
    row[4] = Cut4(RoundTo4Decimals(zeta), separator);
    row[5] = material;
  } else {
    for (std::size_t column = 1; column <= 5; ++column) row[column].assign(1, '-');
  }
}

}  // namespace

SectionGrid BuildSectionGrid(const SectionList& sections, int wanted_index, char separator) {
  SectionGrid grid;
  // The two header rows are the kSectionGridFixedRows rows, and their captions are split across
  // them, as «Ориен-» above «тация».
  grid.rows.push_back(
      SectionGridRow{"№", "Ориен-", "Проходное", "Длина", "Коэф-т местн.", "", "", "", ""});
  grid.rows.push_back(SectionGridRow{"Название", "тация", "сеч-е F, м2", " L, м", "сопр-ния Z",
                                     "Материал", "", "", ""});
  grid.selected_row = 2;
  // An empty list still gets one blank row, so row 2, the default selection, exists.
  if (sections.empty()) {
    grid.rows.push_back(SectionGridRow{});
    return grid;
  }
  // Section i fills row 2+2i (its 1-based number and the horizontal part) and row 3+2i (its name
  // and the vertical part).
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Ychastok_record& record = sections[i];
    SectionGridRow top;
    top[0] = std::to_string(i + 1);
    FillPartCells(top, "Гориз.", record.HF, record.HL, record.HZ, record.HMtrl, separator);
    SectionGridRow bottom;
    bottom[0] = record.Storey;
    FillPartCells(bottom, "Верт.", record.VF, record.VL, record.VZ, record.VMtrl, separator);
    grid.rows.push_back(std::move(top));
    grid.rows.push_back(std::move(bottom));
  }
  // For example, wanted_index 3 selects row 8; an index outside the list leaves row 2.
  if (IsSection(sections, wanted_index)) grid.selected_row = 2 + 2 * wanted_index;
  return grid;
}

std::optional<int> SectionOfGridRow(int row, int count) {
  if (row < kSectionGridFixedRows) return std::nullopt;
  // Both rows of a section map to it: rows 8 and 9 give (8-2)/2 = 3 and (9-2)/2 = 3. The blank row
  // of an empty grid gives index 0, which fails the check against count 0.
  const int index = (row - kSectionGridFixedRows) / 2;
  if (index >= count) return std::nullopt;
  return index;
}

}  // namespace loris
