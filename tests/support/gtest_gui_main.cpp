// GoogleTest main for tests that need fonts and painting: a QGuiApplication on
// the offscreen platform and the C locale, whatever the machine.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <clocale>
#include <locale>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
