/*
 * Shows a selection run's outcome in one window: a list of names, a chart, and a sortable table of
 * the sizes. The chart holds the network curve, the required point and one coloured curve per
 * listed size. Fill rebuilds all three from a SelectionOutcome. ChooseRow then marks one size in
 * all of them, and clicks in the list, the table and the chart all lead to it, with choosing_
 * keeping its own updates from coming back in. Each table row keeps its size's index in kSizeRole
 * on its first cell, so sorting never loses the link between row and size.
 */
#include "fan_selection/selection_results_window.h"

#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QListWidget>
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
#include <optional>

#include "fan_selection/chart_label.h"
#include "fan_selection/chosen_fan.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_selection/results_table.h"
#include "fan_selection/selection_windows.h"
#include "fan_selection/zoom_chart_view.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

// Turns a stored colour value into a QColor through ColourToRgb; the listed sizes' curve colours
// go through the same conversion.
QColor FromBgr(std::uint32_t bgr) { return QColor::fromRgb(ColourToRgb(bgr)); }

const QColor kNetworkColour = FromBgr(0x800080);
const QColor kChosenGround = FromBgr(0xCFFFFF);
const QColor kGuideColour = FromBgr(0x00FFFF);
// Between the point and its label, pixels.
constexpr int kLabelDrop = 20;

const char kChartHint[] =
    "Размерные характеристики вентиляторов\nДля увелич. масштаба удерживая левую кн. мыши "
    "выделите прямоуг. область с левого верх. угла, для уменьшения - с правого верхнего "
    "угла-в левый нижний";

// Adds the series and binds it to the two shared axes, so every curve and marker is scaled alike.
void Attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// The range of every point drawn, with a margin so nothing sits on a frame.
QRectF RangeOf(const SelectionOutcome& outcome) {
  // The ends start inverted, min at the largest double and max at the lowest, so the first point
  // taken sets both.
  double x0 = std::numeric_limits<double>::max(), x1 = std::numeric_limits<double>::lowest();
  double y0 = x0, y1 = x1;
  auto take = [&](const CurvePoint& p) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  };
  for (const CurvePoint& p : outcome.network) take(p);
  if (outcome.required) take(*outcome.required);
  for (const ListedSize& size : outcome.listed) {
    for (const CurvePoint& p : size.chart_points) take(p);
  }
  // If no point was taken, x0 is still above x1, and a unit square is returned.
  if (x0 > x1) return QRectF(0, 0, 1, 1);
  // The margin is 4% of each span, at least 1. Example: flows from 1000 to 6000 give dx = 200, so
  // x runs from 800 to 6200; a single point has span 0 and gets a margin of 1.
  const double dx = std::max(1.0, (x1 - x0) * 0.04);
  const double dy = std::max(1.0, (y1 - y0) * 0.04);
  // Pressures and flows are not negative: no axis below zero for a margin.
  return QRectF(QPointF(std::max(0.0, x0 - dx), std::max(0.0, y0 - dy)), QPointF(x1 + dx, y1 + dy));
}

// A table cell that sorts as the number it shows ("-5.4", "+3.4",
// "29.7 (стат.)", "1,5"); texts that are no number sort as text, after the
// numbers.
class NumericItem : public QTableWidgetItem {
 public:
  using QTableWidgetItem::QTableWidgetItem;
  // Two numbers compare by value. When only one cell is a number, a.has_value() puts that cell
  // first, so numbers sort before texts. Two texts compare as strings. Example: "-5.4" sorts
  // before "+3.4".
  bool operator<(const QTableWidgetItem& other) const override {
    const std::optional<double> a = NumberOf(text()), b = NumberOf(other.text());
    if (a && b) return *a < *b;
    if (a || b) return a.has_value();
    return text() < other.text();
  }

 private:
  // Only the text up to the first space counts; a comma is read as a decimal point and a leading
  // plus is dropped. So "29.7 (стат.)" gives 29.7, "1,5" gives 1.5 and "+3.4" gives 3.4. The text
  // is trimmed first, so a leading space cannot cut the number to nothing.
  static std::optional<double> NumberOf(QString text) {
    text = text.trimmed();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space > 0) text.truncate(space);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
  }
};

// The run's size a table row shows, kept on its number cell.
constexpr int kSizeRole = Qt::UserRole + 1;

