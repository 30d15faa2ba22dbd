// The Paradox catalogue reader on arbitrary bytes: it must answer with rows,
// rejections or an error, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fan_selection/paradox_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (file == nullptr) return 0;
  const loris::ParadoxReadResult result = loris::ReadParadoxCatalogue(file, "fuzz.db");
  std::fclose(file);
  return result.rows.size() > 1000000 ? 1 : 0;
}
