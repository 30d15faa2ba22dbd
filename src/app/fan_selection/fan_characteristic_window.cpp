/*
 * Builds a window that plots a fan size's pressure curve, its power and efficiency curves on two
 * right-hand axes of their own, and one working point with a framed label. SetCurve fills every
 * curve and stores the curve, the working flow and the efficiency kind; ShowCharacteristic then
 * places the point at that stored flow, so SetCurve has to come first for the point to mean
 * anything. The two arrow buttons, the fix button and Enter in the flow field all lead to Move,
 * which gets a new point from the two text fields and either reports a message or redraws the
 * point through ShowPoint. The point label is placed again whenever the plot area or the flow or
 * pressure axis range changes.
 */
#include "fan_selection/fan_characteristic_window.h"

#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "common/number_format.h"
#include "fan_selection/chart_label.h"
#include "fan_selection/chosen_fan.h"
#include "fan_selection/curve_colours.h"
#include "fan_selection/fan_efficiency.h"
#include "fan_selection/zoom_chart_view.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

namespace {

QColor FromBgr(std::uint32_t bgr) { return QColor::fromRgb(ColourToRgb(bgr)); }

constexpr int kLabelDrop = 30;  // pixels between the point and its label

// The home range of the zoom view: the points' bounding box, padded by 4% of the width and 8% of
// the height (at least 1 each way), with the lower edges kept at zero or above. Example: flows
// 1000..6000 give dx = 200 and x 800..6200; pressures 0..500 give dy = 40, so y runs from max(0,
// -40) = 0 to 540. An empty series gives a unit rectangle, so the view still has a range.
QRectF RangeOf(const QLineSeries* series) {
  const QList<QPointF> points = series->points();
  if (points.isEmpty()) return QRectF(0, 0, 1, 1);
  double x0 = points.first().x(), x1 = x0, y0 = points.first().y(), y1 = y0;
  for (const QPointF& p : points) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  // The floor of 1 keeps the span from being zero when every point has the same coordinate, as
  // with a single point.
  const double dx = std::max(1.0, (x1 - x0) * 0.04);
  const double dy = std::max(1.0, (y1 - y0) * 0.08);
  return QRectF(QPointF(std::max(0.0, x0 - dx), std::max(0.0, y0 - dy)), QPointF(x1 + dx, y1 + dy));
}

}  // namespace

