#pragma once
// The about box (TFormAbout): the maker's strip with its logo and web link,
// the program's name, its mission and its version.
#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace loris {

class LinkLabel;

class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* parent = nullptr);

  QWidget* PanelLogo = nullptr;
  QLabel* LabelFirm1 = nullptr;
  QLabel* LabelFirm2 = nullptr;
  LinkLabel* LabelWeb = nullptr;
  QLabel* PanelProg = nullptr;
  QLabel* PanelMission = nullptr;
  QLabel* PanelVersion = nullptr;
  QPushButton* ButtonOk = nullptr;
};

// "&О программе": the one about box, created on first use, shown modally and
// centred on the screen.
void ShowAboutBox(QWidget* parent);

}  // namespace loris
