/*
 * Imports a Paradox catalogue table into the catalogue database. ImportParadoxCatalogue reads the
 * file whole, opens the bytes as a FILE and hands them to ReadParadoxCatalogue. That function
 * first runs CheckParadoxHeader, then opens the table with pxlib under tracked memory routines,
 * maps field names to offsets and checks the required columns and their types. Each record then
 * becomes a CatalogueRow whose zero-filled tail is dropped. A row with no name or a bad
 * characteristic goes into the rejected list and reading goes on. Accepted rows are added to a
 * CatalogueBuilder and committed together. Any failure ends as one Russian message in the result's
 * error.
 */
#include "fan_selection/paradox_import.h"

// pxlib declares its functions without C linkage markers.
extern "C" {
#include <paradox.h>
}

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include "common/file_errors.h"
#include "common/file_reader.h"
#include "common/number_format.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/paradox_header_check.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

// Error handler of the document: data is the caller's px_error string, and only the first message
// is kept.
void CollectError(pxdoc_t*, int, const char* message, void* data) {
  auto* errors = static_cast<std::string*>(data);
  if (errors->empty()) *errors = message;
}

// pxlib frees part of a document when opening it fails and frees it again
// when the document is deleted. Its memory therefore goes through these
// procedures, which know every live block: a second free of a block is
// ignored, and whatever pxlib leaves is freed when the reading ends.
thread_local std::unordered_set<void*>* live_blocks = nullptr;

// A request for zero bytes still gets one byte, so every successful call yields a distinct block
// that can be tracked.
void* PxAlloc(pxdoc_t*, std::size_t size, const char*) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr && live_blocks != nullptr) live_blocks->insert(block);
  return block;
}

void* PxRealloc(pxdoc_t*, void* old, std::size_t size, const char*) {
  // A block not in the set, such as one already freed, gets nullptr and is never passed to
  // realloc.
  if (old != nullptr && live_blocks != nullptr && live_blocks->count(old) == 0) return nullptr;
  void* block = std::realloc(old, size == 0 ? 1 : size);
  if (block != nullptr && live_blocks != nullptr) {
    // The block may have moved, so the old address leaves the set and the new one enters it.
    live_blocks->erase(old);
    live_blocks->insert(block);
  }
  return block;
}

void PxFree(pxdoc_t*, void* block) {
  if (block == nullptr) return;
  // A block the set no longer holds is ignored, which absorbs pxlib's second free.
  if (live_blocks != nullptr && live_blocks->erase(block) == 0) return;
  std::free(block);
}

class PxMemory {
 public:
  // Must be constructed before PX_new3 and destroyed after the document; ReadParadoxCatalogue
  // declares it before the pointer, so it is destroyed last.
  PxMemory() { live_blocks = &blocks_; }
  ~PxMemory() {
    live_blocks = nullptr;
    // Frees whatever pxlib left allocated.
    for (void* block : blocks_) std::free(block);
  }

 private:
  std::unordered_set<void*> blocks_;
};

// A document is closed only once it opened.
struct PxDeleter {
  // Points at a flag the reader sets only after PX_open_fp succeeds.
  bool* opened;
  void operator()(pxdoc_t* px) const {
    if (*opened) PX_close(px);
    PX_delete(px);
  }
};

enum class FieldKind { kText, kNumber, kBool };

struct Column {
  const char* name;
  FieldKind kind;
  // A missing required column stops the import; a missing optional one reads as empty.
  bool required;
};

// The order is fixed: the reader addresses entries 0 to 12 by index, and entry 12 + k is curve
// column k.
std::vector<Column> Columns() {
  std::vector<Column> columns = {
      {"Name", FieldKind::kText, true},
      {"D", FieldKind::kNumber, true},
      {"N", FieldKind::kNumber, true},
      {"Polus", FieldKind::kNumber, true},
      {"Fazkol", FieldKind::kBool, true},
      {"Davlen", FieldKind::kBool, true},
      {"Stoikost", FieldKind::kBool, true},
      {"Money", FieldKind::kNumber, false},
      {"Money600", FieldKind::kNumber, false},
      {"Massa", FieldKind::kNumber, true},
      {"Ny", FieldKind::kText, true},
      {"LogMarks", FieldKind::kBool, false},
      {"MarksPosition", FieldKind::kNumber, false},
  };
  // Static so the c_str pointers stored in Column stay valid after the function returns.
  static const std::vector<std::string> numbers = [] {
    std::vector<std::string> names;
    for (int k = 1; k <= kCurveColumns; ++k) names.push_back(std::to_string(k));
    return names;
  }();
  for (const std::string& name : numbers)
    columns.push_back({name.c_str(), FieldKind::kNumber, true});
  return columns;
}

