// Draws the pictures the fan viewers show, for the sizes and series of a
// catalogue database, into a data folder:
//
//   make_fan_pictures CATALOGUE.sqlite OUT_DIR
//
// Every size gets its dimension drawing (named after its designation), every
// series its photograph (named after the series) and, where sizes of the
// series show the other execution, the variant photograph as well. File
// names come from the same functions the viewers look them up with.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "fan_drawing.h"
#include "fan_kind.h"
#include "fan_photo.h"
#include "fan_selection/catalogue.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/fan_designation.h"
#include "fan_selection/fan_pictures.h"

namespace {

using fan_pictures::FanKind;

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

// Every name is checked before anything is written, so a refused one leaves
// the folder as it was.
std::string SafeName(std::string file_name) {
  if (!loris::IsSafeDataFileName(file_name)) {
    throw std::runtime_error("refused file name \"" + file_name + "\"");
  }
  return file_name;
}

void Save(const QImage& image, const QDir& folder, const std::string& file_name) {
  // Through a temporary file, so a viewer never meets half a picture.
  QSaveFile file(folder.filePath(ToQString(file_name)));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit()) {
    throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                             file.errorString().toStdString());
  }
}

struct Drawing {
  FanKind kind;
  int diameter;
  std::string designation;
};

struct Photo {
  FanKind kind;
  std::string series;
  bool variant;
};

void MakePictures(const loris::Catalogue& catalogue, const QDir& folder) {
  std::map<std::string, Drawing> drawings;  // by file name
  std::map<std::string, Photo> photos;      // by file name
  for (const loris::SeriesEntry& entry : catalogue.Series()) {
    const std::vector<loris::CatalogueRow> rows = catalogue.RowsOfSeries(entry.name);
    const FanKind kind = fan_pictures::KindOfSeries(rows);
    const std::string series = std::string(loris::FirstWord(entry.name));
    // The series window asks for the plain photograph whatever its sizes are.
    photos.try_emplace(SafeName(series + ".bmp"), Photo{kind, series, false});
    for (const loris::CatalogueRow& row : rows) {
      const std::string designation = loris::FanDesignation(row.Name, row.D, row.Polus);
      const std::string drawing_name = SafeName(loris::DrawingFileName(designation));
      const auto [drawing, added] =
          drawings.try_emplace(drawing_name, Drawing{kind, row.D, designation});
      if (!added && (drawing->second.diameter != row.D || drawing->second.kind != kind)) {
        throw std::runtime_error("\"" + designation + "\" and \"" + drawing->second.designation +
                                 "\" would share the drawing " + drawing_name);
      }
      const std::string photo_name = SafeName(loris::PhotoFileName(designation));
      const bool variant = photo_name != loris::PhotoSeries(designation) + ".bmp";
      photos.try_emplace(photo_name, Photo{kind, loris::PhotoSeries(designation), variant});
    }
  }
  for (const auto& [file_name, drawing] : drawings) {
    Save(fan_pictures::DrawFanDrawing(drawing.kind, ToQString(drawing.designation),
                                      drawing.diameter),
         folder, file_name);
  }
  for (const auto& [file_name, photo] : photos) {
    Save(fan_pictures::DrawFanPhoto(photo.kind, ToQString(photo.series), photo.variant), folder,
         file_name);
  }
  std::printf("make_fan_pictures: %zu drawings, %zu photographs\n", drawings.size(), photos.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fan_pictures CATALOGUE.sqlite OUT_DIR\n");
    return 1;
  }
  try {
    loris::CatalogueOpenResult opened = loris::Catalogue::Open(argv[1]);
    if (!opened.catalogue) throw std::runtime_error(opened.error);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.exists()) throw std::runtime_error(std::string(argv[2]) + " is no folder");
    MakePictures(*opened.catalogue, folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_fan_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
