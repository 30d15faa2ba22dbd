#pragma once
// The help-file update as the program runs it: the server and the time-outs
// from the program's settings, the download over the network.
#include <QString>
#include <filesystem>
#include <optional>

#include "common/help_update.h"
#include "shell/help_download.h"

namespace loris {

// Settings keys ([HelpUpdate] in the program's settings file).
inline constexpr char kHelpServerKey[] = "HelpUpdate/Server";  // http(s) address; empty: no check
inline constexpr char kHelpIdleTimeoutKey[] = "HelpUpdate/IdleTimeout";    // seconds without a byte
inline constexpr char kHelpTotalTimeoutKey[] = "HelpUpdate/TotalTimeout";  // seconds per file
// LORIS_HELP_UPDATE=off in the environment turns the check off (the tests
// of the windows run so, never touching the network).
inline constexpr char kHelpUpdateEnvironment[] = "LORIS_HELP_UPDATE";

struct HelpUpdateSettings {
  bool enabled = true;
  QString server;
  DownloadLimits limits;
};

// The settings as they stand; missing or unusable time-outs give the defaults.
HelpUpdateSettings ReadHelpUpdateSettings();

// Runs the check in `folders` with the settings and the network. Nothing when
// the check is off or the server's address is not an http(s) address (said
// on standard error).
std::optional<HelpUpdateResult> RunHelpUpdateCheck(const HelpFolders& folders);

}  // namespace loris
