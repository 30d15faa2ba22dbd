#pragma once
// The four input pages of a smoke exhaust calculation, as logic without
// widgets.
//
// The window forwards what the user types (SetText and friends) and presses
// (Next, Back), and shows what this class answers: the message box to show
// (a value, never shown here), the page and buttons (State), and the report
// bytes (Report().Document()). The command-line program drives the very same
// class.
//
// "Далее" (Next) restarts the report, runs the input steps of page 1 up to the
// current page, each reading its edits through FilterDecimal, storing the
// fields, appending its report lines and checking; a failed check stops its
// step at once and the page stays. On page 4 the button reads "Расчет": after
// the page step passed, the calculation hook runs (see SmokeCalculation).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/calculation_task.h"
#include "common/input_limits.h"
#include "common/message.h"
#include "smoke_exhaust/fan_duty.h"
#include "smoke_exhaust/smoke_project.h"
#include "smoke_exhaust/smoke_report.h"
#include "smoke_exhaust/smoke_results.h"

namespace loris {

// The page widget to show. Page 3 has one per kind of variant.
enum class SmokePageView {
  kBurningRoom,  // 1 "Параметры горящего помещения"
  kFireLoad,     // 2 "Параметры горючих веществ"
  kCorridor,     // 3 Corridor "Параметры смежного коридора"
  kFirePlace,    // 3 Room, Gallery "Параметры очага пожара"
  kParking,      // 3 Parking "Параметры очага пожара"
  kNetwork,  // 4 "Параметры сети вытяжной противодымной вентиляции"
};

// The bold strip at the top of a page.
std::string_view SmokePageTitle(SmokePageView view);

// The network page is the last; "Расчет" runs there.
inline constexpr int kSmokePageCount = 4;

inline constexpr std::string_view kNextCaption = "Далее";
inline constexpr std::string_view kCalculateCaption = "Расчет";

// What the window shows besides the edits.
struct SmokeWizardState {
  int page = 1;  // 1..4
  SmokePageView view = SmokePageView::kBurningRoom;
  bool back_enabled = false;
  std::string forward_caption{kNextCaption};
  bool fan_selection_enabled = false;  // "Подбор вентилятора"
  // Page 1, by the variant radio chosen.
  bool building_type_enabled = true;   // " Тип здания " radios: Corridor only
  bool openings_visible = true;        // " Размеры проемов ": Corridor only
  bool no_smoke_zone_visible = false;  // H_НЗ label, edit and unit: rooms only
  bool room_length_visible = true;     // "a:" (size variant 0)
  bool floor_area_visible = false;     // "Площадь, Ff:" (size variant 1)
  // Page 2, by the accepted variant.
  bool fire_load_slots_visible = true;  // not Parking
  bool fire_power_visible = false;      // Parking
  // Page 3.
  bool gallery_inputs_visible = false;  // W, Z_b, H_g: Gallery
  std::string corridor_hint;            // "(от 2 до 2,5 м)" beside H_НЗ
  // Page 4: "Изменить", "Группа", "Удалить".
  bool section_buttons_enabled = false;
};

// What the calculation of "Расчет" did.
struct SmokeCalculationOutcome {
  bool succeeded = false;  // with results.Duty: enables "Подбор вентилятора"
  std::optional<Message> message;
  // The values the pages derived with the calculation's results added.
  SmokeResults results;
};

// The calculation that "Расчет" runs once page 4 has passed: the room or
// corridor calculation and then the network calculation of the project with
// the values its pages derived (`accepted`), appending their formulas and
// results to the report's formula buffer. The wizard shows the report again
// afterwards and holds the results returned.
using SmokeCalculation =
    std::function<SmokeCalculationOutcome(const SmokeProject& project, const SmokeResults& accepted,
                                          SmokeReport& report, char separator)>;

class SmokeWizard : public CalculationTask {
 public:
  // A new window: page 1, the default project in the edits, Corridor, the
  // report preamble shown.
  explicit SmokeWizard(char separator);

  ProjectKind Kind() const override { return ProjectKind::kSmokeExhaust; }
  char Separator() const override { return separator_; }

  // The project: fields, edits, fire-load slots and user materials, network
  // sections. The fire-load dialog and the section commands work on it
  // directly.
  SmokeProject& Project() { return project_; }
  const SmokeProject& Project() const { return project_; }

  // ---- what the user types and chooses
  void SetText(SmokeEdit edit, std::string_view text);
  const std::string& Text(SmokeEdit edit) const { return project_.Edits[edit]; }
  void SetProjectNameText(std::string_view text);
  void SetOpeningText(int row, int column, std::string_view text);
  void SetMassText(int slot, std::string_view text);
  void SelectVariant(SmokeVariant variant);
  void SelectLiving(bool living);
  void SelectInTown(bool in_town);
  void SelectAupt(int aupt);
  void SelectRoomSizeVariant(int variant);

