/*
 * Shows the dimension drawing of a fan size, scaled to fit the window. ShowFor clears the old
 * picture and shows the window before loading, so a failed load leaves the window open and empty
 * with an error message. The full-size picture is kept in picture_, and every resize scales it
 * again from that copy, so repeated resizes do not blur it.
 */
#include "fan_selection/fan_drawing_viewer.h"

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

TForm_Razmer::TForm_Razmer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_Razmer"));
  setFont(DialogFont());
  setMinimumSize(200, 100);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setToolTip(QStringLiteral("Основные размеры канального вентилятора"));
  Image1->setMinimumSize(1, 1);
  // With the Ignored policy, the pixmap's size never forces the window to grow; the label takes
  // whatever room the layout gives it.
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  bClose = new QPushButton(QStringLiteral("Закрыть"), this);
  bClose->setObjectName(QStringLiteral("bClose"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Image1, 1);
  layout->addWidget(bClose, 0, Qt::AlignRight);
  connect(bClose, &QPushButton::clicked, this, &QWidget::hide);
  resize(820, 600);
}

bool TForm_Razmer::HasPicture() const { return !picture_.isNull(); }

void TForm_Razmer::ShowFor(const std::string& designation) {
  setWindowTitle(ToQt(DrawingCaption(designation)));
  // The picture is cleared before the load, so after a failed load HasPicture is false.
  picture_ = QPixmap();
  Image1->clear();
  if (!isVisible()) CentreOnScreen(this);
  show();
  raise();
  // An empty folder_ falls back to the program data folder each time, so SetFolder with an empty
  // path brings back the default.
  const std::filesystem::path folder = folder_.empty() ? ProgramDataFolder() : folder_;
  const PictureLoad load = LoadDataPicture(folder, DrawingFileName(designation));
  if (!load.error.empty()) {
    ShowMessageBox(this, {Severity::kError, load.error});
    return;
  }
  picture_ = load.picture;
  ShowScaled();
}

void TForm_Razmer::ShowScaled() {
  if (picture_.isNull()) return;
  // Fills the window, never distorted.
  Image1->setPixmap(picture_.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TForm_Razmer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowScaled();
}

void TForm_Razmer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace loris
