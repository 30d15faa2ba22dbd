#pragma once
// The description texts are kept as RTF written in UTF-8, easy to edit and to
// read in a diff; the program and the word processors get them in code page
// 1251, as the header of each file says (\ansicpg1251).
#include <string>
#include <string_view>
#include <vector>

#include "series_facts.h"

namespace descriptions {

// The RTF text in code page 1251: characters the code page holds become its
// bytes, any other as \uN? (N the signed 16-bit code unit). Throws on invalid
// UTF-8.
std::string ToCp1251Rtf(std::string_view utf8);

// A table of the sizes of one series (designation, D, n, poles, phases, the
// 600 °C execution), as RTF text (UTF-8).
std::string SizeTable(const std::vector<loris::CatalogueRow>& rows);

// A table of all series: pressure quoted, diameters, speeds, number of sizes,
// from which size the 600 °C execution is made.
std::string SeriesTable(const std::vector<SeriesFacts>& series);

// Replaces the line holding only `marker` by `replacement`; throws when the
// marker is missing.
std::string ReplaceMarker(std::string text, std::string_view marker,
                          const std::string& replacement);

}  // namespace descriptions
