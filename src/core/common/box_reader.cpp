/*
 * Turns the text of a page box into a number: the box's filter cleans the text first. Decimal text
 * then goes through ReadDecimal, and the integer filters go through ParseInteger into a 32-bit
 * value widened to double. BoxReader keeps only the first failure.
 */
#include "common/box_reader.h"

#include "common/numeric_input.h"

namespace loris {

std::string FilterBoxText(std::string_view text, BoxFilter filter, char separator) {
  switch (filter) {
    case BoxFilter::kInteger:
      return FilterInteger(text);
    case BoxFilter::kDigits:
      return FilterDigits(text);
    case BoxFilter::kDecimal:
      break;
  }
  return FilterDecimal(text, separator);
}

std::optional<double> ReadBoxValue(std::string_view text, BoxFilter filter, char separator) {
  if (filter == BoxFilter::kDecimal) return ReadDecimal(text, separator);
  const std::optional<std::int32_t> value = ParseInteger(FilterBoxText(text, filter, separator));
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

std::string BoxConversionErrorText(std::string_view filtered, BoxFilter filter) {
  if (filter == BoxFilter::kDecimal) return ConversionErrorText(filtered);
  return "«" + ShortenedForMessage(filtered) + "» - слишком большое целое число.";
}

double BoxReader::Read(std::string_view text, BoxFilter filter) {
  // Once a box has failed, later boxes are not converted and their errors never replace the first
  // one.
  if (failure_) return 0;
  const std::optional<double> value = ReadBoxValue(text, filter, separator_);
  if (!value) {
    failure_ = Message{Severity::kError,
                       BoxConversionErrorText(FilterBoxText(text, filter, separator_), filter)};
    return 0;
  }
  return *value;
}

}  // namespace loris
