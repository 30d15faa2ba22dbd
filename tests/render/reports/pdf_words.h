#pragma once
// The words of a PDF with their boxes, read back with `pdftotext -bbox`
// (poppler-utils) and given in sheet pixels (96 per inch from the paper's
// top left corner), and the phrases they make on a line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTextDocument>
#include <vector>

namespace loris::test {

struct PdfWord {
  int page = 0;  // from 0
  double x = 0, y = 0, right = 0, bottom = 0;
  QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& path) {
  std::vector<PdfWord> words;
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext is needed to read the PDF back (Debian package poppler-utils)";
    return words;
  }
  QProcess process;
  process.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       path, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return words;
  }
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression tag(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  constexpr double kPixelsPerPoint = 96.0 / 72.0;
  int page = -1;
  for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    QTextDocument unescape;
    unescape.setHtml(m.captured(5));
    words.push_back({page, m.captured(1).toDouble() * kPixelsPerPoint,
                     m.captured(2).toDouble() * kPixelsPerPoint,
                     m.captured(3).toDouble() * kPixelsPerPoint,
                     m.captured(4).toDouble() * kPixelsPerPoint, unescape.toPlainText()});
  }
  return words;
}

// Words joined into phrases: a word continues the phrase before it when it
// stands on the same line a space or so to its right.
inline std::vector<PdfWord> PdfPhrases(const std::vector<PdfWord>& words) {
  std::vector<PdfWord> phrases;
  for (const PdfWord& word : words) {
    if (!phrases.empty()) {
      PdfWord& last = phrases.back();
      const double gap = word.x - last.right;
      if (last.page == word.page && std::abs(last.y - word.y) < 1 && gap > -0.5 && gap < 6) {
        last.text += QLatin1Char(' ') + word.text;
        last.right = word.right;
        continue;
      }
    }
    phrases.push_back(word);
  }
  return phrases;
}

}  // namespace loris::test
