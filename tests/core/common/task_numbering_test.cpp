#include "common/task_numbering.h"

#include <gtest/gtest.h>

namespace loris {
namespace {

TEST(TaskNumbering, CalculationWindowsNeverRepeatAnOpenNumber) {
  EXPECT_EQ(NextCalculationVariantId({}), 0);
  EXPECT_EQ(NextCalculationVariantId({0, 1, 2}), 3);
  // Windows 1, 2, 3 open, number 1 closed: the next is 4.
  EXPECT_EQ(NextCalculationVariantId({1, 2}), 3);
  // Only the largest counts, whatever the order.
  EXPECT_EQ(NextCalculationVariantId({4, 0}), 5);
}

TEST(TaskNumbering, SelectionWindowsCountTheOpenOnes) {
  EXPECT_EQ(NextCountedWindowNumber(0), 1);
  // Windows 1, 2, 3 open, one closed: the next is 3, sharing a number.
  EXPECT_EQ(NextCountedWindowNumber(2), 3);
}

}  // namespace
}  // namespace loris
