#pragma once
// "ЛОРИС: Графики характеристик вентилятора дымоудаления": the pressure
// characteristic of the chosen size with a working point that the user moves
// along it by a step.
#include <QWidget>

#include "fan_selection/chosen_fan.h"
#include "fan_selection/fan_curve.h"
#include "fan_selection/fan_efficiency.h"

class QChart;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace loris {

class ChartLabel;
class ZoomChartView;

class TResult_FormSMK : public QWidget {
  Q_OBJECT
 public:
  explicit TResult_FormSMK(QWidget* parent = nullptr);

  // Draws the characteristic of a size, its power and its efficiency (of
  // the kind given), and keeps its working flow.
  void SetCurve(const std::string& designation, const FanCurve& curve, double working_flow,
                EfficiencyKind kind);
  // Shows the window maximised with the working point at the kept flow.
  void ShowCharacteristic();

  void MoveLeftClick();   // "<<"
  void MoveRightClick();  // ">>"
  void FixClick();        // "( | )"

  const FanCurve& Curve() const { return curve_; }
  QLineSeries* SeriesH() const { return series_h_; }
  QScatterSeries* SeriesPoint() const { return series_point_; }
  QChart* Chart() const { return chart_; }
  QValueAxis* AxisX() const { return axis_x_; }
  QValueAxis* AxisY() const { return axis_y_; }
  QValueAxis* AxisPower() const { return axis_power_; }
  QValueAxis* AxisEfficiency() const { return axis_eff_; }
  QLineSeries* SeriesPower() const { return series_power_; }
  QLineSeries* SeriesEfficiency() const { return series_eff_; }
  ZoomChartView* View() const { return view_; }

  QLineEdit* Input_RT = nullptr;
  QLineEdit* Input_INC_DEC = nullptr;
  QPushButton* bLeft = nullptr;
  QPushButton* bRight = nullptr;
  QPushButton* bFix = nullptr;
  QPushButton* bClose = nullptr;
  QLabel* LabEfficiency = nullptr;  // the efficiency at the working point

 protected:
  // Whether a working point at the last flow of the characteristic is drawn.
  void SetCurveEnd(CurveEnd end) { curve_end_ = end; }

 private:
  void ShowPoint(const std::optional<CurvePoint>& point);
  void Move(int direction);

  FanCurve curve_;
  double working_flow_ = 0;
  CurveEnd curve_end_ = CurveEnd::kExcluded;
  QChart* chart_ = nullptr;
  ZoomChartView* view_ = nullptr;
  QValueAxis* axis_x_ = nullptr;
  QValueAxis* axis_y_ = nullptr;
  QValueAxis* axis_power_ = nullptr;
  QValueAxis* axis_eff_ = nullptr;
  QLineSeries* series_power_ = nullptr;
  QLineSeries* series_eff_ = nullptr;
  EfficiencyKind kind_ = EfficiencyKind::kStatic;
  QLineSeries* series_h_ = nullptr;
  QScatterSeries* series_point_ = nullptr;
  ChartLabel* point_label_ = nullptr;
};

}  // namespace loris
