#pragma once
// The limits of an input box and the check of what was typed into it.
//
// Each box has a hard range, outside which its quantity has no physical
// meaning and the calculation must not run (a stop), and a usual range that
// engineers work in, outside which the value is most likely a slip of the
// keyboard (a question the user may confirm). A box whose 0 the calculation
// rules give a meaning ("derive it", "none") takes 0 and an empty box without
// a word, or asks once when 0 makes the calculation fall back on a stated
// value. Every message names the box as its label reads, with its unit and
// the range, and carries the box for the window to put the focus in.
#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/box_reader.h"
#include "common/field_table.h"
#include "common/message.h"

namespace loris {

// An interval of the real line; either end may be open or missing.
struct ValueRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool low_open = false;   // `low` itself lies outside
  bool high_open = false;  // `high` itself lies outside

  bool Contains(double value) const;
};

// [low, high]
constexpr ValueRange Closed(double low, double high) { return {low, high, false, false}; }
// (low, high]
constexpr ValueRange AboveUpTo(double low, double high) { return {low, high, true, false}; }
// (low, +inf)
constexpr ValueRange Above(double low) {
  return {low, std::numeric_limits<double>::infinity(), true, false};
}
// [low, +inf)
constexpr ValueRange AtLeast(double low) {
  return {low, std::numeric_limits<double>::infinity(), false, false};
}
constexpr ValueRange AnyValue() { return {}; }

// What 0 (or an empty box) means for a box.
enum class ZeroMeaning {
  kNone,      // nothing special: 0 is checked against the ranges like any value
  kGiven,     // a stated meaning ("derive it", "none"): taken without a word
  kFallBack,  // the calculation falls back on a stated value: asked once
};

struct InputLimits {
  std::string_view label;  // as the box's label reads, without the colon
  std::string_view unit;   // "м", "°C", ...; empty for a number without unit
  ValueRange hard;         // outside: the command stops
  ValueRange usual;        // outside: the user is asked whether to go on
  ZeroMeaning zero = ZeroMeaning::kNone;
  std::string_view zero_note = {};  // kFallBack: what the calculation then does
};

// Units and ranges both calculations name.
namespace unit {
inline constexpr std::string_view kMetre = "м";
inline constexpr std::string_view kSquareMetre = "м²";
inline constexpr std::string_view kCelsius = "°C";
inline constexpr std::string_view kMetrePerSecond = "м/с";
}  // namespace unit
// No air temperature lies at or below absolute zero; none the calculations
// are meant for above 1000 °C.
inline constexpr double kAbsoluteZeroCelsius = -273.15;
inline constexpr ValueRange kAirTemperatureHard = AboveUpTo(kAbsoluteZeroCelsius, 1000);
inline constexpr ValueRange kOutsideAirUsual = Closed(-60, 45);

// "от 1 до 200", "больше 0 и не больше 1000 м", "не меньше 0 м".
std::string RangeText(const ValueRange& range, std::string_view unit, char separator);

// Checks the text of one box, as typed. The value is compared as typed
// (°C for a temperature), a depth typed with a minus by its magnitude.
// Returns nothing when the value may be taken; an error that stops the
// command (no number, an empty box that needs one, outside the hard range);
// or a question (outside the usual range, a fall-back 0). The message's box
// is `box`.
std::optional<Message> CheckBoxInput(const InputLimits& limits, std::string_view text,
                                     BoxFilter filter, FieldUnit unit, char separator, int box);

// Checks a value already held (read from a file, say) the same way.
std::optional<Message> CheckValue(const InputLimits& limits, double value, char separator,
                                  int box = -1);

// The last line of every question about a value.
inline constexpr std::string_view kContinueQuestion = "\nПродолжить?";

// A question as a warning of a run without a person to answer it: its text
// without the closing question.
Message AsWarning(Message question);

// The questions the user has confirmed. A question names its value, so the
// same value of a box is asked about once and a changed value again.
class ConfirmedQuestions {
 public:
  // The question unless it was confirmed; remembers it as the one pending.
  std::optional<Message> Ask(Message question);
  // The pending question was answered "Да".
  void ConfirmPending();
  void Clear();

 private:
  using Key = std::pair<int, std::string>;  // the box and the question's text
  std::set<Key> confirmed_;
  std::optional<Key> pending_;
};

// The checks of one command over the boxes it reads, in reading order: the
// first stop wins over any question, a question already confirmed is not
// asked again.
class InputCheckRun {
 public:
  InputCheckRun(ConfirmedQuestions& confirmed, char separator)
      : confirmed_(confirmed), separator_(separator) {}

  void Check(const InputLimits& limits, std::string_view text, BoxFilter filter, FieldUnit unit,
             int box);
  // A finding of a check of the command's own (a documented range, a
  // relation between boxes): a stop or a question.
  void Add(Message finding);

  bool Stopped() const { return stop_.has_value(); }
  // The stop, else the first question not yet confirmed (then pending).
  std::optional<Message> Outcome();

 private:
  ConfirmedQuestions& confirmed_;
  char separator_;
  std::optional<Message> stop_;
  std::vector<Message> questions_;
};

// For a table of {edit, limits} rows: every box has its limits, in the order
// of the edits, and a label (checked when the table is compiled).
template <class Table>
constexpr bool EveryBoxInOrder(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].edit) != i || table[i].limits.label.empty()) return false;
  }
  return true;
}

// Checks the boxes of one page view that the choices show, in table order.
template <class P, class Edit, class Choices, class Texts, class LimitsOf>
void CheckPageBoxes(std::span<const FieldBox<P, Edit, Choices>> boxes, int view,
                    const Choices& choices, const Texts& texts, LimitsOf limits_of,
                    InputCheckRun& checks) {
  for (const auto& box : boxes) {
    if (box.view != view) continue;
    if (box.read_when != nullptr && !box.read_when(choices)) continue;
    checks.Check(limits_of(box.edit), texts[box.edit], box.filter, box.unit,
                 static_cast<int>(box.edit));
  }
}

}  // namespace loris
