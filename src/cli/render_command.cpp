#include "render_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "page_output.h"
#include "report_command.h"

namespace loris::cli {

void PrintRenderUsage(std::FILE* out) {
  std::fprintf(out,
               "  render IN.rtf [--jpeg BASE] [--pdf OUT.pdf]\n"
               "      Lays out an RTF file as report pages (7.5 x 10 in, letterhead, page\n"
               "      numbers) and writes them as BASE_1.jpg, BASE_2.jpg, ... and/or one PDF.\n"
               "      At least one of --jpeg and --pdf is required.\n");
}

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
      std::fprintf(stderr, "loris-smoke-cli render: unexpected argument \"%s\"\n", arg.c_str());
      return kExitUsageOrFile;
    }
  }
  if (input.empty() || (!outputs.jpeg_base && !outputs.pdf_path)) {
    std::fprintf(stderr, "Usage:\n");
    PrintRenderUsage(stderr);
    return kExitUsageOrFile;
  }

  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "loris-smoke-cli render: cannot read \"%s\": %s\n", input.c_str(),
                 std::strerror(errno));
    return kExitUsageOrFile;
  }
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "loris-smoke-cli render: cannot read \"%s\"\n", input.c_str());
    return kExitUsageOrFile;
  }
  if (const auto error = WriteReportPages(rtf, outputs)) {
    std::fprintf(stderr, "loris-smoke-cli render: %s\n", error->c_str());
    return kExitUsageOrFile;
  }
  return kExitSuccess;
}

}  // namespace loris::cli
