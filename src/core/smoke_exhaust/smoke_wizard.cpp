/*
 * Runs a four-page smoke exhaust input wizard without widgets, keeping one SmokeProject that the
 * Set and Select methods edit as raw texts and choices. Next replays the step of every page from 1
 * up to the current one, with a fresh report and one InputCheckRun for the whole walk. Each step
 * checks its boxes against their limits, reads them through a BoxReader, takes the values into the
 * project only when every read succeeded, appends its report lines through a FormulaWriter, and
 * may return a message that stops the walk. On the last page, once all steps pass, the plugged-in
 * calculation runs; its fan duty enables fan selection and is kept for the accepted-fan lines. The
 * project can also be loaded from and saved to files, and those loads reset the page, results and
 * confirmations.
 */
#include "smoke_exhaust/smoke_wizard.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "common/box_reader.h"
#include "common/edit_number.h"
#include "common/field_table.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "reports/formula_writer.h"
#include "smoke_exhaust/section_input_limits.h"
#include "smoke_exhaust/smoke_fields.h"
#include "smoke_exhaust/smoke_input_limits.h"
#include "smoke_exhaust/smoke_json.h"
#include "smoke_exhaust/smoke_project_file.h"
#include "smoke_exhaust/smoke_summary.h"

namespace loris {
namespace {

// Without a box argument the message carries -1 in place of an edit index.
Message Warning(std::string text, int box = -1) {
  return {Severity::kWarning, std::move(text), box};
}
Message Error(std::string text, int box = -1) { return {Severity::kError, std::move(text), box}; }
// Turns an edit into the int box index that a Message carries.
constexpr int Box(SmokeEdit edit) { return static_cast<int>(edit); }

// The checks of a page's boxes against their limits; a stop is returned.
std::optional<Message> CheckPage(const SmokeProject& p, SmokePageView view, InputCheckRun& checks) {
  CheckPageBoxes(SmokeBoxes(), static_cast<int>(view), p.Choices, p.Edits, SmokeInputLimits,
                 checks);
  if (checks.Stopped()) return checks.Outcome();
  return std::nullopt;
}

// Reads the boxes of one page view; their values are taken only once every
// box of the page (and whatever else the step reads with `reader`) could be
// read.
BoxValues<SmokeProject> ReadPage(const SmokeProject& p, SmokePageView view, BoxReader& reader) {
  return ReadPageBoxes(SmokeBoxes(), static_cast<int>(view), p.Choices, p.Edits, reader);
}

// The smoke-free zone of a corridor lies between these shares of its height.
constexpr double kCorridorNoSmokeZoneLow = 0.4;
// Both the hint beside H_НЗ and CorridorStep's check use these shares, so they agree; a corridor
// height of 5 gives 0,4·5 = 2 to 0,5·5 = 2,5 m.
constexpr double kCorridorNoSmokeZoneHigh = 0.5;

// CorridorStep takes 1.0 for a residential building and 1.2 for any other.
constexpr double kPublicSmokeK = 1.2;
constexpr double kResidentialSmokeK = 1.0;
// BurningRoomStep sets these only for the Room and Gallery variants, choosing by InTown; every
// other variant gets 0.
constexpr double kTownFireDevTime = 10;       // min
constexpr double kOutOfTownFireDevTime = 20;  // min

}  // namespace

// The fire-place and parking views of page 3 share one title; a value outside the enum gets an
// empty view.
std::string_view SmokePageTitle(SmokePageView view) {
  switch (view) {
    case SmokePageView::kBurningRoom:
      return "  Параметры горящего помещения";
    case SmokePageView::kFireLoad:
      return "  Параметры горючих веществ";
    case SmokePageView::kCorridor:
      return "  Параметры смежного коридора";
    case SmokePageView::kFirePlace:
    case SmokePageView::kParking:
      return "  Параметры очага пожара";
    case SmokePageView::kNetwork:
      return "  Параметры сети вытяжной противодымной вентиляции";
  }
  return {};
}

std::string MinSmokeLayerMessage(std::string_view minimum) {
  return "Предельная толщина дымового слоя (Разница между\n"
         "Высотой помещения и Высотой незадымляемой зоны)\n"
         "должна быть не менее\n" +
         std::string(minimum) + " м  (20% от высоты помещения).";
}

std::string CorridorNoSmokeZoneMessage(std::string_view from, std::string_view to) {
  return "Высота незадымляемой зоны Hнз должна быть в диапазоне\nот " + std::string(from) + " до " +
         std::string(to) + " м  (0,4*hк - 0,5*hк).";
}

// With a = 1.2 typed and b = 0.4·3 = 1.2000000000000002, a < b holds, but the gap of about 2.2e-16
// is below 1e-9·1.2, so the result is false and the value passes. If either value is NaN, the
// first test returns false.
bool LessBeyondTolerance(double a, double b) {
  if (!(a < b)) return false;
  return b - a > 1e-9 * std::fmax(std::fabs(a), std::fabs(b));
}

// The default project is built with the separator, so its edit texts use the same decimal
// separator that later reads expect.
SmokeWizard::SmokeWizard(char separator)
    : separator_(separator), project_(DefaultSmokeProject(separator)) {}

// ------------------------------------------------------------ input

void SmokeWizard::SetText(SmokeEdit edit, std::string_view text) {
  // The text is stored as typed, whether or not it reads as a number; nothing is checked until
  // Next.
  project_.Edits[edit] = std::string(text);
  if (edit == SmokeEdit::kCrdrH) {
    // The corridor height is taken at once, for the range hint beside H_НЗ.
    if (const std::optional<double> height = ReadDecimal(text, separator_)) {
      project_.CrdrH = *height;
    }
  }
}

void SmokeWizard::SetProjectNameText(std::string_view text) {
  project_.Edits.ProjectName = std::string(text);
}

void SmokeWizard::SetOpeningText(int row, int column, std::string_view text) {
  // Out-of-range rows or columns are ignored without any message; only columns 0 and 1 exist.
  if (row < 0 || row >= kOpeningRowCount || column < 0 || column > 1) return;
  project_.Edits.Openings[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
      std::string(text);
}

void SmokeWizard::SetMassText(int slot, std::string_view text) {
  // A slot outside the fire-load slots is ignored in the same way.
  if (slot < 0 || slot >= kFireLoadSlotCount) return;
  project_.FireLoads[static_cast<std::size_t>(slot)].MassText = std::string(text);
}

void SmokeWizard::SelectVariant(SmokeVariant variant) { project_.Choices.Variant = variant; }
void SmokeWizard::SelectLiving(bool living) { project_.Choices.Living = living; }
void SmokeWizard::SelectInTown(bool in_town) { project_.Choices.InTown = in_town; }

void SmokeWizard::SelectAupt(int aupt) {
  // Any code other than the two sprinkler layouts is stored as kAuptNone.
  project_.Choices.AUPT =
      aupt == kAuptSprinklers3x3 || aupt == kAuptSprinklers4x4 ? aupt : kAuptNone;
}

// The `::loris::` qualification is needed because, inside the member, the unqualified name would
// find this member function itself.
void SmokeWizard::SelectRoomSizeVariant(int variant) {
  ::loris::SelectRoomSizeVariant(project_, variant, separator_);
}

// ------------------------------------------------------------ navigation

std::optional<Message> SmokeWizard::Next() {
  // The old duty and results go before the replay, so a walk that stops leaves fan selection
  // disabled and no stale results.
  fan_selection_enabled_ = false;
  results_ = {};
  report_.Start();

  // The steps of the earlier pages passed when those pages were accepted and
  // read the same edits again; should one fail all the same, the walk stops
  // there rather than carry a refused value on.
  std::optional<Message> message;
  // The checks get the questions confirmed so far through ConfirmQuestion, so they persist from
  // one Next to the next.
  InputCheckRun checks(confirmed_, separator_);
  // The steps run in page order and the loop ends at the first message, so later steps neither
  // read their boxes nor write their lines.
  for (int step = 1; step <= page_ && !message; ++step) message = RunStep(step, checks);
  // Values outside their usual ranges are asked about once the pages passed.
  if (!message) message = checks.Outcome();
  // The report is shown even after a stop, with the lines written up to the failing step.
  report_.Show();

  // Without a calculation hook, Next on the last page ends after the steps and the page stays,
  // since page_ cannot grow past kSmokePageCount.
  if (!message && page_ == kSmokePageCount && calculation_) {
    // The results derived by the steps go in as `accepted`, and the outcome's results replace them
    // whole.
    SmokeCalculationOutcome outcome = calculation_(project_, results_, report_, separator_);
    results_ = std::move(outcome.results);
    results_.computed.Calculation = true;
    // A failed calculation drops any duty it returned, so fan selection stays disabled and no
    // accepted-fan lines are written.
    if (!outcome.succeeded) results_.Duty.reset();
    // After the calculation, the fan accepted for it and whether it still fits.
    if (project_.Accepted && results_.Duty) {
      WriteAcceptedFanLines(report_.ClosingBuffer(), *project_.Accepted, results_.Duty);
    }
    report_.Show();
    fan_selection_enabled_ = results_.Duty.has_value();
    // The hall calculation determines what a car park is given: its fire
    // power and the layer's extent go into those fields of the project.
    if (project_.CalcVariant == SmokeVariant::kRoom ||
        project_.CalcVariant == SmokeVariant::kGallery) {
      // These fields feed the car park variant, whose page 3 RefillParking fills from them.
      project_.FirePower = results_.FirePower;
      project_.SmokePerimeter = results_.SmokePerimeter;
      project_.SmokeArea = results_.SmokeArea;
    }
    message = outcome.message;
  }
  if (message) return message;

  // This runs on every Next from page 2, so the parking boxes of page 3 are rewritten from the
  // project each time, replacing whatever was typed there before.
  if (page_ == 2 && project_.CalcVariant == SmokeVariant::kParking) RefillParking();
  if (page_ < kSmokePageCount) ++page_;
  return std::nullopt;
}

void SmokeWizard::Back() {
  // Back runs no step and leaves the report and results as they are.
  if (page_ > 1) --page_;
}

SmokePageView SmokeWizard::ViewOfPage(int page) const {
  switch (page) {
    case 1:
      return SmokePageView::kBurningRoom;
    case 2:
      return SmokePageView::kFireLoad;
    case 3:
      // Page 3 follows CalcVariant, which BurningRoomStep accepted, not the radio currently
      // chosen; any page above 3 is the network page.
      switch (project_.CalcVariant) {
        case SmokeVariant::kCorridor:
          return SmokePageView::kCorridor;
        case SmokeVariant::kParking:
          return SmokePageView::kParking;
        default:
          return SmokePageView::kFirePlace;
      }
    default:
      return SmokePageView::kNetwork;
  }
}

SmokeWizardState SmokeWizard::State() const {
  SmokeWizardState state;
  state.page = page_;
  state.view = ViewOfPage(page_);
  state.back_enabled = page_ > 1;
  state.forward_caption = std::string(page_ == kSmokePageCount ? kCalculateCaption : kNextCaption);
  state.fan_selection_enabled = fan_selection_enabled_;
  const SmokeChoices& choices = project_.Choices;
  // Page 1's flags follow the radios as chosen now; those of pages 2 and 3 follow the variant that
  // the last page-1 step accepted.
  state.building_type_enabled = choices.Variant == SmokeVariant::kCorridor;
  state.openings_visible = choices.Variant == SmokeVariant::kCorridor;
  state.no_smoke_zone_visible = SmokeLayerIsInRoom(choices.Variant);
  state.room_length_visible = choices.RoomSizeVariant != kRoomSizeFloorArea;
  state.floor_area_visible = choices.RoomSizeVariant == kRoomSizeFloorArea;
  const bool parking = project_.CalcVariant == SmokeVariant::kParking;
  state.fire_load_slots_visible = !parking;
  state.fire_power_visible = parking;
  state.gallery_inputs_visible = project_.CalcVariant == SmokeVariant::kGallery;
  state.corridor_hint = CorridorHint();
  state.section_buttons_enabled = SectionEditButtonsEnabled(project_.Sections);
  return state;
}

std::string SmokeWizard::CorridorHint() const {
  // CrdrH is updated by SetText as the height is typed, so the hint follows the box before any
  // Next.
  return "(от " + FormatShortest(kCorridorNoSmokeZoneLow * project_.CrdrH, separator_) + " до " +
         FormatShortest(kCorridorNoSmokeZoneHigh * project_.CrdrH, separator_) + " м)";
}

void SmokeWizard::RefillParking() {
  // The perimeter comes from ParkingSmokePerimeter, and the smoke area is the floor area that
  // BurningRoomStep stored.
  project_.SmokePerimeter = ParkingSmokePerimeter(project_);
  project_.SmokeArea = project_.FloorA;
  // Each of these edits gets its text written anew from its field; the heat coefficient's field is
  // not set here, so its current value is what is written.
  for (SmokeEdit edit :
       {SmokeEdit::kSmokePerimeter, SmokeEdit::kSmokeArea, SmokeEdit::kParkingHeatK}) {
    project_.Edits[edit] = BoxText(SmokeBoxOf(edit), project_, separator_);
  }
}

// ------------------------------------------------------------ steps

void SmokeWizard::ConfirmQuestion() { confirmed_.ConfirmPending(); }

std::optional<Message> SmokeWizard::RunStep(int step, InputCheckRun& checks) {
  // A box outside its limits stops the step before anything reads it.
  if (std::optional<Message> stop = CheckPage(project_, ViewOfPage(step), checks)) return stop;
  switch (step) {
    case 1:
      return BurningRoomStep(checks);
    case 2:
      return FireLoadStep(checks);
    case 3:
      switch (project_.CalcVariant) {
        case SmokeVariant::kCorridor:
          return CorridorStep();
        case SmokeVariant::kParking:
          return ParkingStep();
        default:
          return FirePlaceStep();
      }
    default:
      return NetworkStep(checks);
  }
}

std::optional<Message> SmokeWizard::BurningRoomStep(InputCheckRun& checks) {
  // Opening cells are checked one by one before any read, so every faulty cell is gathered before
  // the step stops.
  SmokeProject& p = project_;
  const SmokeChoices& choices = p.Choices;
  const char sep = separator_;
  if (choices.Variant == SmokeVariant::kCorridor) {
    for (int i = 0; i < kOpeningRowCount; ++i) {
      for (int column : {kOpeningWidthColumn, kOpeningHeightColumn}) {
        CheckOpeningCell(
            p.Edits.Openings[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)], i,
            column, checks);
      }
    }
    if (checks.Stopped()) return checks.Outcome();
  }
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kBurningRoom, reader);
  const bool lengths = choices.RoomSizeVariant != kRoomSizeFloorArea;
  const bool corridor = choices.Variant == SmokeVariant::kCorridor;
  // The openings are read into copies, so a failed read leaves the project's openings as they
  // were.
  std::array<double, kOpeningRowCount> opening_w = p.OpeningW;
  std::array<double, kOpeningRowCount> opening_h = p.OpeningH;
  if (corridor) {
    for (std::size_t i = 0; i < opening_w.size(); ++i) {
      opening_w[i] = reader.Read(p.Edits.Openings[i][kOpeningWidthColumn]);
      opening_h[i] = reader.Read(p.Edits.Openings[i][kOpeningHeightColumn]);
      // A row without both sizes is no opening.
      if (!(opening_w[i] > 0 && opening_h[i] > 0)) opening_w[i] = opening_h[i] = 0;
    }
  }
  // The failure is returned before TakeInto, so none of the page's fields change.
  if (reader.Failed()) return reader.Failure();

