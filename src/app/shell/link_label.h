#pragma once
// A label that behaves as a link: blue while the mouse is over it, black when
// it leaves, and a click runs a command. Given a focus policy it works from
// the keyboard too: Tab and the arrow keys go from link to link (showing it
// as the mouse would), Enter or Space runs it.
#include <QLabel>

namespace loris {

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& text, QWidget* parent = nullptr);

  void SetColours(QColor normal, QColor hover);

 signals:
  void clicked();
  void hovered();
  void left();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetTextColour(QColor colour);
  QColor normal_ = Qt::black;
  QColor hover_ = Qt::blue;
};

}  // namespace loris