// Distance in pixels from `p` to the segment a–b.
double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  // Projects p onto the line through a and b, clamps the parameter t to the segment and measures
  // to that point; a zero-length segment measures to a. Example: a=(0,0), b=(10,0), p=(15,3) gives
  // t=1 and a distance of hypot(5,3) ≈ 5.83.
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t =
      length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

}  // namespace

TFormGrPodborSMK::TFormGrPodborSMK(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FormGrPodborSMK"));
  setWindowTitle(QStringLiteral("ЛОРИС: Выберите вентилятор дымоудаления"));
  setFont(DialogFont());

  GroupPodbor = new QGroupBox(QStringLiteral("Подобранные вентиляторы:"), this);
  GroupPodbor->setObjectName(QStringLiteral("GroupPodbor"));
  ListBoxPODBOR = new QListWidget(GroupPodbor);
  ListBoxPODBOR->setObjectName(QStringLiteral("ListBoxPODBOR"));
  auto* group_layout = new QVBoxLayout(GroupPodbor);
  group_layout->addWidget(ListBoxPODBOR);
  GroupPodbor->setFixedWidth(190);

  CreateChart();

  // The result columns come first, then the appended ones; column 0 holds the run number and
  // carries the size index.
  StringPODBOR = new QTableWidget(0, kResultColumns + kAppendedResultColumns, this);
  StringPODBOR->setObjectName(QStringLiteral("StringPODBOR"));
  StringPODBOR->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringPODBOR->setSelectionMode(QAbstractItemView::SingleSelection);
  StringPODBOR->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringPODBOR->verticalHeader()->hide();
  StringPODBOR->verticalHeader()->setDefaultSectionSize(18);
  StringPODBOR->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The minimum section size is lowered to kHiddenColumnWidth, so a column can be made that
  // narrow.
  StringPODBOR->horizontalHeader()->setMinimumSectionSize(kHiddenColumnWidth);
  StringPODBOR->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringPODBOR->horizontalHeader()->setStretchLastSection(false);
  // The widths are taken for fire index 0. Fill retitles the columns for the run's fire index but
  // keeps these widths.
  const auto columns = ResultTableColumns(0);
  for (int c = 0; c < kResultColumns; ++c) StringPODBOR->setColumnWidth(c, columns[c].width);
  const auto appended = AppendedResultColumns();
  for (int c = 0; c < kAppendedResultColumns; ++c) {
    StringPODBOR->setColumnWidth(kResultColumns + c, appended[c].width);
  }

  bDetail = new QPushButton(QStringLiteral("Подробно"), this);
  bDetail->setObjectName(QStringLiteral("bDetail"));
  bAccept = new QPushButton(QStringLiteral("Принять"), this);
  bAccept->setObjectName(QStringLiteral("bAccept"));
  bAccept->setToolTip(
      QStringLiteral("Принять выбранный вентилятор в проект дымоудаления, чей расчет подобран"));
  // Accept stays off until Fill brings a live target and at least one listed size.
  bAccept->setEnabled(false);
  bClose = new QPushButton(QStringLiteral("Закрыть"), this);
  bClose->setObjectName(QStringLiteral("bClose"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(bDetail);
  buttons->addWidget(bAccept);
  buttons->addWidget(bClose);
  buttons->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(GroupPodbor);
  top->addWidget(Chart1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(StringPODBOR, 1);
  bottom->addLayout(buttons);
  auto* bottom_pane = new QWidget(this);
  bottom_pane->setLayout(bottom);
  bottom->setContentsMargins(0, 0, 0, 0);
  auto* top_pane = new QWidget(this);
  top_pane->setLayout(top);
  top->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(top_pane);
  splitter->addWidget(bottom_pane);
  // The chart pane takes three parts of any extra height, the table pane one.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  // Two header rows and about eight sizes without scrolling.
  StringPODBOR->setMinimumHeight(200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  // currentCellChanged gives the visible row, which after sorting need not be the size's index;
  // SizeOfTableRow reads the index back from the row's first cell. choosing_ stops ChooseRow's own
  // setCurrentCell from coming back here.
  connect(StringPODBOR, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!choosing_ && row >= 0) ChooseRow(SizeOfTableRow(row));
  });
  // Sorted by a click on any column's header; the sizes keep their numbers.
  StringPODBOR->horizontalHeader()->setSectionsClickable(true);
  StringPODBOR->horizontalHeader()->setSortIndicatorShown(true);
  // The list rows are in the run's order, so a row is the size index itself; rows past the listed
  // sizes are dropped by ChooseRow.
  connect(ListBoxPODBOR, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!choosing_ && row >= 0) ChooseRow(row);
  });
  connect(StringPODBOR, &QTableWidget::cellDoubleClicked, this, [this] { bDetailClick(); });
  connect(ListBoxPODBOR, &QListWidget::itemDoubleClicked, this, [this] { bDetailClick(); });
  connect(bDetail, &QPushButton::clicked, this, &TFormGrPodborSMK::bDetailClick);
  connect(bAccept, &QPushButton::clicked, this, &TFormGrPodborSMK::bAcceptClick);
  // Close only hides the window, so its content is kept until the next Fill.
  connect(bClose, &QPushButton::clicked, this, &QWidget::hide);
  resize(1100, 700);
}

