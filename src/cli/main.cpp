// loris-smoke-cli: the calculations of ЛОРИС-Дым without windows.
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "catalogue_command.h"
#include "common/file_errors.h"
#include "common/version.h"
#include "render_command.h"
#include "report_command.h"
#include "select_command.h"

namespace {

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "Usage: loris-smoke-cli COMMAND [OPTIONS]\n"
               "\n"
               "ЛОРИС-Дым without windows: calculations of smoke ventilation for batch runs\n"
               "and scripts. Outputs are UTF-8.\n"
               "\n"
               "Options:\n"
               "  --help       show this text and exit\n"
               "  --version    show the program version and exit\n"
               "\n"
               "Commands:\n");
  loris::cli::PrintReportUsage(out);
  loris::cli::PrintRenderUsage(out);
  loris::cli::PrintSelectUsage(out);
  loris::cli::PrintCatalogueUsage(out);
  std::fprintf(out,
               "\n"
               "Exit status: 0 success, 1 usage or file error, 3 a validation message.\n");
}

int RunCommand(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return loris::cli::kExitUsageOrFile;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage(stdout);
    return loris::cli::kExitSuccess;
  }
  if (command == "--version") {
    std::printf("loris-smoke-cli %s\n", loris::kProgramVersion);
    return loris::cli::kExitSuccess;
  }
  if (command == "report") return loris::cli::RunReportCommand(argc - 2, argv + 2);
  if (command == "render") return loris::cli::RunRenderCommand(argc - 2, argv + 2);
  if (command == "select") return loris::cli::RunSelectCommand(argc - 2, argv + 2);
  if (command == "catalogue") return loris::cli::RunCatalogueCommand(argc - 2, argv + 2);
  std::fprintf(stderr, "loris-smoke-cli: unknown command \"%s\" (see --help)\n", command.c_str());
  return loris::cli::kExitUsageOrFile;
}

}  // namespace

// Whatever a command throws ends it with a message and status 1, never with
// an abort and a core dump.
int main(int argc, char** argv) {
  try {
    return RunCommand(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "loris-smoke-cli: %s\n", loris::OutOfMemoryMessage().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "loris-smoke-cli: Ошибка: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "loris-smoke-cli: Неизвестная ошибка.\n");
  }
  return loris::cli::kExitUsageOrFile;
}
