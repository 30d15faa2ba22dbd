/*
 * Builds one summary row per project file. FindProjectFiles gathers the paths, and
 * SummarizeProject computes each file through ComputeProjectFile, fills the row's text columns
 * from the smoke or supply wizard and can also produce the file's report JSON. SummaryCsv and
 * SummaryJson then join the rows or documents, while MarkOf and SummaryStatus grade them. Every
 * column is a string already formatted with the caller's decimal separator, so the CSV writer
 * needs no knowledge of project kinds. SummaryColumns is the single column order shared by the CSV
 * header and each record.
 */
#include "summary/building_summary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <system_error>
#include <variant>

#include "common/calculation_task.h"
#include "common/json_writer.h"
#include "common/number_format.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

constexpr double kKelvin = 273.15;

// Folder walks pick files by extension alone, compared in lower case so that ".SMKPRJ" also
// counts.
bool IsProjectFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".smkprj" || ext == ".isrprj";
}

// Rounds to hundredths before formatting: 3.14159 becomes 314.159, rounds to 314, and is formatted
// as 3.14 with the given separator.
std::string Number(double value, char separator) {
  return FormatShortest(std::round(value * 100) / 100, separator);
}

// A field as RFC 4180 writes it: quoted when it holds the separator, a
// quote or a line break, its quotes doubled.
std::string CsvField(std::string_view text) {
  // Only text holding ';', a double quote, CR or LF is quoted, so a"b is written as "a""b" inside
  // surrounding quotes.
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// The wizard keeps temperatures in kelvin, so 273.15 is taken off for the °C columns, and 573.15 K
// shows as 300. The fan columns stay empty without a fan duty, and the smoke results are filled
// only when the calculation flag is set and a duty exists.
void SmokeColumns(const SmokeWizard& wizard, SummaryRow& row, char sep) {
  const SmokeProject& p = wizard.Project();
  row.variant = std::to_string(static_cast<int>(p.CalcVariant));
  row.name = p.ProjectName;
  if (const std::optional<SmokeFanDuty>& duty = wizard.FanDuty()) {
    row.fan_flow = Number(duty->FanFlow, sep);
    row.fan_pressure = Number(duty->FanPressure, sep);
    row.fan_temperature = Number(duty->FanTemp - kKelvin, sep);
  }
  if (const std::optional<AcceptedFan>& fan = wizard.Accepted()) {
    // A stale accepted fan keeps its designation, with a suffix marking the choice as outdated.
    row.chosen_fan = fan->designation + (wizard.AcceptedFanIsStale() ? " (выбор устарел)" : "");
  }
  if (wizard.ComputedValues().Calculation && wizard.FanDuty()) {
    const SmokeResults& r = wizard.Results();
    row.smoke_mass_flow = Number(r.GSmoke, sep);
    row.smoke_volume_flow = Number(r.LSmoke, sep);
    row.smoke_temperature = Number(r.TSmoke - kKelvin, sep);
  }
}

// With no fan duty in the results the function returns after variant and name, leaving the flow,
// mass flow and failed_checks columns empty. The pressure is optional on its own.
void SupplyColumns(const SupplyWizard& wizard, SummaryRow& row, char sep) {
  const SupplyProject& p = wizard.Project();
  row.variant = std::to_string(static_cast<int>(p.Variant));
  row.name = p.ProjectName;
  const std::optional<SupplyFanDuty> duty = SupplyFanDutyOf(wizard.Results());
  if (!duty) return;
  row.fan_flow = Number(duty->flow, sep);
  if (duty->pressure) row.fan_pressure = Number(*duty->pressure, sep);
  row.supply_mass_flow = Number(duty->mass_flow, sep);
  int failed = 0;
  // Counts the checks whose pass flag is false; "0" is written when all of them pass.
  for (const SupplyCheck& check : wizard.Compliance().checks) failed += check.pass ? 0 : 1;
  row.failed_checks = std::to_string(failed);
}

// The report document with "file" put first: the writer opens the object
// on a line of its own and indents members by two blanks.
std::string WithFileMember(const std::string& document, const std::string& file) {
  std::string with_file = document;
  // Inserts after the first line break, right after the opening brace, so "file" becomes the first
  // member at the writer's two-blank indent.
  with_file.insert(with_file.find('\n') + 1, "  \"file\": " + JsonQuote(file) + ",\n");
  return with_file;
}

// The document for a file that could not be computed: its path, a null kind and the refusal text.
std::string UnreadJson(const SummaryRow& row) {
  JsonWriter json;
  json.BeginObject();
  json.Key("file");
  json.String(row.file);
  json.Key("kind");
  json.Null();
  json.Key("message");
  json.String(row.message);
  json.EndObject();
  return json.Text();
}

}  // namespace

std::vector<std::filesystem::path> FindProjectFiles(
    const std::vector<std::filesystem::path>& paths) {
  // A std::set removes duplicates, such as a file named directly and also found inside a named
  // folder, and yields the paths in sorted order.
  std::set<std::filesystem::path> found;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
    // A path that is not a folder, including one whose check fails, goes to the else branch and is
    // taken as a file.
    if (std::filesystem::is_directory(path, error)) {
      for (auto it = std::filesystem::recursive_directory_iterator(
               path, std::filesystem::directory_options::skip_permission_denied, error);
           !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && IsProjectFile(it->path())) found.insert(it->path());
      }
    } else {
      // A file named is taken whatever its name: its row says what it is.
      found.insert(path);
    }
  }
  return {found.begin(), found.end()};
}

