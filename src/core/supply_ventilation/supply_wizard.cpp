/*
 * Implements the supply-ventilation wizard without widgets. Next rebuilds the report on copies of
 * the project and results by reading each page up to the shown one, and calculates on the last
 * page. It commits the copies only when nothing stopped; Advance then sets the enabled boxes and
 * layout flags for the following page. Enable clears a box it disables and refills a box it
 * re-enables from the project's quantity. Loading reads into a copy and returns to the start page.
 * Saving takes the box values through TakeForSave, writes the file, and copies the taken fields
 * back into the project.
 */
#include "supply_ventilation/supply_wizard.h"

#include <array>
#include <utility>

#include "common/box_reader.h"
#include "common/ini_file.h"
#include "common/ini_file_error.h"
#include "supply_ventilation/airlock_zone_formulas.h"
#include "supply_ventilation/lift_formulas.h"
#include "supply_ventilation/stairwell_formulas.h"
#include "supply_ventilation/supply_compliance.h"
#include "supply_ventilation/supply_constants.h"
#include "supply_ventilation/supply_fields.h"
#include "supply_ventilation/supply_json.h"
#include "supply_ventilation/supply_page_reading.h"
#include "supply_ventilation/supply_project_file.h"
#include "supply_ventilation/supply_summary.h"

