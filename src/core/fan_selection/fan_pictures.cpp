#include "fan_selection/fan_pictures.h"

#include "fan_selection/fan_designation.h"

namespace loris {

std::string DrawingFileName(std::string_view designation) {
  return std::string(Utf8Prefix(designation, kNameChars)) + ".bmp";
}

std::string DrawingCaption(std::string_view designation) {
  return "ЛОРИС: Основные размеры вентилятора дымоудаления:  " + std::string(designation);
}

std::string PhotoSeries(std::string_view designation) {
  return std::string(FirstWord(designation));
}

std::string PhotoFileName(std::string_view designation) {
  // Byte order of UTF-8 is code point order, which for these texts is the
  // order of their single-byte Cyrillic code page as well.
  const std::string_view s = Utf8Prefix(designation, 15);
  const bool variant_b =
      s >= std::string_view("ГАРТ 3,15-4-3") && s <= std::string_view("ГАРТ 4,5-8-3");
  return PhotoSeries(designation) + (variant_b ? "b" : "") + ".bmp";
}

std::string PhotoCaption(std::string_view designation) {
  return "ЛОРИС: Фотография серии: " + PhotoSeries(designation);
}

std::string MissingPhotoText(std::string_view file_name) {
  return "Не найден файл:  " + std::string(file_name) +
         "   в каталоге из которого запущена программа";
}

}  // namespace loris
