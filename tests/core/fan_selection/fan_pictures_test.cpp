/*
 * Tests how a fan designation selects its picture files and captions. PhotoFileName gives the
 * photo of the series, its first word plus ".bmp", except that a text range of ГАРТ sizes has its
 * own "ГАРТb.bmp". DrawingFileName uses the first 25 characters of the designation.
 */
#include "fan_selection/fan_pictures.h"

#include <gtest/gtest.h>

namespace loris {
namespace {

TEST(FanPictures, PhotoOfTheSeriesWithItsOwnPictureForSomeSizes) {
  struct Case {
    const char* designation;
    const char* file;
  };
  for (const Case& c : {
           // The range is taken in text order.
           Case{"ГАРТ 3,15ДУ-4", "ГАРТb.bmp"},
           Case{"ГАРТ 3,15-4-3", "ГАРТb.bmp"},  // lower end included
           Case{"ГАРТ 4,5-8-3", "ГАРТb.bmp"},   // upper end included
           Case{"ГАРТ 4,5-8-30", "ГАРТ.bmp"},   // past the upper end
           Case{"ГАРТ 4ДУ-4", "ГАРТ.bmp"},      // "Д" sorts after ","
           Case{"ГАРТ 4,5ДУ-4", "ГАРТ.bmp"},
           Case{"ГАРТ 2,5ДУ-2", "ГАРТ.bmp"},
           Case{"ВИХРЬ-ДУ 3,15ДУ-4", "ВИХРЬ-ДУ.bmp"},
           Case{"Крыша", "Крыша.bmp"},
       }) {
    // "4,5ДУ-4" lies past "4,5-8-3" because "-" sorts before "Д", and "2,5ДУ-2" lies before
    // "3,15-4-3".
    EXPECT_EQ(PhotoFileName(c.designation), c.file) << c.designation;
  }
  // The caption names only the first word of the designation.
  EXPECT_EQ(PhotoCaption("ГАРТ 3,15ДУ-4"), "ЛОРИС: Фотография серии: ГАРТ");
  // The message names the file and says it is not in the folder the program was started from.
  EXPECT_EQ(MissingPhotoText("ГАРТb.bmp"),
            "Не найден файл:  ГАРТb.bmp   в каталоге из которого запущена программа");
}

TEST(FanPictures, DrawingNamedByTheFirst25Characters) {
  EXPECT_EQ(DrawingFileName("ВИХРЬ-ДУ 3,15ДУ-4"), "ВИХРЬ-ДУ 3,15ДУ-4.bmp");
  // 26 characters, the 26th dropped.
  EXPECT_EQ(DrawingFileName("АБВГДЕЖЗИЙКЛМНОПРСТУ 5ДУ-4"), "АБВГДЕЖЗИЙКЛМНОПРСТУ 5ДУ-.bmp");
  // The drawing caption keeps the whole designation.
  EXPECT_EQ(DrawingCaption("ГАРТ 5ДУ-4"),
            "ЛОРИС: Основные размеры вентилятора дымоудаления:  ГАРТ 5ДУ-4");
}

}  // namespace
}  // namespace loris
