/*
 * Checks box text and held values against a box's hard and usual ranges and words the outcome in
 * Russian: a kError stop for unusable input, or a kQuestion ending in kContinueQuestion for an
 * unusual value. CheckBoxInput screens blank and digit-less text, reads the number, then passes it
 * to CheckValue, which weighs the zero meaning before either range. InputCheckRun gathers the
 * findings of one command, keeping the first stop and every question. Outcome sends the questions
 * through the shared ConfirmedQuestions, which marks one as pending so that ConfirmPending can
 * remember it once the user answers yes.
 */
#include "common/input_limits.h"

#include <cmath>

#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

std::string WithUnit(std::string text, std::string_view unit) {
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

std::string Quoted(std::string_view label) { return "«" + std::string(label) + "»"; }

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

bool HasDigit(std::string_view text) {
  for (char c : text) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

Message Stop(const InputLimits& limits, std::string first_line, char separator, int box) {
  return Message{Severity::kError,
                 Quoted(limits.label) + ": " + first_line +
                     "\nДопустимо: " + RangeText(limits.hard, limits.unit, separator) + ".",
                 box};
}

}  // namespace

bool ValueRange::Contains(double value) const {
  if (std::isnan(value)) return false;
  // The comparisons are negated so that an open low end needs value > low and a closed one value
  // >= low. AboveUpTo(-273.15, 1000) rejects -273.15 itself but takes 1000.
  if (low_open ? !(value > low) : !(value >= low)) return false;
  return high_open ? value < high : value <= high;
}

std::string RangeText(const ValueRange& range, std::string_view unit, char separator) {
  const bool has_low = std::isfinite(range.low);
  const bool has_high = std::isfinite(range.high);
  const std::string low = FormatShortest(range.low, separator);
  const std::string high = FormatShortest(range.high, separator);
  // Only a range with two finite, closed ends reads "от … до". AnyValue has two infinite ends, so
  // it leaves the text empty and reads "любое число", without a unit.
  if (has_low && has_high && !range.low_open && !range.high_open) {
    return WithUnit("от " + low + " до " + high, unit);
  }
  std::string text;
  if (has_low) text = (range.low_open ? "больше " : "не меньше ") + low;
  if (has_high) {
    if (!text.empty()) text += " и ";
    text += (range.high_open ? "меньше " : "не больше ") + high;
  }
  if (text.empty()) return "любое число";
  return WithUnit(std::move(text), unit);
}

std::optional<Message> CheckBoxInput(const InputLimits& limits, std::string_view text,
                                     BoxFilter filter, FieldUnit unit, char separator, int box) {
  const bool zero_has_meaning = limits.zero != ZeroMeaning::kNone;
  // Blank text goes on to ReadBoxValue only when zero has a meaning for the box.
  if (IsBlank(text)) {
    if (!zero_has_meaning) return Stop(limits, "значение не задано.", separator, box);
  } else if (!HasDigit(text)) {
    // Letters and units are dropped from what is typed; a text that leaves no
    // digit at all was no number, not a zero.
    return Stop(limits, Quoted(ShortenedForMessage(text)) + " - не число.", separator, box);
  }
  const std::optional<double> read = ReadBoxValue(text, filter, separator);
  // Digits that make no number are too many of them.
  if (!read) {
    return Stop(limits, "значение " + Quoted(ShortenedForMessage(text)) + " недопустимо.",
                separator, box);
  }
  // With kMagnitude the sign is dropped, so a depth typed as -5 is checked as 5.
  return CheckValue(limits, unit == FieldUnit::kMagnitude ? std::fabs(*read) : *read, separator,
                    box);
}

std::optional<Message> CheckValue(const InputLimits& limits, double value, char separator,
                                  int box) {
  const std::string shown = WithUnit(FormatShortest(value, separator), limits.unit);
  // The zero cases are settled before the ranges, so a kGiven or kFallBack 0 passes even where the
  // hard range excludes 0.
  if (value == 0 && limits.zero == ZeroMeaning::kGiven) return std::nullopt;
  if (value == 0 && limits.zero == ZeroMeaning::kFallBack) {
    return Message{Severity::kQuestion,
                   Quoted(limits.label) + " = 0: " + std::string(limits.zero_note) + "." +
                       std::string(kContinueQuestion),
                   box};
  }
  if (!limits.hard.Contains(value)) {
    return Stop(limits, "значение " + shown + " недопустимо.", separator, box);
  }
  if (!limits.usual.Contains(value)) {
    return Message{Severity::kQuestion,
                   Quoted(limits.label) + ": значение " + shown + " вне обычных пределов (" +
                       RangeText(limits.usual, limits.unit, separator) + ")." +
                       std::string(kContinueQuestion),
                   box};
  }
  return std::nullopt;
}

Message AsWarning(Message question) {
  std::string& text = question.text;
  // Only text that ends exactly in kContinueQuestion loses it; any other text keeps its words and
  // only changes severity.
  if (text.size() >= kContinueQuestion.size() &&
      text.compare(text.size() - kContinueQuestion.size(), kContinueQuestion.size(),
                   kContinueQuestion) == 0) {
    text.resize(text.size() - kContinueQuestion.size());
  }
  question.severity = Severity::kWarning;
  return question;
}

std::optional<Message> ConfirmedQuestions::Ask(Message question) {
  Key key{question.box, question.text};
  // The key holds the full text, which names the value, so a changed value makes a new key and is
  // asked about again.
  if (confirmed_.count(key) != 0) return std::nullopt;
  pending_ = std::move(key);
  return question;
}

void ConfirmedQuestions::ConfirmPending() {
  // Only the latest Ask is remembered. The reset is needed because moving out of the optional
  // leaves it engaged.
  if (pending_) confirmed_.insert(*std::move(pending_));
  pending_.reset();
}

void InputCheckRun::Check(const InputLimits& limits, std::string_view text, BoxFilter filter,
                          FieldUnit unit, int box) {
  if (std::optional<Message> finding = CheckBoxInput(limits, text, filter, unit, separator_, box)) {
    Add(*std::move(finding));
  }
}

void InputCheckRun::Add(Message finding) {
  if (finding.severity == Severity::kQuestion) {
    questions_.push_back(std::move(finding));
  } else if (!stop_) {
    stop_ = std::move(finding);
  }
}

std::optional<Message> InputCheckRun::Outcome() {
  // A stop outweighs every question. Otherwise the questions go in the order they were added, and
  // the first one not yet confirmed becomes pending.
  if (stop_) return stop_;
  for (Message& question : questions_) {
    if (std::optional<Message> asked = confirmed_.Ask(question)) return asked;
  }
  return std::nullopt;
}

void ConfirmedQuestions::Clear() {
  confirmed_.clear();
  pending_.reset();
}

}  // namespace loris
