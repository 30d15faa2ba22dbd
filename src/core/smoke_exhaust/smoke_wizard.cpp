#include "smoke_exhaust/smoke_wizard.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "common/edit_number.h"
#include "common/ini_file_error.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "smoke_exhaust/smoke_project_file.h"

namespace loris {
namespace {

Message Warning(std::string text) { return {Severity::kWarning, std::move(text)}; }
Message Error(std::string text) { return {Severity::kError, std::move(text)}; }

// Reads edits through FilterDecimal; the first text that is no number even
// after filtering is remembered and every later read gives 0.
class EditReader {
 public:
  EditReader(const SmokeProject& project, char separator)
      : project_(project), separator_(separator) {}

  double operator()(SmokeEdit edit) { return Read(project_.Edits[edit]); }

  double Read(const std::string& text) {
    if (failed_) return 0;
    const std::optional<double> value = ReadDecimal(text, separator_);
    if (!value) {
      failed_ = Error(ConversionErrorText(FilterDecimal(text, separator_)));
      return 0;
    }
    return *value;
  }

  const std::optional<Message>& Failure() const { return failed_; }

 private:
  const SmokeProject& project_;
  char separator_;
  std::optional<Message> failed_;
};

constexpr double kPublicSmokeK = 1.2;
constexpr double kResidentialSmokeK = 1.0;
constexpr double kTownFireDevTime = 10;     // min
constexpr double kOutOfTownFireDevTime = 20;  // min

}  // namespace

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
  return "Высота незадымляемой зоны Hнз должна быть в диапазоне\nот " + std::string(from) +
         " до " + std::string(to) + " м  (0,4*hк - 0,5*hк).";
}

bool LessBeyondTolerance(double a, double b) {
  if (!(a < b)) return false;
  return b - a > 1e-9 * std::fmax(std::fabs(a), std::fabs(b));
}

SmokeWizard::SmokeWizard(char separator)
    : separator_(separator), project_(DefaultSmokeProject(separator)) {}

// ------------------------------------------------------------ input