  // ---- the buttons
  // "Далее" / "Расчет". The message to show, or none; the page moves on only
  // when there is none.
  std::optional<Message> Next() override;
  void ConfirmQuestion() override;
  // "Назад": one page back, no check, the report untouched. Nothing on page 1.
  void Back() override;

  int Page() const { return page_; }
  int PagePosition() const override { return page_; }
  bool OnLastPage() const override { return page_ == kSmokePageCount; }
  SmokeWizardState State() const;
  // "(от " 0.4·h_к " до " 0.5·h_к " м)", shortest decimal texts.
  std::string CorridorHint() const;
  bool FanSelectionEnabled() const { return fan_selection_enabled_; }
  // The fan duty of this wizard's last successful "Расчет"; none before one,
  // after the next "Далее" and after loading a project.
  const std::optional<SmokeFanDuty>& FanDuty() const { return results_.Duty; }
  const SmokeComputedValues& ComputedValues() const { return results_.computed; }
  // What the last "Далее" derived and, after "Расчет", calculated.
  const SmokeResults& Results() const { return results_; }

  const SmokeReport& Report() const { return report_; }

  // ---- the fan accepted from a selection of this duty
  // Sets it (none: takes it back); a report of a calculation gets its last
  // lines written anew.
  void SetAcceptedFan(std::optional<AcceptedFan> fan);
  const std::optional<AcceptedFan>& Accepted() const { return project_.Accepted; }
  // The duty of the last calculation is no longer what it was chosen for.
  bool AcceptedFanIsStale() const;
  const std::string& ReportBytes() const override { return report_.Document().Bytes(); }

  // The calculation of "Расчет" plugs in here (CalculateSmokeExhaust of
  // smoke_calculation.h for the window and the command line). Without one,
  // "Расчет" lists the inputs of all four pages and stops: nothing is
  // calculated and "Подбор вентилятора" stays disabled.
  void SetCalculation(SmokeCalculation calculation) { calculation_ = std::move(calculation); }

  // ---- project files
  // Replaces the project by one read from a file and shows page 1; the report
  // keeps what it shows until the next "Далее". "Подбор вентилятора" is
  // disabled: its results belonged to the project shown before.
  void LoadProject(SmokeProject project);
  // Reads a ".smkprj" file; on a missing or unreadable file the current
  // project stays and the message says why.
  std::optional<Message> LoadProjectFile(const std::string& path) override;
  // What the last LoadProjectFile noticed in a file it loaded all the same:
  // values it could not read (left in their boxes, or their defaults taken),
  // a file cut short or without any project key. A warning for the user; none after a clean load.
  const std::optional<Message>& LoadWarning() const override { return load_warning_; }
  // Saves to a ".smkprj" file (see smoke_project_file.h); `created` is the
  // date and time for the header. The message says why nothing was saved.
  std::optional<Message> SaveProjectFile(const std::string& path,
                                         std::string_view created) override;

  // The JSON document (smoke_json.h) and the summary (smoke_summary.h).
  std::string ReportJson(const WalkResult& walk) const override;
  std::string SummaryText(const WalkResult& walk) const override;

 private:
  std::optional<Message> RunStep(int step, InputCheckRun& checks);
  std::optional<Message> BurningRoomStep(InputCheckRun& checks);
  std::optional<Message> FireLoadStep(InputCheckRun& checks);
  std::optional<Message> CorridorStep();
  std::optional<Message> FirePlaceStep();
  std::optional<Message> ParkingStep();
  std::optional<Message> NetworkStep(InputCheckRun& checks);
  void RefillParking();
  SmokePageView ViewOfPage(int page) const;

  char separator_;
  SmokeProject project_;
  std::optional<Message> load_warning_;
  ConfirmedQuestions confirmed_;
  SmokeReport report_;
  int page_ = 1;
  bool fan_selection_enabled_ = false;
  SmokeResults results_;
  SmokeCalculation calculation_;
};

// What a walk through the wizard ended with (WalkToCalculation of
// calculation_task.h walks it).
using SmokeWalkResult = WalkResult;

// ---- the texts of the messages
inline constexpr std::string_view kNoSectionsMessage =
    "Необходимо задать хотя бы один участок сети.";
inline constexpr std::string_view kBurnKRangeMessage =
    "Полнота сгорания должна быть в диапазоне от 0 до 1.";
inline constexpr std::string_view kHeatKRangeMessage =
    "Коэффициент теплопотерь на излучение\nдолжен быть в диапазоне от 0 до 1.";
// The minimum smoke layer warning for a minimum already formatted.
std::string MinSmokeLayerMessage(std::string_view minimum);
// The corridor H_НЗ range warning for bounds already formatted.
std::string CorridorNoSmokeZoneMessage(std::string_view from, std::string_view to);

// a < b by more than the relative tolerance 1e-9 of the larger magnitude: the
// wizard's checks compare a value the user typed with a bound computed in
// binary (0.4·3 is 1.2000000000000002), and a value that shows as the bound
// must pass.
bool LessBeyondTolerance(double a, double b);

}  // namespace loris
