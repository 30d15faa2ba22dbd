#pragma once
// The pressure picture of a supply calculation in the window (Qt Charts):
// the pressure difference across the doors against the floor's level, the
// closed-door band shaded, a failing floor marked red with its number. The
// same data the exports paint (pressure_chart_painting.h).
#include <QChartView>

#include "supply_ventilation/supply_pressure_chart.h"

namespace loris {

class PressureChartView : public QChartView {
  Q_OBJECT
 public:
  explicit PressureChartView(QWidget* parent = nullptr);

  // Shows `chart`; an empty chart leaves an empty frame.
  void Show(const PressureChart& chart);
  // The floors marked as failing, as shown (for the tests and the status).
  int FailingMarks() const { return failing_marks_; }

 private:
  int failing_marks_ = 0;
};

}  // namespace loris
