#pragma once
// Core keeps its texts in UTF-8 and takes the decimal separator as a
// parameter; these are the conversions every window makes at that edge.
#include <QString>
#include <string>
#include <string_view>

namespace loris {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// The decimal separator of the user's locale: ',' or '.' (any other
// separator falls back to '.', which every filter of core reads as well).
char LocaleDecimalSeparator();

}  // namespace loris
