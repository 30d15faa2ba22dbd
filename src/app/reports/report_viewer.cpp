#include "reports/report_viewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "reports/rtf_reader.h"

namespace loris {

ReportViewer::ReportViewer(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QTextEdit::NoWrap);
  // Read-only: the menu offers copying and selecting only.
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setUndoRedoEnabled(false);
  setAcceptDrops(false);

  banner_ = new QLabel(StaleReportText(), this);
  banner_->setObjectName(QStringLiteral("StaleReportBanner"));
  banner_->setWordWrap(true);
  banner_->setMargin(6);
  banner_->setStyleSheet(QStringLiteral(
      "QLabel { background: #fff3b0; color: #5a3b00; border-bottom: 1px solid #c9a227; }"));
  banner_->hide();
}

QString StaleReportText() {
  return QStringLiteral(
      "Отчет построен по прежним исходным данным и не соответствует текущим. "
      "Нажмите «Далее» или «Расчет», чтобы построить его заново.");
}

void ReportViewer::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  banner_->setVisible(stale);
  PlaceBanner();
}

void ReportViewer::PlaceBanner() {
  if (!stale_) {
    setViewportMargins(0, 0, 0, 0);
    return;
  }
  const QRect frame = contentsRect();
  const int height = banner_->heightForWidth(std::max(frame.width(), 1));
  banner_->setGeometry(frame.left(), frame.top(), frame.width(), height);
  setViewportMargins(0, height, 0, 0);
  banner_->raise();
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  PlaceBanner();
}

void ReportViewer::ShowFrom(const QString& text) {
  // The heading is a paragraph of its own: the first whose whole text it is.
  QTextBlock found;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().trimmed() == text) {
      found = block;
      break;
    }
  }
  if (!found.isValid()) return;
  const QRect line = cursorRect(QTextCursor(found));
  verticalScrollBar()->setValue(verticalScrollBar()->value() + line.top());
}

bool ReportViewer::LoadRtf(const QByteArray& rtf) {
  if (!ReadRtf(QByteArrayView(rtf), document())) {
    clear();
    rtf_.clear();
    return false;
  }
  rtf_ = rtf;
  SetStale(false);
  // A second layout pass: after a longer report the first one can run with
  // no width, which leaves centred headings at the left edge.
  setLineWrapMode(QTextEdit::WidgetWidth);
  setLineWrapMode(QTextEdit::NoWrap);
  return true;
}

void ReportViewer::SetBackgroundColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor ReportViewer::BackgroundColour() const { return palette().color(QPalette::Base); }

void ReportViewer::keyPressEvent(QKeyEvent* event) {
  // The report is the program's: nothing can be cut or pasted into it.
  if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
    event->ignore();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace loris
