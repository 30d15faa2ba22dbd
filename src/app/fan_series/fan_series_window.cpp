/*
 * Window of the group characteristics of a fan series: a list of catalogue series, a chart with a
 * curve, a label point and a label per size, and a table with a row per size. Choosing a series
 * builds its view, writes the work table, refills table and chart slots, then chooses a row. A row
 * is chosen from the table, a curve or a label; the sizes are then restyled and the series redrawn
 * in order_'s order. The top curve blinks while this window is active, and clicking a label lets
 * the user slide it along its curve and store the position in the catalogue.
 */
#include "fan_series/fan_series_window.h"

#include <QChart>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_photo_viewer.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/series_icon.h"
#include "fan_selection/sqlite_database.h"
#include "fan_selection/work_database.h"
#include "fan_selection/zoom_chart_view.h"
#include "fan_series/label_move.h"
#include "fan_series/label_move_dialog.h"
#include "fan_series/series_chart_label.h"
#include "fan_series/series_size_sheet.h"
#include "fan_series/series_size_windows.h"
#include "fan_series/ventutil_table.h"
#include "reports/fan_sheets.h"
#include "reports/print_preview.h"
#include "shell/description_window.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

// Catalogue colours are held in BGR byte order; ColourToRgb turns them into the QRgb that QColor
// takes.
QColor FromBgr(std::uint32_t bgr) { return QColor::fromRgb(ColourToRgb(bgr)); }

const QColor kChosenGround = FromBgr(0xCFFFFF);
const QColor kChartBackground = FromBgr(0xC8D0D4);
constexpr int kLabelDrop = 20;      // pixels between a label point and its frame
constexpr int kHeaderRows = 2;      // shown as two lines of one header
constexpr int kBlinkPeriod = 1000;  // ms
constexpr double kLabelZ = 10;      // labels above every curve

// Bounding box of every point of every size, widened by 4% of its width and 6% of its height (at
// least 1 each) and kept at or above 0. Example: flows 1000–21000 give dx 800, so 200–21800;
// pressures 0–1000 give dy 60, so 0–1060. With no points the box is 0..1 on both axes.
QRectF RangeOf(const SeriesView& view) {
  double x0 = std::numeric_limits<double>::max(), x1 = std::numeric_limits<double>::lowest();
  double y0 = x0, y1 = x1;
  for (const SeriesSize& size : view.sizes) {
    for (const CurvePoint& p : size.points) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  if (x0 > x1) return QRectF(0, 0, 1, 1);
  const double dx = std::max(1.0, (x1 - x0) * 0.04);
  const double dy = std::max(1.0, (y1 - y0) * 0.06);
  return QRectF(QPointF(std::max(0.0, x0 - dx), std::max(0.0, y0 - dy)), QPointF(x1 + dx, y1 + dy));
}

}  // namespace

