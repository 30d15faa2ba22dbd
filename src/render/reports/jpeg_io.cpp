#include "reports/jpeg_io.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace loris {
namespace {

// Pictures beyond this many pixels are refused before any memory is taken:
// far more than a page (1.7 million) and small enough for QImage.
constexpr unsigned long long kMaxPixels = 100'000'000ULL;

// libjpeg's error manager, extended with the place to jump back to.
//
// error_exit must not return to libjpeg. It formats the message and
// longjmps to the setjmp of the function that runs the codec. Between setjmp
// and the possible longjmp those functions only call libjpeg and touch plain
// data that lives outside the jumped-over region, so no C++ destructor is
// ever skipped.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int warnings;
};

extern "C" void ExitWithError(j_common_ptr codec) {
  auto* manager = reinterpret_cast<ErrorManager*>(codec->err);
  (*codec->err->format_message)(codec, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings (corrupt data that libjpeg can step over) are counted, never
// printed to stderr.
extern "C" void CountWarning(j_common_ptr codec, int level) {
  auto* manager = reinterpret_cast<ErrorManager*>(codec->err);
  if (level < 0) {
    if (manager->warnings == 0) (*codec->err->format_message)(codec, manager->message);
    ++manager->warnings;
  }
}

extern "C" void Silence(j_common_ptr) {}

void InstallErrorManager(ErrorManager* manager) {
  jpeg_std_error(&manager->base);
  manager->base.error_exit = ExitWithError;
  manager->base.emit_message = CountWarning;
  manager->base.output_message = Silence;
  manager->message[0] = '\0';
  manager->warnings = 0;
}

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

// What the encoder needs across the setjmp; nothing in it has a destructor.
struct EncodeState {
  jpeg_compress_struct codec;
  ErrorManager errors;
  unsigned char* buffer;  // filled by jpeg_mem_dest, released with free()
  unsigned long size;
};

// Runs the encoder; returns false with errors.message set on a libjpeg error.
// Only plain data is created between setjmp and the end.
bool RunEncoder(EncodeState* state, const QImage& pixels, int components, int dots_per_inch) {
  jpeg_compress_struct* codec = &state->codec;
  codec->err = &state->errors.base;
  InstallErrorManager(&state->errors);
  if (setjmp(state->errors.jump) != 0) {
    jpeg_destroy_compress(codec);
    return false;
  }
  jpeg_create_compress(codec);
  jpeg_mem_dest(codec, &state->buffer, &state->size);
  codec->image_width = static_cast<JDIMENSION>(pixels.width());
  codec->image_height = static_cast<JDIMENSION>(pixels.height());
  codec->input_components = components;
  codec->in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(codec);
  if (dots_per_inch > 0 && dots_per_inch <= 65535) {
    codec->density_unit = 1;  // dots per inch
    codec->X_density = static_cast<UINT16>(dots_per_inch);
    codec->Y_density = static_cast<UINT16>(dots_per_inch);
  }
  jpeg_start_compress(codec, TRUE);
  while (codec->next_scanline < codec->image_height) {
    // libjpeg only reads the rows, its API just is not const-correct.
    JSAMPROW row =
        const_cast<JSAMPROW>(pixels.constScanLine(static_cast<int>(codec->next_scanline)));
    jpeg_write_scanlines(codec, &row, 1);
  }
  jpeg_finish_compress(codec);
  jpeg_destroy_compress(codec);
  return true;
}

struct DecodeState {
  jpeg_decompress_struct codec;
  ErrorManager errors;
};

enum class DecodeStep { kFailed, kHeaderRead };

// Reads the header and starts decompression, choosing the output colour
// space. Returns kFailed with errors.message set on a libjpeg error (the
// codec is destroyed then).
DecodeStep StartDecoder(DecodeState* state, QByteArrayView data) {
  jpeg_decompress_struct* codec = &state->codec;
  codec->err = &state->errors.base;
  InstallErrorManager(&state->errors);
  if (setjmp(state->errors.jump) != 0) {
    jpeg_destroy_decompress(codec);
    return DecodeStep::kFailed;
  }
  jpeg_create_decompress(codec);
  jpeg_mem_src(codec, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  jpeg_read_header(codec, TRUE);
  switch (codec->jpeg_color_space) {
    case JCS_GRAYSCALE:
      codec->out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      codec->out_color_space = JCS_RGB;
      break;
    default:
      // CMYK and YCCK pictures are not written by this program.
      std::snprintf(state->errors.message, sizeof state->errors.message,
                    "unsupported JPEG colour space %d", static_cast<int>(codec->jpeg_color_space));
      jpeg_destroy_decompress(codec);
      return DecodeStep::kFailed;
  }
  jpeg_calc_output_dimensions(codec);
  const unsigned long long pixels =
      static_cast<unsigned long long>(codec->output_width) * codec->output_height;
  if (codec->output_width == 0 || codec->output_height == 0 || pixels > kMaxPixels) {
    std::snprintf(state->errors.message, sizeof state->errors.message,
                  "JPEG picture of %u x %u pixels is too large", codec->output_width,
                  codec->output_height);
    jpeg_destroy_decompress(codec);
    return DecodeStep::kFailed;
  }
  return DecodeStep::kHeaderRead;
}

// Decodes the scanlines into `image` (allocated by the caller to the output
// size). Returns false with errors.message set on a libjpeg error. The codec
// is destroyed in every case.
bool FinishDecoder(DecodeState* state, QImage* image) {
  jpeg_decompress_struct* codec = &state->codec;
  if (setjmp(state->errors.jump) != 0) {
    jpeg_destroy_decompress(codec);
    return false;
  }
  jpeg_start_decompress(codec);
  while (codec->output_scanline < codec->output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(codec->output_scanline));
    jpeg_read_scanlines(codec, &row, 1);
  }
  jpeg_finish_decompress(codec);
  jpeg_destroy_decompress(codec);
  return true;
}

}  // namespace

bool EncodeJpeg(const QImage& image, QByteArray* out, int dots_per_inch, QString* error) {
  out->clear();
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    SetError(error, QStringLiteral("нет изображения для записи в JPEG"));
    return false;
  }
  if (static_cast<unsigned long long>(image.width()) * image.height() > kMaxPixels) {
    SetError(error, QStringLiteral("изображение слишком велико для JPEG"));
    return false;
  }
  const bool grey = image.format() == QImage::Format_Grayscale8;
  const QImage pixels = grey ? image : image.convertToFormat(QImage::Format_RGB888);
  if (pixels.isNull()) {
    SetError(error, QStringLiteral("недостаточно памяти для записи JPEG"));
    return false;
  }

  EncodeState state;
  std::memset(&state, 0, sizeof state);
  const bool ok = RunEncoder(&state, pixels, grey ? 1 : 3, dots_per_inch);
  if (ok) {
    *out =
        QByteArray(reinterpret_cast<const char*>(state.buffer), static_cast<qsizetype>(state.size));
  } else {
    SetError(error, QStringLiteral("ошибка кодирования JPEG: %1")
                        .arg(QString::fromLocal8Bit(state.errors.message)));
  }
  std::free(state.buffer);
  return ok;
}

