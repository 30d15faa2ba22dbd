#pragma once
// "ЛОРИС: Выберите вентилятор дымоудаления": the sizes of the last selection
// run in a chart over the network curve, in a list and in a table. Choosing a
// size in any of the three chooses it in the others; "Подробно" opens its
// data sheet.
#include <QWidget>
#include <optional>
#include <vector>

#include "fan_selection/accept_target.h"
#include "fan_selection/chosen_fan.h"
#include "fan_selection/selection_run.h"

class QChart;
class QGroupBox;
class QLineSeries;
class QListWidget;
class QPushButton;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

namespace loris {

class ChartLabel;
class ZoomChartView;

class TFormGrPodborSMK : public QWidget {
  Q_OBJECT
 public:
  explicit TFormGrPodborSMK(QWidget* parent = nullptr);

  // Refills chart, list and table from a run that reached its chart;
  // «Принять» sends a size to `target` (none: disabled).
  void Fill(const SelectionOutcome& outcome, AcceptTarget target = {});
  // Shows the window maximised with the focus on the list of names.
  void ShowResults();

  // Chooses size `row` of the run (0 for the first listed, whatever order
  // the table is sorted in) as a click on the table does.
  void ChooseRow(int row);
  // A click on a chart series: chooses the size it draws, if any.
  void SeriesClicked(QLineSeries* series);
  // A click on the chart at a viewport point: chooses the size whose curve
  // passes within a few pixels of it, the nearest when several do.
  void ChartClickedAt(QPoint at);
  // Pixels a click may miss a curve by and still choose it.
  static constexpr double kPickTolerance = 6;
  // The table row that shows size `index` of the run, and back; -1 for none.
  int TableRowOf(int index) const;
  int SizeOfTableRow(int row) const;
  // "Подробно": the data sheet of the current row.
  void bDetailClick();
  // «Принять»: the current row's size goes into the project of the run's
  // smoke exhaust window.
  void bAcceptClick();

  const SelectionOutcome& Outcome() const { return outcome_; }
  int ChosenRow() const { return chosen_row_; }

  QGroupBox* GroupPodbor = nullptr;
  QListWidget* ListBoxPODBOR = nullptr;
  ZoomChartView* Chart1 = nullptr;
  QTableWidget* StringPODBOR = nullptr;
  QPushButton* bDetail = nullptr;  // "Подробно"
  QPushButton* bAccept = nullptr;  // «Принять»
  QPushButton* bClose = nullptr;   // "Закрыть"

  QChart* Chart() const { return chart_; }
  QValueAxis* AxisX() const { return axis_x_; }
  QValueAxis* AxisY() const { return axis_y_; }
  QLineSeries* NetworkSeries() const { return network_; }
  QScatterSeries* RequiredSeries() const { return required_; }
  QScatterSeries* ChosenPointSeries() const { return chosen_; }
  const std::vector<QLineSeries*>& CurveSeries() const { return curves_; }
  const std::vector<ChartLabel*>& CurveLabels() const { return labels_; }
  QLineSeries* GuideHorizontal() const { return guide_h_; }
  QLineSeries* GuideVertical() const { return guide_v_; }

 private:
  void CreateChart();
  void ClearCurves();
  void UpdateLabels();
  // The data sheet of the current row, if a row is chosen.
  std::optional<DataSheet> CurrentSheet() const;

  SelectionOutcome outcome_;
  AcceptTarget target_;
  QChart* chart_ = nullptr;
  QValueAxis* axis_x_ = nullptr;
  QValueAxis* axis_y_ = nullptr;
  QLineSeries* network_ = nullptr;
  QScatterSeries* required_ = nullptr;
  QScatterSeries* chosen_ = nullptr;
  std::vector<QLineSeries*> curves_;
  std::vector<QScatterSeries*> label_points_;
  std::vector<ChartLabel*> labels_;
  QLineSeries* guide_h_ = nullptr;
  QLineSeries* guide_v_ = nullptr;
  int chosen_row_ = -1;
  bool choosing_ = false;
};

}  // namespace loris
