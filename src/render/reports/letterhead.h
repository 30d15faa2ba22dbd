#pragma once
// The letterhead of exported report pages: the picture PRNHDR compiled into
// the program (resources/letterhead/prnhdr.jpg, drawn by
// tools/letterhead/make_letterhead). It is the top of every page: the maker's
// logo and name with a rule under them in the top band, a light-grey
// watermark below.
#include <QImage>
#include <QString>

namespace loris {

// Size of the letterhead in pixels at 150 dots per inch: 7.5 in wide,
// 6.36 in high.
inline constexpr int kLetterheadWidth = 1125;
inline constexpr int kLetterheadHeight = 954;

// Qt resource path of the PRNHDR picture.
QString LetterheadResourcePath();

// Decodes PRNHDR: a greyscale picture (QImage::Format_Grayscale8) of
// kLetterheadWidth x kLetterheadHeight pixels. A null image, with the reason
// in `error` when given, only if the compiled-in picture is damaged.
QImage LoadLetterhead(QString* error = nullptr);

}  // namespace loris
