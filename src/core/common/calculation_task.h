#pragma once
// What every calculation task of the program is to the window and the
// command line around it: a wizard of pages with "Далее" and "Назад", a
// report that grows with it, a project file it loads and saves, and what a
// walk through it gives (a JSON document, a summary for a person). The smoke
// exhaust and the supply ventilation wizards both implement it, so that what
// both need (the command-line report, input checks, drawings, a building
// summary) is written once against this interface.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/json_writer.h"
#include "common/message.h"
#include "common/project_kind.h"

namespace loris {

// What a walk through the wizard ended with.
struct WalkResult {
  std::optional<Message> message;   // the message that stopped it
  std::optional<int> stopped_page;  // 1-based page it stopped on
  // What was noted on the way without stopping it: the load note of the
  // project file and the questions answered "Да".
  std::vector<Message> warnings;
};

class CalculationTask {
 public:
  virtual ~CalculationTask() = default;

  virtual ProjectKind Kind() const = 0;
  virtual char Separator() const = 0;

  // ---- the buttons: "Далее" ("Расчет" on the last page) and "Назад"
  // The message to show, or none; the page moves on only when there is none.
  // A question (a value outside the usual range) is answered "Да" by
  // ConfirmQuestion and then "Далее" again: it is not asked again for the
  // same value.
  virtual std::optional<Message> Next() = 0;
  virtual void ConfirmQuestion() = 0;
  virtual void Back() = 0;
  // The page shown: its 1-based place in the pages of the project's variant,
  // and whether "Далее" reads "Расчет" there.
  virtual int PagePosition() const = 0;
  virtual bool OnLastPage() const = 0;

  // The report as shown: RTF bytes in code page 1251.
  virtual const std::string& ReportBytes() const = 0;

  // ---- project files
  // Loads a file of this task's kind; a missing, unreadable or foreign file
  // leaves everything as it was and the message says why.
  virtual std::optional<Message> LoadProjectFile(const std::string& path) = 0;
  // What the last load noticed in a file it loaded all the same.
  virtual const std::optional<Message>& LoadWarning() const = 0;
  // The message says why nothing was saved; `created` dates the header.
  virtual std::optional<Message> SaveProjectFile(const std::string& path,
                                                 std::string_view created) = 0;

  // ---- what a walk gives
  // The JSON document of "loris-smoke-cli report --json".
  virtual std::string ReportJson(const WalkResult& walk) const = 0;
  // A few lines for a person at a terminal.
  virtual std::string SummaryText(const WalkResult& walk) const = 0;
};

// "Далее" from the page shown up to the last page, then "Расчет" once, as the
// window's user does; the walk stops at the first warning or error. A
// question is answered "Да" and noted among the warnings, as is the task's
// load note; `strict` makes either stop the walk instead.
WalkResult WalkToCalculation(CalculationTask& task, bool strict = false);

// The head every "report" JSON document starts with: "kind", "variant",
// "message" (null or the text), "page" (null or the 1-based page where the
// wizard stopped) and "warnings" (the texts, an empty list when there are
// none). The object is left open for the rest.
void BeginReportJson(JsonWriter& json, ProjectKind kind, int variant, const WalkResult& walk);

// A new task of that kind (with its calculation), as a new window has it.
std::unique_ptr<CalculationTask> NewCalculationTask(ProjectKind kind, char separator);

// A project file loaded into a new task of the kind its content shows and
// walked to its calculation, as "report" does; or why it could not be read.
struct ComputedProject {
  std::unique_ptr<CalculationTask> task;
  WalkResult walk;
};
std::variant<ComputedProject, Message> ComputeProjectFile(const std::string& path, char separator,
                                                          bool strict = false);

}  // namespace loris
