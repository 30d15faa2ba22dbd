#include "common/numeric_input.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

#include "common/ini_file.h"

// FormatFixed2 is defined in number_format.cpp, next to the decimal rounding
// it shares with the other formats.

namespace loris {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks allowed around a number: space and the ASCII control blanks (tab,
// line ends, vertical tab, form feed).
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string FilterDigits(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (IsDigit(c)) result.push_back(c);
  }
  if (result.empty()) result.push_back('0');
  return result;
}

std::string FilterInteger(std::string_view text) {
  std::string result;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  for (char c : text) {
    if (IsDigit(c)) result.push_back(c);
  }
  if (result.empty()) result.push_back('0');
  if (negative) result.insert(result.begin(), '-');
  return result;
}

std::string FilterDecimal(std::string_view text, char separator) {
  std::string result;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  bool has_digit = false;
  bool has_separator = false;
  for (char c : text) {
    if (IsDigit(c)) {
      result.push_back(c);
      has_digit = true;
    } else if ((c == '.' || c == ',') && !has_separator) {
      result.push_back(separator);
      has_separator = true;
    }
  }
  // No digit at all (nothing, or a stray separator): reads as zero.
  if (!has_digit) result.assign(1, '0');
  if (negative) result.insert(result.begin(), '-');
  return result;
}

std::optional<double> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Mantissa: digits with at most one separator, at least one digit.
  std::string mantissa;  // digits only, separator removed
  long long integer_digits = 0;
  bool has_separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      mantissa.push_back(c);
      if (!has_separator) ++integer_digits;
    } else if ((c == '.' || c == ',') && !has_separator) {
      has_separator = true;
    } else {
      break;
    }
  }
  if (mantissa.empty()) return std::nullopt;

  // Exponent: [eE][+-]?digits, saturated far beyond any double's range.
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    const std::size_t exponent_start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < 1'000'000'000'000LL) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == exponent_start) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  // Leading zeros carry no value; drop them so the magnitude is easy to read.
  const std::size_t first_nonzero = mantissa.find_first_not_of('0');
  if (first_nonzero == std::string::npos) return negative ? -0.0 : 0.0;
  mantissa.erase(0, first_nonzero);
  integer_digits -= static_cast<long long>(first_nonzero);

  // The value lies in [10^(magnitude-1), 10^magnitude).
  const long long magnitude = integer_digits + exponent;
  if (magnitude > 400) return std::nullopt;  // beyond 1.8e308
  if (magnitude < -400) return 0.0;          // below the smallest subnormal

  // Rebuild as "D...DeX" (separator gone, exponent adjusted) and convert with
  // std::from_chars, which does not look at the locale and rounds correctly.
  std::string normalized = std::move(mantissa);
  const long long adjusted_exponent =
      exponent - (static_cast<long long>(normalized.size()) - integer_digits);
  normalized.push_back('e');
  normalized += std::to_string(adjusted_exponent);

  double value = 0.0;
  const auto result =
      std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range one way or the other: the magnitude tells which.
    if (magnitude > 0) return std::nullopt;
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != normalized.data() + normalized.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> ReadDecimal(std::string_view text, char separator) {
  return ParseDecimal(FilterDecimal(text, separator));
}

std::string ShortenedForMessage(std::string_view text) {
  constexpr std::size_t kShown = 24;
  const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
  std::string shown(text.substr(first, last - first + 1));
  if (shown.size() > kShown) {
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "…";
  }
  return shown;
}

std::string ConversionErrorText(std::string_view filtered) {
  return "«" + ShortenedForMessage(filtered) + "» - не число: в нем слишком много цифр.";
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;

  // Accumulate the magnitude; anything past 2^31 is out of range whatever
  // follows, so stop growing there (no overflow however long the text).
  constexpr long long kLimit = 1LL << 31;
  long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    if (magnitude <= kLimit) magnitude = magnitude * base + digit;
  }
  if (negative) {
    if (magnitude > kLimit) return std::nullopt;
    return static_cast<std::int32_t>(-magnitude);
  }
  if (magnitude > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

double ReadIniFloat(const IniFile& ini, std::string_view section, std::string_view key,
                    double default_value) {
  const std::string text = ini.ReadString(section, key, "");
  if (TrimBlanks(text).empty()) return default_value;
  return ParseDecimal(text).value_or(default_value);
}

}  // namespace loris
