#pragma once
// Small pieces every window and dialog shares: the dialog font, the unit
// pictures with a superscript, placement and edit habits.
#include <QFont>
#include <QPixmap>
#include <QString>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace loris {

// Liberation Sans in the size of the classic 8-point dialog font.
QFont DialogFont();

// A unit written with a raised "2": `before` + superscript 2 + `after`
// (kg/(m²·s) is PaintSquareUnit(font, "кг/(м", "·с)")). The picture is drawn
// with the given font on a transparent ground, as high as a line of text.
QPixmap PaintSquareUnit(const QFont& font, const QString& before, const QString& after);

// Places a dialog in the middle of the screen it is on (or of the primary
// screen) before it is shown.
void CentreOnScreen(QWidget* dialog);

// Opens a drop-down list `rows` entries deep (with a scroll bar beyond),
// also in styles that would otherwise open it to the height of the screen.
void LimitListRows(QComboBox* list, int rows);

// Enables an edit on white ground, or disables it on the grey of a button
// face, whatever the style would paint.
void SetEditEnabled(QLineEdit* edit, bool enabled);

// Sets the text of an edit only when it differs, so that the cursor of an
// edit being typed into stays where it is.
void SyncText(QLineEdit* edit, const std::string& text);

// Puts the focus in an edit with its whole text selected, so that what is
// typed next replaces the value a message found wrong.
void FocusForTyping(QLineEdit* edit);

}  // namespace loris
