/*
 * Runs "render". --jpeg and --pdf take the next word, the first word not starting with '-' is the
 * input, and any other word is refused, including a second input or an empty word. Missing input
 * or missing outputs print the usage; every failure exits with status 1.
 */
#include "render_command.h"

#include <optional>
#include <string>

#include "common/file_reader.h"
#include "page_output.h"
#include "report_command.h"

namespace loris::cli {

int RunRenderCommand(int argc, char** argv) {
  std::string input;
  PageOutputs outputs;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--jpeg" && has_value) {
      outputs.jpeg_base = argv[++i];
    } else if (arg == "--pdf" && has_value) {
      outputs.pdf_path = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
      input = arg;
    } else {
      std::fprintf(stderr, "loris-smoke-cli render: лишний аргумент \"%s\" (см. --help)\n",
                   arg.c_str());
      return kExitUsageOrFile;
    }
  }
  // The input is checked before the JPEG base, so a bare "render" prints the usage rather than a
  // path error.
  if (input.empty() || (!outputs.jpeg_base && !outputs.pdf_path)) {
    std::fprintf(stderr, "Использование:\n");
    PrintRenderUsage(stderr);
    return kExitUsageOrFile;
  }

  if (const std::optional<std::string> problem = PageOutputsProblem(outputs)) {
    std::fprintf(stderr, "loris-smoke-cli render: %s\n", problem->c_str());
    return kExitUsageOrFile;
  }

  // Only a regular file of a sane size: a folder, a device or a pipe is
  // refused at once instead of being read forever.
  const FileReadResult rtf = ReadInputFile(input);
  if (!rtf.ok()) {
    std::fprintf(stderr, "loris-smoke-cli render: %s\n", rtf.error.c_str());
    return kExitUsageOrFile;
  }
  if (const auto error = WriteReportPages(rtf.bytes, outputs)) {
    std::fprintf(stderr, "loris-smoke-cli render: %s\n", error->c_str());
    return kExitUsageOrFile;
  }
  return kExitSuccess;
}

}  // namespace loris::cli
