#pragma once
// Number texts shown to people: report lines, edits, project files.
//
// Every function takes the decimal separator as a parameter (',' or '.'); none
// reads global locale state, so results do not depend on the machine.
//
// Rounding of decimal digits is half away from zero on the exact decimal
// expansion of the double (what the engineer learnt at school and what the
// original platform did), except RoundHalfEven, which is the platform's
// Round() used for whole-number report values.
#include <cstdint>
#include <string>

namespace loris {

// The platform's general format with `precision` significant digits: the value
// rounded to that many significant digits, trailing zeros removed. Fixed
// notation while the integer part has at most `precision` digits and the
// magnitude is at least 0.00001; otherwise scientific notation: the mantissa
// with trailing zeros removed, "E", a minus only for negative exponents, and
// the exponent without leading zeros ("1,5E20", "1E-7"). Zero is "0"; NaN and
// infinities are "NAN", "INF" and "-INF". A precision below 1 counts as 1.
std::string FormatGeneral(double value, int precision, char separator);

// General format with 6 significant digits, the start of the Cut formats.
std::string FormatGeneral6(double value, char separator);

// The shortest text of a double with up to 15 significant digits: what edits,
// report lines and project files show (0.4*3 gives "1,2").
std::string FormatShortest(double value, char separator);

// CutN: the 6-significant-digit text, then everything after the N-th
// character behind the separator is dropped (truncation, no second rounding;
// trailing zeros that remain after the cut stay: Cut2(0.001) is "0,00").
//
// Large and tiny values, where the general format would switch to scientific
// notation and the cut would silently drop the exponent:
//  * a value whose integer part has more than 6 digits is written as the whole
//    number rounded to an integer, every digit kept ("1234568" for
//    1234567.89), never with digits replaced by zeros or an exponent;
//  * a non-zero value below 0.00001 is written in fixed notation with its 6
//    significant digits, so the cut leaves the leading zeros ("0,00" for Cut2,
//    "0,0000" for Cut4), as it does for 0.001.
//
// A negative value keeps its minus even when only zeros remain after the cut
// ("-0,00" for Cut2(-0.001)): the cut truncates, it does not round to zero.
// With 0 (or fewer) decimals the separator goes too. NaN and infinities are
// written as by FormatGeneral.
std::string Cut2(double value, char separator);
std::string Cut3(double value, char separator);
std::string Cut4(double value, char separator);
std::string CutN(double value, int decimals, char separator);

// Fixed notation with exactly 6 decimals after rounding to 6 significant
// digits (rounding happens once, at the coarser of the two positions, so no
// double rounding). A value whose integer part has more than 6 digits keeps
// every integer digit, rounded to a whole number, followed by ",000000".
// A value that rounds to zero has no minus ("0,000000"); NaN and infinities
// are written as by FormatGeneral.
std::string Fixed6(double value, char separator);

// Round half to even to an integer (the platform's Round()). Independent of
// the floating-point rounding mode. Values beyond the 64-bit range (and the
// infinities) clamp to its ends; NaN gives 0.
std::int64_t RoundHalfEven(double value);

// RoundHalfEven written in decimal without separator.
std::string FormatRoundedInteger(double value);

}  // namespace loris
