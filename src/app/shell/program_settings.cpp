/*
 * Opens the program's settings as a user-scoped INI file under one fixed organisation and
 * application name.
 */
#include "shell/program_settings.h"

namespace loris {

QSettings ProgramSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("loris-smoke"),
                   QStringLiteral("loris-smoke"));
}

}  // namespace loris