  values.TakeInto(p);
  const double a = p.RoomL;
  const double f = p.FloorA;
  const double b = p.RoomW;
  const double h = p.RoomH;
  const double h_nz = p.NoSmkH;
  p.ProjectName = p.Edits.ProjectName;
  // The variant is accepted into the project here; ViewOfPage, State and the later steps follow
  // CalcVariant from this point.
  p.CalcVariant = choices.Variant;
  p.Living = choices.Living;
  p.InTown = choices.InTown;
  p.AUPT = choices.AUPT;
  p.RoomSizeVariant = lengths ? kRoomSizeLengths : kRoomSizeFloorArea;
  // With lengths a = 6 and b = 4, FloorA becomes 24 m²; with h = 3, RoomV is 72 m³.
  p.FloorA = lengths ? a * b : f;
  p.OpeningW = opening_w;
  p.OpeningH = opening_h;
  results_.RoomV = lengths ? a * b * h : f * h;
  results_.computed.RoomV = true;
  const bool fire_place =
      p.CalcVariant == SmokeVariant::kRoom || p.CalcVariant == SmokeVariant::kGallery;
  results_.FireDevTime = fire_place ? (p.InTown ? kTownFireDevTime : kOutOfTownFireDevTime) : 0;
  results_.computed.FireDevTime = true;
  // For a corridor the smoke layer is derived in CorridorStep from the corridor's own heights.
  if (!corridor) {
    results_.SmokeLayerMax = h - h_nz;
    results_.MinSmokeLayer = MinSmokeLayerFor(h);
    results_.computed.SmokeLayerMax = results_.computed.MinSmokeLayer = true;
  }

  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  smoke_lines::ProjectName(w, p.ProjectName);
  smoke_lines::Variant(w, p.CalcVariant);
  if (corridor) smoke_lines::BuildingType(w, p.Living);
  if (fire_place) {
    smoke_lines::Location(w, p.InTown);
    if (p.AUPT != kAuptNone) smoke_lines::Sprinklers(w, p.AUPT);
  }
  if (lengths) {
    smoke_lines::RoomSizeByLengths(w, a, b, h);
  } else {
    smoke_lines::FloorArea(w, f);
    smoke_lines::MinimalWidth(w, b);
    smoke_lines::RoomHeight(w, h);
  }
  if (corridor) {
    smoke_lines::OpeningsHeading(w);
    for (std::size_t i = 0; i < opening_w.size(); ++i) {
      if (opening_w[i] > 0 && opening_h[i] > 0) {
        smoke_lines::Opening(w, opening_w[i], opening_h[i]);
      }
    }
    // A corridor page ends after the openings; its no-smoke zone belongs to page 3.
    return std::nullopt;
  }
  smoke_lines::NoSmokeZoneHeight(w, h_nz);
  smoke_lines::RoomSmokeLayer(w, results_.SmokeLayerMax);
  // The minimum comes from MinSmokeLayerFor, and the tolerance lets a layer that shows as the
  // minimum pass; the warning points at the H_НЗ box.
  if (LessBeyondTolerance(results_.SmokeLayerMax, results_.MinSmokeLayer)) {
    return Warning(MinSmokeLayerMessage(FormatShortest(results_.MinSmokeLayer, sep)),
                   Box(SmokeEdit::kNoSmkH));
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::FireLoadStep(InputCheckRun& checks) {
  SmokeProject& p = project_;
  const char sep = separator_;
  // The parking variant has no fire-load slots; masses are checked only in slots whose material
  // index is valid.
  if (p.CalcVariant != SmokeVariant::kParking) {
    for (int i = 0; i < kFireLoadSlotCount; ++i) {
      const FireLoadSlot& slot = p.FireLoads[static_cast<std::size_t>(i)];
      if (p.FireLoadMaterials.IsValid(slot.Index)) CheckFireLoadMass(slot.MassText, i, checks);
    }
    if (checks.Stopped()) return checks.Outcome();
  }
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kFireLoad, reader);
  if (reader.Failed()) return reader.Failure();
  // The air temperature is taken from the read values before any TakeInto, so the parking branch
  // and the others both use the same figure.
  const double t_r = values.Typed(&SmokeProject::AirTemp);  // °C

  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  if (p.CalcVariant == SmokeVariant::kParking) {
    values.TakeInto(p);
    smoke_lines::FirePower(w, p.FirePower);
    smoke_lines::RoomAirTemperature(w, t_r);
    return std::nullopt;
  }

  // Masses are read after the page's boxes but before TakeInto, so a mass that cannot be read
  // leaves the page's fields unchanged.
  if (std::optional<Message> error = ReadFireLoadMasses(p.FireLoads, sep)) {
    return *error;
  }
  values.TakeInto(p);
  const FireLoadTotals totals = SumFireLoads(p.FireLoads, p.FireLoadMaterials);
  results_.TotalMass = totals.TotalMass;
  results_.SumMQ = totals.SumMQ;
  results_.MeanQ = totals.MeanQ;
  results_.MeanPsi = totals.MeanPsi;
  results_.MaxFlameSpeed = totals.MaxFlameSpeed;
  results_.computed.FireLoadTotals = true;

  // The slot lines are written before the totals are checked, so a refused total leaves the loads
  // it was computed from in the report.
  smoke_lines::FireLoadsHeading(w);
  for (const FireLoadSlot& slot : p.FireLoads) {
    if (p.FireLoadMaterials.IsValid(slot.Index)) {
      smoke_lines::FireLoadSlot(w, p.FireLoadMaterials, slot.Index, slot.Mass);
    }
  }
  if (std::optional<Message> refused = CheckFireLoadTotals(totals)) {
    return *refused;
  }
  smoke_lines::RoomAirTemperature(w, t_r);
  if (p.CalcVariant == SmokeVariant::kCorridor) {
    smoke_lines::WoodHeatOfCombustion(w);
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::CorridorStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kCorridor, reader);
  if (reader.Failed()) return reader.Failure();
  values.TakeInto(p);
  const double l_c = p.CrdrL;
  const double a_c = p.CrdrA;
  const double a_d = p.DoorA;
  const double h_d = p.DoorH;
  const double h_k = p.CrdrH;
  const double h_nz = p.NoSmkH;
  const double h_1 = p.Floor1Lvl;

  results_.SmokeK = p.Living ? kResidentialSmokeK : kPublicSmokeK;
  results_.computed.SmokeK = true;
  results_.SmokeLayerMax = h_k - h_nz;
  results_.computed.SmokeLayerMax = true;

  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  smoke_lines::SmokeK(w, results_.SmokeK);
  smoke_lines::CorridorLength(w, l_c);
  smoke_lines::CorridorArea(w, a_c);
  smoke_lines::ExitDoorArea(w, a_d);
  smoke_lines::DoorHeight(w, h_d);
  smoke_lines::CorridorHeight(w, h_k);
  smoke_lines::CorridorNoSmokeZoneHeight(w, h_nz);
  // The bounds are shown to 15 digits; a value typed as shown must pass.
  const double from = kCorridorNoSmokeZoneLow * h_k;
  const double to = kCorridorNoSmokeZoneHigh * h_k;
  // With h_k = 3 the range runs from 1,2000000000000002 to 1,5, and a typed 1,2 passes by the
  // tolerance. Outside the range, the smoke-layer and first-storey lines are left unwritten.
  if (LessBeyondTolerance(h_nz, from) || LessBeyondTolerance(to, h_nz)) {
    return Warning(CorridorNoSmokeZoneMessage(FormatShortest(from, sep), FormatShortest(to, sep)),
                   Box(SmokeEdit::kCrdrNoSmkH));
  }
  smoke_lines::CorridorSmokeLayer(w, results_.SmokeLayerMax);
  smoke_lines::FirstStoreyLevel(w, h_1);
  return std::nullopt;
}

std::optional<Message> SmokeWizard::FirePlaceStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kFirePlace, reader);
  if (reader.Failed()) return reader.Failure();
  values.TakeInto(p);
  const bool gallery = p.CalcVariant == SmokeVariant::kGallery;
  const double eta = p.BurnK;
  const double r = p.HeatK;
  const double width = p.ISmkW;
  const double z_b = p.GlrSmkH;
  const double h_g = p.GTopH;

  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  smoke_lines::BurnK(w, eta);
  // Each coefficient's line is written before its check, so the report shows a refused value; both
  // ends of 0 to 1 are allowed.
  if (eta < 0 || eta > 1) return Error(std::string(kBurnKRangeMessage), Box(SmokeEdit::kBurnK));
  smoke_lines::HeatK(w, r);
  if (r < 0 || r > 1) return Error(std::string(kHeatKRangeMessage), Box(SmokeEdit::kHeatK));
  if (gallery) {
    smoke_lines::InitialSmokeWidth(w, width);
    smoke_lines::GallerySmokeHeight(w, z_b);
    smoke_lines::GalleryTopHeight(w, h_g);
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::ParkingStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kParking, reader);
  if (reader.Failed()) return reader.Failure();
  values.TakeInto(p);
  const double l_sm = p.SmokePerimeter;
  const double a_sm = p.SmokeArea;
  const double r = p.HeatK;
  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  smoke_lines::SmokePerimeter(w, l_sm);
  smoke_lines::SmokeArea(w, a_sm);
  smoke_lines::HeatK(w, r);
  return std::nullopt;
}

