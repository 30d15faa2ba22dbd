/*
 * Shows a fan size's photo at its own size, and the window grows or shrinks to fit it. ShowFile
 * first shrinks the window back to its minimum, shows it, and only then loads the file; a picture
 * that does not load is reported as a warning naming the missing file, and the window stays empty.
 * HasPicture reads the label's pixmap directly, since no separate copy is kept.
 */
#include "fan_selection/fan_photo_viewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/data_folders.h"
#include "fan_selection/fan_picture_viewer.h"
#include "fan_selection/fan_pictures.h"
#include "shell/message_box.h"
#include "shell/qt_text.h"
#include "shell/widget_kit.h"

namespace loris {

TForm_Foto::TForm_Foto(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_Foto"));
  setFont(DialogFont());
  setMinimumSize(200, 100);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  bOk = new QPushButton(QStringLiteral("ОК"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Image1, 1);
  layout->addWidget(bOk, 0, Qt::AlignHCenter);
  connect(bOk, &QPushButton::clicked, this, &QWidget::hide);
}

bool TForm_Foto::HasPicture() const { return !Image1->pixmap().isNull(); }

void TForm_Foto::ShowFor(const std::string& designation) {
  ShowFile(PhotoCaption(designation), PhotoFileName(designation));
}

void TForm_Foto::ShowFile(const std::string& caption, const std::string& file_name) {
  setWindowTitle(ToQt(caption));
  Image1->clear();
  // Shrinks the window back to its minimum before loading, so a large earlier photo does not keep
  // it large.
  resize(minimumSize().expandedTo(sizeHint()));
  if (!isVisible()) CentreOnScreen(this);
  show();
  raise();
  const std::filesystem::path folder = folder_.empty() ? ProgramDataFolder() : folder_;
  const PictureLoad load = LoadDataPicture(folder, file_name);
  // Only a null picture counts as failure here, and the message comes from the file name rather
  // than from the load's error text.
  if (load.picture.isNull()) {
    ShowMessageBox(this, {Severity::kWarning, MissingPhotoText(file_name)});
    return;
  }
  // The window takes the size of its picture.
  Image1->setPixmap(load.picture);
  // adjustSize fits the window to the new pixmap.
  adjustSize();
}

void TForm_Foto::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace loris