// Creates the chart, its two shared axes and the fixed series: network curve, required point,
// chosen point and two guide lines. Only the network and required series are attached here. Fill
// attaches the other three after the size curves, so they draw on top.
void TFormGrPodborSMK::CreateChart() {
  chart_ = new QChart;
  chart_->legend()->hide();
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(4, 4, 8, 4));
  // The curve colours include white and yellow: a grey plot keeps them
  // visible.
  chart_->setPlotAreaBackgroundBrush(QColor(QRgb(kCurvePlotBackground)));
  chart_->setPlotAreaBackgroundVisible(true);
  axis_x_ = new QValueAxis;
  axis_x_->setTitleText(QStringLiteral("Расход, (м3/час)"));
  QFont bold = axis_x_->titleFont();
  bold.setBold(true);
  axis_x_->setTitleFont(bold);
  axis_x_->setLabelFormat(QStringLiteral("%.0f"));
  axis_y_ = new QValueAxis;
  axis_y_->setLabelFormat(QStringLiteral("%.0f"));
  // Enough grid lines to read a working point off the axes.
  axis_x_->setTickCount(7);
  axis_y_->setTickCount(7);
  chart_->addAxis(axis_x_, Qt::AlignBottom);
  chart_->addAxis(axis_y_, Qt::AlignLeft);

  network_ = new QLineSeries;
  network_->setName(QStringLiteral("Крив.давл."));
  network_->setPen(QPen(kNetworkColour, 2));
  required_ = new QScatterSeries;
  required_->setName(QStringLiteral("Раб.точка"));
  required_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
  required_->setMarkerSize(10);
  required_->setColor(Qt::red);
  chosen_ = new QScatterSeries;
  chosen_->setName(QStringLiteral("Ист.раб.точка"));
  chosen_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  chosen_->setMarkerSize(7);
  chosen_->setColor(Qt::red);
  chosen_->setBorderColor(Qt::red);
  chosen_->setPen(QPen(Qt::red, 2));
  chosen_->setPointLabelsVisible(true);
  // The chosen point is labelled with its y value, unclipped, so a label near the frame still
  // shows.
  chosen_->setPointLabelsFormat(QStringLiteral("@yPoint"));
  chosen_->setPointLabelsClipping(false);
  guide_h_ = new QLineSeries;
  guide_v_ = new QLineSeries;
  for (QLineSeries* guide : {guide_h_, guide_v_}) guide->setPen(QPen(kGuideColour, 2));
  Attach(chart_, network_, axis_x_, axis_y_);
  Attach(chart_, required_, axis_x_, axis_y_);

  Chart1 = new ZoomChartView(chart_, this);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setToolTip(QString::fromUtf8(kChartHint));
  Chart1->setMinimumHeight(300);
  // Labels sit at scene pixel positions, so they are placed again whenever the plot area moves or
  // changes size.
  connect(chart_, &QChart::plotAreaChanged, this, [this] { UpdateLabels(); });
  connect(Chart1, &ZoomChartView::clickedAt, this, &TFormGrPodborSMK::ChartClickedAt);
  // The plot takes a new range after the axis says so: the labels follow
  // once it has.
  for (QValueAxis* axis : {axis_x_, axis_y_}) {
    connect(axis, &QValueAxis::rangeChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateLabels(); }); });
  }
}

