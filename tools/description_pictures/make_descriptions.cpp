// Writes the description files of the shipped catalogue into a data folder:
//
//   make_descriptions CATALOGUE.sqlite SOURCE_DIR OUT_DIR
//
// For every series of the catalogue, SOURCE_DIR holds "<series>.rtf.in" (RTF
// written in UTF-8, <series> the first word of the series name, as the series
// window asks for it); its line "@SIZES@" becomes the table of the series'
// sizes. "Manualsmk.rtf.in" describes all series; its "@SERIES@" becomes the
// table of the series. Out come "<series>.rtf" and "Manualsmk.rtf" in code
// page 1251, and the pictures of the printed descriptions "<series>smkw.bmp"
// and "Manualsmk.bmp". Every name is checked and every source read before
// anything is written.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "description_picture.h"
#include "fan_kind.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "rtf_source.h"
#include "series_facts.h"

namespace {

using descriptions::SeriesPicture;

std::string SafeName(std::string file_name) {
  if (!loris::IsSafeDataFileName(file_name)) {
    throw std::runtime_error("refused file name \"" + file_name + "\"");
  }
  return file_name;
}

std::string ReadSource(const QDir& folder, const std::string& file_name) {
  const std::string path = folder.filePath(QString::fromStdString(file_name)).toStdString();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const QDir& folder, const std::string& file_name, const QByteArray& bytes) {
  QSaveFile file(folder.filePath(QString::fromStdString(file_name)));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                             file.errorString().toStdString());
  }
}

QByteArray Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) throw std::runtime_error("cannot encode a picture");
  return bytes;
}

QByteArray Rtf(const std::string& utf8) {
  const std::string bytes = descriptions::ToCp1251Rtf(utf8);
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

void MakeDescriptions(const loris::Catalogue& catalogue, const QDir& sources, const QDir& out) {
  std::map<std::string, QByteArray> files;  // by file name
  std::vector<SeriesPicture> pictures;
  std::vector<descriptions::SeriesFacts> all;
  for (const loris::SeriesEntry& entry : catalogue.Series()) {
    const std::vector<loris::CatalogueRow> rows = catalogue.RowsOfSeries(entry.name);
    const descriptions::SeriesFacts facts = descriptions::FactsOf(entry.name, rows);
    const SeriesPicture picture{facts, fan_pictures::KindOfSeries(rows)};
    const std::string text =
        descriptions::ReplaceMarker(ReadSource(sources, SafeName(facts.file_stem + ".rtf.in")),
                                    "@SIZES@", descriptions::SizeTable(rows));
    files[SafeName(facts.file_stem + ".rtf")] = Rtf(text);
    files[SafeName(facts.file_stem + "smkw.bmp")] = Bmp(descriptions::DrawSeriesBanner(picture));
    pictures.push_back(picture);
    all.push_back(facts);
  }
  const std::string manual = descriptions::ReplaceMarker(
      ReadSource(sources, "Manualsmk.rtf.in"), "@SERIES@", descriptions::SeriesTable(all));
  files["Manualsmk.rtf"] = Rtf(manual);
  files["Manualsmk.bmp"] = Bmp(descriptions::DrawOverview(pictures));
  for (const auto& [file_name, bytes] : files) Write(out, file_name, bytes);
  std::printf("make_descriptions: %zu series described\n", all.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_descriptions CATALOGUE.sqlite SOURCE_DIR OUT_DIR\n");
    return 1;
  }
  try {
    loris::CatalogueOpenResult opened = loris::Catalogue::Open(argv[1]);
    if (!opened.catalogue) throw std::runtime_error(opened.error);
    const QDir sources(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[3]));
    if (!sources.exists()) throw std::runtime_error(std::string(argv[2]) + " is no folder");
    if (!out.exists()) throw std::runtime_error(std::string(argv[3]) + " is no folder");
    MakeDescriptions(*opened.catalogue, sources, out);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_descriptions: %s\n", error.what());
    return 1;
  }
  return 0;
}
