#pragma once
// The photograph of the chosen size's series, from the program's data folder.
#include <QWidget>
#include <filesystem>
#include <string>

class QLabel;
class QPushButton;

namespace loris {

class TForm_Foto : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Foto(QWidget* parent = nullptr);

  // Titles the viewer with the series, shows it and loads the photograph;
  // a photograph that cannot be loaded is reported by name and the viewer
  // stays empty.
  void ShowFor(const std::string& designation);
  // The same with the caption and the file given.
  void ShowFile(const std::string& caption, const std::string& file_name);
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  bool HasPicture() const;

  QLabel* Image1 = nullptr;
  QPushButton* bOk = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace loris
