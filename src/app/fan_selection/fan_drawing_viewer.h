#pragma once
// The dimension drawing of the chosen size, from the program's data folder.
#include <QWidget>
#include <filesystem>
#include <string>

class QLabel;
class QPushButton;

namespace loris {

class TForm_Razmer : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Razmer(QWidget* parent = nullptr);

  // Titles the viewer, shows it and loads the drawing of the designation; a
  // drawing that cannot be loaded is reported and the viewer stays empty.
  void ShowFor(const std::string& designation);
  // Where the drawings lie: the program's data folder unless set.
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  bool HasPicture() const;

  QLabel* Image1 = nullptr;
  QPushButton* bClose = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowScaled();

  std::filesystem::path folder_;
  QPixmap picture_;
};

}  // namespace loris
