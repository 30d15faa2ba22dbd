#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

#include "common/numeric_input.h"

namespace loris {
namespace {

// Stand-in for "no limit" on significant digits or decimals. Large enough for
// every double (at most 309 integer digits, at most 767 significant digits)
// and small enough that adding two of them cannot overflow an int.
constexpr int kNoLimit = 1 << 20;

// Digits requested for the quick look at a value. Rounding at any position
// at least two digits before the end of this text gives the same result as
// rounding the exact value, unless the digits behind the position read "5"
// followed by zeros only (see RoundDecimal).
constexpr int kQuickDigits = 40;

// Digits requested when the exact expansion is needed. No double has more
// than 767 significant decimal digits, so this text is the exact value.
constexpr int kExactDigits = 780;

// A finite value as decimal digits: value = (negative ? -1 : 1) * 0.D1D2D3... * 10^point.
// `digits` has no leading zeros and no trailing zeros; it is empty for zero
// (then `point` means nothing).
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }
};

// The first `count` significant digits of |value| (finite, non-zero) and the
// position of the decimal point, rounded by the library at the last digit.
// std::to_chars is locale independent and prints the exact decimal expansion.
void SignificantDigits(double magnitude, int count, std::string& digits, int& point) {
  char buffer[kExactDigits + 32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, count - 1);
  // Text is "D.DDDDe+XX" (or "De+XX" for a single digit).
  const char* const begin = buffer;
  const char* const end = result.ptr;
  const char* exponent_mark = std::find(begin, end, 'e');
  digits.clear();
  for (const char* p = begin; p != exponent_mark; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = 0;
  const char* exponent_text = exponent_mark + 1;
  if (*exponent_text == '+') ++exponent_text;
  std::from_chars(exponent_text, end, exponent);
  point = exponent + 1;
}

// |value| rounded half away from zero at the coarser of two positions: after
// `significant` significant digits and after `decimals` digits behind the
// decimal point. Rounding is done once, on the exact decimal expansion of the
// double, so 0.125 rounds to 0.13 and 1.234375 to six digits is 1.23438.
// `value` must be finite.
Decimal RoundDecimal(double value, int significant, int decimals) {
  Decimal result;
  result.negative = std::signbit(value);
  if (value == 0.0) return result;
  const double magnitude = std::fabs(value);

  std::string digits;
  int point = 0;
  SignificantDigits(magnitude, kQuickDigits, digits, point);
  int keep = std::min(significant, point + decimals);
  // The quick text was itself rounded at its last digit. If the digits behind
  // the rounding position read exactly "5000...", the exact value may lie a
  // hair below that tie (and rounded up to it) or sit on it: only the exact
  // expansion tells. The same when the position is too close to the end.
  bool need_exact = keep > kQuickDigits - 2;
  if (!need_exact && keep >= 0 && digits[keep] == '5') {
    need_exact = digits.find_first_not_of('0', keep + 1) == std::string::npos;
  }
  if (need_exact) {
    SignificantDigits(magnitude, kExactDigits, digits, point);
    keep = std::min(significant, point + decimals);
  }

  // With every digit known (or the tail unambiguous), the first dropped digit
  // decides: 5..9 rounds the magnitude up (a tie goes away from zero).
  if (keep < 0) {
    // Even the leading digit is below the rounding unit by a factor of ten.
    return result;
  }
  const bool round_up = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
  if (keep < static_cast<int>(digits.size())) digits.resize(keep);
  if (round_up) {
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      // Every kept digit was 9 (or none was kept): the carry adds a digit.
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  const std::size_t last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 0 : last + 1);
  result.digits = std::move(digits);
  result.point = point;
  return result;
}

// Fixed notation of a rounded value, with at least `min_decimals` digits
// behind the separator (zeros added). A value that rounded to zero has no
// minus sign.
std::string FixedText(const Decimal& d, char separator, int min_decimals) {
  std::string integer_part;
  std::string fraction;
  const int size = static_cast<int>(d.digits.size());
  if (d.IsZero() || d.point <= 0) {
    integer_part = "0";
    if (!d.IsZero()) {
      fraction.assign(-d.point, '0');
      fraction += d.digits;
    }
  } else if (d.point >= size) {
    integer_part = d.digits;
    integer_part.append(d.point - size, '0');
  } else {
    integer_part = d.digits.substr(0, d.point);
    fraction = d.digits.substr(d.point);
  }
  if (static_cast<int>(fraction.size()) < min_decimals) {
    fraction.append(min_decimals - fraction.size(), '0');
  }
  std::string text;
  if (d.negative && !d.IsZero()) text.push_back('-');
  text += integer_part;
  if (!fraction.empty()) {
    text.push_back(separator);
    text += fraction;
  }
  return text;
}

// Scientific notation of a rounded non-zero value: the mantissa with its
// trailing zeros removed, "E", then the exponent without leading zeros. With
// `plus_sign` a non-negative exponent gets a '+'.
std::string ScientificText(const Decimal& d, char separator, bool plus_sign) {
  std::string text;
  if (d.negative) text.push_back('-');
  text.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    text.push_back(separator);
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('E');
  const int exponent = d.point - 1;
  if (exponent >= 0 && plus_sign) text.push_back('+');
  text += std::to_string(exponent);
  return text;
}

// Texts of NaN and the infinities, shared by every format.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// The Cut formats', Fixed6's and FormatFixed2's rule for large values: once
// the integer part has more than 6 digits, all of them are shown, rounded to
// a whole number.
Decimal WholeNumber(double value) { return RoundDecimal(value, kNoLimit, 0); }

}  // namespace