// Logical fields count as numeric, so the Bool columns are read as numbers and non-zero means
// true.
bool IsNumeric(char type) {
  return type == pxfShort || type == pxfLong || type == pxfAutoInc || type == pxfNumber ||
         type == pxfCurrency || type == pxfLogical;
}

struct FieldRef {
  // Byte offset in the record buffer, the sum of the lengths of the fields before it.
  int offset = 0;
  int length = 0;
  char type = 0;
};

// The value of a numeric or logical field; nullopt when empty.
std::optional<double> NumberAt(pxdoc_t* px, char* data, const FieldRef& f) {
  char* p = data + f.offset;
  // Each getter returns more than 0 when the field holds a value; otherwise the field is empty and
  // the result is nullopt.
  switch (f.type) {
    case pxfShort: {
      short value = 0;
      return PX_get_data_short(px, p, f.length, &value) > 0 ? std::optional<double>(value)
                                                            : std::nullopt;
    }
    case pxfLong:
    case pxfAutoInc: {
      long value = 0;
      return PX_get_data_long(px, p, f.length, &value) > 0 ? std::optional<double>(value)
                                                           : std::nullopt;
    }
    case pxfLogical: {
      char value = 0;
      return PX_get_data_byte(px, p, f.length, &value) > 0 ? std::optional<double>(value)
                                                           : std::nullopt;
    }
    // Covers pxfNumber and pxfCurrency, the other types IsNumeric accepts.
    default: {
      double value = 0;
      return PX_get_data_double(px, p, f.length, &value) > 0 ? std::optional<double>(value)
                                                             : std::nullopt;
    }
  }
}

std::string TextAt(pxdoc_t* px, char* data, const FieldRef& f) {
  char* value = nullptr;
  // The text is allocated by pxlib, so it is released through px->free, which is PxFree.
  if (PX_get_data_alpha(px, data + f.offset, f.length, &value) <= 0 || value == nullptr) return {};
  std::string text(value);
  px->free(px, value);
  return text;
}

// Some tables fill the unused points at the end of a characteristic with
// zeros instead of leaving them empty. Those points (flow, pressure, power and
// fourth value all zero) are dropped; a zero point before a real one stays,
// and the flow check names it. True when any point was dropped.
bool DropZeroTail(CatalogueRow& row) {
  bool dropped = false;
  // Walks back from the last point with a flow value and stops at the first point with any
  // non-zero group. If points 13 to 20 are all zeros, all eight are cleared and the curve keeps 12
  // points.
  for (int i = ReadCurve(row).n; i >= 1; --i) {
    for (int group = 0; group < 4; ++group) {
      // Group offsets: flow i, pressure i + 20, power i + 40, fourth value i + 60.
      if (row.Column(i + 20 * group).value_or(0) != 0) return dropped;
    }
    for (int group = 0; group < 4; ++group) row.Column(i + 20 * group).reset();
    dropped = true;
  }
  return dropped;
}

// Why a row breaks the characteristic's invariants; empty when it keeps them.
std::string CurveProblem(const CatalogueRow& row) {
  const FanCurve curve = ReadCurve(row);
  // The four-point Lagrange window needs at least four points.
  if (curve.n < 4) {
    return "в характеристике " + std::to_string(curve.n) + " точ. (нужно от 4 до 20)";
  }
  for (int i = 2; i <= curve.n; ++i) {
    // Negated so equal flows and NaN fail as well as falling ones: 500 after 500 is refused.
    if (!(curve.X[i] > curve.X[i - 1])) {
      return "расходы не возрастают: точка " + std::to_string(i) + " (" +
             FormatShortest(curve.X[i], ',') + ") после " + FormatShortest(curve.X[i - 1], ',');
    }
  }
  return {};
}

