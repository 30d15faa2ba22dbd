/*
 * Checks that the bytes, after leading white space, open an RTF group, then clears the document
 * and runs the parser with undo recording off; RtfToDocument does the same for a new document.
 */
#include "reports/rtf_reader.h"

#include <QTextDocument>

#include "reports/rtf_parser.h"

namespace loris {

bool ReadRtf(QByteArrayView rtf, QTextDocument* document, QString* error) {
  if (document == nullptr) {
    if (error != nullptr) *error = QStringLiteral("Нет документа, в который читать RTF.");
    return false;
  }
  document->clear();
  qsizetype start = 0;
  // Only space, tab, CR and LF are skipped.
  while (start < rtf.size() &&
         (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n')) {
    ++start;
  }
  const QByteArrayView body = rtf.sliced(start);
  if (!body.startsWith("{\\rtf")) {
    if (error != nullptr) {
      *error = QStringLiteral("Данные не являются документом RTF: они не начинаются с «{\\rtf».");
    }
    return false;
  }
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);  // nothing to undo, and no copy of every insertion
  rtf::Parser(body, document).Read();
  // The caller's undo setting comes back after reading.
  document->setUndoRedoEnabled(undo);
  if (error != nullptr) error->clear();
  return true;
}

std::unique_ptr<QTextDocument> RtfToDocument(QByteArrayView rtf) {
  auto document = std::make_unique<QTextDocument>();
  // A new document whose bytes are not RTF is freed here.
  if (!ReadRtf(rtf, document.get())) return nullptr;
  return document;
}

}  // namespace loris