SummaryRow SummarizeProject(const std::filesystem::path& file, char separator,
                            std::string* report_json) {
  SummaryRow row;
  row.file = file.string();
  // ComputeProjectFile either refuses with a Message or returns the task and its walk; a refusal
  // ends the row early as unreadable, with kind left empty.
  std::variant<ComputedProject, Message> computed = ComputeProjectFile(row.file, separator);
  if (const Message* refused = std::get_if<Message>(&computed)) {
    row.message = refused->text;
    row.outcome = SummaryOutcome::kUnreadable;
    if (report_json) *report_json = UnreadJson(row);
    return row;
  }
  const ComputedProject& project = std::get<ComputedProject>(computed);
  // A stopped walk still fills every column it can; only the outcome and the message record the
  // stop.
  if (project.walk.message) {
    row.message = project.walk.message->text;
    row.outcome = SummaryOutcome::kStopped;
  }
  row.kind = ProjectKindKey(project.task->Kind());
  // The concrete wizard type picks the columns, so a task of any other type gets only its kind and
  // message.
  if (const auto* smoke = dynamic_cast<const SmokeWizard*>(project.task.get())) {
    SmokeColumns(*smoke, row, separator);
  } else if (const auto* supply = dynamic_cast<const SupplyWizard*>(project.task.get())) {
    SupplyColumns(*supply, row, separator);
  }
  if (report_json) *report_json = WithFileMember(project.task->ReportJson(project.walk), row.file);
  return row;
}

const std::array<SummaryColumnSpec, kSummaryColumnCount>& SummaryColumns() {
  // Built once on first call. The order here is the column order of every CSV record and its
  // header, and each entry points at the SummaryRow member it shows.
  static const std::array<SummaryColumnSpec, kSummaryColumnCount> columns{{
      {"file", "Файл", false, &SummaryRow::file},
      {"kind", "Вид", false, &SummaryRow::kind},
      {"variant", "Вариант", true, &SummaryRow::variant},
      {"name", "Наименование", false, &SummaryRow::name},
      {"message", "Сообщение", false, &SummaryRow::message},
      {"fan_flow", "Расход вентилятора, м³/ч", true, &SummaryRow::fan_flow},
      {"fan_pressure", "Давление, Па", true, &SummaryRow::fan_pressure},
      {"fan_temperature", "Температура, °C", true, &SummaryRow::fan_temperature},
      {"chosen_fan", "Принятый вентилятор", false, &SummaryRow::chosen_fan},
      {"failed_checks", "Не выполнено требований", true, &SummaryRow::failed_checks},
      {"smoke_mass_flow", "Расход дыма, кг/с", true, &SummaryRow::smoke_mass_flow},
      {"smoke_volume_flow", "Расход дыма, м³/ч", true, &SummaryRow::smoke_volume_flow},
      {"smoke_temperature", "Температура дыма, °C", true, &SummaryRow::smoke_temperature},
      {"supply_mass_flow", "Расход воздуха, кг/с", true, &SummaryRow::supply_mass_flow},
  }};
  return columns;
}

SummaryMark MarkOf(const SummaryRow& row) {
  if (row.outcome == SummaryOutcome::kUnreadable) return SummaryMark::kUnreadable;
  if (row.outcome == SummaryOutcome::kStopped) return SummaryMark::kStopped;
  // atoi gives 0 for an empty failed_checks, as in smoke rows or rows without a duty, so those
  // rows are never marked as failing.
  if (std::atoi(row.failed_checks.c_str()) > 0) return SummaryMark::kFailedChecks;
  return SummaryMark::kNone;
}

std::string SummaryCsv(const std::vector<SummaryRow>& rows) {
  std::string csv;
  // Writes one CSV record, asking field_of for each column's text in SummaryColumns order, with
  // ';' between fields and CR LF at the end.
  const auto record = [&csv](const auto& field_of) {
    bool first = true;
    for (const SummaryColumnSpec& column : SummaryColumns()) {
      if (!first) csv += ';';
      csv += CsvField(field_of(column));
      first = false;
    }
    csv += "\r\n";
  };
  // The header row uses the column keys, not the headings.
  record([](const SummaryColumnSpec& column) { return column.key; });
  for (const SummaryRow& r : rows) {
    record([&r](const SummaryColumnSpec& column) { return std::string_view(r.*column.field); });
  }
  return csv;
}

std::string SummaryJson(const std::vector<std::string>& report_jsons) {
  // An empty list is written as "[]" on one line rather than as brackets on separate lines.
  if (report_jsons.empty()) return "[]\n";
  std::string list = "[";
  for (std::size_t i = 0; i < report_jsons.size(); ++i) {
    list += i == 0 ? "\n" : ",\n";
    // Each document one level deeper.
    std::string_view document = report_jsons[i];
    while (!document.empty() && document.back() == '\n') document.remove_suffix(1);
    std::size_t start = 0;
    // Trailing line breaks were dropped just above, so the closing brace is the last line
    // indented, and "{\n}\n" is added as "  {\n  }". The <= lets the final line, which has no
    // break after it, be copied too; find returns npos there and min clamps end to the size.
    while (start <= document.size()) {
      const std::size_t end = std::min(document.find('\n', start), document.size());
      list += "  ";
      list += document.substr(start, end - start);
      if (end < document.size()) list += '\n';
      start = end + 1;
    }
  }
  return list + "\n]\n";
}

int SummaryStatus(const std::vector<SummaryRow>& rows) {
  int status = 0;
  for (const SummaryRow& r : rows) {
    // An unreadable file decides the status at once, while a stopped walk only sets 3, which a
    // later unreadable row still overrides.
    if (r.outcome == SummaryOutcome::kUnreadable) return 1;
    if (r.outcome == SummaryOutcome::kStopped) status = 3;
  }
  return status;
}

}  // namespace loris
