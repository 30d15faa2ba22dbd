#pragma once
// The picture files of a chosen size that lie in the program's data folder:
// its dimension drawing, named after the designation, and the photograph of
// its series.
#include <string>
#include <string_view>

namespace loris {

// The first 25 characters of the designation and ".bmp".
std::string DrawingFileName(std::string_view designation);
std::string DrawingCaption(std::string_view designation);

// The series of a designation: its text up to the first blank.
std::string PhotoSeries(std::string_view designation);
// series + "b.bmp" for the sizes from "ГАРТ 3,15-4-3" to "ГАРТ 4,5-8-3", whose
// photograph differs from the rest of the series; else series + ".bmp".
std::string PhotoFileName(std::string_view designation);
std::string PhotoCaption(std::string_view designation);
// The text shown when the photograph cannot be loaded.
std::string MissingPhotoText(std::string_view file_name);

}  // namespace loris
