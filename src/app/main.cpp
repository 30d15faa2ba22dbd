// ЛОРИС-Дым: design of smoke ventilation systems.
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include "common/maker_logo.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LORIS_Smoke"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(loris::PaintMakerLogo(64, Qt::white, QColor(0x58, 0x0C, 0x0C)))));

  loris::TFormMain main_window;
  // Maximised; the explicit geometry also fills the screen where no window
  // manager honours the request.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    main_window.setGeometry(screen->availableGeometry());
  }
  main_window.showMaximized();

  QApplication::restoreOverrideCursor();
  return QApplication::exec();
}
