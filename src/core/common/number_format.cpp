#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "common/number_format_reference.h"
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

// The Cut formats' last step: keep at most `decimals` characters behind the
// separator of a fixed text; with none kept the separator goes as well.
std::string KeepDecimals(std::string text, int decimals, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return text;
  const std::size_t keep = static_cast<std::size_t>(std::max(decimals, 0));
  if (keep == 0) {
    text.resize(at);
  } else if (text.size() > at + 1 + keep) {
    text.resize(at + 1 + keep);
  }
  return text;
}

// The Cut formats', Fixed6's and FormatFixed2's rule for large values: once
// the integer part has more than 6 digits, all of them are shown, rounded to
// a whole number.
Decimal WholeNumber(double value) { return RoundDecimal(value, kNoLimit, 0); }

// ---- The quick path -------------------------------------------------------
//
// Most values are settled by the shortest text that reads back as the same
// double (std::to_chars without precision), which the library writes far
// faster than a long expansion. Let S be that text with n significant digits
// and X the exact value of the double, and round at `keep` significant
// digits, keep < n. The rounding threshold H (the kept digits followed by a
// 5) has keep + 1 <= n digits. Were H strictly between S and X, or equal to X,
// H would read back as the same double and be either shorter than S or as
// short and closer to X, and the library would have written H instead. So S
// and X lie on the same side of H, and rounding S gives the result of
// rounding X, unless S is H itself (its digits after the position are a lone
// 5): then only the exact expansion tells.
//
// When keep >= n, S is already a value on the rounding grid and X differs
// from it by at most half a unit in the last place, at most 2^-53 of X, far
// below half a grid step while keep <= 15; rounding X gives S.
//
// Both arguments need X and S to have the same decimal exponent, which fails
// only when a power of ten lies between them; S is then that power of ten
// (digits "1"), and such values take the exact path. Subnormal and huge
// values take it too.

// Most digits the quick path keeps without looking at the exact expansion.
constexpr int kQuickKeepLimit = 15;

// A rounded value like Decimal, the digits held in place (no allocation).
struct QuickDecimal {
  bool negative = false;
  int size = 0;   // digits in use
  int point = 0;  // value = 0.D1D2D3... * 10^point
  char digits[kExactDigits + 1];

  bool IsZero() const { return size == 0; }
};

// Rounds digits[0, size) half up at `keep` (0 <= keep) and drops trailing
// zeros; a carry past the first digit makes the value "1" one place higher.
void RoundDigits(char* digits, int& size, int& point, int keep) {
  if (keep < size) {
    const bool round_up = digits[keep] >= '5';
    size = keep;
    if (round_up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') --i;
      if (i >= 0) {
        ++digits[i];
        size = i + 1;
      } else {
        digits[0] = '1';
        size = 1;
        ++point;
      }
    }
  }
  while (size > 0 && digits[size - 1] == '0') --size;
}

// The quick rounding of |value| (`magnitude`, finite and non-zero); false
// when the exact expansion is needed.
bool QuickRound(double magnitude, int significant, int decimals, QuickDecimal& d) {
  if (!(magnitude >= 1e-300 && magnitude <= 1e300)) return false;
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  if (result.ec != std::errc()) return false;
  // Text is "D.DDDDe+XX" (or "De+XX" for a single digit).
  const char* p = buffer;
  const char* const end = result.ptr;
  int size = 0;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits[size++] = *p;
  }
  if (p == end) return false;
  ++p;
  bool negative_exponent = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative_exponent = *p == '-';
    ++p;
  }
  int exponent = 0;
  for (; p != end; ++p) exponent = exponent * 10 + (*p - '0');
  if (negative_exponent) exponent = -exponent;
  while (size > 0 && d.digits[size - 1] == '0') --size;
  if (size == 0 || (size == 1 && d.digits[0] == '1')) return false;

  const int point = exponent + 1;
  const int keep = std::min(significant, point + decimals);
  if (keep < 0) {
    // Even the leading digit is below the rounding unit by a factor of ten.
    d.size = 0;
    d.point = 0;
    return true;
  }
  if (keep >= size) {
    if (keep > kQuickKeepLimit) return false;
    d.size = size;
    d.point = point;
    return true;
  }
  if (keep == size - 1 && d.digits[keep] == '5') return false;
  d.size = size;
  d.point = point;
  RoundDigits(d.digits, d.size, d.point, keep);
  return true;
}

