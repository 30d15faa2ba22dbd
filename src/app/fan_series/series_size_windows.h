#pragma once
// The data sheet of a size chosen in the series window and its
// characteristic: the series-side versions of the selection's sheet and
// characteristic, at 20 °C and found in the catalogue itself. Both exist
// once for the program and are shown and hidden as needed.
#include <filesystem>
#include <string>
#include <vector>

#include "fan_selection/fan_characteristic_window.h"
#include "fan_selection/fan_data_sheet.h"
#include "fan_series/series_size_sheet.h"
#include "reports/fan_sheet_data.h"

namespace loris {

class TResult_Form_UtilitySMK : public TResult_FormSMK {
  Q_OBJECT
 public:
  explicit TResult_Form_UtilitySMK(QWidget* parent = nullptr);
};

class TForm_ResImage_UtilitySMK : public TForm_ResImageSMK {
  Q_OBJECT
 public:
  explicit TForm_ResImage_UtilitySMK(QWidget* parent = nullptr);

  // Fills the sheet from the series table row `cells` of a series of the
  // given group, read from `catalogue`, and shows it.
  void ShowSeriesSheet(const SeriesSizeSheet& sheet, const std::vector<std::string>& cells,
                       bool total_pressure, const std::filesystem::path& catalogue);
  const ChosenSeriesFan& ChosenSeries() const { return sheet_.fan; }

  void SeriesDrawingClick();  // "> Чертежи <"
  void SeriesChartsClick();   // "> Графики характеристик <"
  void SeriesPrintClick();    // "Печать"

  // What "Печать" prints: the size's sheet at 20 °C.
  SizeSheetData SizePrintData();

 private:
  // The size's characteristic from the catalogue; false after a message.
  bool ReadSizeCurve(FanCurve& curve);

  SeriesSizeSheet sheet_;
  std::vector<std::string> cells_;
  bool total_pressure_ = false;
  std::filesystem::path catalogue_;
};

class SeriesWindows {
 public:
  // Created hidden on the first call; freed when the application quits.
  static TForm_ResImage_UtilitySMK* SizeSheet();
  static TResult_Form_UtilitySMK* Characteristic();
};

}  // namespace loris