// pxlib's own words, to follow a Russian text.
std::string InParentheses(const std::string& px_error) {
  return px_error.empty() ? "" : " (" + px_error + ")";
}

}  // namespace

ParadoxReadResult ReadParadoxCatalogue(std::FILE* file, const std::string& source) {
  ParadoxReadResult result;
  // Run before pxlib opens anything, so a looping chain or cut file never reaches it.
  const ParadoxHeaderCheck check = CheckParadoxHeader(file);
  switch (check.verdict) {
    case ParadoxHeaderCheck::Verdict::kNotTable:
      result.error = "Файл \"" + source + "\" не является таблицей Paradox: " + check.reason + ".";
      return result;
    case ParadoxHeaderCheck::Verdict::kDamaged:
      result.error = "Таблица \"" + source + "\" повреждена: " + check.reason + ".";
      return result;
    case ParadoxHeaderCheck::Verdict::kTable:
      break;
  }
  // Said before pxlib opens the file: it has nothing to read then.
  if (check.records == 0) {
    result.error = "В таблице нет ни одной строки: \"" + source + "\".";
    return result;
  }
  std::string px_error;
  bool opened = false;
  PxMemory memory;  // outlives the document
  std::unique_ptr<pxdoc_t, PxDeleter> px(
      PX_new3(CollectError, PxAlloc, PxRealloc, PxFree, &px_error), PxDeleter{&opened});
  if (!px) {
    result.error = "Не удается прочитать таблицу \"" + source + "\": " + OutOfMemoryMessage();
    return result;
  }
  if (PX_open_fp(px.get(), file) < 0) {
    result.error = "Таблица \"" + source + "\" повреждена: ее заголовок не удается прочитать" +
                   InParentheses(px_error) + ".";
    return result;
  }
  opened = true;
  // Text fields are then returned as UTF-8.
  PX_set_targetencoding(px.get(), "UTF-8");

  const int field_count = PX_get_num_fields(px.get());
  pxfield_t* fields = PX_get_fields(px.get());
  std::map<std::string, FieldRef> by_name;
  int offset = 0;
  // Offsets accumulate in field order; a field without a name still advances the offset.
  for (int i = 0; i < field_count && fields != nullptr; ++i) {
    if (fields[i].px_fname != nullptr) {
      by_name[fields[i].px_fname] = {offset, fields[i].px_flen, fields[i].px_ftype};
    }
    offset += fields[i].px_flen;
  }
  const int record_size = PX_get_recordsize(px.get());
  // The summed lengths must fit in the record, so every FieldRef stays inside the data buffer.
  if (fields == nullptr || record_size <= 0 || offset > record_size) {
    result.error = "Таблица \"" + source + "\" повреждена: неверное описание полей.";
    return result;
  }

  const std::vector<Column> columns = Columns();
  std::vector<std::optional<FieldRef>> refs;
  std::string missing, mistyped;
  // refs runs parallel to columns, index for index; a missing column leaves an empty entry.
  for (const Column& column : columns) {
    const auto found = by_name.find(column.name);
    if (found == by_name.end()) {
      if (column.required) missing += std::string(missing.empty() ? "" : ", ") + column.name;
      refs.emplace_back();
      continue;
    }
    // Text columns must be alpha fields; all others may be any numeric or logical type.
    const bool fits = column.kind == FieldKind::kText ? found->second.type == pxfAlpha
                                                      : IsNumeric(found->second.type);
    if (!fits) mistyped += std::string(mistyped.empty() ? "" : ", ") + column.name;
    refs.emplace_back(found->second);
  }
  // Missing fields are reported before mistyped ones, each as a comma-separated list.
  if (!missing.empty()) {
    result.error = "В таблице \"" + source + "\" нет полей: " + missing + ".";
    return result;
  }
  if (!mistyped.empty()) {
    result.error = "В таблице \"" + source + "\" поля неподходящего типа: " + mistyped + ".";
    return result;
  }

  // One record buffer, reused for every row.
  std::vector<char> data(static_cast<std::size_t>(record_size));
  const int records = PX_get_num_records(px.get());
  for (int r = 0; r < records; ++r) {
    if (PX_get_record(px.get(), r, data.data()) == nullptr) {
      // Rows are numbered from 1 in messages.
      result.error = "Таблица \"" + source + "\" повреждена: не удается прочитать строку " +
                     std::to_string(r + 1) + InParentheses(px_error) + ".";
      return result;
    }
    CatalogueRow row;
    const auto number = [&](std::size_t c) {
      return refs[c] ? NumberAt(px.get(), data.data(), *refs[c]) : std::nullopt;
    };
    // Entries 0 and 10 are required text columns, so they are present here.
    row.Name = TextAt(px.get(), data.data(), *refs[0]);
    // An empty number reads 0; a flag is true when non-zero.
    row.D = static_cast<int>(number(1).value_or(0));
    row.N = static_cast<int>(number(2).value_or(0));
    row.Polus = static_cast<int>(number(3).value_or(0));
    row.Fazkol = number(4).value_or(0) != 0;
    row.Davlen = number(5).value_or(0) != 0;
    row.Stoikost = number(6).value_or(0) != 0;
    row.Money = number(7).value_or(0);
    row.Money600 = number(8).value_or(0);
    row.Massa = number(9).value_or(0);
    row.Ny = TextAt(px.get(), data.data(), *refs[10]);
    row.LogMarks = number(11).value_or(0) != 0;
    row.MarksPosition = number(12).value_or(0);
    for (int k = 1; k <= kCurveColumns; ++k)
      row.Column(k) = number(12 + static_cast<std::size_t>(k));

    // Done before CurveProblem, so a zero-filled tail does not fail the rising-flow check.
    const bool zero_tail = DropZeroTail(row);
    // A rejected row is reported by number, name and D, and reading continues.
    std::string problem = row.Name.empty() ? "нет названия серии" : CurveProblem(row);
    if (!problem.empty()) {
      result.rejected.push_back("Строка " + std::to_string(r + 1) + " (" + row.Name + ", D " +
                                std::to_string(row.D) + "): " + problem + ".");
      continue;
    }
    // Counted only for rows that are kept.
    if (zero_tail) ++result.zero_tail_rows;
    result.rows.push_back(std::move(row));
  }
  return result;
}