// Exact powers of ten: every one up to 10^22 is a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Six significant digits of `magnitude` (X, finite, positive) rounded half
// up, quicker still than the shortest text: X * 10^k is brought between
// 100000 and 999999.5 by one multiplication by an exact power of ten, whose
// result lies within 2^-33 of X * 10^k there. Where that result is farther
// than 10^-6 from a rounding threshold (a half), it rounds as X * 10^k does.
// False near a threshold, for a carry to seven digits and outside
// 1e-7 <= X < 999999.5; the other paths decide those.
bool SixDigitsByScaling(double magnitude, QuickDecimal& d) {
  if (!(magnitude >= 1e-7 && magnitude < 999999.5)) return false;
  // floor(log10(2^e)): at most floor(log10(X)), so the first k is never too
  // small; one too large shows as a product of seven digits.
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // a normal double here
  int k = 5 - ((e2 * 78913) >> 18);
  if (k < 0 || k > 22) return false;
  double scaled = magnitude * kPowersOfTen[k];
  if (scaled >= 999999.5) {
    if (--k < 0) return false;
    scaled = magnitude * kPowersOfTen[k];
  }
  if (scaled < 100000.0 || scaled >= 999999.5) return false;
  const double whole = static_cast<double>(static_cast<int>(scaled));  // floor: scaled > 0
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return false;
  const int n = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
  // Two digits at a time.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::memcpy(d.digits, kPairs + 2 * (n / 10000), 2);
  std::memcpy(d.digits + 2, kPairs + 2 * (n / 100 % 100), 2);
  std::memcpy(d.digits + 4, kPairs + 2 * (n % 100), 2);
  d.size = 6;
  d.point = 6 - k;
  while (d.size > 0 && d.digits[d.size - 1] == '0') --d.size;
  return true;
}

// RoundDecimal's result, by the quick path where it is sure.
void RoundQuick(double value, int significant, int decimals, QuickDecimal& d) {
  d.negative = std::signbit(value);
  d.size = 0;
  d.point = 0;
  if (value == 0.0) return;
  if (QuickRound(std::fabs(value), significant, decimals, d)) return;
  const Decimal exact = RoundDecimal(value, significant, decimals);
  d.size = static_cast<int>(exact.digits.size());
  std::copy(exact.digits.begin(), exact.digits.end(), d.digits);
  d.point = exact.point;
}

// FixedText for a QuickDecimal, written in one go; with `max_decimals` as
// KeepDecimals then cuts it.
std::string QuickFixedText(const QuickDecimal& d, char separator, int min_decimals,
                           int max_decimals = kNoLimit) {
  const bool zero = d.IsZero();
  const bool minus = d.negative && !zero;
  const int integer_length = (zero || d.point <= 0) ? 1 : d.point;
  const int fraction_length = std::min(
      std::max(zero ? 0 : std::max(d.size - d.point, 0), min_decimals), std::max(max_decimals, 0));
  const int length =
      (minus ? 1 : 0) + integer_length + (fraction_length > 0 ? 1 + fraction_length : 0);
  std::string text(static_cast<std::size_t>(length), '0');
  char* out = text.data();
  if (minus) *out++ = '-';
  if (zero || d.point <= 0) {
    ++out;  // the "0"
  } else {
    const int from_digits = std::min(d.size, d.point);
    std::copy(d.digits, d.digits + from_digits, out);
    out += integer_length;  // the rest stays '0'
  }
  if (fraction_length > 0) {
    *out++ = separator;
    // Fraction character j is digit point + j; before the first digit and
    // after the last it is '0'.
    const int first = std::max(d.point, 0);
    if (!zero && first < d.size) {
      const int skip = first - d.point;  // leading zeros of the fraction
      const int count = std::min(d.size - first, fraction_length - skip);
      if (count > 0) std::copy(d.digits + first, d.digits + first + count, out + skip);
    }
  }
  return text;
}

