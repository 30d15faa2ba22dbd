#pragma once
// The user's settings of the program (recent projects, the help-update server,
// ...), one INI file in the user's configuration folder.
#include <QSettings>

namespace loris {

QSettings ProgramSettings();

}  // namespace loris