ParadoxImportResult ImportParadoxCatalogue(const std::filesystem::path& paradox,
                                           const std::filesystem::path& target) {
  ParadoxImportResult result;
  // Read whole through the program's one reader, which refuses folders,
  // devices and oversized files with the Russian cause; a catalogue table is
  // far smaller than its limit.
  FileReadResult bytes = ReadInputFile(paradox.string());
  if (!bytes.ok()) {
    result.error = std::move(bytes.error);
    return result;
  }
  // The stream reads from bytes, which stays alive until the fclose below.
  std::FILE* file = fmemopen(bytes.bytes.data(), bytes.bytes.size(), "rb");
  if (file == nullptr) {
    result.error = CannotReadFileMessage(paradox.string(), errno);
    return result;
  }
  ParadoxReadResult read = ReadParadoxCatalogue(file, paradox.string());
  std::fclose(file);
  result.rejected = std::move(read.rejected);
  result.error = std::move(read.error);
  if (!result.Ok()) return result;

  CatalogueBuilder builder(target, true);
  if (!builder.Error().empty()) {
    result.error = builder.Error();
    return result;
  }
  try {
    // Add reports failure by throwing SqliteError, Commit by returning a message.
    for (const CatalogueRow& row : read.rows) builder.Add(row);
  } catch (const SqliteError& e) {
    result.error = "Не удается записать каталог \"" + target.string() +
                   "\": " + CatalogueFailureCause(e.what()) + ".";
    return result;
  }
  if (const auto failure = builder.Commit()) {
    result.error = *failure;
    return result;
  }
  // The count of rows written, rejected ones excluded.
  result.imported = static_cast<int>(read.rows.size());
  result.zero_tail_rows = read.zero_tail_rows;
  return result;
}

}  // namespace loris
