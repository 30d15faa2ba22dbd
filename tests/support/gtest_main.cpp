/*
 * Runs every GoogleTest test with the C and classic C++ locales set.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
