#include "summary/building_summary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <system_error>
#include <variant>

#include "common/calculation_task.h"
#include "common/number_format.h"
#include "common/project_kind.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {
namespace {

constexpr double kKelvin = 273.15;

bool IsProjectFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".smkprj" || ext == ".isrprj";
}

std::string Number(double value, char separator) {
  return FormatShortest(std::round(value * 100) / 100, separator);
}

// A field as RFC 4180 writes it: quoted when it holds the separator, a
// quote or a line break, its quotes doubled.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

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
    row.chosen_fan = fan->designation + (wizard.AcceptedFanIsStale() ? " (выбор устарел)" : "");
  }
  if (wizard.ComputedValues().Calculation && wizard.FanDuty()) {
    const SmokeResults& r = wizard.Results();
    row.smoke_mass_flow = Number(r.GSmoke, sep);
    row.smoke_volume_flow = Number(r.LSmoke, sep);
    row.smoke_temperature = Number(r.TSmoke, sep);
  }
}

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
  for (const SupplyCheck& check : wizard.Compliance().checks) failed += check.pass ? 0 : 1;
  row.failed_checks = std::to_string(failed);
}

}  // namespace

std::vector<std::filesystem::path> FindProjectFiles(
    const std::vector<std::filesystem::path>& paths) {
  std::set<std::filesystem::path> found;
  for (const std::filesystem::path& path : paths) {
    std::error_code error;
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

SummaryRow SummarizeProject(const std::filesystem::path& file, char separator) {
  SummaryRow row;
  row.file = file.string();
  const std::variant<KindedProjectFile, Message> read = ReadKindedProjectFile(file.string());
  if (const Message* refused = std::get_if<Message>(&read)) {
    row.message = refused->text;
    row.outcome = SummaryOutcome::kUnreadable;
    return row;
  }
  const ProjectKind kind = std::get<KindedProjectFile>(read).kind;
  const std::unique_ptr<CalculationTask> task = NewCalculationTask(kind, separator);
  if (const std::optional<Message> error = task->LoadProjectFile(file.string())) {
    row.message = error->text;
    row.outcome = SummaryOutcome::kUnreadable;
    return row;
  }
  const WalkResult walk = WalkToCalculation(*task);
  if (walk.message) {
    row.message = walk.message->text;
    row.outcome = SummaryOutcome::kStopped;
  }
  if (const auto* smoke = dynamic_cast<const SmokeWizard*>(task.get())) {
    row.kind = "smoke_exhaust";
    SmokeColumns(*smoke, row, separator);
  } else if (const auto* supply = dynamic_cast<const SupplyWizard*>(task.get())) {
    row.kind = "supply_ventilation";
    SupplyColumns(*supply, row, separator);
  }
  return row;
}

std::string SummaryCsv(const std::vector<SummaryRow>& rows) {
  std::string csv =
      "file;kind;variant;name;message;fan_flow;fan_pressure;fan_temperature;chosen_fan;"
      "failed_checks;smoke_mass_flow;smoke_volume_flow;smoke_temperature;supply_mass_flow\r\n";
  for (const SummaryRow& r : rows) {
    const std::string fields[] = {r.file,
                                  r.kind,
                                  r.variant,
                                  r.name,
                                  r.message,
                                  r.fan_flow,
                                  r.fan_pressure,
                                  r.fan_temperature,
                                  r.chosen_fan,
                                  r.failed_checks,
                                  r.smoke_mass_flow,
                                  r.smoke_volume_flow,
                                  r.smoke_temperature,
                                  r.supply_mass_flow};
    bool first = true;
    for (const std::string& f : fields) {
      if (!first) csv += ';';
      csv += CsvField(f);
      first = false;
    }
    csv += "\r\n";
  }
  return csv;
}

int SummaryStatus(const std::vector<SummaryRow>& rows) {
  int status = 0;
  for (const SummaryRow& r : rows) {
    if (r.outcome == SummaryOutcome::kUnreadable) return 1;
    if (r.outcome == SummaryOutcome::kStopped) status = 3;
  }
  return status;
}

}  // namespace loris
