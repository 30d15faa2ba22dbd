#pragma once
// JPEG files of the page export and the letterhead, through Qt's JPEG plugin
// (built on libjpeg-turbo). Pages are encoded with libjpeg's default settings
// (quality 75, 2x2 chroma subsampling, Huffman tables of the standard,
// baseline), which the plugin keeps when nothing else is asked for.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace loris {

// Encodes `image` into `out` (replacing what it held). A greyscale image
// (QImage::Format_Grayscale8) becomes a one-component greyscale JPEG, any
// other format is converted to RGB first. When `dots_per_inch` is above 0 the
// JFIF header records that density, so a printer or viewer shows the picture
// at its intended size; otherwise it records the image's own density
// (QImage::dotsPerMeterX/Y). Returns false with a message in `error` (when
// given) if the image is empty or the encoder fails; `out` is then empty.
bool EncodeJpeg(const QImage& image, QByteArray* out, int dots_per_inch = 0,
                QString* error = nullptr);

// Decodes a baseline or progressive JPEG held in memory. Greyscale JPEGs give
// QImage::Format_Grayscale8, colour ones QImage::Format_RGB888. The decoder is
// strict: any damage that libjpeg notices (a truncated file, bad Huffman data)
// makes it fail, since only files that this program wrote are read with it.
// Returns a null image and a message in `error` (when given) on failure.
// Reads run one at a time: while one runs, the Qt message handler is
// replaced by one that takes the JPEG plugin's warnings as that damage.
QImage DecodeJpeg(QByteArrayView data, QString* error = nullptr);

}  // namespace loris
