/*
 * Tracks which series sits at each draw place: Choose undoes the last exchange, then swaps the
 * chosen row's curve and label places with those of the last row. For example, with 5 rows,
 * choosing row 1 swaps curve places 2 and 5; choosing row 3 next swaps them back, then swaps 4 and
 * 5.
 */
#include "fan_series/draw_order.h"

#include <numeric>
#include <utility>

namespace loris {

SeriesHighlight BlinkPhase(long long seconds) {
  return seconds % 2 == 0 ? kChosenSeries : kPlainSeries;
}

SeriesDrawOrder::SeriesDrawOrder(int slots) : slots_(slots), order_(2 * slots) { Reset(1); }

void SeriesDrawOrder::Reset(int data_rows) {
  std::iota(order_.begin(), order_.end(), 0);
  last_row_ = data_rows - 1;
  chosen_ = -1;
  moved_ = false;
  moved_row_ = -1;
}

void SeriesDrawOrder::Exchange(int a, int b) {
  std::swap(order_[static_cast<std::size_t>(a)], order_[static_cast<std::size_t>(b)]);
}

void SeriesDrawOrder::Choose(int row) {
  if (moved_) {
    Exchange(CurvePlace(moved_row_), CurvePlace(last_row_));
    Exchange(LabelPlace(moved_row_), LabelPlace(last_row_));
  }
  chosen_ = row;
  if (row == last_row_) {
    moved_ = false;
    moved_row_ = -1;
    return;
  }
  Exchange(CurvePlace(row), CurvePlace(last_row_));
  Exchange(LabelPlace(row), LabelPlace(last_row_));
  moved_ = true;
  moved_row_ = row;
}

}  // namespace loris
