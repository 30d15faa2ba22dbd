/*
 * Writes a ReportViewer's report as JPEG pages, one PDF or an RTF file chosen through a save
 * dialog. The form comes from the chosen name's extension, or from the selected filter when the
 * extension names none, and WriteReportFile sends each form to its own writer. ExportReport joins
 * the steps: an optional question for an out-of-date report, the dialog with a suggested name, the
 * write under a wait cursor, then an error box or the status text built by ExportStatusText. The
 * filter texts are kept once, so the filter list and the filter-to-kind mapping compare the same
 * strings.
 */
#include "reports/report_export.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <new>

#include "reports/file_output.h"
#include "reports/page_render.h"
#include "reports/report_viewer.h"
#include "reports/rtf_page_setup.h"
#include "shell/message_box.h"

namespace loris {

namespace {
const char kJpegFilter[] = "Рисунок JPEG (*.jpg)";
const char kPdfFilter[] = "Документ PDF (*.pdf)";
const char kRtfFilter[] = "Документ RTF (*.rtf)";
}  // namespace

QStringList ReportFileFilters() {
  return {QString::fromUtf8(kJpegFilter), QString::fromUtf8(kPdfFilter),
          QString::fromUtf8(kRtfFilter)};
}

// Any text that is neither the PDF nor the RTF filter, an empty one included, counts as JPEG.
ReportFileKind ReportFileKindOfFilter(const QString& filter) {
  if (filter == QString::fromUtf8(kPdfFilter)) return ReportFileKind::Pdf;
  if (filter == QString::fromUtf8(kRtfFilter)) return ReportFileKind::Rtf;
  return ReportFileKind::Jpeg;
}

QString DefaultSuffixOf(ReportFileKind kind) {
  switch (kind) {
    case ReportFileKind::Pdf:
      return QStringLiteral("pdf");
    case ReportFileKind::Rtf:
      return QStringLiteral("rtf");
    case ReportFileKind::Jpeg:
      break;
  }
  return QStringLiteral("jpg");
}

ReportFileKind ReportFileKindFor(const QString& chosen_file_name, const QString& filter) {
  // Worked example: "Plan.PDF" under the JPEG filter gives Pdf; "plan.txt" under the RTF filter
  // gives Rtf.
  const QString name = chosen_file_name.toLower();
  if (name.endsWith(QStringLiteral(".pdf"))) return ReportFileKind::Pdf;
  if (name.endsWith(QStringLiteral(".rtf"))) return ReportFileKind::Rtf;
  if (name.endsWith(QStringLiteral(".jpg")) || name.endsWith(QStringLiteral(".jpeg"))) {
    return ReportFileKind::Jpeg;
  }
  return ReportFileKindOfFilter(filter);
}

QString ExportStatusText(ReportFileKind kind, const ExportResult& result) {
  // Nothing written gives an empty status text.
  if (result.files.isEmpty()) return QString();
  if (kind != ReportFileKind::Jpeg) {
    return QStringLiteral("Отчет сохранен в файл %1")
        .arg(QDir::toNativeSeparators(result.files.first()));
  }
  const QFileInfo first(result.files.first());
  const QString folder = QDir::toNativeSeparators(first.absolutePath());
  // Three JPEG pages give the count 3, the names of the first and last file and their folder.
  if (result.files.size() == 1) {
    return QStringLiteral("Отчет сохранен: 1 страница JPEG, %1 в папке %2")
        .arg(first.fileName(), folder);
  }
  return QStringLiteral("Отчет сохранен: страниц JPEG — %1, %2 … %3 в папке %4")
      .arg(result.files.size())
      .arg(first.fileName(), QFileInfo(result.files.last()).fileName(), folder);
}

QString StaleReportExportQuestion() {
  return QStringLiteral(
      "Отчет построен по прежним исходным данным и не соответствует текущим.\n"
      "Сохранить его в файл все равно?");
}

ExportResult WriteReportFile(const ReportViewer& viewer, ReportFileKind kind,
                             const QString& chosen_file_name, const ExtraPages& pdf_extra_pages) {
  switch (kind) {
    case ReportFileKind::Rtf: {
      // The RTF is the byte string the viewer already holds, passed through WithA4Page before it
      // is saved.
      const QByteArray& shown = viewer.RtfBytes();
      const std::string bytes =
          WithA4Page(std::string_view(shown.constData(), static_cast<std::size_t>(shown.size())));
      return SaveRtfBytes(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                          chosen_file_name);
    }
    case ReportFileKind::Pdf:
      return ExportPdf(*viewer.document(), chosen_file_name, pdf_extra_pages);
    case ReportFileKind::Jpeg:
      break;
  }
  // JPEG falls through to RTFExportPages on the viewer's document.
  return RTFExportPages(*viewer.document(), chosen_file_name);
}

QString SuggestedReportFileName(const QString& project_name) {
  const QString name = project_name.trimmed();
  // "  Проект 1 " becomes "Проект 1"; "a/b", "..x" or a blank name give no suggestion.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.contains(QStringLiteral(".."))) {
    return QString();
  }
  return name;
}

bool ExportReport(QWidget* parent, const ReportViewer& viewer, const QString& dialog_title,
                  const QString& project_name, const ExtraPages& pdf_extra_pages) {
  // Asked only for a stale report; any answer but Yes ends the export before the dialog opens.
  if (viewer.IsStale() && AskQuestion(parent, StaleReportExportQuestion(),
                                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  QFileDialog dialog(parent, dialog_title);
  dialog.setObjectName(QStringLiteral("ReportSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The same dialog everywhere, also where the desktop offers none of its own.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(ReportFileFilters());
  // JPEG is the first filter, so its suffix is the default; the connection below keeps the suffix
  // in step with the filter picked.
  dialog.setDefaultSuffix(DefaultSuffixOf(ReportFileKind::Jpeg));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    dialog.setDefaultSuffix(DefaultSuffixOf(ReportFileKindOfFilter(f)));
  });
  const QString suggested = SuggestedReportFileName(project_name);
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

  const QString chosen = dialog.selectedFiles().first();
  const ReportFileKind kind = ReportFileKindFor(chosen, dialog.selectedNameFilter());
  // The catch sits inside the cursor's span, so the cursor is restored on both paths.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ExportResult result;
  try {
    result = WriteReportFile(viewer, kind, chosen, pdf_extra_pages);
  } catch (const std::bad_alloc&) {
    // Laying out and encoding a long report holds much memory; running out
    // fails this export, not the program with the user's unsaved project.
    result.error = CannotWriteFileMessage(chosen, ENOMEM);
  }
  // Restored before any message box appears.
  QApplication::restoreOverrideCursor();
  if (!result.ok()) {
    QMessageBox::critical(parent, ApplicationCaption(), result.error);
    return false;
  }
  // The status text names what was written, from the kind and the files the result lists.
  ShowStatusText(parent, ExportStatusText(kind, result));
  return true;
}

}  // namespace loris
