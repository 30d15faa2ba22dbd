#pragma once
// Filters that turn whatever was typed into a text the number conversion
// accepts, and the conversions that follow them. Texts are UTF-8; only the
// ASCII characters '0'..'9', '-', '.' and ',' are treated specially, so
// Cyrillic letters and units typed into a box are simply dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loris {

class IniFile;

// The digits of the text in order; "0" when there are none.
std::string FilterDigits(std::string_view text);

// Digits, with a '-' kept only when it is the very first character of the
// text. "0" when nothing was kept, "-0" when only the minus was.
std::string FilterInteger(std::string_view text);

// Digits; the first '.' or ',' becomes `separator`, later ones are dropped;
// a '-' is kept only as the very first character. "0" when nothing was kept,
// "-0" for a lone minus.
//
// A text whose only kept character is a separator (".", "-,") would filter to
// a bare separator that no conversion accepts; it filters to "0" (or "-0")
// instead, so that a stray point reads as zero like an empty box does.
std::string FilterDecimal(std::string_view text, char separator);

// The platform's text-to-number conversion of a filtered (or any) text:
// surrounding blanks, an optional sign, digits with at most one separator
// ('.' or ','), an optional exponent. Anything else, infinities and NaN
// included, and a value too large for a double, gives nullopt (the caller
// reports the conversion error). A value too small for a double gives 0.
// Blanks are the space and the ASCII control blanks (tab, CR, LF, VT, FF).
std::optional<double> ParseDecimal(std::string_view text);

// ParseDecimal(FilterDecimal(text)): what a box of real numbers holds. Only a
// value too large for a double (hundreds of digits typed) gives nullopt.
std::optional<double> ReadDecimal(std::string_view text, char separator);

// The conversion error for a filtered text that still is not a number
// (hundreds of digits typed), in the user's language: the text, cut short
// when long, and why. Where a box is known, its input check names it instead.
std::string ConversionErrorText(std::string_view filtered);

// A text for a message: at most 24 bytes of it (UTF-8 kept whole), "…" after
// a cut, surrounding blanks dropped.
std::string ShortenedForMessage(std::string_view text);

// An optionally signed decimal integer (surrounding blanks allowed), or a
// hexadecimal one written with a "0x"/"0X" or "$" prefix after the sign;
// nullopt when the text is anything else or outside the 32-bit range. The
// range applies to the signed value also for hexadecimal: "-0x80000000" is
// the smallest int32, "0xFFFFFFFF" is out of range (not -1).
std::optional<std::int32_t> ParseInteger(std::string_view text);

// A key read as a real whatever separator the writing machine used: "." and
// "," both accepted; the default when the key is missing, empty or not a
// number.
double ReadIniFloat(const IniFile& ini, std::string_view section, std::string_view key,
                    double default_value);

// Fixed notation with exactly two decimals after rounding to 6 significant
// digits (3.14159 gives "3,14", 5 gives "5,00", 123456.7 gives "123457,00").
// A value whose integer part has more than 6 digits is written in scientific
// notation with 6 significant digits, trailing zeros removed and a signed
// exponent ("1,23457E+7"): still readable by ReadIniFloat and ParseDecimal.
// A value that rounds to zero has no minus ("0,00"); NaN and infinities are
// written as by FormatGeneral.
std::string FormatFixed2(double value, char separator);

}  // namespace loris
