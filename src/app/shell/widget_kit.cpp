/*
 * Helpers for the look of the classic dialogs: an 11-pixel dialog font, a picture of a unit with a
 * raised "2", centring a dialog on its screen, list rows in combo boxes, a line edit's ground
 * colour, syncing edit text, and focusing an edit for typing. Each function works on its own; only
 * LimitListRows uses DialogFont.
 */
#include "shell/widget_kit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "shell/qt_text.h"

namespace loris {

QFont DialogFont() {
  // MS Sans Serif 8 of the classic dialogs: 11 pixels, the size their
  // layouts were drawn for.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

QPixmap PaintSquareUnit(const QFont& font, const QString& before, const QString& after) {
  QFont small = font;
  // Example: an 11 px font gives a 7 px exponent (11 * 2 / 3). A font sized in points has
  // pixelSize() -1, so the exponent gets the floor of 6 px.
  small.setPixelSize(std::max(6, font.pixelSize() * 2 / 3));
  const QFontMetrics metrics(font);
  const QFontMetrics small_metrics(small);
  const QString two = QStringLiteral("2");

  const int before_width = metrics.horizontalAdvance(before);
  const int two_width = small_metrics.horizontalAdvance(two);
  // The picture is one pixel wider than the three texts together.
  const int width = before_width + two_width + metrics.horizontalAdvance(after) + 1;
  const int height = metrics.height();

  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  painter.setFont(font);
  const int baseline = metrics.ascent();
  painter.drawText(0, baseline, before);
  // `after` starts past the exponent's width, leaving room for the "2" drawn below.
  painter.drawText(before_width + two_width, baseline, after);
  // The exponent stands on the cap height of the letters before it.
  painter.setFont(small);
  // Raising the baseline by the difference in cap heights lines up the tops of the "2" and the
  // capitals before it, one pixel higher still.
  painter.drawText(before_width, baseline - metrics.capHeight() + small_metrics.capHeight() - 1,
                   two);
  return picture;
}

void CentreOnScreen(QWidget* dialog) {
  QScreen* screen = dialog->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Example: available area 0,0 1920x1040 and a 400x300 dialog give 760,370. The current size is
  // used, so call this once the size is final.
  dialog->move(area.x() + (area.width() - dialog->width()) / 2,
               area.y() + (area.height() - dialog->height()) / 2);
}

void LimitListRows(QComboBox* list, int rows) {
  list->setMaxVisibleItems(rows);
  // For a non-editable combo box, Qt ignores maxVisibleItems in styles that show a pop-up menu;
  // "combobox-popup: 0" asks for a plain list that honours it.
  list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  // A style sheet stops the font passed down from the dialog.
  list->setFont(DialogFont());
  list->view()->setFont(DialogFont());
}

void SetEditEnabled(QLineEdit* edit, bool enabled) {
  edit->setEnabled(enabled);
  QPalette palette = edit->palette();
  // A disabled edit takes the button colour as its ground. Setting it in every colour group keeps
  // it whatever the window's focus state.
  const QColor ground = enabled ? QColor(Qt::white) : palette.color(QPalette::Button);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, ground);
  }
  edit->setPalette(palette);
}

void SyncText(QLineEdit* edit, const std::string& text) {
  const QString wanted = ToQt(text);
  // Skipping an unchanged text keeps the cursor and selection of an edit being typed in.
  if (edit->text() != wanted) edit->setText(wanted);
}

void FocusForTyping(QLineEdit* edit) {
  if (edit == nullptr) return;
  edit->setFocus(Qt::OtherFocusReason);
  // Selecting all lets the first key typed replace the old value.
  edit->selectAll();
}

}  // namespace loris