// order_ is built for kSeriesChartSlots slots; in ApplyOrder its ids below kSeriesChartSlots stand
// for curves and the rest for label points.
TFormChildUtilitySMK::TFormChildUtilitySMK(QWidget* parent)
    : TaskWindow(TaskKind::FanSeries, parent), order_(kSeriesChartSlots) {
  setObjectName(QStringLiteral("FormChildUtilitySMK"));
  setFont(DialogFont());

  GroupSeries = new QGroupBox(QStringLiteral("Серии вентиляторов:"), this);
  GroupSeries->setObjectName(QStringLiteral("GroupSeries"));
  Open_ListView = new QListWidget(GroupSeries);
  Open_ListView->setObjectName(QStringLiteral("Open_ListView"));
  Open_ListView->setSelectionMode(QAbstractItemView::SingleSelection);
  Open_ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Open_ListView->setToolTip(
      QStringLiteral("Выделите серию вентиляторов для просмотра групповых характеристик"));
  auto* group_layout = new QVBoxLayout(GroupSeries);
  group_layout->addWidget(Open_ListView);
  GroupSeries->setFixedWidth(190);

  CreateChart();

  // Starts with kMinSeriesDataRows rows numbered from 1 in column 0 before any series is chosen;
  // each header is the column's top and bottom text on two lines.
  StringGrid_vent = new QTableWidget(kMinSeriesDataRows, kSeriesTableColumns, this);
  StringGrid_vent->setObjectName(QStringLiteral("StringGrid_vent"));
  StringGrid_vent->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid_vent->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid_vent->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid_vent->setToolTip(QStringLiteral(
      "Выбирите вентилятор\n Щелкните мышкой для выбора вентилятора и просмотра его подробных "
      "характеристик"));
  StringGrid_vent->verticalHeader()->hide();
  StringGrid_vent->verticalHeader()->setDefaultSectionSize(18);
  QHeaderView* header = StringGrid_vent->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setMinimumSectionSize(2);
  header->setDefaultAlignment(Qt::AlignCenter);
  header->setStretchLastSection(false);
  const auto columns = SeriesTableColumns("");
  QStringList headers;
  for (int c = 0; c < kSeriesTableColumns; ++c) {
    StringGrid_vent->setColumnWidth(c, columns[static_cast<std::size_t>(c)].width);
    headers << ToQt(columns[static_cast<std::size_t>(c)].top) + QLatin1Char('\n') +
                   ToQt(columns[static_cast<std::size_t>(c)].bottom);
  }
  StringGrid_vent->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < kMinSeriesDataRows; ++r) {
    StringGrid_vent->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
  }

  auto button = [this](const QString& text, const char* name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
  };
  bDescription = button(QStringLiteral("Описание серии"), "bDescription");
  bPhoto = button(QStringLiteral("Фото"), "bPhoto");
  bDetail = button(QStringLiteral("Подробно"), "bDetail");
  bPrint = button(QStringLiteral("Печать"), "bPrint");
  bClose = button(QStringLiteral("Закрыть"), "bClose");
  // Nothing to describe, show or print before a series is chosen.
  for (QPushButton* b : {bDescription, bPhoto, bDetail, bPrint}) b->setEnabled(false);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {bDescription, bPhoto, bDetail, bPrint}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(bClose);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(GroupSeries);
  top->addWidget(Chart1, 1);
  auto* top_pane = new QWidget(this);
  top_pane->setLayout(top);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(StringGrid_vent, 1);
  bottom->addLayout(buttons);
  auto* bottom_pane = new QWidget(this);
  bottom_pane->setLayout(bottom);
  // The top pane (list and chart) takes three parts of extra height to the table pane's one.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(top_pane);
  splitter->addWidget(bottom_pane);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  StringGrid_vent->setMinimumHeight(150);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  label_dialog_ = new TForm_YarlykChange(this);
  // The timer passes the current wall-clock second to BlinkTick, so the blink phase follows the
  // clock, not the count of ticks.
  blink_ = new QTimer(this);
  blink_->setInterval(kBlinkPeriod);
  connect(blink_, &QTimer::timeout, this,
          [this] { BlinkTick(QDateTime::currentSecsSinceEpoch()); });

  // Chosen by selecting an entry: the focus alone makes an entry current
  // without selecting it, and chooses nothing.
  connect(Open_ListView, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = Open_ListView->currentRow();
    if (row >= 0 && Open_ListView->item(row)->isSelected()) ChooseSeries(row);
  });
  // filling_ keeps the table's own signals from re-entering ChooseRow while the table is refilled
  // or ChooseRow moves the current cell.
  connect(StringGrid_vent, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int previous, int) {
            if (!filling_ && row >= 0 && row != previous) ChooseRow(row);
          });
  // A click on the row that is already current fires no currentCellChanged; this chooses it when
  // it is not the chosen size.
  connect(StringGrid_vent, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (!filling_ && row >= 0 && row != order_.Chosen()) ChooseRow(row);
  });
  connect(StringGrid_vent, &QTableWidget::cellDoubleClicked, this, [this] { bDetailClick(); });
  connect(bDetail, &QPushButton::clicked, this, &TFormChildUtilitySMK::bDetailClick);
  connect(bPhoto, &QPushButton::clicked, this, &TFormChildUtilitySMK::bPhotoClick);
  connect(bDescription, &QPushButton::clicked, this, &TFormChildUtilitySMK::bDescriptionClick);
  connect(bPrint, &QPushButton::clicked, this, &TFormChildUtilitySMK::bPrintClick);
  // With a parent widget, such as an MDI subwindow, that parent is closed rather than the window
  // itself.
  connect(bClose, &QPushButton::clicked, this, [this] {
    if (QWidget* sub = parentWidget()) {
      sub->close();
    } else {
      close();
    }
  });

  LoadCatalogue();
}

