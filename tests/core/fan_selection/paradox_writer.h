/*
 * Builds a Paradox table from CatalogueRow values through pxlib. A fixed field layout plus
 * numbered curve columns, minus any column named in `leave_out`, becomes a pxlib field array and
 * creates the file. Each row is then packed field by field into one reused, zeroed record buffer
 * and appended. A curve value that is absent leaves its bytes zero. The function returns false
 * only when pxlib cannot create the file.
 */
#pragma once
// Writes catalogue tables as Paradox files with pxlib, code page 1251, for
// the import tests and the fuzz seeds.
// pxlib declares its functions without C linkage markers.
extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "fan_selection/catalogue_row.h"

namespace loris::testing {

// Writes `rows`; a column named in `leave_out` is not in the table.
inline bool WriteParadoxTable(const std::string& path, const std::vector<CatalogueRow>& rows,
                              const std::string& leave_out = "") {
  // Each field has a name, a pxlib type code and its byte width in the record; record offsets
  // below are the running sum of these widths in layout order.
  struct Field {
    std::string name;
    char type;
    int length;
  };
  std::vector<Field> layout = {
      {"Name", pxfAlpha, 25},      {"D", pxfShort, 2},        {"N", pxfShort, 2},
      {"Polus", pxfShort, 2},      {"Fazkol", pxfLogical, 1}, {"Davlen", pxfLogical, 1},
      {"Stoikost", pxfLogical, 1}, {"Money", pxfCurrency, 8}, {"Money600", pxfCurrency, 8},
      {"Massa", pxfNumber, 8},     {"Ny", pxfAlpha, 10}};
  // Curve columns are named "1" up to kCurveColumns; the fallback branch of the packing loop turns
  // the name back into a column number with stoi.
  for (int k = 1; k <= kCurveColumns; ++k) layout.push_back({std::to_string(k), pxfNumber, 8});
  layout.push_back({"LogMarks", pxfLogical, 1});
  layout.push_back({"MarksPosition", pxfNumber, 8});
  // A `leave_out` that matches no name, such as the default empty string, removes nothing; because
  // packing walks this same vector, a removed column is also skipped there.
  std::erase_if(layout, [&](const Field& f) { return f.name == leave_out; });

  pxdoc_t* px = PX_new();
  // pxlib owns the field array and names and frees them with the document.
  auto* fields =
      static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * layout.size(), "test fields"));
  for (std::size_t i = 0; i < layout.size(); ++i) {
    fields[i].px_fname = static_cast<char*>(px->malloc(px, layout[i].name.size() + 1, "name"));
    std::memcpy(fields[i].px_fname, layout[i].name.c_str(), layout[i].name.size() + 1);
    fields[i].px_ftype = layout[i].type;
    fields[i].px_flen = layout[i].length;
    fields[i].px_fdc = 0;
  }
  // On failure the document, with the field array it owns, is released before returning.
  if (PX_create_file(px, fields, static_cast<int>(layout.size()), path.c_str(),
                     pxfFileTypNonIndexDB) < 0) {
    PX_delete(px);
    return false;
  }
  PX_set_value(px, "codepage", 1251);
  // The buffer is sized by pxlib's own record size and reused for every row.
  std::vector<char> data(static_cast<std::size_t>(PX_get_recordsize(px)));
  for (const CatalogueRow& row : rows) {
    // Zeroing per row keeps a skipped field from carrying bytes over from the previous row.
    std::fill(data.begin(), data.end(), 0);
    int offset = 0;
    for (const Field& f : layout) {
      char* p = data.data() + offset;
      // The offset advances before the `continue` below, so a skipped field still keeps its place
      // in the record.
      offset += f.length;
      std::string text;
      double number = 0;
      bool has_value = true;
      if (f.name == "Name")
        text = row.Name;
      else if (f.name == "Ny")
        text = row.Ny;
      else if (f.name == "D")
        number = row.D;
      else if (f.name == "N")
        number = row.N;
      else if (f.name == "Polus")
        number = row.Polus;
      else if (f.name == "Fazkol")
        number = row.Fazkol;
      else if (f.name == "Davlen")
        number = row.Davlen;
      else if (f.name == "Stoikost")
        number = row.Stoikost;
      else if (f.name == "Money")
        number = row.Money;
      else if (f.name == "Money600")
        number = row.Money600;
      else if (f.name == "Massa")
        number = row.Massa;
      else if (f.name == "LogMarks")
        number = row.LogMarks;
      else if (f.name == "MarksPosition")
        number = row.MarksPosition;
      else {
        // Only curve columns reach this branch, since every other layout name is matched above.
        const std::optional<double>& value = row.Column(std::stoi(f.name));
        has_value = value.has_value();
        number = value.value_or(0);
      }
      if (!has_value) continue;  // zero bytes are an empty field
      switch (f.type) {
        case pxfAlpha: {
          // Texts are stored in the table's code page.
          std::string bytes = Utf8ToCp1251(text).bytes;
          PX_put_data_alpha(px, p, f.length, bytes.data());
          break;
        }
        case pxfShort:
          // Short and logical fields truncate the double; a bool member arrives as 0 or 1.
          PX_put_data_short(px, p, f.length, static_cast<short>(number));
          break;
        case pxfLogical:
          PX_put_data_byte(px, p, f.length, static_cast<char>(number));
          break;
        // Currency and number fields are both written as doubles into their 8 bytes.
        default:
          PX_put_data_double(px, p, f.length, number);
      }
    }
    PX_put_record(px, data.data());
  }
  PX_close(px);
  PX_delete(px);
  return true;
}

}  // namespace loris::testing
