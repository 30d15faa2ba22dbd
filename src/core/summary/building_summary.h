#pragma once
// One table of a building's systems: every project found computed as its
// window would compute it, a row each, written as CSV (RFC 4180, ";"
// between fields, UTF-8). A file that cannot be read or is no project of
// the program is a row with the reason; a project whose walk stops is a row
// with its message. The run never stops half way.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loris {

// The project files under `paths` (files as given, folders recursively;
// ".smkprj" and ".isrprj" in any case), in path order, each once.
std::vector<std::filesystem::path> FindProjectFiles(
    const std::vector<std::filesystem::path>& paths);

enum class SummaryOutcome { kComputed, kStopped, kUnreadable };

struct SummaryRow {
  std::string file;
  std::string kind;     // "smoke_exhaust", "supply_ventilation"; empty when unreadable
  std::string variant;  // the variant number as report --json gives it
  std::string name;
  std::string message;  // the stop, or why the file was not read
  std::string fan_flow, fan_pressure, fan_temperature;
  std::string chosen_fan;
  std::string failed_checks;
  // The kind's main results.
  std::string smoke_mass_flow, smoke_volume_flow, smoke_temperature;
  std::string supply_mass_flow;
  SummaryOutcome outcome = SummaryOutcome::kComputed;
};

// The columns of the table, in order: the CSV names them by `key`, the
// window and the printed table head them with `heading` (the unit after a
// comma).
struct SummaryColumnSpec {
  std::string_view key;
  std::string_view heading;
  bool numeric;
  std::string SummaryRow::*field;
};
inline constexpr int kSummaryColumnCount = 14;
const std::array<SummaryColumnSpec, kSummaryColumnCount>& SummaryColumns();

// How a row stands out, the first that applies: its file not read, its walk
// stopped, a check failed; else not at all.
enum class SummaryMark { kUnreadable, kStopped, kFailedChecks, kNone };
SummaryMark MarkOf(const SummaryRow& row);

// Numbers with `separator` as the decimal separator. With `report_json`
// also the project's "report --json" document with "file" as its first
// member (for a file not read: "file", "kind" null and "message").
SummaryRow SummarizeProject(const std::filesystem::path& file, char separator,
                            std::string* report_json = nullptr);

// The header row and one row a project, CR LF line ends.
std::string SummaryCsv(const std::vector<SummaryRow>& rows);

// The documents of SummarizeProject as one JSON list.
std::string SummaryJson(const std::vector<std::string>& report_jsons);

// 1 when a file could not be read, else 3 when a walk stopped, else 0.
int SummaryStatus(const std::vector<SummaryRow>& rows);

}  // namespace loris
