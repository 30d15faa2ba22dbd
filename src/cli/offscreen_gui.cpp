/*
 * Installs a handler that lets only critical and fatal Qt messages through to stderr, then starts
 * an offscreen GUI application unless one is already running. Its argc and argv are statics
 * because the application keeps referring to them for as long as it lives.
 */
#include "offscreen_gui.h"

#include <cstdio>

namespace loris::cli {
namespace {

// No runtime folder, no display: not the program's messages.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
}

}  // namespace

std::unique_ptr<QGuiApplication> StartOffscreenGui() {
  static char program[] = "loris-smoke-cli";
  static char platform_option[] = "-platform";
  static char platform[] = "offscreen";
  static char* arguments[] = {program, platform_option, platform, nullptr};
  static int count = 3;
  qInstallMessageHandler(QuietMessageHandler);
  if (QGuiApplication::instance() != nullptr) return nullptr;
  return std::make_unique<QGuiApplication>(count, arguments);
}

}  // namespace loris::cli
