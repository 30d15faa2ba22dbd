#include "shell/link_label.h"

#include <QMouseEvent>

namespace loris {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  SetTextColour(normal_);
}

void LinkLabel::SetColours(QColor normal, QColor hover) {
  normal_ = normal;
  hover_ = hover;
  SetTextColour(normal_);
}

void LinkLabel::SetTextColour(QColor colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  SetTextColour(hover_);
  emit hovered();
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  SetTextColour(normal_);
  emit left();
  QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace loris
