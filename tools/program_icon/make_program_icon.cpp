// Draws the program's icon for the desktop into an icon theme folder:
//
//   make_program_icon NAME OUT_DIR
//
// OUT_DIR/hicolor/N x N/apps/NAME.png for the sizes desktops ask for and
// OUT_DIR/hicolor/scalable/apps/NAME.svg, all from the drawing the program
// uses for its window icon (PaintProgramIcon).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "common/maker_logo.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The nominal size of the scalable icon: its viewBox.
constexpr int kScalableSize = 256;

bool MakeFolder(const QString& path) {
  if (QDir().mkpath(path)) return true;
  std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
  return false;
}

bool WritePng(const QString& folder, const QString& name, int size) {
  const QString path = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
  if (!MakeFolder(path)) return false;
  const QString file = path + QLatin1Char('/') + name + QStringLiteral(".png");
  if (loris::PaintProgramIcon(size).save(file, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return false;
}

bool WriteSvg(const QString& folder, const QString& name) {
  const QString path = folder + QStringLiteral("/hicolor/scalable/apps");
  if (!MakeFolder(path)) return false;
  const QString file = path + QLatin1Char('/') + name + QStringLiteral(".svg");
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(kScalableSize, kScalableSize));
  svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
  svg.setTitle(QStringLiteral("ЛОРИС-Дым"));
  {
    QPainter painter;
    if (!painter.begin(&svg)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return false;
    }
    loris::PaintProgramIcon(&painter, kScalableSize);
  }
  return QFile::exists(file);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_program_icon NAME OUT_DIR\n");
    return 1;
  }
  const QString name = QString::fromLocal8Bit(argv[1]);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  for (int size : kSizes) {
    if (!WritePng(folder, name, size)) return 1;
  }
  return WriteSvg(folder, name) ? 0 : 1;
}
