/*
 * Tests the input-limit checks for form boxes. RangeText turns a ValueRange into Russian text
 * using a chosen decimal separator, and ValueRange::Contains decides which values fall inside it.
 * CheckBoxInput reads one typed string against an InputLimits and returns nothing, a question or
 * an error for that box. InputCheckRun gathers several boxes into one outcome, while a shared
 * ConfirmedQuestions keeps answered questions across runs. AsWarning turns a question into a
 * warning.
 */
#include "common/input_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace loris {
namespace {

// Each case pairs a range and unit with the expected text. The separator replaces the decimal
// point inside numbers, as -273.15 with ',' shows, and an empty unit adds nothing after the
// number.
TEST(RangeText, NamesEachEndAsTheEngineerReadsIt) {
  struct Case {
    ValueRange range;
    std::string unit;
    std::string text;
  };
  // The braced entry builds a ValueRange straight from its two bounds and two flags; its expected
  // text shows those flags make it closed below and open above.
  const Case cases[] = {
      {Closed(1, 200), "", "от 1 до 200"},
      {AboveUpTo(0, 1000), "м", "больше 0 и не больше 1000 м"},
      {AboveUpTo(-273.15, 1000), "°C", "больше -273,15 и не больше 1000 °C"},
      {AtLeast(0), "м", "не меньше 0 м"},
      {Above(0), "", "больше 0"},
      {{-1, 1, false, true}, "", "не меньше -1 и меньше 1"},
      {AnyValue(), "м", "любое число"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RangeText(c.range, c.unit, ','), c.text);
  }
  // The dot case shows that the separator is applied per call and that a unit with a superscript
  // is kept as given.
  EXPECT_EQ(RangeText(Closed(0.5, 10), "м²", '.'), "от 0.5 до 10 м²");
}

// Above leaves its bound out, so 0 fails while 1e-300 passes. Closed takes both ends but rejects a
// value just past 2. NaN fails even AnyValue, which still takes -1e308.
TEST(ValueRange, OpenEndsLeaveTheirBoundOutAndNanIsNeverInside) {
  EXPECT_FALSE(Above(0).Contains(0));
  EXPECT_TRUE(Above(0).Contains(1e-300));
  EXPECT_TRUE(Closed(1, 2).Contains(1));
  EXPECT_TRUE(Closed(1, 2).Contains(2));
  EXPECT_FALSE(Closed(1, 2).Contains(2.0000001));
  EXPECT_FALSE(AnyValue().Contains(std::nan("")));
  EXPECT_TRUE(AnyValue().Contains(-1e308));
}

// A storey height: 0 < h ≤ 100, usually 2…20; a specific resistance where 0
// means "derive it"; an area whose 0 falls back on a stated value.
const InputLimits kStorey{"Высота этажей, dh", "м", AboveUpTo(0, 100), Closed(2, 20)};
// With kGiven, both 0 and an empty box pass silently, as the cases below show.
const InputLimits kResistance{"Сопротивление, Sd", "м³/кг", Closed(0, 1e6), Closed(0, 1e4),
                              ZeroMeaning::kGiven};
// With kFallBack, 0 or an empty box raises a question built from the label, "= 0: " and the
// trailing text given here.
const InputLimits kArea{"Площадь, Fs",          "м²",
                        Closed(0, 1e4),         Closed(2, 200),
                        ZeroMeaning::kFallBack, "скорость принимается 0"};
// A count with no unit, so its messages end at the bare range.
const InputLimits kFloors{"Число этажей, N", "", Closed(1, 200), Closed(1, 120)};

// Each case types text into one box. An error appends the allowed-range line, while a question
// names the usual range and ends by asking whether to continue.
TEST(CheckBoxInput, WhatIsTypedStopsAsksOrPasses) {
  struct Case {
    const InputLimits* limits;
    std::string typed;
    BoxFilter filter;
    FieldUnit unit;
    std::optional<Severity> severity;  // none: the value passes
    std::string text;
  };
  // The line every kStorey error ends with: the allowed range rendered by RangeText with unit м
  // and a comma.
  const std::string storey_range = "\nДопустимо: больше 0 и не больше 100 м.";
  // 100 is inside the allowed range (0, 100] but outside the usual 2…20, so it asks; 0 and -39,9
  // fall outside the allowed range and stop. Blank text counts as no value, and unreadable text is
  // quoted. The 401-character number is quoted and cut to its first 24 characters plus an
  // ellipsis.
  const Case cases[] = {
      {&kStorey, "3", BoxFilter::kDecimal, FieldUnit::kPlain, std::nullopt, ""},
      {&kStorey, "3,5 м", BoxFilter::kDecimal, FieldUnit::kPlain, std::nullopt, ""},
      {&kStorey, "100", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kQuestion,
       "«Высота этажей, dh»: значение 100 м вне обычных пределов (от 2 до 20 м).\nПродолжить?"},
      {&kStorey, "99999999", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: значение 99999999 м недопустимо." + storey_range},
      {&kStorey, "-39,9", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: значение -39,9 м недопустимо." + storey_range},
      // A depth typed with a minus is taken by its magnitude.
      {&kStorey, "-3", BoxFilter::kDecimal, FieldUnit::kMagnitude, std::nullopt, ""},
      {&kStorey, "0", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: значение 0 м недопустимо." + storey_range},
      {&kStorey, "", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: значение не задано." + storey_range},
      {&kStorey, "  ", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: значение не задано." + storey_range},
      {&kStorey, "abc", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: «abc» - не число." + storey_range},
      {&kStorey, ",", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Высота этажей, dh»: «,» - не число." + storey_range},
      {&kStorey, "1" + std::string(400, '0'), BoxFilter::kDecimal, FieldUnit::kPlain,
       Severity::kError,
       "«Высота этажей, dh»: значение «100000000000000000000000…» недопустимо." + storey_range},
      {&kResistance, "", BoxFilter::kDecimal, FieldUnit::kPlain, std::nullopt, ""},
      {&kResistance, "0", BoxFilter::kDecimal, FieldUnit::kPlain, std::nullopt, ""},
      {&kResistance, "нет", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kError,
       "«Сопротивление, Sd»: «нет» - не число.\nДопустимо: от 0 до 1000000 м³/кг."},
      {&kArea, "0", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kQuestion,
       "«Площадь, Fs» = 0: скорость принимается 0.\nПродолжить?"},
      {&kArea, "", BoxFilter::kDecimal, FieldUnit::kPlain, Severity::kQuestion,
       "«Площадь, Fs» = 0: скорость принимается 0.\nПродолжить?"},
      // Counts keep only their digits: a minus is dropped, letters leave nothing.
      {&kFloors, "-5", BoxFilter::kDigits, FieldUnit::kPlain, std::nullopt, ""},
      {&kFloors, "много", BoxFilter::kDigits, FieldUnit::kPlain, Severity::kError,
       "«Число этажей, N»: «много» - не число.\nДопустимо: от 1 до 200."},
      {&kFloors, "0", BoxFilter::kDigits, FieldUnit::kPlain, Severity::kError,
       "«Число этажей, N»: значение 0 недопустимо.\nДопустимо: от 1 до 200."},
      {&kFloors, "201", BoxFilter::kDigits, FieldUnit::kPlain, Severity::kError,
       "«Число этажей, N»: значение 201 недопустимо.\nДопустимо: от 1 до 200."},
      {&kFloors, "99999999999", BoxFilter::kDigits, FieldUnit::kPlain, Severity::kError,
       "«Число этажей, N»: значение «99999999999» недопустимо.\nДопустимо: от 1 до 200."},
  };
  for (const Case& c : cases) {
    // The typed text is cut to 30 characters so the 401-character case keeps the trace readable.
    SCOPED_TRACE("typed «" + c.typed.substr(0, 30) + "» into " + std::string(c.limits->label));
    const std::optional<Message> message =
        CheckBoxInput(*c.limits, c.typed, c.filter, c.unit, ',', 7);
    if (!c.severity) {
      // gtest evaluates the streamed text only when the check fails, that is, only when a message
      // exists.
      EXPECT_FALSE(message.has_value()) << message->text;
      continue;
    }
    // ASSERT ends this test before an absent message could be dereferenced below.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->severity, *c.severity);
    EXPECT_EQ(message->text, c.text);
    EXPECT_EQ(message->box, 7);
  }
}

// With kKelvin, the °C limits still apply to the number as typed. -26 passes, -273,15 sits on the
// open lower end and stops, and 50 is allowed but above the usual 45, so it asks.
TEST(CheckBoxInput, ATemperatureIsComparedInDegreesCelsiusAsTyped) {
  const InputLimits outside{"ta", "°C", AboveUpTo(-273.15, 1000), Closed(-60, 45)};
  EXPECT_FALSE(CheckBoxInput(outside, "-26", BoxFilter::kDecimal, FieldUnit::kKelvin, ',', 0));
  EXPECT_EQ(
      CheckBoxInput(outside, "-273,15", BoxFilter::kDecimal, FieldUnit::kKelvin, ',', 0)->severity,
      Severity::kError);
  EXPECT_EQ(CheckBoxInput(outside, "50", BoxFilter::kDecimal, FieldUnit::kKelvin, ',', 0)->severity,
            Severity::kQuestion);
}

TEST(InputCheckRun, AStopWinsOverEarlierQuestionsAndAConfirmedQuestionIsNotAskedAgain) {
  ConfirmedQuestions confirmed;
  {
    InputCheckRun run(confirmed, ',');
    // Box 1 asks, box 2 stops as not a number, and box 3 stops on zero.
    run.Check(kStorey, "50", BoxFilter::kDecimal, FieldUnit::kPlain, 1);  // a question
    run.Check(kStorey, "abc", BoxFilter::kDecimal, FieldUnit::kPlain, 2);
    run.Check(kStorey, "0", BoxFilter::kDecimal, FieldUnit::kPlain, 3);
    ASSERT_TRUE(run.Stopped());
    EXPECT_EQ(run.Outcome()->box, 2);  // the first stop in reading order
  }
  // Each call starts a fresh run but shares `confirmed`, so answers carry over from one run to the
  // next.
  const auto ask = [&](const std::string& first, const std::string& second) {
    InputCheckRun run(confirmed, ',');
    run.Check(kStorey, first, BoxFilter::kDecimal, FieldUnit::kPlain, 1);
    run.Check(kStorey, second, BoxFilter::kDecimal, FieldUnit::kPlain, 2);
    return run.Outcome();
  };
  std::optional<Message> question = ask("50", "60");
  ASSERT_TRUE(question.has_value());
  EXPECT_EQ(question->box, 1);
  // Not answered: asked again.
  EXPECT_EQ(ask("50", "60")->box, 1);
  // Confirming the pending question (box 1 with 50) lets the next run pass box 1 and ask about box
  // 2. After the second confirmation both boxes pass.
  confirmed.ConfirmPending();
  EXPECT_EQ(ask("50", "60")->box, 2);
  confirmed.ConfirmPending();
  EXPECT_FALSE(ask("50", "60").has_value());
  // A changed value is a new question; the one confirmed stays confirmed.
  EXPECT_EQ(ask("50", "61")->box, 2);
  // Clear forgets every confirmation, so box 1 asks again.
  confirmed.Clear();
  EXPECT_EQ(ask("50", "60")->box, 1);
}

// The box number and first line are kept. Only the trailing continue-question line goes, and the
// severity becomes kWarning.
TEST(AsWarning, DropsTheClosingQuestion) {
  const Message warning = AsWarning(
      {Severity::kQuestion, "«Площадь, Fs» = 0: скорость принимается 0.\nПродолжить?", 4});
  EXPECT_EQ(warning,
            (Message{Severity::kWarning, "«Площадь, Fs» = 0: скорость принимается 0.", 4}));
}

}  // namespace
}  // namespace loris