void TFormGrPodborSMK::UpdateLabels() {
  // Every label first goes back to its basic drop, so the spreading below starts afresh from the
  // new positions.
  for (ChartLabel* label : labels_) {
    label->SetExtraDrop(0);
    label->UpdatePosition();
  }
  // Curves that end close together would stack their labels, and a label
  // would seem to name another curve: each label in turn moves away from
  // its point, its line growing, until it covers none placed before it.
  std::vector<QRectF> placed;
  const auto covers = [&placed](const QRectF& box) {
    return std::any_of(placed.begin(), placed.end(),
                       [&box](const QRectF& other) { return other.intersects(box); });
  };
  for (ChartLabel* label : labels_) {
    if (!label->isVisible()) continue;
    // Each try moves a label down by its own height plus 3 pixels. The tries are capped at the
    // number of labels plus one, so a label with no free spot stops moving; with three labels that
    // is at most four moves.
    const double step = label->SceneBox().height() + 3;
    for (std::size_t tries = 0; tries <= labels_.size() && covers(label->SceneBox()); ++tries) {
      label->SetExtraDrop(label->ExtraDrop() + step);
    }
    // The box is kept one pixel larger on each side, so later labels keep a small gap from it.
    placed.push_back(label->SceneBox().adjusted(-1, -1, 1, 1));
  }
}

void TFormGrPodborSMK::ClearCurves() {
  // Labels are deleted before the curves each one was made for. The size curves and label markers
  // are taken out of the chart before they are deleted.
  for (ChartLabel* label : labels_) delete label;
  labels_.clear();
  for (QLineSeries* series : curves_) {
    chart_->removeSeries(series);
    delete series;
  }
  curves_.clear();
  for (QScatterSeries* series : label_points_) {
    chart_->removeSeries(series);
    delete series;
  }
  label_points_.clear();
  // Taken out so that they go back on top of the new curves.
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(chosen_), static_cast<QAbstractSeries*>(guide_h_),
        static_cast<QAbstractSeries*>(guide_v_)}) {
    // Removed only when attached: before the first Fill these three are in no chart.
    if (series->chart()) chart_->removeSeries(series);
  }
  network_->clear();
  required_->clear();
  chosen_->clear();
  guide_h_->clear();
  guide_v_->clear();
}