std::optional<Message> SmokeWizard::NetworkStep(InputCheckRun& checks) {
  SmokeProject& p = project_;
  const char sep = separator_;
  BoxReader reader(sep);
  const BoxValues<SmokeProject> values = ReadPage(p, SmokePageView::kNetwork, reader);
  if (reader.Failed()) return reader.Failure();
  values.TakeInto(p);
  const double t_out = values.Typed(&SmokeProject::OutAirTemp);  // °C
  const double wind = p.WindSpeed;
  FormulaWriter w(report_.TextBuffer(), sep, FormulaBytes::kEscaped);
  smoke_lines::OutsideAirTemperature(w, t_out);
  smoke_lines::WindSpeed(w, wind);
  // An empty section list stops the walk with a warning that names no box.
  if (p.Sections.empty()) return Warning(std::string(kNoSectionsMessage));
  // Sections from a project file did not pass the section dialog.
  for (std::size_t i = 0; i < p.Sections.size(); ++i) {
    CheckSectionValues(p.Sections[i], static_cast<int>(i) + 1, checks, sep);
  }
  if (checks.Stopped()) return checks.Outcome();

  // Sections are numbered from 1, and each line also gets the total n.
  const int n = static_cast<int>(p.Sections.size());
  smoke_lines::SectionsHeading(w, n);
  for (int k = 1; k <= n; ++k) {
    smoke_lines::Section(w, p.Sections[static_cast<std::size_t>(k - 1)], k, n);
  }
  return std::nullopt;
}

