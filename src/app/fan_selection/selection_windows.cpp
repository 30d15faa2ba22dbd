#include "fan_selection/selection_windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

#include "fan_selection/fan_characteristic_window.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_selection/fan_drawing_viewer.h"
#include "fan_selection/fan_photo_viewer.h"
#include "fan_selection/selection_progress.h"
#include "fan_selection/selection_results_window.h"
#include "fan_selection/work_database.h"

namespace loris {

namespace {
QPointer<TFormGrPodborSMK> g_results;
QPointer<TForm_ResImageSMK> g_data_sheet;
QPointer<TResult_FormSMK> g_characteristic;
QPointer<TForm_Razmer> g_drawing;
QPointer<TForm_Foto> g_photo;
QPointer<TForm_Animate> g_progress;
std::unique_ptr<SelectionWorkDatabase> g_work;

// The windows have no parent: whichever are there go when the application
// is about to quit. Hooked up once, with the first window made.
void FreeAtQuit() {
  static bool hooked = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (hooked || app == nullptr) return;
  hooked = true;
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
    delete g_results.data();
    delete g_data_sheet.data();
    delete g_characteristic.data();
    delete g_drawing.data();
    delete g_photo.data();
    delete g_progress.data();
  });
}

// Each window is made when it is first asked for: a program that never
// selects a fan never builds them, and the first window opens sooner.
template <typename Window>
Window* MadeOnFirstUse(QPointer<Window>& window) {
  if (!window) {
    window = new Window;
    FreeAtQuit();
  }
  return window;
}

}  // namespace

void SelectionWindows::Create() {
  Work();
  Progress();
  Drawing();
  Photo();
  Characteristic();
  DataSheet();
  Results();
}

TFormGrPodborSMK* SelectionWindows::Results() { return MadeOnFirstUse(g_results); }
TForm_ResImageSMK* SelectionWindows::DataSheet() { return MadeOnFirstUse(g_data_sheet); }
TResult_FormSMK* SelectionWindows::Characteristic() { return MadeOnFirstUse(g_characteristic); }
TForm_Razmer* SelectionWindows::Drawing() { return MadeOnFirstUse(g_drawing); }
TForm_Foto* SelectionWindows::Photo() { return MadeOnFirstUse(g_photo); }
TForm_Animate* SelectionWindows::Progress() { return MadeOnFirstUse(g_progress); }

SelectionWorkDatabase& SelectionWindows::Work() {
  if (!g_work) g_work = std::make_unique<SelectionWorkDatabase>();
  return *g_work;
}

}  // namespace loris