// ScientificText for a QuickDecimal (non-zero).
std::string QuickScientificText(const QuickDecimal& d, char separator, bool plus_sign) {
  char exponent_text[16];
  const int exponent = d.point - 1;
  char* exponent_end = exponent_text;
  if (exponent >= 0 && plus_sign) *exponent_end++ = '+';
  exponent_end = std::to_chars(exponent_end, exponent_text + sizeof exponent_text, exponent).ptr;
  std::string text;
  text.reserve(static_cast<std::size_t>(d.size) + 2 + 1 + (exponent_end - exponent_text) + 1);
  if (d.negative) text.push_back('-');
  text.push_back(d.digits[0]);
  if (d.size > 1) {
    text.push_back(separator);
    text.append(d.digits + 1, d.digits + d.size);
  }
  text.push_back('E');
  text.append(exponent_text, exponent_end);
  return text;
}

}  // namespace

// The formats computed on the exact expansion alone, without the quick path:
// the reference the quick path is tested against.
namespace number_format_internal {

std::string ReferenceFormatGeneral(double value, int precision, char separator) {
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

std::string ReferenceCutN(double value, int decimals, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = RoundDecimal(value, 6, kNoLimit);
  if (d.point > 6) d = WholeNumber(value);
  return KeepDecimals(FixedText(d, separator, 0), decimals, separator);
}

std::string ReferenceFixed6(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = RoundDecimal(value, 6, 6);
  if (d.point > 6) d = WholeNumber(value);
  return FixedText(d, separator, 6);
}

std::string ReferenceFormatFixed2(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal d = RoundDecimal(value, 6, 2);
  // With more than 6 integer digits the 6-significant-digit position is the
  // coarser one, so `d` is already the value to 6 significant digits.
  if (d.point > 6) return ScientificText(d, separator, /*plus_sign=*/true);
  return FixedText(d, separator, 2);
}

}  // namespace number_format_internal

std::string FormatGeneral(double value, int precision, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return "0";
  // printf's %g treats a precision of 0 as 1; beyond kExactDigits every digit
  // of a double is already shown.
  precision = std::clamp(precision, 1, kExactDigits);
  QuickDecimal d;
  RoundQuick(value, precision, kNoLimit, d);
  // The integer digits are counted after rounding (999999.7 with 6 digits is
  // 1000000, seven digits, hence "1E6"); the lower limit looks at the value.
  if (d.point <= precision && std::fabs(value) >= 0.00001) {
    return QuickFixedText(d, separator, 0);
  }
  return QuickScientificText(d, separator, /*plus_sign=*/false);
}

std::string FormatGeneral6(double value, char separator) {
  return FormatGeneral(value, 6, separator);
}

std::string FormatShortest(double value, char separator) {
  return FormatGeneral(value, 15, separator);
}

std::string CutN(double value, int decimals, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  QuickDecimal d;
  d.negative = std::signbit(value);
  if (value == 0.0 || !SixDigitsByScaling(std::fabs(value), d)) {
    RoundQuick(value, 6, kNoLimit, d);
    if (d.point > 6) RoundQuick(value, kNoLimit, 0, d);  // the whole number
  }
  return QuickFixedText(d, separator, 0, decimals);
}

std::string Cut2(double value, char separator) { return CutN(value, 2, separator); }
std::string Cut3(double value, char separator) { return CutN(value, 3, separator); }
std::string Cut4(double value, char separator) { return CutN(value, 4, separator); }

std::string Fixed6(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  QuickDecimal d;
  d.negative = std::signbit(value);
  // From 0.1 on, the six decimals keep all six significant digits.
  if (value == 0.0 || !SixDigitsByScaling(std::fabs(value), d) || d.point < 0) {
    RoundQuick(value, 6, 6, d);
    if (d.point > 6) RoundQuick(value, kNoLimit, 0, d);  // the whole number
  }
  return QuickFixedText(d, separator, 6);
}

// Declared in numeric_input.h (it is the text ReadIniFloat reads back); kept
// here beside the rounding it shares with the other formats.
std::string FormatFixed2(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  QuickDecimal d;
  RoundQuick(value, 6, 2, d);
  // With more than 6 integer digits the 6-significant-digit position is the
  // coarser one, so `d` is already the value to 6 significant digits.
  if (d.point > 6) return QuickScientificText(d, separator, /*plus_sign=*/true);
  return QuickFixedText(d, separator, 2);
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
