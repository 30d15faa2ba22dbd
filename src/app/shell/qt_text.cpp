/*
 * Gives core the locale's decimal separator, mapping anything but a comma to a point.
 */
#include "shell/qt_text.h"

#include <QLocale>

namespace loris {

char LocaleDecimalSeparator() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace loris
