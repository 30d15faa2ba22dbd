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
}  // namespace

void SelectionWindows::Create() {
  if (!g_work) g_work = std::make_unique<SelectionWorkDatabase>();
  if (g_results) return;
  g_progress = new TForm_Animate;
  g_drawing = new TForm_Razmer;
  g_photo = new TForm_Foto;
  g_characteristic = new TResult_FormSMK;
  g_data_sheet = new TForm_ResImageSMK;
  g_results = new TFormGrPodborSMK;
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
      delete g_results.data();
      delete g_data_sheet.data();
      delete g_characteristic.data();
      delete g_drawing.data();
      delete g_photo.data();
      delete g_progress.data();
    });
  }
}

TFormGrPodborSMK* SelectionWindows::Results() { return g_results; }
TForm_ResImageSMK* SelectionWindows::DataSheet() { return g_data_sheet; }
TResult_FormSMK* SelectionWindows::Characteristic() { return g_characteristic; }
TForm_Razmer* SelectionWindows::Drawing() { return g_drawing; }
TForm_Foto* SelectionWindows::Photo() { return g_photo; }
TForm_Animate* SelectionWindows::Progress() { return g_progress; }

SelectionWorkDatabase& SelectionWindows::Work() {
  if (!g_work) g_work = std::make_unique<SelectionWorkDatabase>();
  return *g_work;
}

}  // namespace loris
