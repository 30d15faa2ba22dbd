#pragma once
// Fonts, page pictures and PDFs need a GUI application, never a display: the
// commands that write them start one on the offscreen platform for the time
// of the export.
#include <QGuiApplication>
#include <memory>

namespace loris::cli {

// A GUI application on the offscreen platform, or null when one is running
// already. Qt's notes about the headless environment are kept off standard
// error; only serious messages reach it.
std::unique_ptr<QGuiApplication> StartOffscreenGui();

}  // namespace loris::cli
