#pragma once
// "Отчет в файл" of the calculation windows: the save dialog, then the report
// written as numbered JPEG pages, one PDF, or the RTF bytes themselves.
#include <QString>

#include "reports/page_export.h"

class QWidget;

namespace loris {

class ReportViewer;

enum class ReportFileKind { Jpeg, Pdf, Rtf };

// The dialog's filters, in the order offered; JPEG pages come first as they
// always have.
QStringList ReportFileFilters();
ReportFileKind ReportFileKindOfFilter(const QString& filter);
QString DefaultSuffixOf(ReportFileKind kind);

// What the user typed decides: a name ending in ".pdf", ".rtf", ".jpg" or
// ".jpeg" (any letter case) is written in that form whatever filter is
// chosen; any other name in the form of the filter.
ReportFileKind ReportFileKindFor(const QString& chosen_file_name, const QString& filter);

// The status bar's words after an export: what was written and where.
QString ExportStatusText(ReportFileKind kind, const ExportResult& result);

// The question before a report that no longer matches the inputs is written.
QString StaleReportExportQuestion();

// Writes the viewer's report in the given form to the file chosen; a PDF
// ends with `pdf_extra_page` when one is given.
ExportResult WriteReportFile(const ReportViewer& viewer, ReportFileKind kind,
                             const QString& chosen_file_name,
                             const ExtraPages& pdf_extra_pages = {});

// A file name proposed from text the user typed (the project name), or empty
// when that text would lead the dialog elsewhere: a name with a path
// separator or "..", or one that is empty after trimming.
QString SuggestedReportFileName(const QString& project_name);

// Shows the save dialog with the window's title, pre-filled with the project
// name, and writes the report; a report marked out of date is written only
// when the user says so. A failure is shown in an error box naming the file,
// success in the main window's status bar; returns true only when everything
// asked for was written.
bool ExportReport(QWidget* parent, const ReportViewer& viewer, const QString& dialog_title,
                  const QString& project_name, const ExtraPages& pdf_extra_pages = {});

}  // namespace loris
