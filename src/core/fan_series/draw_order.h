#pragma once
// The order in which the series chart draws its series, and which of them
// stand out. The chosen size is drawn on top: its curve and its label change
// places with those of the table's last row, and change back before the next
// choice. The window applies what this model says to its chart.
#include <vector>

namespace loris {

struct SeriesHighlight {
  int pen_width = 1;           // of the curve
  bool chosen_ground = false;  // label ground $CFFFFF, else white
  int frame_width = 1;         // of the label frame
};

inline constexpr SeriesHighlight kPlainSeries{1, false, 1};
inline constexpr SeriesHighlight kChosenSeries{2, true, 3};

// The blinking of the chosen size: plain during odd seconds of the clock,
// highlighted during even ones.
SeriesHighlight BlinkPhase(long long seconds);

class SeriesDrawOrder {
 public:
  // `slots` line series followed by as many point series; the size in data
  // row r draws its curve in line series r + 1 and its label in point series
  // r + 1 (0-based, the first of each stays empty).
  explicit SeriesDrawOrder(int slots);

  // A new series with `data_rows` table rows: the natural order, nothing
  // moved.
  void Reset(int data_rows);

  // Chooses data row `row`: undoes the previous exchange, then exchanges the
  // row's curve and label with those of the last data row unless it is the
  // last row.
  void Choose(int row);

  // The series drawn at each place, by their natural index: 0 … slots − 1 the
  // line series, slots … 2·slots − 1 the point series.
  const std::vector<int>& Order() const { return order_; }
  bool Moved() const { return moved_; }
  // The data row that the table shows chosen.
  int Chosen() const { return chosen_; }
  // The places of the last data row's curve and label, where the chosen size
  // now draws and blinks.
  int TopCurvePlace() const { return CurvePlace(last_row_); }
  int TopLabelPlace() const { return LabelPlace(last_row_); }

  int CurvePlace(int row) const { return row + 1; }
  int LabelPlace(int row) const { return slots_ + row + 1; }

 private:
  void Exchange(int a, int b);

  int slots_;
  std::vector<int> order_;
  int last_row_ = 0;
  int chosen_ = -1;
  bool moved_ = false;
  int moved_row_ = -1;
};

}  // namespace loris
