#pragma once
// The start menu: shown inside the main window exactly while no task window is
// open, with the maker's strip on top and one link per task.
#include <QWidget>

class QAction;
class QStatusBar;

namespace loris {

class LinkLabel;

class TFormStartMenu : public QWidget {
  Q_OBJECT
 public:
  // The four actions are the main window's commands that the links run;
  // `status_bar` shows the links' hints.
  TFormStartMenu(QAction* del_smk_calc, QAction* inflow_smk_vent, QAction* smk_fan_select,
                 QAction* smk_fan_params, QStatusBar* status_bar, QWidget* parent = nullptr);

  // Height of the logo strip plus the link panel: the menu's outer height.
  int NominalHeight() const;

  LinkLabel* LabelDelSmkCalc = nullptr;
  LinkLabel* LabelInflowSmkVent = nullptr;
  LinkLabel* LabelSmkFanSelect = nullptr;
  LinkLabel* LabelSmkFanParams = nullptr;

 private:
  LinkLabel* AddLink(QWidget* panel, int top, const QString& caption, QAction* action,
                     const QString& status_text, bool hand_cursor, QStatusBar* status_bar);
  QWidget* PanelLogo = nullptr;
  QWidget* PanNormal = nullptr;
};

}  // namespace loris
