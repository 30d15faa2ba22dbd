#pragma once
// Numbers as an edit box shows them, so that reading the box back through
// FilterDecimal gives the same number again.
#include <string>

#include "common/air_physics.h"

namespace loris {

// The shortest text of the value with up to 15 significant digits, always in
// fixed notation: 0.000001 is "0,000001", 1e20 is "100000000000000000000".
//
// FormatShortest switches to scientific notation below 0.00001 and from 10^15
// on ("1E-6"), and FilterDecimal drops the "E" of such a text, so "1E-6" would
// be read back as 16. Every edit that is filled from a value uses this form.
// NaN and the infinities are written as FormatShortest writes them.
std::string FormatEditNumber(double value, char separator);

// Temperatures: the program holds kelvin as the entered degrees Celsius plus
// exactly 273 (kKelvinOffset of air_physics.h, not 273.15).

inline double KelvinFromCelsius(double celsius) { return celsius + kKelvinOffset; }

// Degrees Celsius of a temperature held in kelvin, without the noise that the
// binary sum celsius + 273 leaves in the last bits: 0.1 °C is held as
// 273.10000000000002 K and comes back as 0.1, not as 0.100000000000023. The
// difference is rounded at the 15th significant digit of the kelvin value,
// which is all the kelvin value can hold of the entered degrees.
double CelsiusFromKelvin(double kelvin);

}  // namespace loris
