#pragma once
// The page files a report command asks for: JPEG pictures, a PDF, the
// pressure picture, the drawing. Writing them needs Qt and is done by the
// full program (page_output.h); this part is known to both programs.
#include <optional>
#include <string>

namespace loris::cli {

struct PageOutputs {
  // Pages BASE_1.jpg, BASE_2.jpg, ...; a ".jpg" at the end of the base (in
  // any case) is the extension of the name chosen, as in the window's save
  // dialog, and does not repeat: "hall.jpg" gives hall_1.jpg.
  std::optional<std::string> jpeg_base;
  std::optional<std::string> pdf_path;
  // The pressure picture of a supply calculation, PNG or PDF by extension.
  std::optional<std::string> chart_path;
  // The schematic of the system, SVG, PDF or PNG by extension.
  std::optional<std::string> drawing_path;
};

// Why the page files cannot be named from the base given, before anything is
// written: a base that is a folder (existing, or ending in "/") would put
// the pages beside it or inside it under a name nobody chose.
std::optional<std::string> PageOutputsProblem(const PageOutputs& outputs);

// Whether any page file is asked for.
bool AsksForPages(const PageOutputs& outputs);

}  // namespace loris::cli
