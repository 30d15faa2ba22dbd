// Prints the MIME type that Qt's database (the one file dialogs and file
// managers built on Qt ask) gives each file, one name a line:
//
//   mime_type_probe extension|content|default FILE...
//
// extension: by the name alone; content: by the bytes alone; default: the
// name first, the bytes where the name says nothing.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: mime_type_probe extension|content|default FILE...\n");
    return 2;
  }
  QMimeDatabase::MatchMode mode = QMimeDatabase::MatchDefault;
  if (arguments[1] == QLatin1String("extension")) {
    mode = QMimeDatabase::MatchExtension;
  } else if (arguments[1] == QLatin1String("content")) {
    mode = QMimeDatabase::MatchContent;
  } else if (arguments[1] != QLatin1String("default")) {
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(arguments[1]));
    return 2;
  }
  const QMimeDatabase database;
  for (const QString& file : arguments.mid(2)) {
    std::printf("%s\n", qPrintable(database.mimeTypeForFile(file, mode).name()));
  }
  return 0;
}