TResult_FormSMK::TResult_FormSMK(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Result_FormSMK"));
  setFont(DialogFont());

  // Every axis is added to the chart before the series are attached to it, and every series is
  // added to the chart before attachAxis, as Qt Charts requires.
  chart_ = new QChart;
  chart_->setTitle(QStringLiteral("Размерная характеристика"));
  chart_->legend()->hide();
  chart_->setBackgroundRoundness(0);
  axis_x_ = new QValueAxis;
  axis_x_->setTitleText(QStringLiteral("Расход воздуха (м3/час)"));
  axis_x_->setLabelFormat(QStringLiteral("%.0f"));
  axis_y_ = new QValueAxis;
  axis_y_->setTitleText(QStringLiteral("Давление, Па"));
  axis_y_->setLabelFormat(QStringLiteral("%.0f"));
  // Titled for the power, with no series of its own: it follows the range
  // of the power values of the size.
  axis_power_ = new QValueAxis;
  axis_power_->setTitleText(QStringLiteral("Мощность,N кВт"));
  axis_power_->setLabelFormat(QStringLiteral("%.2f"));
  axis_power_->setGridLineVisible(false);
  // The efficiency on an axis of its own, in %.
  axis_eff_ = new QValueAxis;
  axis_eff_->setTitleText(QStringLiteral("КПД, %"));
  axis_eff_->setLabelFormat(QStringLiteral("%.0f"));
  axis_eff_->setGridLineVisible(false);
  // The efficiency axis stays at 0..100 whatever the data is; only the power axis follows the
  // values of the size.
  axis_eff_->setRange(0, 100);
  chart_->addAxis(axis_x_, Qt::AlignBottom);
  chart_->addAxis(axis_y_, Qt::AlignLeft);
  chart_->addAxis(axis_power_, Qt::AlignRight);
  chart_->addAxis(axis_eff_, Qt::AlignRight);
  series_power_ = new QLineSeries;
  series_power_->setName(QStringLiteral("N"));
  series_power_->setPen(QPen(QColor(0x1f, 0x4e, 0xa8), 2, Qt::DashLine));
  series_eff_ = new QLineSeries;
  series_eff_->setName(QStringLiteral("КПД"));
  series_eff_->setPen(QPen(QColor(0x10, 0x80, 0x30), 2, Qt::DotLine));
  chart_->addSeries(series_power_);
  series_power_->attachAxis(axis_x_);
  series_power_->attachAxis(axis_power_);
  chart_->addSeries(series_eff_);
  series_eff_->attachAxis(axis_x_);
  series_eff_->attachAxis(axis_eff_);
  axis_power_->setLinePenColor(QColor(0x1f, 0x4e, 0xa8));
  axis_eff_->setLinePenColor(QColor(0x10, 0x80, 0x30));
  chart_->legend()->show();
  chart_->legend()->setAlignment(Qt::AlignBottom);

  series_h_ = new QLineSeries;
  series_h_->setName(QStringLiteral("H"));
  series_h_->setPen(QPen(Qt::red, 2));
  series_point_ = new QScatterSeries;
  series_point_->setName(QStringLiteral("р.т."));
  series_point_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  series_point_->setMarkerSize(9);
  series_point_->setColor(FromBgr(0x2602A4));
  series_point_->setBorderColor(FromBgr(0x2602A4));
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(series_h_), static_cast<QAbstractSeries*>(series_point_)}) {
    chart_->addSeries(series);
    series->attachAxis(axis_x_);
    series->attachAxis(axis_y_);
  }
  // The label is tied to series_point_, so mapToPosition uses that series' flow and pressure axes.
  // ClearAnchor keeps it hidden until the first ShowPoint.
  point_label_ = new ChartLabel(chart_, series_point_, kLabelDrop);
  point_label_->SetGround(FromBgr(0x8080FF));
  point_label_->SetFrame(Qt::black, 1);
  point_label_->ClearAnchor();
  view_ = new ZoomChartView(chart_, this);
  view_->setObjectName(QStringLiteral("Chart1"));
  // plotAreaChanged fires on resizes and on layout changes such as wider axis labels, and each one
  // moves the label.
  connect(chart_, &QChart::plotAreaChanged, this, [this] { point_label_->UpdatePosition(); });
  // The update runs on the next event loop pass rather than inside the signal, after the range
  // change has been handled.
  for (QValueAxis* axis : {axis_x_, axis_y_}) {
    connect(axis, &QValueAxis::rangeChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { point_label_->UpdatePosition(); }); });
  }

  // The bottom panel.
  Input_RT = new QLineEdit(this);
  Input_RT->setObjectName(QStringLiteral("Input_RT"));
  Input_RT->setMaxLength(8);
  Input_RT->setFixedWidth(80);
  // The step starts at 50 m3/h; Move reads it back as text every time.
  Input_INC_DEC = new QLineEdit(QStringLiteral("50"), this);
  Input_INC_DEC->setObjectName(QStringLiteral("Input_INC_DEC"));
  Input_INC_DEC->setFixedWidth(60);
  // Makes a named push button; an empty hint leaves it with no tooltip.
  auto button = [this](const QString& text, const char* name, const QString& hint) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };
  bLeft = button(QStringLiteral("<<"), "bLeft", QStringLiteral("Переместить рабочую точку ВЛЕВО"));
  bRight =
      button(QStringLiteral(">>"), "bRight", QStringLiteral("Переместить рабочую точку ВПРАВО"));
  bFix = button(QStringLiteral("( | )"), "bFix", QStringLiteral("Зафиксировать рабочую точку"));
  bClose = button(QStringLiteral("Закрыть"), "bClose", QString());
  LabEfficiency = new QLabel(this);
  LabEfficiency->setObjectName(QStringLiteral("LabEfficiency"));
  for (QPushButton* b : {bLeft, bRight, bFix}) b->setFixedWidth(48);

  auto* flow = new QVBoxLayout;
  flow->addWidget(new QLabel(QStringLiteral("Расход воздуха (м3/час)"), this));
  flow->addWidget(Input_RT);
  auto* step_group = new QGroupBox(QStringLiteral("Шаг перемещения, (м3/час)"), this);
  auto* step_layout = new QHBoxLayout(step_group);
  step_layout->addWidget(new QLabel(QStringLiteral("+/-"), step_group));
  step_layout->addWidget(Input_INC_DEC);
  auto* panel = new QHBoxLayout;
  panel->addWidget(new QLabel(QStringLiteral("Рабочая точка:"), this));
  panel->addLayout(flow);
  panel->addWidget(bLeft);
  panel->addWidget(bRight);
  panel->addWidget(step_group);
  panel->addWidget(bFix);
  panel->addSpacing(12);
  panel->addWidget(LabEfficiency);
  panel->addStretch(1);
  panel->addWidget(bClose);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(view_, 1);
  layout->addLayout(panel);

  connect(bLeft, &QPushButton::clicked, this, &TResult_FormSMK::MoveLeftClick);
  connect(bRight, &QPushButton::clicked, this, &TResult_FormSMK::MoveRightClick);
  connect(bFix, &QPushButton::clicked, this, &TResult_FormSMK::FixClick);
  // Enter in the flow field puts the point there, as «( | )» does.
  connect(Input_RT, &QLineEdit::returnPressed, this, &TResult_FormSMK::FixClick);
  // Closing only hides the window, so the curve and the point stay for the next
  // ShowCharacteristic.
  connect(bClose, &QPushButton::clicked, this, &QWidget::hide);
  resize(1000, 650);
}

