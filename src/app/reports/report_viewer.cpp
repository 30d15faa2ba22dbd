#include "reports/report_viewer.h"

#include <QKeyEvent>

#include "reports/rtf_reader.h"

namespace loris {

ReportViewer::ReportViewer(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QTextEdit::NoWrap);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Scrolling only: no caret, no selection, so nothing can reach the clipboard.
  setTextInteractionFlags(Qt::NoTextInteraction);
  setUndoRedoEnabled(false);
  setAcceptDrops(false);
}

bool ReportViewer::LoadRtf(const QByteArray& rtf) {
  if (!ReadRtf(QByteArrayView(rtf), document())) {
    clear();
    rtf_.clear();
    return false;
  }
  rtf_ = rtf;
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
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Paste)) {
    event->ignore();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace loris
