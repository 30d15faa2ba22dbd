/*
 * Shows a chosen fan size's data sheet as a read-only two-column grid, and opens its drawing,
 * photo, characteristic and print preview. ShowSheet stores the sheet and the accept target; every
 * button afterwards works from that stored sheet_, so each one acts on the last sheet shown.
 * Printing and the characteristic both look up the size's catalogue row by designation in the
 * kRAZMDIAP work table: a database error is passed over in silence for printing but reported for
 * the charts. «Принять» hands the sheet's accepted fan to the target's callback only while that
 * target is alive.
 */
#include "fan_selection/fan_data_sheet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/data_folders.h"
#include "fan_selection/fan_characteristic_window.h"
#include "fan_selection/fan_drawing_viewer.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/fan_photo_viewer.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/work_database.h"
#include "reports/fan_sheets.h"
#include "reports/print_preview.h"
#include "reports/selection_sheet_data.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {
// The grid has exactly this many rows, each 20 px high, and the fixed size below makes them all
// fit with no scroll bars: 11 × 20 = 220 px plus the frame.
constexpr int kGridRows = 11;
constexpr int kLabelWidth = 499;  // pixels
constexpr int kValueWidth = 184;  // pixels
}  // namespace

TForm_ResImageSMK::TForm_ResImageSMK(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_ResImageSMK"));
  setWindowTitle(QStringLiteral("ЛОРИС: Характеристики вентилятора дымоудаления"));
  setFont(DialogFont());

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  StringGrid1 = new QTableWidget(kGridRows, 2, GroupBox1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  StringGrid1->setColumnWidth(0, kLabelWidth);
  StringGrid1->setColumnWidth(1, kValueWidth);
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid's size is pinned to its columns: 499 + 184 = 683 px plus two frame widths across.
  StringGrid1->setFixedSize(kLabelWidth + kValueWidth + 2 * StringGrid1->frameWidth(),
                            kGridRows * 20 + 2 * StringGrid1->frameWidth());
  auto* group_layout = new QVBoxLayout(GroupBox1);
  group_layout->addWidget(StringGrid1);

  auto button = [this](const QString& text, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  bClose = button(QStringLiteral("Закрыть"), "bClose");
  bPrint = button(QStringLiteral("Печать"), "bPrint");
  bDrawing = button(QStringLiteral("> Чертежи <"), "bDrawing");
  bPhoto = button(QStringLiteral("Фото"), "bPhoto");
  bCharts = button(QStringLiteral("> Графики характеристик <"), "bCharts");
  bAccept = button(QStringLiteral("Принять"), "bAccept");
  bAccept->setToolTip(QStringLiteral("Принять этот вентилятор в проект дымоудаления"));
  // The button stays hidden until ShowSheet runs, so a sheet shown only through ShowRows has no
  // «Принять».
  bAccept->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bCharts);
  buttons->addWidget(bDrawing);
  buttons->addWidget(bPhoto);
  buttons->addStretch(1);
  buttons->addWidget(bAccept);
  buttons->addWidget(bPrint);
  buttons->addWidget(bClose);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addLayout(buttons);
  // With SetFixedSize the window always takes the layout's size hint, and the user cannot resize
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(bClose, &QPushButton::clicked, this, &QWidget::hide);
  connect(bPrint, &QPushButton::clicked, this, &TForm_ResImageSMK::bPrintClick);
  connect(bDrawing, &QPushButton::clicked, this, &TForm_ResImageSMK::bDrawingClick);
  connect(bPhoto, &QPushButton::clicked, this, &TForm_ResImageSMK::bPhotoClick);
  connect(bCharts, &QPushButton::clicked, this, &TForm_ResImageSMK::bChartsClick);
  connect(bAccept, &QPushButton::clicked, this, &TForm_ResImageSMK::bAcceptClick);
}

// The button's enabled state is decided once, here, from Alive(). The default empty target has no
// owner, so «Принять» shows but stays disabled.
void TForm_ResImageSMK::ShowSheet(const DataSheet& sheet, AcceptTarget target) {
  sheet_ = sheet;
  target_ = std::move(target);
  bAccept->setVisible(true);
  bAccept->setEnabled(target_.Alive());
  ShowRows(sheet_.caption, sheet_.rows);
}

// The target is checked again because its owner may have been destroyed after the sheet was shown;
// the button is then turned off instead of calling the callback.
void TForm_ResImageSMK::bAcceptClick() {
  if (!target_.Alive()) {
    bAccept->setEnabled(false);
    return;
  }
  target_.accept(AcceptedFanOf(sheet_));
}

// clearContents removes the old items but keeps the row count, so a shorter list leaves the lower
// rows blank. Size and position are set again only when the window was hidden, so an open sheet
// stays where the user put it.
void TForm_ResImageSMK::ShowRows(const std::string& caption, std::span<const DataSheetRow> rows) {
  GroupBox1->setTitle(ToQt(caption));
  StringGrid1->clearContents();
  int r = 0;
  for (const DataSheetRow& row : rows) {
    StringGrid1->setItem(r, 0, new QTableWidgetItem(ToQt(row.label)));
    StringGrid1->setItem(r, 1, new QTableWidgetItem(ToQt(row.value)));
    ++r;
  }
  if (!isVisible()) {
    adjustSize();
    CentreOnScreen(this);
  }
  show();
  raise();
  activateWindow();
}

// When the lookup throws or finds nothing, curve stays empty and MakeSelectionSheetData is given
// no curve.
SelectionSheetData TForm_ResImageSMK::PrintData() const {
  std::optional<CatalogueRow> record;
  try {
    record = SelectionWindows::Work().Find(WorkTable::kRAZMDIAP, sheet_.fan.designation);
  } catch (const SqliteError&) {
    // The sheet prints without its curve, as when a later run replaced the
    // table.
  }
  std::optional<FanCurve> curve;
  if (record) curve = ReadCurve(*record);
  return MakeSelectionSheetData(sheet_, curve);
}

void TForm_ResImageSMK::bPrintClick() {
  // The program data folder is passed to the print code as a plain string path.
  ShowPrintPreview(
      this, PrintSelectionSheet(PrintData(), QString::fromStdString(ProgramDataFolder().string())));
}

void TForm_ResImageSMK::bDrawingClick() {
  SelectionWindows::Drawing()->ShowFor(sheet_.fan.designation);
}

void TForm_ResImageSMK::bPhotoClick() {
  SelectionWindows::Photo()->ShowFor(sheet_.fan.designation);
}

// A database error is shown and the window is not opened. When no row is found, the window opens
// with whatever it last held. The efficiency kind depends on the designation and on whether the
// sheet is not of the roof group.
void TForm_ResImageSMK::bChartsClick() {
  std::optional<CatalogueRow> record;
  try {
    record = SelectionWindows::Work().Find(WorkTable::kRAZMDIAP, sheet_.fan.designation);
  } catch (const SqliteError& e) {
    ShowMessageBox(this, {Severity::kError, e.what()});
    return;
  }
  // A later run may have replaced the table: the window then keeps what it
  // showed.
  TResult_FormSMK* window = SelectionWindows::Characteristic();
  if (record) {
    window->SetCurve(sheet_.fan.designation, ReadCurve(*record), sheet_.fan.Qw,
                     EfficiencyKindOf(sheet_.fan.designation, !sheet_.roof_group));
  }
  window->ShowCharacteristic();
}

// Esc is accepted so that it does not go on to the parent; every other key gets the default
// handling.
void TForm_ResImageSMK::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace loris
