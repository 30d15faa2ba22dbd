/*
 * Keeps an RTF font table in a hash keyed by font number and turns each entry's names into a
 * family to draw with. ResolveFamily prefers the alternative name, otherwise strips one script
 * suffix from the name, and MetricCompatibleFamily then swaps a few common families for ones with
 * the same metrics. Family caches that result in the entry on first use.
 */
#include "reports/rtf_font_table.h"

#include <array>
#include <utility>

#include "reports/rtf_reader.h"

namespace loris {

QString MetricCompatibleFamily(QStringView family) {
  static constexpr std::array<std::pair<QStringView, QStringView>, 7> kSubstitutes = {{
      {u"Arial", u"Liberation Sans"},
      {u"Helvetica", u"Liberation Sans"},
      {u"Arial Narrow", u"Liberation Sans Narrow"},
      {u"Times New Roman", u"Liberation Serif"},
      {u"Times", u"Liberation Serif"},
      {u"Courier New", u"Liberation Mono"},
      {u"Courier", u"Liberation Mono"},
  }};
  for (const auto& [original, substitute] : kSubstitutes) {
    // The match is exact apart from case, so "arial" is replaced but "Arial Black" passes through
    // unchanged.
    if (family.compare(original, Qt::CaseInsensitive) == 0) return substitute.toString();
  }
  return family.toString();
}

namespace rtf {

QString ResolveFamily(QStringView name, QStringView alternative) {
  // Names that Windows gives one family for each script it covers.
  static constexpr std::array<QStringView, 9> kScriptSuffixes = {
      u" CYR",      u" Greek",    u" Baltic",       u" CE",         u" Tur",
      u" (Hebrew)", u" (Arabic)", u" (Vietnamese)", u" Vietnamese",
  };
  QStringView family = alternative.trimmed();
  if (family.isEmpty()) {
    family = name.trimmed();
    for (QStringView suffix : kScriptSuffixes) {
      // Only the first matching suffix is removed, and only when text remains before it: "Arial
      // CYR" becomes "Arial", then "Liberation Sans".
      if (family.size() > suffix.size() && family.endsWith(suffix, Qt::CaseInsensitive)) {
        family.chop(suffix.size());
        break;
      }
    }
  }
  return MetricCompatibleFamily(family.trimmed());
}

FontEntry& FontTable::Define(int number) {
  FontEntry& entry = fonts_[number];
  // A font number defined again starts over, without the old names, charset or cached family.
  entry = FontEntry{};
  return entry;
}

FontEntry* FontTable::Find(int number) {
  auto found = fonts_.find(number);
  return found == fonts_.end() ? nullptr : &found.value();
}

void FontTable::Restore(int number, const FontEntry* entry) {
  if (entry != nullptr) {
    fonts_[number] = *entry;
  } else {
    fonts_.remove(number);
  }
}

const QString& FontTable::Family(FontEntry& entry) {
  if (entry.family.isEmpty()) entry.family = ResolveFamily(entry.name, entry.alternative);
  return entry.family;
}

}  // namespace rtf
}  // namespace loris
