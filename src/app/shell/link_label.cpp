/*
 * Keeps the label's text colour in step with its state. Mouse entry and keyboard focus by Tab
 * switch it to the hover colour; leaving or losing focus switches it back, and each change emits
 * hovered or left. A click comes from a left-button release inside the label, or from Enter,
 * Return or Space.
 */
#include "shell/link_label.h"

#include <QFocusEvent>
#include <QKeyEvent>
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

// A QLabel paints its text with the palette's WindowText role, so a copy of the palette is changed
// there and set back.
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

void LinkLabel::focusInEvent(QFocusEvent* event) {
  // Reached from the keyboard, the link shows as the mouse would show it; the
  // focus a window gives its first widget when it opens shows nothing.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    SetTextColour(hover_);
    emit hovered();
  }
  QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  SetTextColour(normal_);
  emit left();
  QLabel::focusOutEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      event->accept();
      emit clicked();
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      event->accept();
      focusNextChild();
      return;
    case Qt::Key_Up:
    case Qt::Key_Left:
      event->accept();
      focusPreviousChild();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged out of the label and released elsewhere runs nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace loris
