#pragma once
// The printed fan sheets as prepared pages: the data sheet of a size chosen
// by a selection, the data sheet of a size chosen in the series window (both
// A4 portrait) and the sheet of a whole series (A4 portrait too, as many
// pages as its lines need, the header on every page). Drawings are read from
// `data_folder`. Needs only a QGuiApplication, no widgets.
#include <QString>

#include "reports/fan_sheet_data.h"
#include "reports/prepared_pages.h"

namespace loris {

PreparedPages PrintSelectionSheet(const SelectionSheetData& data, const QString& data_folder);
PreparedPages PrintSizeSheet(const SizeSheetData& data, const QString& data_folder);
PreparedPages PrintSeriesSheet(const SeriesSheetData& data, const QString& data_folder);

}  // namespace loris