TFormChildUtilitySMK::~TFormChildUtilitySMK() = default;

// Caption of a numbered window variant, e.g. TitleFor(2) ends in "Вариант 2".
QString TFormChildUtilitySMK::TitleFor(int number) {
  return QStringLiteral("Групповые характеристики по сериям вентиляторов дымоудаления - Вариант ") +
         QString::number(number);
}

// Each slot holds a curve, a label point and a label; all curves are added before all label
// points, so every point starts drawn over every curve. ChooseSeries never fills slot 0: size i
// goes to slot i + 1.
void TFormChildUtilitySMK::CreateChart() {
  chart_ = new QChart;
  chart_->setTitle(QStringLiteral("Характеристики выбранной серии вентиляторов дымоудаления"));
  chart_->legend()->hide();
  chart_->setBackgroundRoundness(0);
  chart_->setBackgroundBrush(kChartBackground);
  chart_->setMargins(QMargins(4, 4, 8, 4));
  // The curve colours include white and yellow: a grey plot keeps them
  // visible.
  chart_->setPlotAreaBackgroundBrush(QColor(QRgb(kCurvePlotBackground)));
  chart_->setPlotAreaBackgroundVisible(true);
  axis_x_ = new QValueAxis;
  axis_x_->setTitleText(QStringLiteral("Расход, м3/час"));
  axis_x_->setLabelFormat(QStringLiteral("%.0f"));
  axis_x_->setTickCount(9);
  axis_y_ = new QValueAxis;
  axis_y_->setTitleText(ToQt(SeriesAxisTitle(false)));
  axis_y_->setLabelFormat(QStringLiteral("%.0f"));
  axis_y_->setTickCount(7);
  // Round steps on the empty chart (5 000 m³/h, 200 Pa) until a series
  // gives it its own range.
  axis_x_->setRange(0, 40000);
  axis_y_->setRange(0, 1200);
  chart_->addAxis(axis_x_, Qt::AlignBottom);
  chart_->addAxis(axis_y_, Qt::AlignLeft);

  for (int s = 0; s < kSeriesChartSlots; ++s) {
    auto* curve = new QLineSeries;
    curve->setPen(QPen(Qt::red, 1));
    connect(curve, &QLineSeries::clicked, this, [this, curve] { SeriesClicked(curve); });
    curves_[static_cast<std::size_t>(s)] = curve;
    auto* mark = new QScatterSeries;
    mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    mark->setMarkerSize(3);
    mark->setColor(Qt::green);
    mark->setBorderColor(Qt::green);
    // A click on a label point is queued: LabelClicked opens a modal dialog, which then runs after
    // the chart has finished with the click.
    connect(mark, &QScatterSeries::clicked, this,
            [this, s] { QTimer::singleShot(0, this, [this, s] { LabelClicked(s); }); });
    marks_[static_cast<std::size_t>(s)] = mark;
  }
  for (QLineSeries* curve : curves_) {
    chart_->addSeries(curve);
    curve->attachAxis(axis_x_);
    curve->attachAxis(axis_y_);
  }
  for (QScatterSeries* mark : marks_) {
    chart_->addSeries(mark);
    mark->attachAxis(axis_x_);
    mark->attachAxis(axis_y_);
  }
  // Each label is tied to its slot's label point, kLabelDrop px from it, and calls LabelClicked
  // directly when clicked; its z-value rises with the slot.
  for (int s = 0; s < kSeriesChartSlots; ++s) {
    auto* label = new SeriesChartLabel(chart_, marks_[static_cast<std::size_t>(s)], kLabelDrop,
                                       this, [this, s] { LabelClicked(s); });
    label->ClearAnchor();
    label->setZValue(kLabelZ + s);
    labels_[static_cast<std::size_t>(s)] = label;
  }

  Chart1 = new ZoomChartView(chart_, this);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setMinimumHeight(300);
  Chart1->setToolTip(QStringLiteral(
      "Для увелич. масштаба удерживая левую кн. мыши выделите прямоуг. область с левого верх. "
      "угла, для уменьшения - с правого верхнего угла-в левый нижний"));
  // Labels are repositioned when the plot area or either axis range changes; after a range change
  // the move is queued to the event loop.
  connect(chart_, &QChart::plotAreaChanged, this, [this] { UpdateLabels(); });
  for (QValueAxis* axis : {axis_x_, axis_y_}) {
    connect(axis, &QValueAxis::rangeChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateLabels(); }); });
  }
}