namespace loris {
namespace {

using E = SupplyEdit;

// These groups are enabled or disabled together in Advance.
constexpr std::array kStairWindBoxes{E::kKoefWW, E::kKoefWS, E::kKoefW0};
constexpr std::array kLiftWindBoxes{E::kLiftKoefWW, E::kLiftKoefWS, E::kLiftKoefW0,
                                    E::kLiftWindSpeed};
constexpr std::array kZoneFloorBoxes{E::kSWZoneLowerFloor, E::kSWZoneUpperFloor};
constexpr std::array kOutsideExitBoxes{E::kOutsideDoorArea, E::kOutsideDoorHeight,
                                       E::kOutDoorSeriesQty, E::kOutsideDoorKoefXid,
                                       E::kOutsideTambourKoefXir};
constexpr std::array kWindowBoxes{E::kWinAirPenetration, E::kWindowArea};

// kDoorDasProof and any value outside the enum fall through to DoorGasProof.
bool& FlagOf(SupplyFlags& flags, SupplyFlag flag) {
  switch (flag) {
    case SupplyFlag::kSWJoinWall:
      return flags.SWJoinWall;
    case SupplyFlag::kSWWithExit:
      return flags.SWWithExit;
    case SupplyFlag::kFirstFloorNotJoinSW:
      return flags.FirstFloorNotJoinSW;
    case SupplyFlag::kExitsToSWViaDoor:
      return flags.ExitsToSWViaDoor;
    case SupplyFlag::kSWWithoutSection:
      return flags.SWWithoutSection;
    case SupplyFlag::kLiftJoinWall:
      return flags.LiftJoinWall;
    case SupplyFlag::kLiftFenceHallAll:
      return flags.LiftFenceHallAll;
    case SupplyFlag::kLiftJoinUG:
      return flags.LiftJoinUG;
    case SupplyFlag::kDoorGasProof:
      break;
  }
  return flags.DoorGasProof;
}

// Runs the variant's calculation and writes its lines.
std::optional<Message> Calculate(SupplyProject& p, RtfDocument& doc, SupplyResults& results,
                                 char separator) {
  switch (p.Variant) {
    case SupplyVariant::kStairwellAbove:
    case SupplyVariant::kStairwellUnder: {
      const bool above = p.Variant == SupplyVariant::kStairwellAbove;
      // Only the above-ground stairwell calculation takes the separator.
      StairwellOutcome outcome = above ? CalcStairwellAbove(p, separator) : CalcStairwellBelow(p);
      if (outcome.failure) return outcome.failure;
      if (above) {
        WriteStairwellAbove(doc, p, outcome.results, separator);
      } else {
        WriteStairwellBelow(doc, p, outcome.results, separator);
      }
      results = outcome.results;
      break;
    }
    case SupplyVariant::kLiftAbove: {
      LiftResults r = CalcLiftAbove(p);
      WriteLiftAbove(doc, p, r, separator);
      results = r;
      break;
    }
    case SupplyVariant::kLiftUnder: {
      LiftResults r = CalcLiftBelow(p);
      WriteLiftBelow(doc, p, r, separator);
      results = r;
      break;
    }
    case SupplyVariant::kAirlock: {
      AirlockResults r = CalcAirlock(p);
      WriteAirlock(doc, p, r, separator);
      results = std::move(r);
      break;
    }
    case SupplyVariant::kSafetyZone: {
      ZoneResults r = CalcSafetyZone(p);
      WriteSafetyZone(doc, p, r, separator);
      results = std::move(r);
      break;
    }
  }
  return std::nullopt;
}

}  // namespace

// The report starts as the empty frame, already finished, so ReportBytes is valid before the first
// press.
SupplyWizard::SupplyWizard(char separator)
    : separator_(separator), project_(NewSupplyProject(separator)) {
  WriteSupplyReportFrame(report_);
  RTFFinish(report_);
}

void SupplyWizard::SetText(SupplyEdit edit, std::string_view text) {
  if (project_.Edits.Disabled(edit)) return;  // a disabled box takes no typing
  project_.Edits[edit] = text;
}

void SupplyWizard::SelectFlag(SupplyFlag flag, bool value) {
  FlagOf(project_.Choices.flags, flag) = value;
  // Enabling refills the box from the project's quantity; disabling clears its text.
  if (flag == SupplyFlag::kSWJoinWall) Enable(E::kBuildingHeight, value);        // ChangeTerm1
  if (flag == SupplyFlag::kExitsToSWViaDoor) Enable(E::kOGStairWellQty, value);  // ChangeTerm4
}

bool SupplyWizard::FlagChecked(SupplyFlag flag) const {
  // The flags are copied because FlagOf needs a mutable reference.
  SupplyFlags flags = project_.Choices.flags;
  return FlagOf(flags, flag);
}

void SupplyWizard::SelectTmbrVariant(std::int32_t tmbr_variant) {
  // A value outside 0..9 becomes 0; for example, 12 is stored as 0.
  project_.Choices.TmbrVariant = tmbr_variant >= 0 && tmbr_variant <= 9 ? tmbr_variant : 0;
}

void SupplyWizard::Enable(SupplyEdit edit, bool enabled) {
  bool& disabled = project_.Edits.disabled[static_cast<int>(edit)];
  const bool was_enabled = !disabled;
  disabled = !enabled;
  if (!enabled) {
    // A disabled box holds no text, so a save or page read cannot take a stale value from it.
    project_.Edits[edit].clear();
  } else if (!was_enabled) {
    // A box that becomes enabled shows its quantity. One that stays enabled
    // keeps what the user typed: "Назад" reads nothing, so the quantity may
    // be older than the text (a page left by "Назад" and reached again).
    project_.Edits[edit] = BoxText(SupplyBoxOf(edit), project_, separator_);
  }
}

// Everything works on copies, and the members are assigned only after the last early return. A box
// out of limits, a read failure, a question or a failed calculation therefore leaves the project,
// report, results and page as the previous press left them.
std::optional<Message> SupplyWizard::Next() {
  RtfDocument doc;
  WriteSupplyReportFrame(doc);
  SupplyProject p = project_;
  // The chosen variant becomes the project's variant only when the start page is left.
  if (page_ == SupplyPage::kStart) p.Variant = p.Choices.variant;
  WriteSupplyProjectLines(doc, p);
  SupplyResults results = results_;
  std::optional<ShownCalculation> shown;
  if (page_ != SupplyPage::kStart) {
    BoxReader reader(separator_);
    InputCheckRun checks(confirmed_, separator_);
    for (SupplyPage page : SupplyPageSequence(p.Variant)) {
      ReadSupplyPage(page, p, reader, doc, &checks);
      // A box outside its limits stops before anything it would feed.
      if (checks.Stopped()) return checks.Outcome();
      if (reader.Failed()) return reader.Failure();
      // Pages after the shown one are not read.
      if (page == page_) break;
    }
    // A question from the checks ends the press before any calculation.
    if (std::optional<Message> question = checks.Outcome()) return question;
    if (IsLastSupplyPage(page_)) {
      RTFAddRaw(doc, "\\par ");
      RTFAddSection(doc, kSupplyCalculationHeading);
      if (std::optional<Message> failure = Calculate(p, doc, results, separator_)) return failure;
      // The copy is taken before the compliance section, so SetRequirementBound can write fresh
      // checks on top of these lines.
      shown = ShownCalculation{doc, p};
      // After the calculation's own lines, whether the system meets the code.
      WriteComplianceSection(doc, CheckSupplyCompliance(p, results), separator_);
    }
  }
  RTFFinish(doc);
  project_ = std::move(p);
  report_ = std::move(doc);
  results_ = std::move(results);
  shown_ = std::move(shown);
  // Advance runs after the commit because it reads the newly stored project.
  Advance();
  return std::nullopt;
}

// The checks use the project stored with the calculation, not the one the boxes hold now.
SupplyCompliance SupplyWizard::Compliance() const {
  if (!shown_) return {};
  return CheckSupplyCompliance(shown_->project, results_);
}

// The override is kept in the project even before a calculation. Afterwards, only the checks are
// rewritten, and the results stay as calculated.
void SupplyWizard::SetRequirementBound(std::string_view id, bool max, std::optional<double> value) {
  SetOverrideBound(project_.Requirements, id, max, value);
  if (!shown_) return;
  shown_->project.Requirements = project_.Requirements;
  RtfDocument doc = shown_->lines;
  WriteComplianceSection(doc, Compliance(), separator_);
  RTFFinish(doc);
  report_ = std::move(doc);
}

void SupplyWizard::ConfirmQuestion() { confirmed_.ConfirmPending(); }

// Sets up the boxes for the pages that follow the one being left, then moves to the next page.
void SupplyWizard::Advance() {
  SupplyProject& p = project_;
  const bool above = p.Variant == SupplyVariant::kStairwellAbove;
  switch (page_) {
    case SupplyPage::kStart:
      if (above) Enable(E::kOGStairWellQty, p.Choices.flags.ExitsToSWViaDoor);
      break;
    case SupplyPage::kOG1:
      for (E edit : kStairWindBoxes) Enable(edit, p.WindTaken);
      for (E edit : kZoneFloorBoxes) Enable(edit, !p.SWWithoutSection);
      break;
    case SupplyPage::kUG1:
      // The underground sequence enables the wind boxes unconditionally and disables the zone
      // floor boxes.
      for (E edit : kStairWindBoxes) Enable(edit, true);
      Enable(E::kGasMassExps, true);
      for (E edit : kZoneFloorBoxes) Enable(edit, false);
      break;
    case SupplyPage::kStair2: {
      if (above)
        p.OutsideExitUsed = OutsideExitUsedOf(p.SWWithExit, p.SWWithoutSection, p.SWZoneLowerFloor);
      for (E edit : kOutsideExitBoxes) Enable(edit, !above || p.OutsideExitUsed);
      // These layout flags change only when the second stairwell page is left; State shows the
      // underground fan group exactly when the above-ground one is hidden.
      window_group_visible_ = above;
      if (above) {
        for (E edit : kWindowBoxes) Enable(edit, p.SWJoinWall);
      }
      og_fan_data_visible_ = above;
      break;
    }
    case SupplyPage::kLift2:
      for (E edit : kLiftWindBoxes) {
        Enable(edit, p.Variant == SupplyVariant::kLiftUnder || p.LiftJoinWall);
      }
      break;
    case SupplyPage::kAirlock1:
      // An air curtain disables the inside temperature box, which also clears its text.
      Enable(E::kTmbrInsideAirTemp, p.TmbrCalcType != kFloorAirCurtain);
      break;
    case SupplyPage::kAirlock2:
      airlock_group_collapsed_ = p.TmbrCalcType == kFloorAirCurtain;
      // For example, 12 floors above ground give "(от 1 до 12)", and 3 below give "(от -1 до -3)".
      // The count is cast to a signed 64-bit type before negation, and a count of 0 gives an empty
      // hint.
      og_hint_ = p.OGFloorQty > 0 ? "(от 1 до " + std::to_string(p.OGFloorQty) + ")" : "";
      ug_hint_ = p.UGFloorQty > 0
                     ? "(от -1 до " + std::to_string(-static_cast<std::int64_t>(p.UGFloorQty)) + ")"
                     : "";
      break;
    default:
      break;
  }
  // The page moves only after the boxes are set, so the next page shows them already enabled or
  // disabled.
  page_ = NextSupplyPage(page_, p.Variant);
}

// Back reads no boxes and leaves the project and report unchanged.
void SupplyWizard::Back() { page_ = PreviousSupplyPage(page_, project_.Variant); }

SupplyWizardState SupplyWizard::State() const {
  SupplyWizardState s;
  s.page = page_;
  s.back_enabled = page_ != SupplyPage::kStart;
  s.forward_caption = IsLastSupplyPage(page_) ? "Расчет" : "Далее";
  s.window_group_visible = window_group_visible_;
  s.og_fan_data_visible = og_fan_data_visible_;
  s.ug_fan_data_visible = !og_fan_data_visible_;
  s.airlock_group_collapsed = airlock_group_collapsed_;
  s.curtain_group_collapsed = !airlock_group_collapsed_;
  s.og_press_floor_hint = og_hint_;
  s.ug_press_floor_hint = ug_hint_;
  return s;
}

// ------------------------------------------------------------ files

void SupplyWizard::LoadProject(SupplyProject project) {
  // Only the project, page and confirmations are replaced; the report, results and shown
  // calculation stay. Clearing the confirmations keeps questions confirmed for the previous
  // project from passing for this one.
  project_ = std::move(project);
  page_ = SupplyPage::kStart;
  confirmed_.Clear();
}

std::optional<Message> SupplyWizard::LoadProjectFile(const std::string& path) {
  std::variant<KindedProjectFile, Message> read = ReadKindedProjectFile(path);
  // A refused read returns before anything is changed, including the previous load warning.
  if (Message* refused = std::get_if<Message>(&read)) return std::move(*refused);
  const KindedProjectFile& file = std::get<KindedProjectFile>(read);
  if (file.kind != ProjectKind::kSupplyVentilation) {
    return OtherKindLoadMessage(path, file.kind, ProjectKind::kSupplyVentilation);
  }
  load_warning_.reset();
  // The file is read over a copy of the current project, which replaces the project only once
  // reading is done.
  SupplyProject p = project_;
  LoadNotes notes;
  ReadSupplyProject(file.ini, p, separator_, notes);
  LoadProject(std::move(p));
  load_warning_ = ::loris::LoadWarning(notes, path);
  return std::nullopt;
}

// Works on a copy, so the wizard is unchanged. Only real and integer members backed by a box are
// taken; other field kinds are skipped. On a read failure `taken` is left as it was.
std::optional<Message> SupplyWizard::TakeForSave(SupplyProject& taken) const {
  SupplyProject p = project_;
  p.Variant = p.Choices.variant;
  StoreFlags(p, p.Choices.flags);
  p.TmbrVariant = p.Choices.TmbrVariant;
  BoxReader reader(separator_);
  for (const SupplyField& field : SupplyFileFields(p.Variant)) {
    BoxMember<SupplyProject> member;
    if (const auto* real = std::get_if<double SupplyProject::*>(&field.member)) {
      member = *real;
    } else if (const auto* integer = std::get_if<std::int32_t SupplyProject::*>(&field.member)) {
      member = *integer;
    } else {
      continue;
    }
    const SupplyBox* box = VariantBoxOf(p.Variant, member);
    if (box == nullptr) continue;
    // The curtain's page asks for no inside temperature: its empty box must
    // not turn the temperature the project holds into 0.
    if (box->edit == E::kTmbrInsideAirTemp && p.Edits.Disabled(box->edit)) continue;
    StoreBoxMember(p, box->member,
                   HeldValueOf(reader.Read(p.Edits[box->edit], box->filter), box->unit));
  }
  // Every box is read before the failure is checked.
  if (reader.Failed()) return reader.Failure();
  taken = std::move(p);
  return std::nullopt;
}

std::optional<Message> SupplyWizard::SaveProjectFile(const std::string& path,
                                                     std::string_view created) {
  if (std::optional<Message> refused =
          OtherKindSaveRefusal(path, ProjectKind::kSupplyVentilation)) {
    return refused;
  }
  // The texts are checked against the file's code page before any box is taken.
  if (std::optional<std::string> refused = CheckSupplyTextsForCodePage(project_)) {
    return Message{Severity::kError, *refused};
  }
  SupplyProject taken;
  if (std::optional<Message> failed = TakeForSave(taken)) return failed;
  try {
    WriteSupplyProject(taken, separator_, created).Save(path);
  } catch (const IniFileError& error) {
    return Message{Severity::kError, error.what()};
  }
  // Saving stores what it took, as the page reading would.
  project_.Variant = taken.Variant;
  for (const SupplyField& field : SupplyFileFields(taken.Variant)) {
    std::visit(
        [&](const auto& member) {
          using M = std::decay_t<decltype(member)>;
          // Coded fields and field blocks are not copied back; only plain members are.
          if constexpr (!std::is_same_v<M, CodedField<SupplyProject>> &&
                        !std::is_same_v<M, FieldBlock<SupplyProject>>) {
            project_.*member = taken.*member;
          }
        },
        field.member);
  }
  return std::nullopt;
}

// The start page is position 1, and the first page of the variant's sequence is 2. For example,
// the third page of the sequence gives 4.
int SupplyWizard::PagePosition() const {
  if (page_ == SupplyPage::kStart) return 1;
  int position = 1;
  for (SupplyPage page : SupplyPageSequence(project_.Variant)) {
    ++position;
    if (page == page_) break;
  }
  return position;
}

bool SupplyWizard::OnLastPage() const { return IsLastSupplyPage(page_); }

// Delegates to supply_json.h, which reads the wizard through its public accessors.
std::string SupplyWizard::ReportJson(const WalkResult& walk) const {
  return SupplyReportJson(*this, walk);
}

std::string SupplyWizard::SummaryText(const WalkResult& walk) const {
  return SupplySummaryText(*this, walk);
}

}  // namespace loris
