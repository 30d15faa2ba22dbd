// ЛОРИС-Дым: design of smoke ventilation systems.
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/help_update.h"
#include "common/maker_logo.h"
#include "shell/help_file_check.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
  // A help file read through in a process of its own: no window, no display.
  // Without a file, the help that "Инструкция" shows, named first: which one
  // that is depends on where the program lies and on the help updates.
  if (argc >= 2 && std::strcmp(argv[1], loris::kVerifyHelpOption) == 0) {
    if (argc == 3) return loris::VerifyHelpFileHere(argv[2]);
    if (argc == 2) {
      const std::filesystem::path help = loris::HelpFileToShow(loris::ProgramHelpFolders());
      std::printf("%s\n", help.c_str());
      std::fflush(stdout);
      return loris::VerifyHelpFileHere(help);
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LORIS_Smoke"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The desktop ties the windows to the installed desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(LORIS_APP_ID));
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) {
    icon.addPixmap(QPixmap::fromImage(loris::PaintProgramIcon(size)));
  }
  QApplication::setWindowIcon(icon);

  // The dialogs and buttons that Qt itself provides speak Russian as well.
  QTranslator qt_translator;
  if (qt_translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_translator);
  }

  loris::TFormMain main_window;
  // Files named on the command line open in windows of the kind their
  // content shows, whatever their extension (Qt has taken its own options).
  QStringList projects;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    if (!argument.startsWith(QLatin1Char('-'))) projects << QFileInfo(argument).absoluteFilePath();
  }
  main_window.SetStartupProjects(projects);
  // Maximised; the explicit geometry also fills the screen where no window
  // manager honours the request.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    main_window.setGeometry(screen->availableGeometry());
  }
  main_window.showMaximized();

  QApplication::restoreOverrideCursor();
  return QApplication::exec();
}