void TFormGrPodborSMK::Fill(const SelectionOutcome& outcome, AcceptTarget target) {
  // Read before the table is cleared, so the choice can be restored at the end.
  const int previous_row = StringPODBOR->currentRow();
  outcome_ = outcome;
  target_ = std::move(target);
  // Accept is offered only for a live target with at least one listed size.
  bAccept->setEnabled(target_.Alive() && !outcome_.listed.empty());
  // choosing_ holds off the list and table handlers while both are cleared and refilled.
  choosing_ = true;
  ClearCurves();
  axis_y_->setTitleText(ToQt(outcome_.axis_title));
  for (const CurvePoint& p : outcome_.network) network_->append(p.x, p.y);
  if (outcome_.required) required_->append(outcome_.required->x, outcome_.required->y);

  // Each listed size gets a thin curve in its colour and a 3-pixel marker at its label point. Both
  // vectors keep the listed order, so index i names the same size in curves_, label_points_,
  // labels_ and outcome_.listed.
  for (const ListedSize& size : outcome_.listed) {
    const QColor colour = FromBgr(size.colour);
    auto* curve = new QLineSeries;
    curve->setName(ToQt(size.designation));
    curve->setPen(QPen(colour, 1));
    for (const CurvePoint& p : size.chart_points) curve->append(p.x, p.y);
    Attach(chart_, curve, axis_x_, axis_y_);
    curves_.push_back(curve);

    auto* mark = new QScatterSeries;
    mark->setName(ToQt(size.designation));
    mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    mark->setMarkerSize(3);
    mark->setColor(colour);
    mark->setBorderColor(colour);
    // A size without a label point still gets an empty marker series, to keep the indices aligned.
    if (size.label) mark->append(size.label->x, size.label->y);
    Attach(chart_, mark, axis_x_, axis_y_);
    label_points_.push_back(mark);
  }
  // Attached again after the size curves, so the chosen point and guides draw over them.
  Attach(chart_, chosen_, axis_x_, axis_y_);
  Attach(chart_, guide_h_, axis_x_, axis_y_);
  Attach(chart_, guide_v_, axis_x_, axis_y_);
  // SetHome gets the range of every drawn point, margin included.
  Chart1->SetHome(RangeOf(outcome_));
  // Labels last, over every curve.
  for (std::size_t i = 0; i < outcome_.listed.size(); ++i) {
    const ListedSize& size = outcome_.listed[i];
    auto* label = new ChartLabel(chart_, curves_[i], kLabelDrop);
    label->SetText(ToQt(size.designation));
    label->SetFrame(FromBgr(size.colour), 1);
    label->SetGround(Qt::white);
    if (size.label) {
      label->SetAnchor(QPointF(size.label->x, size.label->y));
    } else {
      label->ClearAnchor();
    }
    labels_.push_back(label);
  }

  ListBoxPODBOR->clear();
  for (const std::string& name : outcome_.names) ListBoxPODBOR->addItem(ToQt(name));

  const auto columns = ResultTableColumns(outcome_.fire_index);
  QStringList headers;
  for (const ResultColumn& column : columns) {
    headers << ToQt(column.top) + QLatin1Char('\n') + ToQt(column.bottom);
  }
  for (const ResultColumn& column : AppendedResultColumns()) {
    headers << ToQt(column.top) + QLatin1Char('\n') + ToQt(column.bottom);
  }
  StringPODBOR->setHorizontalHeaderLabels(headers);
  // Sorting is off while filling. Otherwise the table could reorder rows as cells are set, and r
  // would no longer name the row being written.
  StringPODBOR->setSortingEnabled(false);
  StringPODBOR->clearContents();
  // There is one row per name. Rows past the listed sizes get only a number cell holding the index
  // -1, which ChooseRow and CurrentSheet both skip. Example: 5 names and 3 listed sizes leave rows
  // 4 and 5 with -1.
  StringPODBOR->setRowCount(static_cast<int>(outcome_.names.size()));
  for (int r = 0; r < StringPODBOR->rowCount(); ++r) {
    auto* number = new NumericItem(QString::number(r + 1));
    const bool listed_size = r < static_cast<int>(outcome_.listed.size());
    number->setData(kSizeRole, listed_size ? r : -1);
    StringPODBOR->setItem(r, 0, number);
    if (!listed_size) continue;
    const std::vector<std::string> cells =
        ResultTableCells(outcome_.listed[static_cast<std::size_t>(r)]);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // The cells from ResultTableCells go in from column 1; column 0 is the run number.
      StringPODBOR->setItem(r, static_cast<int>(c) + 1, new NumericItem(ToQt(cells[c])));
    }
  }
  // In the run's order until a header is clicked.
  StringPODBOR->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  StringPODBOR->setSortingEnabled(true);
  choosing_ = false;
  // chosen_row_ is reset, so the ChooseRow below marks the size afresh.
  chosen_row_ = -1;
  // The row chosen before stays chosen while the new list still has it.
  const int listed = static_cast<int>(outcome_.listed.size());
  // Example: with 3 listed sizes, a previous row of 4 chooses size 0 and a previous row of 1
  // chooses size 1. With no listed sizes nothing is chosen.
  if (listed > 0) ChooseRow(previous_row >= 0 && previous_row < listed ? previous_row : 0);
}

// Focus goes to the list, so the arrow keys step through the sizes at once.
void TFormGrPodborSMK::ShowResults() {
  showMaximized();
  raise();
  activateWindow();
  ListBoxPODBOR->setFocus();
}

void TFormGrPodborSMK::ChooseRow(int row) {
  // Out-of-range rows, including -1 from an unlisted table row, change nothing.
  if (row < 0 || row >= static_cast<int>(outcome_.listed.size())) return;
  choosing_ = true;
  // Every curve goes back to width 1 and every label to white with a thin frame. Then the chosen
  // curve is set to width 2 and its label to kChosenGround with a 3-pixel frame.
  for (std::size_t i = 0; i < curves_.size(); ++i) {
    QPen pen = curves_[i]->pen();
    pen.setWidth(1);
    curves_[i]->setPen(pen);
    labels_[i]->SetGround(Qt::white);
    labels_[i]->SetFrame(FromBgr(outcome_.listed[i].colour), 1);
  }
  const auto index = static_cast<std::size_t>(row);
  const ListedSize& size = outcome_.listed[index];
  QPen pen = curves_[index]->pen();
  pen.setWidth(2);
  curves_[index]->setPen(pen);
  labels_[index]->SetGround(kChosenGround);
  labels_[index]->SetFrame(FromBgr(size.colour), 3);

  // choosing_, set above, stays on while the list and table are moved to this row, so their change
  // handlers do not call back here.
  chosen_->clear();
  guide_h_->clear();
  guide_v_->clear();
  const double qw = size.Qw;
  const double pw = static_cast<double>(size.Pw);
  chosen_->append(qw, pw);
  // From just beside the working point to the axes.
  guide_h_->append(qw - 0.01 * qw, pw);
  guide_h_->append(axis_x_->min(), pw);
  guide_v_->append(qw, pw - 0.05 * pw);
  guide_v_->append(qw, axis_y_->min());

  ListBoxPODBOR->setCurrentRow(row);
  // The size's table row is looked up, since sorting may have moved it.
  const int table_row = TableRowOf(row);
  // The current column is kept, or column 0 when none is current.
  StringPODBOR->setCurrentCell(table_row, std::max(0, StringPODBOR->currentColumn()));
  StringPODBOR->selectRow(table_row);
  chosen_row_ = row;
  choosing_ = false;
}

