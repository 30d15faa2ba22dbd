#pragma once
// "Идет анализ...": shown on top while a selection run works.
#include <QWidget>

namespace loris {

class TForm_Animate : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Animate(QWidget* parent = nullptr);

  // Shows the window centred on the screen and lets it paint before the
  // run, which keeps the event loop busy, starts.
  void ShowWhileRunning();
};

}  // namespace loris
