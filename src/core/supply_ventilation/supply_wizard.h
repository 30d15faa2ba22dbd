#pragma once
// The supply ventilation window's wizard as logic without widgets.
//
// The window forwards what the user types (SetText), the radios chosen and
// the buttons pressed (Next, Back) and shows what this class answers: the
// page, which boxes are enabled and what they show, the hint labels, the
// group layout, and the report bytes. The command-line program drives the
// same class.
//
// "Далее" rebuilds the report, reads every page of the variant's sequence up
// to the shown page (each storing its quantities and writing its lines) and,
// on a last page, runs the calculation. A box holding a number too large for
// its type, or a calculation that stops on an invalid floating-point
// operation, stops the press: the page stays, and the project and the report
// keep what the previous press left.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/calculation_task.h"
#include "common/input_limits.h"
#include "common/message.h"
#include "reports/rtf_document.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_pages.h"
#include "supply_ventilation/supply_project.h"
#include "supply_ventilation/supply_results.h"

namespace loris {

// The heading over the calculation, where the window shows the report from
// after "Расчет".
inline constexpr std::string_view kSupplyCalculationHeading = "РАСЧЕТ";

// The radio pairs of the condition flags.
enum class SupplyFlag {
  kSWJoinWall,
  kSWWithExit,
  kFirstFloorNotJoinSW,
  kExitsToSWViaDoor,
  kSWWithoutSection,
  kLiftJoinWall,
  kLiftFenceHallAll,
  kLiftJoinUG,
  kDoorGasProof,
};

struct SupplyWizardState {
  SupplyPage page = SupplyPage::kStart;
  bool back_enabled = false;
  std::string forward_caption;  // "Далее" or "Расчет"
  // tsh3_OGUG
  bool window_group_visible = true;  // " Оконные проёмы лестничной клетки "
  bool og_fan_data_visible = true;   // gbOGFanSelect
  bool ug_fan_data_visible = false;  // gbUGFanSelect
  // tsh3_Tmbr: one group collapsed to 2 pixels, the other at its design height.
  bool airlock_group_collapsed = false;
  bool curtain_group_collapsed = true;
  std::string og_press_floor_hint;  // LabTmbrOGPressFloorTip
  std::string ug_press_floor_hint;  // LabTmbrUGPressFloorTip
};

class SupplyWizard : public CalculationTask {
 public:
  explicit SupplyWizard(char separator);

  ProjectKind Kind() const override { return ProjectKind::kSupplyVentilation; }
  char Separator() const override { return separator_; }
  const SupplyProject& Project() const { return project_; }

  // ---- what the user types and chooses
  void SetText(SupplyEdit edit, std::string_view text);
  const std::string& Text(SupplyEdit edit) const { return project_.Edits[edit]; }
  bool Enabled(SupplyEdit edit) const { return !project_.Edits.Disabled(edit); }
  void SetProjectName(std::string_view text) { project_.ProjectName = text; }
  void SelectVariant(SupplyVariant variant) { project_.Choices.variant = variant; }
  // Checks one button of a radio pair; the stairwell's outer-wall and
  // floor-exit pairs enable or disable their box at once.
  void SelectFlag(SupplyFlag flag, bool value);
  bool FlagChecked(SupplyFlag flag) const;
  void SelectTmbrVariant(std::int32_t tmbr_variant);

  // ---- the buttons
  std::optional<Message> Next() override;
  void ConfirmQuestion() override;
  void Back() override;

  SupplyPage Page() const { return page_; }
  // The start page is the first, then the pages of the variant.
  int PagePosition() const override;
  bool OnLastPage() const override;
  SupplyWizardState State() const;
  const RtfDocument& Report() const { return report_; }
  const std::string& ReportBytes() const override { return report_.Bytes(); }
  const SupplyResults& Results() const { return results_; }
  // The checks of the calculation the report shows; nothing before one.
  SupplyCompliance Compliance() const;

  // ---- the project's own limits of the code's requirements
  const RequirementOverrides& Requirements() const { return project_.Requirements; }
  // Sets one bound (nullopt: the code's again); a report that shows a
  // calculation gets its checks written anew.
  void SetRequirementBound(std::string_view id, bool max, std::optional<double> value);

  // ---- project files
  // Reads a ".isrprj" file; the start page is shown and the report keeps
  // what it shows. A missing or unreadable file leaves everything as it was.
  std::optional<Message> LoadProjectFile(const std::string& path) override;
  const std::optional<Message>& LoadWarning() const override { return load_warning_; }
  // Takes the variant's boxes and radios as the save does and writes the
  // file atomically; the message says why nothing was saved.
  std::optional<Message> SaveProjectFile(const std::string& path,
                                         std::string_view created) override;
  // The JSON document (supply_json.h) and the summary (supply_summary.h).
  std::string ReportJson(const WalkResult& walk) const override;
  std::string SummaryText(const WalkResult& walk) const override;
  // The project as a save would take it from the boxes and radios.
  std::optional<Message> TakeForSave(SupplyProject& taken) const;
  // Replaces the project by one read from a file and shows the start page.
  void LoadProject(SupplyProject project);

 private:
  void Enable(SupplyEdit edit, bool enabled);
  void Advance();

  char separator_;
  SupplyProject project_;
  RtfDocument report_;
  SupplyPage page_ = SupplyPage::kStart;
  SupplyResults results_;
  // The report without its checks and the project it was calculated for,
  // while the report shows a calculation: a changed limit rewrites the checks.
  struct ShownCalculation {
    RtfDocument lines;
    SupplyProject project;
  };
  std::optional<ShownCalculation> shown_;
  std::optional<Message> load_warning_;
  ConfirmedQuestions confirmed_;
  bool window_group_visible_ = true;
  bool og_fan_data_visible_ = true;
  bool airlock_group_collapsed_ = false;
  std::string og_hint_, ug_hint_;
};

// What a walk through the wizard ended with (WalkToCalculation of
// calculation_task.h walks it).
using SupplyWalkResult = WalkResult;

}  // namespace loris