void SmokeWizard::SetText(SmokeEdit edit, std::string_view text) {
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
  if (row < 0 || row >= kOpeningRowCount || column < 0 || column > 1) return;
  project_.Edits.Openings[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
      std::string(text);
}

void SmokeWizard::SetMassText(int slot, std::string_view text) {
  if (slot < 0 || slot >= kFireLoadSlotCount) return;
  project_.FireLoads[static_cast<std::size_t>(slot)].MassText = std::string(text);
}

void SmokeWizard::SelectVariant(SmokeVariant variant) { project_.Choices.Variant = variant; }
void SmokeWizard::SelectLiving(bool living) { project_.Choices.Living = living; }
void SmokeWizard::SelectInTown(bool in_town) { project_.Choices.InTown = in_town; }

void SmokeWizard::SelectAupt(int aupt) {
  project_.Choices.AUPT =
      aupt == kAuptSprinklers3x3 || aupt == kAuptSprinklers4x4 ? aupt : kAuptNone;
}

void SmokeWizard::SelectRoomSizeVariant(int variant) {
  ::loris::SelectRoomSizeVariant(project_, variant, separator_);
}

// ------------------------------------------------------------ navigation

std::optional<Message> SmokeWizard::Next() {
  fan_selection_enabled_ = false;
  computed_ = {};
  report_.Start();

  // The steps of the earlier pages passed when those pages were accepted and
  // read the same edits again; should one fail all the same, the walk stops
  // there rather than carry a refused value on.
  std::optional<Message> message;
  for (int step = 1; step <= page_ && !message; ++step) message = RunStep(step);
  report_.Show();

  if (!message && page_ == 4 && calculation_) {
    const SmokeCalculationOutcome outcome = calculation_(project_, report_, separator_);
    computed_.Calculation = true;
    report_.Show();
    fan_selection_enabled_ = outcome.succeeded;
    message = outcome.message;
  }
  if (message) return message;

  if (page_ == 2 && project_.CalcVariant == SmokeVariant::kParking) RefillParking();
  if (page_ < 4) ++page_;
  return std::nullopt;
}

void SmokeWizard::Back() {
  if (page_ > 1) --page_;
}

SmokePageView SmokeWizard::ViewOfPage(int page) const {
  switch (page) {
    case 1:
      return SmokePageView::kBurningRoom;
    case 2:
      return SmokePageView::kFireLoad;
    case 3:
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
  state.forward_caption = std::string(page_ == 4 ? kCalculateCaption : kNextCaption);
  state.fan_selection_enabled = fan_selection_enabled_;
  const SmokeChoices& choices = project_.Choices;
  state.building_type_enabled = choices.Variant == SmokeVariant::kCorridor;
  state.openings_visible = choices.Variant == SmokeVariant::kCorridor;
  state.no_smoke_zone_visible = IsRoomVariant(choices.Variant);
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
  return "(от " + FormatShortest(0.4 * project_.CrdrH, separator_) + " до " +
         FormatShortest(0.5 * project_.CrdrH, separator_) + " м)";
}

void SmokeWizard::RefillParking() {
  project_.SmokePerimeter = ParkingSmokePerimeter(project_);
  project_.SmokeArea = project_.FloorA;
  project_.Edits[SmokeEdit::kSmokePerimeter] =
      FormatEditNumber(project_.SmokePerimeter, separator_);
  project_.Edits[SmokeEdit::kSmokeArea] = FormatEditNumber(project_.SmokeArea, separator_);
  project_.Edits[SmokeEdit::kParkingHeatK] = FormatEditNumber(project_.HeatK, separator_);
}

// ------------------------------------------------------------ steps

std::optional<Message> SmokeWizard::RunStep(int step) {
  switch (step) {
    case 1:
      return BurningRoomStep();
    case 2:
      return FireLoadStep();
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
      return NetworkStep();
  }
}

std::optional<Message> SmokeWizard::BurningRoomStep() {
  SmokeProject& p = project_;
  const SmokeChoices& choices = p.Choices;
  const char sep = separator_;
  EditReader read(p, sep);

  const bool lengths = choices.RoomSizeVariant != kRoomSizeFloorArea;
  double a = p.RoomL;
  double f = p.FloorA;
  if (lengths) {
    a = read(SmokeEdit::kRoomL);
  } else {
    f = read(SmokeEdit::kFloorA);
  }
  const double b = read(SmokeEdit::kRoomW);
  const double h = read(SmokeEdit::kRoomH);
  const bool corridor = choices.Variant == SmokeVariant::kCorridor;
  std::array<double, kOpeningRowCount> opening_w = p.OpeningW;
  std::array<double, kOpeningRowCount> opening_h = p.OpeningH;
  if (corridor) {
    for (std::size_t i = 0; i < opening_w.size(); ++i) {
      opening_w[i] = read.Read(p.Edits.Openings[i][kOpeningWidthColumn]);
      opening_h[i] = read.Read(p.Edits.Openings[i][kOpeningHeightColumn]);
      // A row without both sizes is no opening.
      if (!(opening_w[i] > 0 && opening_h[i] > 0)) opening_w[i] = opening_h[i] = 0;
    }
  }
  const double h_nz = corridor ? p.NoSmkH : read(SmokeEdit::kNoSmkH);
  if (read.Failure()) return read.Failure();

  p.ProjectName = p.Edits.ProjectName;
  p.CalcVariant = choices.Variant;
  p.Living = choices.Living;
  p.InTown = choices.InTown;
  p.AUPT = choices.AUPT;
  p.RoomSizeVariant = lengths ? kRoomSizeLengths : kRoomSizeFloorArea;
  p.RoomL = a;
  p.RoomW = b;
  p.RoomH = h;
  p.FloorA = lengths ? a * b : f;
  p.OpeningW = opening_w;
  p.OpeningH = opening_h;
  p.NoSmkH = h_nz;
  p.RoomV = lengths ? a * b * h : f * h;
  computed_.RoomV = true;
  const bool fire_place =
      p.CalcVariant == SmokeVariant::kRoom || p.CalcVariant == SmokeVariant::kGallery;
  p.FireDevTime = fire_place ? (p.InTown ? kTownFireDevTime : kOutOfTownFireDevTime) : 0;
  computed_.FireDevTime = true;
  if (!corridor) {
    p.SmokeLayerMax = h - h_nz;
    p.MinSmokeLayer = MinSmokeLayerFor(h);
    computed_.SmokeLayerMax = computed_.MinSmokeLayer = true;
  }

  report_.AddLine(smoke_lines::ProjectName(p.ProjectName));
  report_.AddLine(smoke_lines::Variant(p.CalcVariant));
  if (corridor) report_.AddLine(smoke_lines::BuildingType(p.Living));
  if (fire_place) {
    report_.AddLine(smoke_lines::Location(p.InTown));
    if (p.AUPT != kAuptNone) report_.AddLine(smoke_lines::Sprinklers(p.AUPT));
  }
  if (lengths) {
    report_.AddLine(smoke_lines::RoomSizeByLengths(a, b, h, sep));
  } else {
    report_.AddLine(smoke_lines::FloorArea(f, sep));
    report_.AddLine(smoke_lines::MinimalWidth(b, sep));
    report_.AddLine(smoke_lines::RoomHeight(h, sep));
  }
  if (corridor) {
    report_.AddLine(smoke_lines::OpeningsHeading());
    for (std::size_t i = 0; i < opening_w.size(); ++i) {
      if (opening_w[i] > 0 && opening_h[i] > 0) {
        report_.AddLine(smoke_lines::Opening(opening_w[i], opening_h[i], sep));
      }
    }
    return std::nullopt;
  }
  report_.AddLine(smoke_lines::NoSmokeZoneHeight(h_nz, sep));
  report_.AddLine(smoke_lines::RoomSmokeLayer(p.SmokeLayerMax, sep));
  if (LessBeyondTolerance(p.SmokeLayerMax, p.MinSmokeLayer)) {
    return Warning(MinSmokeLayerMessage(FormatShortest(p.MinSmokeLayer, sep)));
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::FireLoadStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  EditReader read(p, sep);

  if (p.CalcVariant == SmokeVariant::kParking) {
    const double q_f = read(SmokeEdit::kFirePower);
    const double t_r = read(SmokeEdit::kAirTemp);
    if (read.Failure()) return read.Failure();
    p.FirePower = q_f;
    p.AirTemp = KelvinFromCelsius(t_r);
    report_.AddLine(smoke_lines::FirePower(q_f, sep));
    report_.AddLine(smoke_lines::RoomAirTemperature(t_r, sep));
    return std::nullopt;
  }

  const double t_r = read(SmokeEdit::kAirTemp);
  if (read.Failure()) return read.Failure();
  if (std::optional<Message> error = ReadFireLoadMasses(p.FireLoads, sep)) {
    return *error;
  }
  p.AirTemp = KelvinFromCelsius(t_r);
  const FireLoadTotals totals = SumFireLoads(p.FireLoads, p.FireLoadMaterials);
  p.TotalMass = totals.TotalMass;
  p.SumMQ = totals.SumMQ;
  p.MeanQ = totals.MeanQ;
  p.MeanPsi = totals.MeanPsi;
  p.MaxFlameSpeed = totals.MaxFlameSpeed;
  computed_.FireLoadTotals = true;

  report_.AddLine(smoke_lines::FireLoadsHeading());
  for (const FireLoadSlot& slot : p.FireLoads) {
    if (p.FireLoadMaterials.IsValid(slot.Index)) {
      report_.AddLine(smoke_lines::FireLoadSlot(p.FireLoadMaterials, slot.Index, slot.Mass, sep));
    }
  }
  if (std::optional<Message> refused = CheckFireLoadTotals(totals)) {
    return *refused;
  }
  report_.AddLine(smoke_lines::RoomAirTemperature(t_r, sep));
  if (p.CalcVariant == SmokeVariant::kCorridor) {
    report_.AddLine(smoke_lines::WoodHeatOfCombustion(sep));
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::CorridorStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  EditReader read(p, sep);
  const double l_c = read(SmokeEdit::kCrdrL);
  const double a_c = read(SmokeEdit::kCrdrA);
  const double a_d = read(SmokeEdit::kDoorA);
  const double h_d = read(SmokeEdit::kDoorH);
  const double h_k = read(SmokeEdit::kCrdrH);
  const double h_nz = read(SmokeEdit::kCrdrNoSmkH);
  const double h_1 = read(SmokeEdit::kFloor1Lvl);
  if (read.Failure()) return read.Failure();

  p.SmokeK = p.Living ? kResidentialSmokeK : kPublicSmokeK;
  computed_.SmokeK = true;
  p.CrdrL = l_c;
  p.CrdrA = a_c;
  p.DoorA = a_d;
  p.DoorH = h_d;
  p.CrdrH = h_k;
  p.NoSmkH = h_nz;
  p.Floor1Lvl = h_1;
  p.SmokeLayerMax = h_k - h_nz;
  computed_.SmokeLayerMax = true;

  report_.AddLine(smoke_lines::SmokeK(p.SmokeK, sep));
  report_.AddLine(smoke_lines::CorridorLength(l_c, sep));
  report_.AddLine(smoke_lines::CorridorArea(a_c, sep));
  report_.AddLine(smoke_lines::ExitDoorArea(a_d, sep));
  report_.AddLine(smoke_lines::DoorHeight(h_d, sep));
  report_.AddLine(smoke_lines::CorridorHeight(h_k, sep));
  report_.AddLine(smoke_lines::CorridorNoSmokeZoneHeight(h_nz, sep));
  // The bounds are shown to 15 digits; a value typed as shown must pass.
  const double from = 0.4 * h_k;
  const double to = 0.5 * h_k;
  if (LessBeyondTolerance(h_nz, from) || LessBeyondTolerance(to, h_nz)) {
    return Warning(CorridorNoSmokeZoneMessage(FormatShortest(from, sep), FormatShortest(to, sep)));
  }
  report_.AddLine(smoke_lines::CorridorSmokeLayer(p.SmokeLayerMax, sep));
  report_.AddLine(smoke_lines::FirstStoreyLevel(h_1, sep));
  return std::nullopt;
}

std::optional<Message> SmokeWizard::FirePlaceStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  EditReader read(p, sep);
  const bool gallery = p.CalcVariant == SmokeVariant::kGallery;
  const double eta = read(SmokeEdit::kBurnK);
  const double r = read(SmokeEdit::kHeatK);
  const double w = gallery ? read(SmokeEdit::kISmkW) : p.ISmkW;
  const double z_b = gallery ? read(SmokeEdit::kGlrSmkH) : p.GlrSmkH;
  const double h_g = gallery ? read(SmokeEdit::kGTopH) : p.GTopH;
  if (read.Failure()) return read.Failure();

  p.BurnK = eta;
  p.HeatK = r;
  p.ISmkW = w;
  p.GlrSmkH = z_b;
  p.GTopH = h_g;

  report_.AddLine(smoke_lines::BurnK(eta, sep));
  if (eta < 0 || eta > 1) return Error(std::string(kBurnKRangeMessage));
  report_.AddLine(smoke_lines::HeatK(r, sep));
  if (r < 0 || r > 1) return Error(std::string(kHeatKRangeMessage));
  if (gallery) {
    report_.AddLine(smoke_lines::InitialSmokeWidth(w, sep));
    report_.AddLine(smoke_lines::GallerySmokeHeight(z_b, sep));
    report_.AddLine(smoke_lines::GalleryTopHeight(h_g, sep));
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::ParkingStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  EditReader read(p, sep);
  const double l_sm = read(SmokeEdit::kSmokePerimeter);
  const double a_sm = read(SmokeEdit::kSmokeArea);
  const double r = read(SmokeEdit::kParkingHeatK);
  if (read.Failure()) return read.Failure();

  p.SmokePerimeter = l_sm;
  p.SmokeArea = a_sm;
  p.HeatK = r;
  report_.AddLine(smoke_lines::SmokePerimeter(l_sm, sep));
  report_.AddLine(smoke_lines::SmokeArea(a_sm, sep));
  report_.AddLine(smoke_lines::HeatK(r, sep));
  return std::nullopt;
}

std::optional<Message> SmokeWizard::NetworkStep() {
  SmokeProject& p = project_;
  const char sep = separator_;
  EditReader read(p, sep);
  const double t_out = read(SmokeEdit::kOutAirTemp);
  const double wind = read(SmokeEdit::kWindSpeed);
  if (read.Failure()) return read.Failure();

  p.OutAirTemp = KelvinFromCelsius(t_out);
  p.WindSpeed = wind;
  report_.AddLine(smoke_lines::OutsideAirTemperature(t_out, sep));
  report_.AddLine(smoke_lines::WindSpeed(wind, sep));
  if (p.Sections.empty()) return Warning(std::string(kNoSectionsMessage));

  const int n = static_cast<int>(p.Sections.size());
  report_.AddLine(smoke_lines::SectionsHeading(n));
  for (int k = 1; k <= n; ++k) {
    report_.AddLine(smoke_lines::Section(p.Sections[static_cast<std::size_t>(k - 1)], k, n, sep));
  }
  return std::nullopt;
}

SmokeWalkResult WalkToCalculation(SmokeWizard& wizard) {
  SmokeWalkResult result;
  for (;;) {
    const int page = wizard.Page();
    result.message = wizard.Next();
    if (result.message) {
      result.stopped_page = page;
      return result;
    }
    if (page == 4) return result;
  }
}

// ------------------------------------------------------------ files

void SmokeWizard::LoadProject(SmokeProject project) {
  project_ = std::move(project);
  page_ = 1;
  fan_selection_enabled_ = false;
}

std::optional<Message> SmokeWizard::LoadProjectFile(const std::string& path) {
  try {
    LoadProject(LoadSmokeProjectFile(path, separator_));
  } catch (const IniFileError& error) {
    return Error(error.what());
  }
  return std::nullopt;
}

std::optional<Message> SmokeWizard::SaveProjectFile(const std::string& path,
                                                    std::string_view created) {
  if (std::optional<std::string> refused =
          SaveSmokeProjectFile(path, project_, separator_, created)) {
    return Error(std::move(*refused));
  }
  return std::nullopt;
}

}  // namespace loris
