#pragma once
// The exact, slow way of the number texts: every digit of the double's decimal
// expansion, then rounding. The fast path in number_format.cpp must give the
// same bytes; the tests compare the two.
#include <string>

namespace loris::number_format_internal {

std::string ReferenceFormatGeneral(double value, int precision, char separator);
std::string ReferenceCutN(double value, int decimals, char separator);
std::string ReferenceFixed6(double value, char separator);
std::string ReferenceFormatFixed2(double value, char separator);

}  // namespace loris::number_format_internal
