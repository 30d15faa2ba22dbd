/*
 * Loads a picture for the viewers from a data folder. The name is checked first, then the file's
 * bytes are read whole and decoded. Any failure leaves the pixmap null and puts a message naming
 * the full path in error.
 */
#include "fan_selection/fan_picture_viewer.h"

#include "common/file_reader.h"
#include "fan_selection/catalogue_location.h"

namespace loris {

PictureLoad LoadDataPicture(const std::filesystem::path& folder, const std::string& file_name) {
  PictureLoad load;
  const std::string path = (folder / file_name).string();
  // The path is built before the check, so a refused name is reported in the same words as a file
  // that cannot be opened.
  if (!IsSafeDataFileName(file_name)) {
    load.error = "Не удается открыть файл \"" + path + "\".";
    return load;
  }
  const FileReadResult read = ReadInputFile(path);
  if (!read.error.empty()) {
    load.error = read.error;
    return load;
  }
  if (!load.picture.loadFromData(reinterpret_cast<const uchar*>(read.bytes.data()),
                                 static_cast<uint>(read.bytes.size()))) {
    load.error = "Не удается прочитать рисунок из файла \"" + path + "\".";
  }
  return load;
}

}  // namespace loris
