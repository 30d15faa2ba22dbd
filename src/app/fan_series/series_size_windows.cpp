/*
 * Provides the series tool's size sheet and characteristic windows. Each is one shared, lazily
 * created instance that is deleted when the application quits. The size sheet keeps the chosen
 * size, its table cells and the catalogue path. Its drawing, charts and print buttons are rewired
 * to that size. Charts and print reopen the catalogue to read the size's current curve. When that
 * read fails, charts leaves the characteristic window's curve as it was and print uses the curve
 * already held in the sheet.
 */
#include "fan_series/series_size_windows.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "common/data_folders.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/fan_drawing_viewer.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/zoom_chart_view.h"
#include "fan_series/series_view.h"
#include "reports/fan_sheets.h"
#include "reports/print_preview.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {
// The grid is sized exactly to these. With a 1-pixel frame its width is 499 + 184 + 2 = 685, and
// its height is kSeriesSheetRows × 20 + 2.
constexpr int kRowHeight = 20;  // pixels
constexpr int kLabelWidth = 499;
constexpr int kValueWidth = 184;

// QPointer turns null when the window is deleted, so the accessors below then create a fresh one.
QPointer<TForm_ResImage_UtilitySMK> g_size_sheet;
QPointer<TResult_Form_UtilitySMK> g_characteristic;

void FreeOnQuit() {
  // The static flag makes both accessors share one aboutToQuit connection. Without an application
  // instance the flag stays false, so a later call tries again.
  static bool connected = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (connected || app == nullptr) return;
  connected = true;
  QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
    // Both windows are created without a parent, so nothing else deletes them. Deleting a null
    // pointer does nothing.
    delete g_size_sheet.data();
    delete g_characteristic.data();
  });
}
}  // namespace

TResult_Form_UtilitySMK::TResult_Form_UtilitySMK(QWidget* parent) : TResult_FormSMK(parent) {
  setObjectName(QStringLiteral("Result_Form_UtilitySMK"));
  // A working point at the last flow of the characteristic stays drawn.
  SetCurveEnd(CurveEnd::kIncluded);
  View()->setToolTip(QStringLiteral(
      "Для увелич. масштаба удерживая левую кн. мыши выделите прямоуг. область с левого верх. "
      "угла, для уменьшения - с правого верхнего угла-в левый нижний"));
}

TForm_ResImage_UtilitySMK::TForm_ResImage_UtilitySMK(QWidget* parent) : TForm_ResImageSMK(parent) {
  setObjectName(QStringLiteral("Form_ResImage_UtilitySMK"));
  StringGrid1->setRowCount(kSeriesSheetRows);
  StringGrid1->setFixedSize(kLabelWidth + kValueWidth + 2 * StringGrid1->frameWidth(),
                            kSeriesSheetRows * kRowHeight + 2 * StringGrid1->frameWidth());
  // A series has its photograph in the series window, not here.
  bPhoto->hide();
  // The buttons act on the series size, not on the selection's.
  for (QPushButton* b : {bDrawing, bCharts, bPrint}) disconnect(b, nullptr, this, nullptr);
  bPrint->setEnabled(true);
  connect(bDrawing, &QPushButton::clicked, this, &TForm_ResImage_UtilitySMK::SeriesDrawingClick);
  connect(bCharts, &QPushButton::clicked, this, &TForm_ResImage_UtilitySMK::SeriesChartsClick);
  connect(bPrint, &QPushButton::clicked, this, &TForm_ResImage_UtilitySMK::SeriesPrintClick);
}

void TForm_ResImage_UtilitySMK::ShowSeriesSheet(const SeriesSizeSheet& sheet,
                                                const std::vector<std::string>& cells,
                                                bool total_pressure,
                                                const std::filesystem::path& catalogue) {
  // These are kept for the later button clicks, which act on this size and this catalogue path.
  sheet_ = sheet;
  cells_ = cells;
  total_pressure_ = total_pressure;
  catalogue_ = catalogue;
  ShowRows(sheet_.caption, sheet_.rows);
}

bool TForm_ResImage_UtilitySMK::ReadSizeCurve(FanCurve& curve) {
  // The catalogue is opened again on each read, so the curve comes from its current contents.
  CatalogueOpenResult opened = Catalogue::Open(catalogue_);
  if (!opened.catalogue) {
    ShowMessageBox(this, {Severity::kError, opened.error});
    return false;
  }
  try {
    const std::optional<CatalogueRow> row =
        FindSeriesSize(*opened.catalogue, sheet_.fan.series, sheet_.fan.D, sheet_.fan.N);
    // A size that left the catalogue in between: the curve shown stays.
    if (!row) return false;
    curve = ReadCurve(*row);
  } catch (const SqliteError& e) {
    ShowMessageBox(this, {Severity::kError, e.what()});
    return false;
  }
  return true;
}

void TForm_ResImage_UtilitySMK::SeriesDrawingClick() {
  SelectionWindows::Drawing()->ShowFor(sheet_.fan.designation);
}

void TForm_ResImage_UtilitySMK::SeriesChartsClick() {
  // The window is fetched first so that it is shown even when the read fails, with whatever curve
  // it already had.
  TResult_Form_UtilitySMK* window = SeriesWindows::Characteristic();
  FanCurve curve;
  if (ReadSizeCurve(curve)) {
    // This runs before SetCurve, which is then given sheet_.fan's curve and Q0 after the fresh
    // curve has been applied.
    SetSeriesCurve(sheet_.fan, curve);
    window->SetCurve(sheet_.fan.designation, sheet_.fan.curve, sheet_.fan.Q0,
                     EfficiencyKindOf(sheet_.fan.designation, total_pressure_));
  }
  window->ShowCharacteristic();
}

SizeSheetData TForm_ResImage_UtilitySMK::SizePrintData() {
  FanCurve curve;
  // If the catalogue cannot give the curve, the printout uses the curve already stored with the
  // sheet.
  if (!ReadSizeCurve(curve)) curve = sheet_.fan.curve;
  return MakeSizeSheetData(cells_, total_pressure_, curve);
}

void TForm_ResImage_UtilitySMK::SeriesPrintClick() {
  ShowPrintPreview(this, PrintSizeSheet(SizePrintData(), ToQt(ProgramDataFolder().string())));
}

TForm_ResImage_UtilitySMK* SeriesWindows::SizeSheet() {
  // The window is created on the first request, and again after an earlier one has been deleted.
  if (!g_size_sheet) {
    g_size_sheet = new TForm_ResImage_UtilitySMK;
    FreeOnQuit();
  }
  return g_size_sheet;
}

TResult_Form_UtilitySMK* SeriesWindows::Characteristic() {
  if (!g_characteristic) {
    g_characteristic = new TResult_Form_UtilitySMK;
    FreeOnQuit();
  }
  return g_characteristic;
}

}  // namespace loris