// Opens the catalogue at the default path and lists its series, each with an icon (entry.icon 0
// gets the roof picture). catalogue_ is set only when the list was read; an open or read error is
// shown once the event loop runs, after the constructor has returned.
void TFormChildUtilitySMK::LoadCatalogue() {
  const std::filesystem::path path = DefaultCataloguePath();
  CatalogueOpenResult opened = Catalogue::Open(path);
  std::string error = opened.error;
  if (opened.catalogue) {
    try {
      const std::vector<SeriesListEntry> list = SeriesList(*opened.catalogue);
      // Blocked so that refilling the list fires no selection change and chooses no series.
      const QSignalBlocker blocker(Open_ListView);
      Open_ListView->clear();
      for (const SeriesListEntry& entry : list) {
        new QListWidgetItem(SeriesIcon(entry.icon == 0), ToQt(entry.caption), Open_ListView);
      }
      catalogue_ = std::move(opened.catalogue);
    } catch (const SqliteError& e) {
      error = "\"" + path.string() + "\": " + e.what();
    }
  }
  if (!error.empty()) {
    QTimer::singleShot(0, this, [this, error] { ShowMessageBox(this, {Severity::kError, error}); });
  }
}

void TFormChildUtilitySMK::UpdateLabels() {
  for (SeriesChartLabel* label : labels_) label->UpdatePosition();
}

// Every slot goes back to empty, unnamed and red, with its label unanchored.
void TFormChildUtilitySMK::ClearChart() {
  for (int s = 0; s < kSeriesChartSlots; ++s) {
    curves_[static_cast<std::size_t>(s)]->clear();
    curves_[static_cast<std::size_t>(s)]->setName(QString());
    curves_[static_cast<std::size_t>(s)]->setPen(QPen(Qt::red, 1));
    marks_[static_cast<std::size_t>(s)]->clear();
    marks_[static_cast<std::size_t>(s)]->setName(QString());
    labels_[static_cast<std::size_t>(s)]->ClearAnchor();
  }
}

// Reads the series named by list entry `index` and writes its work table; on a database error a
// message is shown and table, chart and buttons stay as they were. Otherwise the buttons are
// enabled and table and chart are rebuilt under filling_, so the table's signals choose nothing
// before the final ChooseRow.
void TFormChildUtilitySMK::ChooseSeries(int index) {
  if (!catalogue_ || index < 0 || index >= Open_ListView->count()) return;
  const std::string name = FromQt(Open_ListView->item(index)->text().trimmed());
  try {
    view_ = BuildSeriesView(*catalogue_, name, LocaleDecimalSeparator());
    FillVentutil(SelectionWindows::Work().Database(), view_);
  } catch (const SqliteError& e) {
    ShowMessageBox(this, {Severity::kError, e.what()});
    return;
  }
  for (QPushButton* b : {bDescription, bPhoto, bDetail, bPrint}) b->setEnabled(true);
  filling_ = true;
  // The previously current row is chosen again if the new series has that many rows, otherwise row
  // 0; e.g. row 5 after switching to a series of 4 rows gives 0.
  const int previous_row = StringGrid_vent->currentRow();
  ClearChart();
  axis_y_->setTitleText(ToQt(view_.axis_title));
  // Only the header of column 4 is renamed per series; the others keep the text set at
  // construction.
  QTableWidgetItem* power_header = StringGrid_vent->horizontalHeaderItem(4);
  power_header->setText(ToQt(view_.columns[4].top) + QLatin1Char('\n') +
                        ToQt(view_.columns[4].bottom));

  StringGrid_vent->clearContents();
  // Rows beyond view_.sizes get only their number in column 0.
  StringGrid_vent->setRowCount(view_.data_rows);
  for (int r = 0; r < view_.data_rows; ++r) {
    StringGrid_vent->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
  }
  for (std::size_t i = 0; i < view_.sizes.size(); ++i) {
    const SeriesSize& size = view_.sizes[i];
    const int r = static_cast<int>(i);
    for (int c = 1; c < kSeriesTableColumns; ++c) {
      StringGrid_vent->setItem(r, c,
                               new QTableWidgetItem(ToQt(size.cells[static_cast<std::size_t>(c)])));
    }
    // Size i uses slot i + 1, so view_.sizes must have fewer than kSeriesChartSlots entries;
    // curve, label point and label frame all take the size's colour.
    const int slot = r + 1;
    const QColor colour = FromBgr(size.colour);
    const QString title = ToQt(size.designation);
    QLineSeries* curve = curves_[static_cast<std::size_t>(slot)];
    curve->setName(title);
    curve->setPen(QPen(colour, 1));
    QList<QPointF> points;
    for (const CurvePoint& p : size.points) points.append(QPointF(p.x, p.y));
    curve->replace(points);
    QScatterSeries* mark = marks_[static_cast<std::size_t>(slot)];
    mark->setName(title);
    mark->setColor(colour);
    mark->setBorderColor(colour);
    SeriesChartLabel* label = labels_[static_cast<std::size_t>(slot)];
    label->SetText(title);
    label->SetFrame(colour, 1);
    label->SetGround(Qt::white);
    // A label off the characteristic has no place on the chart.
    if (size.label) {
      mark->append(size.label->x, size.label->y);
      label->SetAnchor(QPointF(size.label->x, size.label->y));
    }
  }
  // The home range fits all curves of this series and is applied at once, dropping any zoom of the
  // previous series.
  Chart1->SetHome(RangeOf(view_));
  // order_ starts anew for this series' rows before the first row is chosen.
  order_.Reset(view_.data_rows);
  filling_ = false;
  ChooseRow(previous_row >= 0 && previous_row < view_.data_rows ? previous_row : 0);
}

