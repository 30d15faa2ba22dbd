#pragma once
// Reading what the user typed into the boxes of a page: each text passes its
// filter, then the conversion. A command reads all boxes of its page before it
// takes any value, and the first box whose filtered text is still no number
// (hundreds of digits typed) stops it with the conversion error;
// every later read gives 0 and the values read are not taken.
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"

namespace loris {

// Which filter a box applies to what was typed.
enum class BoxFilter {
  kDecimal,  // FilterDecimal: a real number
  kInteger,  // FilterInteger: a signed integer
  kDigits,   // FilterDigits: a count, digits only
};

// The filtered text of a box.
std::string FilterBoxText(std::string_view text, BoxFilter filter, char separator);

// The value of a box, or nullopt when its filtered text is no number.
std::optional<double> ReadBoxValue(std::string_view text, BoxFilter filter, char separator);

// The conversion error of a filtered text that is no number.
std::string BoxConversionErrorText(std::string_view filtered, BoxFilter filter);

class BoxReader {
 public:
  explicit BoxReader(char separator) : separator_(separator) {}

  double Read(std::string_view text, BoxFilter filter = BoxFilter::kDecimal);

  // The error of the first box that could not be read, if any.
  const std::optional<Message>& Failure() const { return failure_; }
  bool Failed() const { return failure_.has_value(); }
  char Separator() const { return separator_; }

 private:
  char separator_;
  std::optional<Message> failure_;
};

}  // namespace loris
