#pragma once
// What the printed fan sheets share: their bold texts placed by the top left
// corner, the maker's header and the dimension drawing read from the data
// folder. Coordinates are sheet pixels (96 per inch from the paper's corner).
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

class QPainter;

namespace loris {

// Sheet texts are bold Liberation Sans (Arial's metrics) sized in sheet
// pixels, so a page picture replays the same at any resolution.
QFont SheetFont(int pixel_size);

inline constexpr int kSheetTextPixels = 11;     // data lines, column texts
inline constexpr int kSheetTitlePixels = 13;    // titles, designation
inline constexpr int kSheetCompanyPixels = 16;  // the maker's name

// `text` with its top left corner at `top_left`, in the painter's font.
void DrawSheetText(QPainter* painter, QPointF top_left, const QString& text);

struct SheetHeaderPlaces {
  QRectF logo;
  QPointF company;
  QPointF web_address;
};

// The maker's logo (dark on white, centred in its area), name and web address.
void PaintSheetHeader(QPainter* painter, const SheetHeaderPlaces& places);

// The picture `file_name` of `data_folder` scaled into `area` keeping its
// aspect ratio, centred. A name that could leave the folder, a missing or an
// unreadable picture leaves the area empty.
void PaintSheetDrawing(QPainter* painter, const QRectF& area, const QString& data_folder,
                       const std::string& file_name);

}  // namespace loris