// ------------------------------------------------------------ files

void SmokeWizard::SetAcceptedFan(std::optional<AcceptedFan> fan) {
  // The choice is always stored; the closing lines are rewritten only while a calculated duty
  // exists.
  project_.Accepted = std::move(fan);
  // A report of a calculation ends with the choice at once.
  if (!results_.Duty) return;
  report_.ClosingBuffer().Clear();
  if (project_.Accepted) {
    WriteAcceptedFanLines(report_.ClosingBuffer(), *project_.Accepted, results_.Duty);
  }
  report_.Show();
}

bool SmokeWizard::AcceptedFanIsStale() const {
  // It is never stale when no fan was accepted; otherwise AcceptedFanStale compares it with the
  // current duty, which may be empty.
  return project_.Accepted && AcceptedFanStale(*project_.Accepted, results_.Duty);
}

void SmokeWizard::LoadProject(SmokeProject project) {
  project_ = std::move(project);
  // Confirmations, results and the page all belong to the project being replaced; the report is
  // not restarted.
  confirmed_.Clear();
  load_warning_.reset();
  page_ = 1;
  fan_selection_enabled_ = false;
  results_ = {};
}

std::optional<Message> SmokeWizard::LoadProjectFile(const std::string& path) {
  std::variant<KindedProjectFile, Message> read = ReadKindedProjectFile(path);
  // A file that cannot be read returns its message before anything is replaced, so the current
  // project stays.
  if (Message* refused = std::get_if<Message>(&read)) return std::move(*refused);
  const KindedProjectFile& file = std::get<KindedProjectFile>(read);
  if (file.kind != ProjectKind::kSmokeExhaust) {
    return OtherKindLoadMessage(path, file.kind, ProjectKind::kSmokeExhaust);
  }
  LoadNotes notes;
  // The warning is set after LoadProject, because LoadProject clears load_warning_.
  LoadProject(ReadSmokeProject(file.ini, separator_, &notes));
  load_warning_ = ::loris::LoadWarning(notes, path);
  return std::nullopt;
}

std::optional<Message> SmokeWizard::SaveProjectFile(const std::string& path,
                                                    std::string_view created) {
  // A file of another project kind is refused before anything is written.
  if (std::optional<Message> refused = OtherKindSaveRefusal(path, ProjectKind::kSmokeExhaust)) {
    return refused;
  }
  if (std::optional<std::string> refused =
          SaveSmokeProjectFile(path, project_, separator_, created)) {
    // The reason from saving becomes an error message that names no box.
    return Error(std::move(*refused));
  }
  return std::nullopt;
}

std::string SmokeWizard::ReportJson(const WalkResult& walk) const {
  // Both exports work on this wizard's current state together with the walk's result.
  return SmokeReportJson(*this, walk);
}

std::string SmokeWizard::SummaryText(const WalkResult& walk) const {
  return SmokeSummaryText(*this, walk);
}

}  // namespace loris
