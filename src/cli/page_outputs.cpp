/*
 * Tells whether any page file is wanted, and checks the JPEG base before anything is written. A
 * base ending in "/" is refused without looking at the disk. Any other base is refused only when
 * it is an existing folder, and a failed check counts as not a folder.
 */
#include "page_outputs.h"

#include <filesystem>
#include <system_error>

namespace loris::cli {

bool AsksForPages(const PageOutputs& outputs) {
  return outputs.jpeg_base || outputs.pdf_path || outputs.chart_path || outputs.drawing_path;
}

std::optional<std::string> PageOutputsProblem(const PageOutputs& outputs) {
  if (!outputs.jpeg_base) return std::nullopt;
  const std::string& base = *outputs.jpeg_base;
  const bool slash = !base.empty() && base.back() == '/';
  std::error_code error;
  if (!slash && !std::filesystem::is_directory(base, error)) return std::nullopt;
  const std::string example = base + (slash ? "" : "/") + "Отчет.jpg";
  return "--jpeg \"" + base + "\": это каталог, а не имя файлов страниц; укажите, например, \"" +
         example + "\"";
}

}  // namespace loris::cli
