#include "rtf_source.h"

#include <stdexcept>

#include "common/cp1251.h"
#include "fan_selection/fan_designation.h"

namespace descriptions {

namespace {

// The text width of the description pages: A4 less 2 cm margins, in twips.
constexpr int kTableWidthTwips = 9600;

struct Column {
  std::string heading;
  int width;  // twips
};

// RTF repeats the row definition for every row. Each \cellx holds the running right edge: widths
// 500 and 2000 give \cellx500 and \cellx2500. \brdrw10 is 10 twips, a half-point border on all
// four sides.
std::string RowStart(const std::vector<Column>& columns) {
  std::string row = "\\trowd\\trgaph60\\trleft0\\trqc";
  int right = 0;
  for (const Column& column : columns) {
    right += column.width;
    row +=
        "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
        "\\clbrdrr\\brdrs\\brdrw10\\clvertalc\\cellx" +
        std::to_string(right);
  }
  return row + "\n";
}

// Cell text is inserted as is, so it is read as RTF, and each cell is expected to match a column.
std::string Row(const std::vector<Column>& columns, const std::vector<std::string>& cells,
                bool heading) {
  std::string row = RowStart(columns);
  for (const std::string& cell : cells) {
    row += "\\pard\\intbl\\qc\\fs18" + std::string(heading ? "\\b " : "\\b0 ") + cell + "\\cell\n";
  }
  return row + "\\row\n";
}

std::string Table(const std::vector<Column>& columns,
                  const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> headings;
  for (const Column& column : columns) headings.push_back(column.heading);
  std::string table = Row(columns, headings, true);
  for (const auto& cells : rows) table += Row(columns, cells, false);
  // The closing plain paragraph keeps the text after the marker out of the table, at 10 pt (\fs20
  // counts half-points).
  return table + "\\pard\\sa120\\fs20\\b0\\par\n";
}

// Integer division truncates. SizeTable's widths sum to 93, so its first column becomes 5·9600/93
// = 516 twips, and the scaled total can fall a few twips short of 9600.
std::vector<Column> Scaled(std::vector<Column> columns) {
  int total = 0;
  for (const Column& column : columns) total += column.width;
  for (Column& column : columns) column.width = column.width * kTableWidthTwips / total;
  return columns;
}

}  // namespace

std::string ToCp1251Rtf(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  // The loop relies on DecodeUtf8 moving pos past each character it reads.
  while (pos < utf8.size()) {
    const std::optional<char32_t> code = loris::DecodeUtf8(utf8, pos);
    if (!code) throw std::runtime_error("invalid UTF-8 at byte " + std::to_string(pos));
    if (const std::optional<unsigned char> byte = loris::Cp1251FromCodePoint(*code)) {
      out += static_cast<char>(*byte);
    } else if (*code <= 0xFFFF) {
      out += "\\u" + std::to_string(static_cast<std::int16_t>(*code)) + "?";
    } else {
      throw std::runtime_error("character beyond the basic plane in a description");
    }
  }
  return out;
}

// One row per catalogue row in the given order, numbered from 1, with "+" or "–" for the 600 °C
// rating.
std::string SizeTable(const std::vector<loris::CatalogueRow>& rows) {
  const std::vector<Column> columns = Scaled({{"№", 5},
                                              {"Типоразмер", 22},
                                              {"D, мм", 10},
                                              {"n, об/мин", 12},
                                              {"Полюсов", 11},
                                              {"Фаз", 8},
                                              {"Ny, кВт", 11},
                                              {"600 °C / 2 ч", 14}});
  std::vector<std::vector<std::string>> cells;
  int number = 0;
  for (const loris::CatalogueRow& row : rows) {
    cells.push_back({std::to_string(++number), loris::FanDesignation(row.Name, row.D, row.Polus),
                     std::to_string(row.D), std::to_string(row.N), std::to_string(row.Polus),
                     row.Fazkol ? "3" : "1", row.Ny, row.Stoikost ? "+" : "–"});
  }
  return Table(columns, cells);
}

// A d_600 of zero reads "нет"; otherwise the smallest rated diameter is given.
std::string SeriesTable(const std::vector<SeriesFacts>& series) {
  const std::vector<Column> columns = Scaled({{"Серия", 18},
                                              {"Давление в каталоге", 16},
                                              {"D, мм", 14},
                                              {"n, об/мин", 14},
                                              {"Типо-размеров", 11},
                                              {"600 °C / 2 ч", 17}});
  std::vector<std::vector<std::string>> cells;
  for (const SeriesFacts& facts : series) {
    cells.push_back({facts.name, facts.total_pressure ? "полное" : "статическое",
                     Range(facts.d_min, facts.d_max), Range(facts.n_min, facts.n_max),
                     std::to_string(facts.sizes),
                     facts.d_600 == 0 ? "нет" : "от D = " + std::to_string(facts.d_600) + " мм"});
  }
  return Table(columns, cells);
}

// Replaces only the first occurrence. A source lacking its marker throws, so a description without
// its table fails the run.
std::string ReplaceMarker(std::string text, std::string_view marker,
                          const std::string& replacement) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) {
    throw std::runtime_error("the description has no " + std::string(marker));
  }
  text.replace(at, marker.size(), replacement);
  return text;
}

}  // namespace descriptions
