#pragma once
// Small pieces shared by the dialogs of the smoke exhaust calculation: their
// font, the message box that shows a message of core, the unit pictures with
// a superscript and the conversions between core's UTF-8 texts and Qt.
#include <QFont>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

#include "common/message.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace loris {

// The decimal separator of the user's locale: ',' or '.' (any other
// separator falls back to '.', which every filter of core reads as well).
char LocaleDecimalSeparator();

// Liberation Sans in the size of the classic 8-point dialog font.
QFont DialogFont();

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// A modal box with the text of a core message and a single OK button: a
// critical box for an error, a warning box for a warning.
void ShowMessageBox(QWidget* parent, const Message& message);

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

}  // namespace loris