void TFormGrPodborSMK::SeriesClicked(QLineSeries* series) {
  // Points, labels and guide lines have two points or fewer.
  if (series->count() <= 2) return;
  // Names are compared trimmed; if several designations match, the last one wins.
  const QString title = series->name().trimmed();
  int found = -1;
  for (std::size_t i = 0; i < outcome_.listed.size(); ++i) {
    if (ToQt(outcome_.listed[i].designation).trimmed() == title) found = static_cast<int>(i);
  }
  if (found >= 0) ChooseRow(found);
}

// Maps the click from view to chart coordinates and looks for the size curve with a segment within
// kPickTolerance pixels, measured in chart positions. Because the test is d <= best, a tie goes to
// the later segment or curve. A click near no curve changes nothing.
void TFormGrPodborSMK::ChartClickedAt(QPoint at) {
  const QPointF p = chart_->mapFromScene(Chart1->mapToScene(at));
  int nearest = -1;
  double best = kPickTolerance;
  for (std::size_t i = 0; i < curves_.size(); ++i) {
    const QList<QPointF> points = curves_[i]->points();
    for (qsizetype k = 1; k < points.size(); ++k) {
      const double d = SegmentDistance(p, chart_->mapToPosition(points[k - 1], curves_[i]),
                                       chart_->mapToPosition(points[k], curves_[i]));
      if (d <= best) {
        best = d;
        nearest = static_cast<int>(i);
      }
    }
  }
  if (nearest >= 0) ChooseRow(nearest);
}

// Searches the rows for the one whose first cell holds index; gives -1 when none does.
int TFormGrPodborSMK::TableRowOf(int index) const {
  for (int r = 0; r < StringPODBOR->rowCount(); ++r) {
    if (SizeOfTableRow(r) == index) return r;
  }
  return -1;
}

int TFormGrPodborSMK::SizeOfTableRow(int row) const {
  const QTableWidgetItem* number = StringPODBOR->item(row, 0);
  // A row without a first cell counts as no size.
  return number ? number->data(kSizeRole).toInt() : -1;
}

// The sheet is built from the visible text of the current row's first kResultColumns cells, so it
// shows what the table shows. A row with no listed size, or no current row, gives nothing.
std::optional<DataSheet> TFormGrPodborSMK::CurrentSheet() const {
  const int row = StringPODBOR->currentRow();
  if (row < 0 || SizeOfTableRow(row) < 0) return std::nullopt;
  std::vector<std::string> cells;
  for (int c = 0; c < kResultColumns; ++c) {
    const QTableWidgetItem* item = StringPODBOR->item(row, c);
    cells.push_back(item ? FromQt(item->text()) : std::string());
  }
  DataSheet sheet =
      MakeDataSheet(cells, outcome_.fire_index, outcome_.roof_group, outcome_.Q, outcome_.P);
  sheet.temperature_text = outcome_.temperature_text;
  return sheet;
}

void TFormGrPodborSMK::bDetailClick() {
  if (const std::optional<DataSheet> sheet = CurrentSheet()) {
    // The data sheet window is handed the same accept target.
    SelectionWindows::DataSheet()->ShowSheet(*sheet, target_);
  }
}

void TFormGrPodborSMK::bAcceptClick() {
  const std::optional<DataSheet> sheet = CurrentSheet();
  // A target that has gone since Fill turns the button off instead of accepting.
  if (!sheet || !target_.Alive()) {
    bAccept->setEnabled(false);
    return;
  }
  // The accepted fan is built from the same sheet that "Подробно" would show.
  target_.accept(AcceptedFanOf(*sheet));
}

}  // namespace loris