// Restyles one size: the curve keeps its colour and takes look.pen_width, and its label frame
// takes the curve colour with look.frame_width, on the chosen ground or white. Slot 0 and slots
// past the chart are ignored.
void TFormChildUtilitySMK::ApplyLook(int slot, const SeriesHighlight& look) {
  if (slot <= 0 || slot >= kSeriesChartSlots) return;
  QLineSeries* curve = curves_[static_cast<std::size_t>(slot)];
  QPen pen = curve->pen();
  pen.setWidth(look.pen_width);
  curve->setPen(pen);
  SeriesChartLabel* label = labels_[static_cast<std::size_t>(slot)];
  label->SetGround(look.chosen_ground ? kChosenGround : QColor(Qt::white));
  label->SetFrame(pen.color(), look.frame_width);
}

void TFormChildUtilitySMK::ApplyOrder() {
  // Qt Charts draws series in the order the chart holds them; the chosen size
  // goes to the end by taking every series out and putting it back in order.
  const std::vector<int>& order = order_.Order();
  std::vector<QAbstractSeries*> wanted;
  wanted.reserve(order.size());
  for (int id : order) {
    wanted.push_back(id < kSeriesChartSlots
                         ? static_cast<QAbstractSeries*>(curves_[static_cast<std::size_t>(id)])
                         : marks_[static_cast<std::size_t>(id - kSeriesChartSlots)]);
  }
  // When the chart already holds the series in the wanted order they are left as they are.
  if (chart_->series() == QList<QAbstractSeries*>(wanted.begin(), wanted.end())) return;
  for (QAbstractSeries* series : wanted) chart_->removeSeries(series);
  for (QAbstractSeries* series : wanted) {
    chart_->addSeries(series);
    series->attachAxis(axis_x_);
    series->attachAxis(axis_y_);
  }
  // The label of the label point at each place p from kSeriesChartSlots on gets z-value kLabelZ +
  // p, so labels stack in the order their points are drawn.
  for (std::size_t place = kSeriesChartSlots; place < order.size(); ++place) {
    const int slot = order[place] - kSeriesChartSlots;
    labels_[static_cast<std::size_t>(slot)]->setZValue(kLabelZ + static_cast<double>(place));
  }
}

