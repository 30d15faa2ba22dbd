#pragma once
// What the three printed fan sheets show: the data sheet of a size chosen by a
// selection, the data sheet of a size chosen in the series window, and the
// sheet of a whole series. Core fills these from the selection and the
// series; the render library lays them out on paper.
#include <string>
#include <vector>

#include "fan_selection/fan_curve.h"

namespace loris {

struct SheetDataLine {
  std::string label;
  std::string value;
};

// The data sheet of a size chosen by a selection, at the smoke temperature.
struct SelectionSheetData {
  std::string
      report_title;  // "ЛОРИС: Печать характеристик вентилятора дымоудаления:  " + designation
  std::string title;  // "Характеристики вентилятора дымоудаления"
  std::string designation;
  std::string left_axis;                     // static or total pressure at the given temperature
  std::vector<CurvePoint> fan_curve;         // 20 steps per interval
  std::vector<CurvePoint> power_curve;       // kW, the same flows; empty without a power
  std::vector<CurvePoint> efficiency_curve;  // %, the same flows where the power is above 0
  std::string efficiency_axis;               // "КПД статический, %" …
  std::vector<CurvePoint> network_curve;     // through the working point, 0 … 31/30 of its flow
  CurvePoint required;                       // (required flow, required pressure)
  CurvePoint working;                        // (Qw, round(Pw))
  std::vector<SheetDataLine> lines;          // top to bottom; the price line last, empty
  std::string drawing_file;                  // in the program's data folder; empty: none
};

// The data sheet of a size chosen in the series window, at 20 °C.
struct SizeSheetData {
  std::string report_title;
  std::string title;
  std::string designation;
  std::string left_axis;                     // static or total pressure at 20 °C
  std::vector<CurvePoint> fan_curve;         // 20 steps per interval
  std::vector<CurvePoint> power_curve;       // kW; empty without a power
  std::vector<CurvePoint> efficiency_curve;  // %
  std::string efficiency_axis;
  std::vector<SheetDataLine> lines;  // top to bottom; the price line last, empty
  std::string drawing_file;
};

struct SeriesSheetLabel {
  CurvePoint at;
  std::string text;  // the size's row number, "1" for the first
};

struct SeriesSheetRow {
  std::string Num;
  std::string Naimenovanie;
  std::string N;
  std::string Stoikost400;
  std::string Stoikost;
};

// The sheet of a whole series, at 20 °C.
struct SeriesSheetData {
  std::string report_title;  // "ЛОРИС: Печать характеристик выбранной серии вентиляторов:"
  std::string heading;  // "Характеристики вентиляторов: " + series name
  std::string left_axis;
  std::vector<std::vector<CurvePoint>> curves;  // one per size, in table order
  std::vector<SeriesSheetLabel> labels;         // one per size, in table order
  std::vector<SeriesSheetRow> rows;             // the work table's records, in order
};

}  // namespace loris