QImage DecodeJpeg(QByteArrayView data, QString* error) {
  if (data.isEmpty()) {
    SetError(error, QStringLiteral("пустые данные JPEG"));
    return {};
  }
  DecodeState state;
  std::memset(&state, 0, sizeof state);
  if (StartDecoder(&state, data) == DecodeStep::kFailed) {
    SetError(
        error,
        QStringLiteral("ошибка чтения JPEG: %1").arg(QString::fromLocal8Bit(state.errors.message)));
    return {};
  }

  const bool grey = state.codec.out_color_space == JCS_GRAYSCALE;
  const bool per_inch =
      state.codec.density_unit == 1 && state.codec.X_density > 0 && state.codec.Y_density > 0;
  const double x_density = state.codec.X_density;
  const double y_density = state.codec.Y_density;
  QImage image(static_cast<int>(state.codec.output_width),
               static_cast<int>(state.codec.output_height),
               grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  if (image.isNull()) {
    jpeg_destroy_decompress(&state.codec);
    SetError(error, QStringLiteral("недостаточно памяти для чтения JPEG"));
    return {};
  }
  if (!FinishDecoder(&state, &image)) {
    SetError(
        error,
        QStringLiteral("ошибка чтения JPEG: %1").arg(QString::fromLocal8Bit(state.errors.message)));
    return {};
  }
  if (state.errors.warnings > 0) {
    SetError(error, QStringLiteral("повреждённые данные JPEG: %1")
                        .arg(QString::fromLocal8Bit(state.errors.message)));
    return {};
  }
  if (per_inch) {
    image.setDotsPerMeterX(qRound(x_density / 0.0254));
    image.setDotsPerMeterY(qRound(y_density / 0.0254));
  }
  return image;
}

}  // namespace loris