// Rows outside the series are ignored. order_ records the choice, every size is drawn plain and
// then slot row + 1 gets the chosen look before the series are reordered; the table shows the row,
// keeping the current column or taking column 0 when none is current.
void TFormChildUtilitySMK::ChooseRow(int row) {
  if (row < 0 || row >= view_.data_rows) return;
  filling_ = true;
  order_.Choose(row);
  for (int s = 1; s < kSeriesChartSlots; ++s) ApplyLook(s, kPlainSeries);
  ApplyLook(row + 1, kChosenSeries);
  ApplyOrder();
  StringGrid_vent->setCurrentCell(row, std::max(0, StringGrid_vent->currentColumn()));
  StringGrid_vent->selectRow(row);
  filling_ = false;
}

// Applies this second's blink phase to the curve slot at order_'s top curve place; with no sizes
// nothing is done.
void TFormChildUtilitySMK::BlinkTick(long long seconds) {
  if (view_.sizes.empty()) return;
  const std::vector<int>& order = order_.Order();
  const int curve_slot = order[static_cast<std::size_t>(order_.TopCurvePlace())];
  ApplyLook(curve_slot, BlinkPhase(seconds));
}

bool TFormChildUtilitySMK::Blinking() const { return blink_->isActive(); }

// Blinks only while the window is visible, its top-level window is active and, inside an MDI area,
// it is the active subwindow; the timer is started or stopped only when that changes.
void TFormChildUtilitySMK::UpdateBlinking() {
  bool active = isVisible() && window()->isActiveWindow();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    active = active && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  }
  if (active == blink_->isActive()) return;
  if (active) {
    blink_->start();
  } else {
    blink_->stop();
    // The chosen size stays highlighted while it does not blink.
    if (order_.Chosen() >= 0) ApplyLook(order_.Chosen() + 1, kChosenSeries);
  }
}

void TFormChildUtilitySMK::changeEvent(QEvent* event) {
  TaskWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) UpdateBlinking();
}

// The subwindow's state change is connected only once (UniqueConnection), so switching subwindows
// also starts and stops blinking.
void TFormChildUtilitySMK::showEvent(QShowEvent* event) {
  TaskWindow::showEvent(event);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &TFormChildUtilitySMK::UpdateBlinking,
            Qt::UniqueConnection);
  }
  UpdateBlinking();
}

void TFormChildUtilitySMK::hideEvent(QHideEvent* event) {
  TaskWindow::hideEvent(event);
  UpdateBlinking();
}

// Compares trimmed designations in column 1; with duplicates the last matching row wins, -1 when
// none matches.
int TFormChildUtilitySMK::RowOfDesignation(const QString& designation) const {
  const QString title = designation.trimmed();
  int found = -1;
  for (int r = 0; r < StringGrid_vent->rowCount(); ++r) {
    const QTableWidgetItem* item = StringGrid_vent->item(r, 1);
    if (item && item->text().trimmed() == title) found = r;
  }
  return found;
}

// The size is found by the curve's name, which is its designation in the table.
void TFormChildUtilitySMK::SeriesClicked(QLineSeries* series) {
  // Curves only; the label points are series of their own.
  if (series->count() <= 2) return;
  const int row = RowOfDesignation(series->name());
  if (row >= 0) ChooseRow(row);
}

// Text of every column of a row, an empty string for a cell without item; LabelClicked reads
// columns 2 and 3 as D and N.
std::vector<std::string> TFormChildUtilitySMK::RowCells(int row) const {
  std::vector<std::string> cells;
  for (int c = 0; c < kSeriesTableColumns; ++c) {
    const QTableWidgetItem* item = StringGrid_vent->item(row, c);
    cells.push_back(item ? FromQt(item->text()) : std::string());
  }
  return cells;
}

