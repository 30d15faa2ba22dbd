#pragma once
// JPEG files of the page export and the letterhead, through libjpeg(-turbo).
//
// libjpeg reports a fatal error by calling a function that must not return;
// here that function jumps back into the encoder or decoder, which cleans up
// and hands the error back as a value. A damaged or unexpected JPEG can never
// end the program. Pages are encoded with libjpeg's default settings
// (jpeg_set_defaults: quality 75, 2x2 chroma subsampling, Huffman tables of
// the standard).
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace loris {

// Encodes `image` into `out` (replacing what it held). A greyscale image
// (QImage::Format_Grayscale8) becomes a one-component greyscale JPEG, any
// other format is converted to RGB first. When `dots_per_inch` is above 0 the
// JFIF header records that density, so a printer or viewer shows the picture
// at its intended size; the compression settings stay libjpeg's defaults.
// Returns false with a message in `error` (when given) if the image is empty
// or libjpeg fails; `out` is then empty.
bool EncodeJpeg(const QImage& image, QByteArray* out, int dots_per_inch = 0,
                QString* error = nullptr);

// Decodes a baseline or progressive JPEG held in memory. Greyscale JPEGs give
// QImage::Format_Grayscale8, colour ones QImage::Format_RGB888. The decoder is
// strict: any damage that libjpeg notices (a truncated file, bad Huffman data)
// makes it fail, since only files that this program wrote are read with it.
// Returns a null image and a message in `error` (when given) on failure.
QImage DecodeJpeg(QByteArrayView data, QString* error = nullptr);

}  // namespace loris
