/*
 * Drives a CalculationTask the way the window's user does and packages the result.
 * WalkToCalculation presses "Далее" until the calculation on the last page or the first stopping
 * message. BeginReportJson writes the head shared by report JSON documents. ComputeProjectFile
 * chains reading the file's kind, creating the matching task, loading the file and walking it. Any
 * kind other than supply ventilation gets a smoke exhaust wizard with its calculation attached.
 */
#include "common/calculation_task.h"

#include <utility>

#include "common/input_limits.h"
#include "smoke_exhaust/smoke_calculation.h"
#include "smoke_exhaust/smoke_wizard.h"
#include "supply_ventilation/supply_wizard.h"

namespace loris {

WalkResult WalkToCalculation(CalculationTask& task, bool strict) {
  WalkResult walk;
  // The load note is handled before any page: in strict mode it stops the walk on the page shown,
  // otherwise it becomes the first warning.
  if (const std::optional<Message>& note = task.LoadWarning()) {
    if (strict) {
      walk.message = note;
      walk.stopped_page = task.PagePosition();
      return walk;
    }
    walk.warnings.push_back(*note);
  }
  for (;;) {
    const int page = task.PagePosition();
    // The page and the last-page flag are taken before Next, since a successful Next moves on; a
    // stop is reported on the page where the button was pressed.
    const bool last = task.OnLastPage();
    walk.message = task.Next();
    if (walk.message && walk.message->severity == Severity::kQuestion) {
      // A question is turned into a warning; in strict mode it then stops the walk like any other
      // message.
      walk.message = AsWarning(*std::move(walk.message));
      if (!strict) {
        walk.warnings.push_back(*std::move(walk.message));
        walk.message.reset();
        task.ConfirmQuestion();
        continue;  // the same page again, the value confirmed
      }
    }
    if (walk.message) {
      walk.stopped_page = page;
      return walk;
    }
    // Next succeeded on the last page, which was the calculation, so the walk ends with no
    // message.
    if (last) return walk;
  }
}

void BeginReportJson(JsonWriter& json, ProjectKind kind, int variant, const WalkResult& walk) {
  json.BeginObject();
  json.Key("kind");
  json.String(ProjectKindKey(kind));
  json.Key("variant");
  json.Integer(variant);
  json.Key("message");
  if (walk.message) {
    json.String(walk.message->text);
  } else {
    json.Null();
  }
  json.Key("page");
  if (walk.stopped_page) {
    json.Integer(*walk.stopped_page);
  } else {
    json.Null();
  }
  json.Key("warnings");
  json.BeginArray();
  for (const Message& warning : walk.warnings) json.String(warning.text);
  json.EndArray();
}

std::unique_ptr<CalculationTask> NewCalculationTask(ProjectKind kind, char separator) {
  if (kind == ProjectKind::kSupplyVentilation) return std::make_unique<SupplyWizard>(separator);
  auto smoke = std::make_unique<SmokeWizard>(separator);
  smoke->SetCalculation(CalculateSmokeExhaust);
  return smoke;
}

std::variant<ComputedProject, Message> ComputeProjectFile(const std::string& path, char separator,
                                                          bool strict) {
  std::variant<KindedProjectFile, Message> read = ReadKindedProjectFile(path);
  // A file whose kind cannot be read is refused before any task is created.
  if (Message* refused = std::get_if<Message>(&read)) return std::move(*refused);
  ComputedProject computed;
  computed.task = NewCalculationTask(std::get<KindedProjectFile>(read).kind, separator);
  if (std::optional<Message> error = computed.task->LoadProjectFile(path)) return std::move(*error);
  computed.walk = WalkToCalculation(*computed.task, strict);
  return computed;
}

}  // namespace loris