// Finds the size of label slot `slot` by its label point's name, looks it up in the catalogue by
// series, D and N, and lets the user slide the label along the curve until OK, then stores the
// position. A size the catalogue lacks ends it silently.
void TFormChildUtilitySMK::LabelClicked(int slot) {
  if (!catalogue_ || slot <= 0 || slot >= kSeriesChartSlots) return;
  const int row = RowOfDesignation(marks_[static_cast<std::size_t>(slot)]->name());
  if (row < 0 || row >= static_cast<int>(view_.sizes.size())) return;
  const std::vector<std::string> cells = RowCells(row);
  const int D = QString::fromStdString(cells[2]).trimmed().toInt();
  const int N = QString::fromStdString(cells[3]).trimmed().toInt();
  std::optional<CatalogueRow> found;
  try {
    found = FindSeriesSize(*catalogue_, view_.series, D, N);
  } catch (const SqliteError& e) {
    ShowMessageBox(this, {Severity::kError, e.what()});
    return;
  }
  if (!found) return;
  const FanCurve curve = ReadCurve(*found);
  SeriesSize& size = view_.sizes[static_cast<std::size_t>(row)];
  QScatterSeries* mark = marks_[static_cast<std::size_t>(row + 1)];
  SeriesChartLabel* label = labels_[static_cast<std::size_t>(row + 1)];
  // Each kMove steps label_x along the curve by the dialog's step and moves point and label at
  // once; when MoveLabel finds no point, nothing changes and the dialog opens again.
  for (;;) {
    const int outcome = label_dialog_->exec();
    if (outcome == TForm_YarlykChange::kOk) break;
    // Esc leaves the label where it now stands without keeping it.
    if (outcome != TForm_YarlykChange::kMove) return;
    const std::optional<CurvePoint> moved = MoveLabel(curve, size.label_x, label_dialog_->Step());
    if (!moved) continue;
    size.label_x = moved->x;
    size.label = *moved;
    mark->replace(QList<QPointF>{QPointF(moved->x, moved->y)});
    label->SetAnchor(QPointF(moved->x, moved->y));
  }
  const LabelStoreResult stored =
      StoreLabelPosition(catalogue_->Path(), view_.series, D, N, size.label_x);
  if (stored.error) {
    ShowMessageBox(this, {Severity::kError, *stored.error});
    return;
  }
  if (stored.catalogue != catalogue_->Path()) {
    // The catalogue given could not be written: its copy holds the position
    // and is the catalogue from now on.
    CatalogueOpenResult opened = Catalogue::Open(stored.catalogue);
    // If the copy cannot be opened, catalogue_ stays on the old file.
    if (opened.catalogue) catalogue_ = std::move(opened.catalogue);
  }
  // The size's catalogue row in view_ takes the same values that were stored.
  size.row.LogMarks = true;
  size.row.MarksPosition = size.label_x;
  ShowStatusText(this, QStringLiteral("Положение ярлычка «%1» сохранено в каталоге %2")
                           .arg(ToQt(size.designation), ToQt(stored.catalogue.string())));
}

// Designation in column 1 of the current row, row 0 when none is current, reduced to its series by
// SeriesOfDesignation.
std::string TFormChildUtilitySMK::CurrentRowSeries() const {
  const int row = std::max(0, StringGrid_vent->currentRow());
  const QTableWidgetItem* item = StringGrid_vent->item(row, 1);
  return SeriesOfDesignation(item ? FromQt(item->text()) : std::string());
}

// Needs a current row holding a size and an open catalogue; the size sheet gets the row's cells,
// the series, view_.total_pressure and the catalogue path.
void TFormChildUtilitySMK::bDetailClick() {
  const int row = StringGrid_vent->currentRow();
  if (row < 0 || row >= static_cast<int>(view_.sizes.size()) || !catalogue_) return;
  const std::vector<std::string> cells = RowCells(row);
  SeriesWindows::SizeSheet()->ShowSeriesSheet(MakeSeriesSizeSheet(cells, view_.series), cells,
                                              view_.total_pressure, catalogue_->Path());
}

void TFormChildUtilitySMK::bPhotoClick() {
  const std::string series = CurrentRowSeries();
  SelectionWindows::Photo()->ShowFile("ЛОРИС: Фотография серии: " + series, series + ".bmp");
}

void TFormChildUtilitySMK::bDescriptionClick() {
  ShowSeriesDescription(this, ToQt(CurrentRowSeries()));
}

SeriesSheetData TFormChildUtilitySMK::PrintData() const {
  std::vector<VentutilRecord> records;
  try {
    // A database error here leaves the records empty and the sheet is still made from view_.
    records = ReadVentutil(SelectionWindows::Work().Database());
  } catch (const SqliteError&) {
    // No series chosen yet in any series window: an empty list.
  }
  return MakeSeriesSheetData(view_, records);
}

void TFormChildUtilitySMK::bPrintClick() {
  ShowPrintPreview(this, PrintSeriesSheet(PrintData(), ToQt(ProgramDataFolder().string())));
}

}  // namespace loris
