/*
 * Moves a chart label along a fan's characteristic and stores its final position in the catalogue.
 * ReadLabelStep turns the dialog's text into a signed step, MoveLabel slides the label by that
 * step along the curve, and StoreLabelPosition writes the position into the catalogue, or into the
 * user's copy when the catalogue cannot be written.
 */
#include "fan_series/label_move.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/file_errors.h"
#include "common/file_reader.h"
#include "common/file_writer.h"
#include "common/number_format.h"
#include "common/numeric_input.h"
#include "common/trim_blanks.h"
#include "fan_selection/catalogue_location.h"
#include "fan_selection/sqlite_database.h"

namespace loris {
namespace {

std::string CannotWrite(const std::filesystem::path& path, const std::string& cause) {
  return "Не удается записать положение ярлычка в каталог \"" + path.string() + "\": " + cause;
}

// Copies the catalogue to `target` completely or not at all, through the
// program's one file writer.
std::optional<std::string> CopyCatalogue(const std::filesystem::path& source,
                                         const std::filesystem::path& target) {
  const FileReadResult read = ReadInputFile(source.string());
  if (!read.ok()) return read.error;
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) return CannotWrite(target, error.message());
  if (const int failed = WriteFileReplacing(target.string(), read.bytes); failed != 0) {
    return CannotWrite(target, FileErrorReason(failed));
  }
  return std::nullopt;
}

}  // namespace

LabelStep ReadLabelStep(std::string_view text, LabelDirection direction) {
  LabelStep result;
  const std::string_view trimmed = TrimBlanks(text);
  const std::optional<double> value = ParseDecimal(trimmed);
  if (!value) {
    // The two parts follow each other without a break, as the dialog has
    // always shown them.
    result.message =
        Message{Severity::kError, "Ошибочная запись числа: " + std::string(trimmed) +
                                      "Задайте необходимое число едениц смещения (целое число)."};
    return result;
  }
  // The step is rounded half to even, so 2.5 gives 2 and 3.5 gives 4; a move to the left makes it
  // negative.
  const auto step = static_cast<int>(RoundHalfEven(*value));
  result.step = direction == LabelDirection::kLeft ? -step : step;
  return result;
}

std::optional<CurvePoint> MoveLabel(const FanCurve& curve, double x, int step) {
  if (curve.n < 1) return std::nullopt;
  // Abscissas are indexed from 1, so the label stays between the first and the n-th point of the
  // characteristic.
  const double moved = std::clamp(x + step, curve.X[1], curve.X[curve.n]);
  const std::optional<double> y = CurveValueAtEnd(curve.X, curve.P, curve.n, moved);
  if (!y) return std::nullopt;
  return CurvePoint{moved, *y};
}

LabelStoreResult StoreLabelPosition(const std::filesystem::path& catalogue, std::string_view name,
                                    int D, int N, double x) {
  LabelStoreResult result;
  result.catalogue = catalogue;
  if (!IsWritableCatalogue(catalogue)) {
    const std::filesystem::path copy = UserCataloguePath();
    std::error_code error;
    // An existing copy is used as it is; a failed check counts as no copy, so the catalogue is
    // copied again.
    if (!std::filesystem::is_regular_file(copy, error)) {
      if (std::optional<std::string> failed = CopyCatalogue(catalogue, copy)) {
        result.error = failed;
        return result;
      }
    }
    result.catalogue = copy;
  }
  try {
    SqliteDatabase db(result.catalogue.string(), SqliteDatabase::Mode::kReadWrite);
    // IMMEDIATE takes the write lock at once, so a busy catalogue fails here and its message
    // reaches the caller through the catch below.
    db.Execute("BEGIN IMMEDIATE");
    // Only the first row by rowid with that Name, D and N is updated; when none matches, nothing
    // changes and no error is reported.
    SqliteStatement update = db.Prepare(
        "UPDATE razmlorissmk SET LogMarks = 1, MarksPosition = ? WHERE rowid = "
        "(SELECT rowid FROM razmlorissmk WHERE Name = ? AND D = ? AND N = ? "
        "ORDER BY rowid LIMIT 1)");
    update.BindDouble(1, x);
    update.BindText(2, name);
    update.BindInt(3, D);
    update.BindInt(4, N);
    update.Run();
    db.Execute("COMMIT");
  } catch (const SqliteError& e) {
    // A failure to open the catalogue also lands here, since the connection's constructor throws
    // SqliteError.
    result.error = CannotWrite(result.catalogue, e.what());
  }
  return result;
}

}  // namespace loris