// Replaces everything drawn for the previous size. The pressure curve is smoothed from the first n
// points of X and P over kCharacteristicSteps steps, and the zoom home is taken from that smoothed
// curve alone.
void TResult_FormSMK::SetCurve(const std::string& designation, const FanCurve& curve,
                               double working_flow, EfficiencyKind kind) {
  curve_ = curve;
  working_flow_ = working_flow;
  kind_ = kind;
  setWindowTitle(ToQt(CharacteristicCaption(designation)));
  series_h_->clear();
  for (const CurvePoint& p : SmoothCurve(curve_.X, curve_.P, curve_.n, kCharacteristicSteps)) {
    series_h_->append(p.x, p.y);
  }
  view_->SetHome(RangeOf(series_h_));
  // The default 0..1 applies when the curve has no points. Power values are read from indices 1
  // through n; index 0 is not considered.
  double w0 = 0, w1 = 1;
  if (curve_.n > 0) {
    w0 = *std::min_element(curve_.W.begin() + 1, curve_.W.begin() + curve_.n + 1);
    w1 = *std::max_element(curve_.W.begin() + 1, curve_.W.begin() + curve_.n + 1);
  }
  // The lower bound is never above zero, and the top gets 10% headroom: a largest W of 7.5 gives
  // 8.25 before applyNiceNumbers rounds the range. A non-positive maximum gives a top of 1, so the
  // range is never empty.
  axis_power_->setRange(std::min(0.0, w0), w1 > 0 ? w1 * 1.1 : 1);
  axis_power_->applyNiceNumbers();
  series_power_->clear();
  for (const CurvePoint& p : PowerCurve(curve_, kCharacteristicSteps)) {
    series_power_->append(p.x, p.y);
  }
  series_eff_->clear();
  for (const CurvePoint& p : EfficiencyCurve(curve_, kCharacteristicSteps)) {
    series_eff_->append(p.x, p.y);
  }
  axis_eff_->setTitleText(ToQt(EfficiencyTitle(kind_)));
  // Neither curve nor axis where the catalogue gives no power.
  const bool powered = series_power_->count() > 0;
  axis_power_->setVisible(true);
  axis_eff_->setVisible(powered);
  series_eff_->setVisible(powered);
  series_power_->setVisible(powered);
}

// The flow field shows the stored flow rounded to an integer. WorkingPointAt may return no point,
// for example at the last flow when curve_end_ excludes it; ShowPoint then leaves the chart
// without a point.
void TResult_FormSMK::ShowCharacteristic() {
  Input_RT->setText(ToQt(FormatRoundedInteger(working_flow_)));
  ShowPoint(WorkingPointAt(curve_, working_flow_, curve_end_));
  showMaximized();
  raise();
  activateWindow();
}

// The old point and efficiency text are cleared first, so an empty result leaves no stale marker,
// text or label behind. The label shows the pressure rounded to an integer.
void TResult_FormSMK::ShowPoint(const std::optional<CurvePoint>& point) {
  series_point_->clear();
  LabEfficiency->clear();
  if (!point) {
    point_label_->ClearAnchor();
    return;
  }
  series_point_->append(point->x, point->y);
  LabEfficiency->setText(ToQt(WorkingPointEfficiencyText(curve_, *point, curve_end_, kind_, ',')));
  point_label_->SetText(ToQt(FormatRoundedInteger(point->y)));
  point_label_->SetAnchor(QPointF(point->x, point->y));
}

// The sign of direction picks the move; 0 means fix at the flow typed in the field. Both fields go
// in as raw text, and checking them is left to MoveWorkingPoint.
void TResult_FormSMK::Move(int direction) {
  const PointMove move = direction < 0   ? PointMove::kLeft
                         : direction > 0 ? PointMove::kRight
                                         : PointMove::kFix;
  const PointMoveResult result = MoveWorkingPoint(curve_, FromQt(Input_RT->text()),
                                                  FromQt(Input_INC_DEC->text()), move, curve_end_);
  // If there is a message, the field and the point stay as they were, and focus goes to the step
  // field when the step is at fault, otherwise to the flow field.
  if (result.message) {
    ShowMessageBox(this, *result.message);
    QLineEdit* field = result.focus == PointField::kStep ? Input_INC_DEC : Input_RT;
    field->setFocus();
    return;
  }
  // On success the flow field takes the text from the result, which may differ from what was
  // typed, and the point is redrawn; an empty point clears it.
  Input_RT->setText(ToQt(result.flow_text));
  ShowPoint(result.point);
}

void TResult_FormSMK::MoveLeftClick() { Move(-1); }
void TResult_FormSMK::MoveRightClick() { Move(1); }
void TResult_FormSMK::FixClick() { Move(0); }

}  // namespace loris
