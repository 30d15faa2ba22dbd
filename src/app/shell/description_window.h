#pragma once
// The description window (TFormManual): a rich text file of the program's
// data folder in a read-only viewer, printed through the description's print
// form. One window serves the description of all series (from the main menu)
// and the description of one series (from the series window).
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <filesystem>

#include "reports/prepared_pages.h"

class QPushButton;
class QTextEdit;

namespace loris {

class TFormManual : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormManual(QWidget* parent = nullptr);

  // Where the files are looked up: the program's data folder unless a test
  // says otherwise.
  void SetDataFolder(const std::filesystem::path& folder) { folder_ = folder; }

  // Shows the window and loads `file_name` into the viewer. When it cannot
  // be loaded `missing_message` is shown and the viewer keeps what it had.
  // Then the print form takes `print_title` as its title label and the
  // picture `picture_name`, or keeps its picture when that cannot be read.
  // Returns whether the text was loaded.
  bool ShowFile(const QString& file_name, const QString& missing_message,
                const QString& print_title, const QString& picture_name);

  // The pages "Печать" previews.
  PreparedPages PrintPages() const;
  QString PrintTitle() const { return print_title_; }
  const QImage& PrintPicture() const { return print_picture_; }

  QTextEdit* RichEdit_Manual = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonPrint = nullptr;

 private:
  void ShowCentred();
  bool LoadText(const QString& file_name);
  void LoadPicture(const QString& file_name);
  void Print();

  std::filesystem::path folder_;
  QString print_title_;
  QImage print_picture_;
};

// The one description window, created on first use as a window of
// `parent`'s top-level window and reused from then on.
TFormManual* DescriptionWindow(QWidget* parent);

// "&Справка" → "&Серии вентиляторов дымоудаления": the description of all
// smoke exhaust fan series.
void ShowFanSeriesDescription(QWidget* parent);

// "Описание серии" of the series window: the description of `series` (the
// first word of its designations) from series + ".rtf", printed with the
// picture series + "smkw.bmp".
void ShowSeriesDescription(QWidget* parent, const QString& series);

}  // namespace loris
