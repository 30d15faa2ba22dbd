#pragma once
// The font table of an RTF document (\fonttbl): numbers, names, charsets.
#include <QFont>
#include <QHash>
#include <QString>

namespace loris::rtf {

struct FontEntry {
  QString name;         // as written before the ';', e.g. "Arial CYR"
  QString alternative;  // {\*\fname Arial;}: the real family behind a localised name
  bool name_done = false;
  bool alternative_done = false;
  int charset = -1;   // \fcharsetN; -1 when absent
  int code_page = 0;  // \cpgN, else the charset's code page; 0: the document's
  QFont::StyleHint hint = QFont::AnyStyle;  // \fswiss, \froman, ...
  QString family;                           // resolved family, filled on first use
};

class FontTable {
 public:
  // Starts (or restarts, when a later table redefines it) font `number`.
  FontEntry& Define(int number);
  FontEntry* Find(int number);
  // Puts back an entry as it was (nullptr: there was none).
  void Restore(int number, const FontEntry* entry);

  // The family to draw font `entry` with.
  const QString& Family(FontEntry& entry);

 private:
  QHash<int, FontEntry> fonts_;
};

// The family behind a font table entry: the alternative name when given, else
// the name without a script suffix (" CYR", " Greek", ...), then the
// metric-compatible substitute.
QString ResolveFamily(QStringView name, QStringView alternative);

}  // namespace loris::rtf
