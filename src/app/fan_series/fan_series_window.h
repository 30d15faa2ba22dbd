#pragma once
// "Групповые характеристики по сериям вентиляторов дымоудаления": every size
// of one fan series at 20 °C in one chart, each curve labelled with its
// designation, and a table of the sizes. A size chosen in the table or on its
// curve is drawn on top and blinks; its label can be moved along the curve
// and the position is kept in the catalogue.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "fan_series/draw_order.h"
#include "fan_series/series_view.h"
#include "reports/fan_sheet_data.h"
#include "shell/task_window.h"

class QChart;
class QGroupBox;
class QLineSeries;
class QListWidget;
class QPushButton;
class QScatterSeries;
class QTableWidget;
class QTimer;
class QValueAxis;

namespace loris {

class Catalogue;
class SeriesChartLabel;
class TForm_YarlykChange;
class ZoomChartView;

class TFormChildUtilitySMK : public TaskWindow {
  Q_OBJECT
 public:
  explicit TFormChildUtilitySMK(QWidget* parent = nullptr);
  ~TFormChildUtilitySMK() override;

  static QString TitleFor(int number);

  // Chooses entry `index` of the series list as a click does.
  void ChooseSeries(int index);
  // Chooses data row `row` (0 for the first size) as a click does.
  void ChooseRow(int row);
  // A click on a line series: chooses the size it draws, if any.
  void SeriesClicked(QLineSeries* series);
  // A click on the label of the size in slot `slot` (its data row): the
  // move dialog until "ОК", which stores the position.
  void LabelClicked(int slot);
  // One step of the blinking at `seconds` of the clock.
  void BlinkTick(long long seconds);
  bool Blinking() const;

  void bDetailClick();       // "Подробно"
  void bPhotoClick();        // "Фото"
  void bDescriptionClick();  // "Описание серии"
  void bPrintClick();        // "Печать"

  const SeriesView& View() const { return view_; }
  const SeriesDrawOrder& DrawOrder() const { return order_; }
  const Catalogue* CatalogueOpen() const { return catalogue_.get(); }
  QChart* Chart() const { return chart_; }
  QValueAxis* AxisX() const { return axis_x_; }
  QValueAxis* AxisY() const { return axis_y_; }
  // Slot s holds the curve and the label of data row s − 1; slot 0 stays
  // empty.
  QLineSeries* CurveSeries(int slot) const { return curves_[static_cast<std::size_t>(slot)]; }
  QScatterSeries* LabelSeries(int slot) const { return marks_[static_cast<std::size_t>(slot)]; }
  SeriesChartLabel* Label(int slot) const { return labels_[static_cast<std::size_t>(slot)]; }
  TForm_YarlykChange* LabelDialog() const { return label_dialog_; }

  QGroupBox* GroupSeries = nullptr;
  QListWidget* Open_ListView = nullptr;
  ZoomChartView* Chart1 = nullptr;
  QTableWidget* StringGrid_vent = nullptr;
  QPushButton* bDescription = nullptr;  // "Описание серии"
  QPushButton* bPhoto = nullptr;        // "Фото"
  QPushButton* bDetail = nullptr;       // "Подробно"
  QPushButton* bPrint = nullptr;        // "Печать"
  QPushButton* bClose = nullptr;        // "Закрыть"

  // What "Печать" prints: the chosen series with the work table's records.
  SeriesSheetData PrintData() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateChart();
  void LoadCatalogue();
  void ClearChart();
  void ApplyOrder();
  void ApplyLook(int slot, const SeriesHighlight& look);
  void UpdateLabels();
  void UpdateBlinking();
  int RowOfDesignation(const QString& designation) const;
  std::vector<std::string> RowCells(int row) const;
  // The series of the current row as the description and photo find it.
  std::string CurrentRowSeries() const;

  std::unique_ptr<Catalogue> catalogue_;
  SeriesView view_;
  SeriesDrawOrder order_;
  QChart* chart_ = nullptr;
  QValueAxis* axis_x_ = nullptr;
  QValueAxis* axis_y_ = nullptr;
  std::array<QLineSeries*, kSeriesChartSlots> curves_{};
  std::array<QScatterSeries*, kSeriesChartSlots> marks_{};
  std::array<SeriesChartLabel*, kSeriesChartSlots> labels_{};
  TForm_YarlykChange* label_dialog_ = nullptr;
  QTimer* blink_ = nullptr;
  bool filling_ = false;
};

}  // namespace loris