std::string FormatGeneral(double value, int precision, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return "0";
  // printf's %g treats a precision of 0 as 1; beyond kExactDigits every digit
  // of a double is already shown.
  precision = std::clamp(precision, 1, kExactDigits);
  const Decimal d = RoundDecimal(value, precision, kNoLimit);
  // The integer digits are counted after rounding (999999.7 with 6 digits is
  // 1000000, seven digits, hence "1E6"); the lower limit looks at the value.
  if (d.point <= precision && std::fabs(value) >= 0.00001) {
    return FixedText(d, separator, 0);
  }
  return ScientificText(d, separator, /*plus_sign=*/false);
}

std::string FormatGeneral6(double value, char separator) {
  return FormatGeneral(value, 6, separator);
}

std::string FormatShortest(double value, char separator) {
  return FormatGeneral(value, 15, separator);
}

std::string CutN(double value, int decimals, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = RoundDecimal(value, 6, kNoLimit);
  if (d.point > 6) d = WholeNumber(value);
  std::string text = FixedText(d, separator, 0);
  const std::size_t at = text.find(separator);
  if (at != std::string::npos) {
    // Keep at most `decimals` characters behind the separator; with none
    // kept the separator goes as well.
    const std::size_t keep = static_cast<std::size_t>(std::max(decimals, 0));
    if (keep == 0) {
      text.resize(at);
    } else if (text.size() > at + 1 + keep) {
      text.resize(at + 1 + keep);
    }
  }
  return text;
}

std::string Cut2(double value, char separator) { return CutN(value, 2, separator); }
std::string Cut3(double value, char separator) { return CutN(value, 3, separator); }
std::string Cut4(double value, char separator) { return CutN(value, 4, separator); }

std::string Fixed6(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = RoundDecimal(value, 6, 6);
  if (d.point > 6) d = WholeNumber(value);
  return FixedText(d, separator, 6);
}

// Declared in numeric_input.h (it is the text ReadIniFloat reads back); kept
// here beside the rounding it shares with the other formats.
std::string FormatFixed2(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal d = RoundDecimal(value, 6, 2);
  // With more than 6 integer digits the 6-significant-digit position is the
  // coarser one, so `d` is already the value to 6 significant digits.
  if (d.point > 6) return ScientificText(d, separator, /*plus_sign=*/true);
  return FixedText(d, separator, 2);
}

std::int64_t RoundHalfEven(double value) {
  // NaN has no integer; it reads as 0. Values beyond the 64-bit range clamp
  // to its ends (2^63 itself is already out of range).
  if (std::isnan(value)) return 0;
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  // Independent of the floating-point rounding mode: floor, then decide on
  // the exact fraction (value - floor(value) is exact for every double).
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // whole is now within [-2^63, 2^63 - 1024], representable in int64.
  return static_cast<std::int64_t>(whole);
}

std::string FormatRoundedInteger(double value) { return std::to_string(RoundHalfEven(value)); }

}  // namespace loris
