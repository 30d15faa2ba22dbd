#include "common/edit_number.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "common/number_format.h"
#include "common/numeric_input.h"

namespace loris {
namespace {

// The exponent of the leading decimal digit of a finite, non-zero value.
int DecimalExponent(double magnitude) {
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  // log10 may be one off right at a power of ten.
  if (std::pow(10.0, exponent) > magnitude) --exponent;
  if (std::pow(10.0, exponent + 1) <= magnitude) ++exponent;
  return exponent;
}

}  // namespace

std::string FormatEditNumber(double value, char separator) {
  std::string text = FormatShortest(value, separator);
  const std::size_t e = text.find('E');
  if (!std::isfinite(value) || e == std::string::npos) return text;

  // "-1,5E-7" -> sign, digits "15", point after the first digit, exponent -7.
  std::string sign;
  std::size_t start = 0;
  if (text[0] == '-') {
    sign = "-";
    start = 1;
  }
  const std::string mantissa = text.substr(start, e - start);
  const long exponent = std::stol(text.substr(e + 1));
  std::string digits;
  long point = -1;
  for (char c : mantissa) {
    if (c == separator) {
      point = static_cast<long>(digits.size());
    } else {
      digits.push_back(c);
    }
  }
  if (point < 0) point = static_cast<long>(digits.size());
  point += exponent;

  const long count = static_cast<long>(digits.size());
  std::string fixed;
  if (point <= 0) {
    fixed = {'0', separator};
    fixed.append(static_cast<std::size_t>(-point), '0');
    fixed += digits;
  } else if (point >= count) {
    fixed = digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else {
    fixed = digits.substr(0, static_cast<std::size_t>(point)) + separator +
            digits.substr(static_cast<std::size_t>(point));
  }
  return sign + fixed;
}

double CelsiusFromKelvin(double kelvin) {
  const double celsius = kelvin - kKelvinOffset;
  if (!std::isfinite(kelvin) || kelvin == 0 || celsius == 0) return celsius;
  // The last digit the kelvin value holds: its 15th significant digit.
  const int last = DecimalExponent(std::fabs(kelvin)) - 14;
  const double magnitude = std::fabs(celsius);
  if (magnitude < 0.5 * std::pow(10.0, last)) return 0.0;
  const int digits = DecimalExponent(magnitude) - last + 1;
  if (digits >= 17) return celsius;  // nothing below the resolution to remove
  // Between half a unit and a unit of the last digit: one unit of it.
  const std::string text = digits < 1
                               ? std::string(celsius < 0 ? "-1E" : "1E") + std::to_string(last)
                               : FormatGeneral(celsius, digits, '.');
  const std::optional<double> rounded = ParseDecimal(text);
  return rounded ? *rounded : celsius;
}

}  // namespace loris
