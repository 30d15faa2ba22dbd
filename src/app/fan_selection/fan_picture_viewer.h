#pragma once
// What the drawing and the photo viewer share: a picture read from the
// program's data folder by a name made from catalogue data.
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace loris {

struct PictureLoad {
  QPixmap picture;    // null when it could not be loaded
  std::string error;  // why not, naming the file
};

// Reads `file_name` from `folder`. A name that could leave the folder is
// refused like a missing file.
PictureLoad LoadDataPicture(const std::filesystem::path& folder, const std::string& file_name);

}  // namespace loris
