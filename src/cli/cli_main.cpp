/*
 * Dispatches the loris-smoke-cli command line. RunCli wraps RunCommand so that any exception ends
 * as a message and status 1. RunCommand answers the global help and version options itself and
 * runs "report" on its own path. Every other command is looked up in a table of names, runners and
 * usage printers, and a command with no runner is handed to the full program. Both programs share
 * this code and differ only in the FullCommands pointer.
 */
#include "cli_main.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "catalogue_command.h"
#include "command_help.h"
#include "common/file_errors.h"
#include "common/version.h"
#include "diff_command.h"
#include "full_program_handoff.h"
#include "render_command.h"
#include "report_command.h"
#include "select_command.h"
#include "sheet_command.h"
#include "summary_command.h"

namespace {

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "Использование: loris-smoke-cli КОМАНДА [ПАРАМЕТРЫ]\n"
               "\n"
               "ЛОРИС-Дым без окон: расчеты противодымной вентиляции для пакетной\n"
               "обработки и сценариев. Весь вывод в кодировке UTF-8.\n"
               "\n"
               "Параметры:\n"
               "  --help, -h   показать эту справку и выйти\n"
               "  --version    показать версию программы и выйти\n"
               "\n"
               "Команды:\n");
  loris::cli::PrintReportUsage(out);
  loris::cli::PrintRenderUsage(out);
  loris::cli::PrintSelectUsage(out);
  loris::cli::PrintSheetUsage(out);
  loris::cli::PrintCatalogueUsage(out);
  loris::cli::PrintSummaryUsage(out);
  loris::cli::PrintDiffUsage(out);
  std::fprintf(out,
               "\n"
               "Справка по одной команде: loris-smoke-cli КОМАНДА --help\n"
               "Код завершения: 0 успех, 1 ошибка вызова или файла, 3 сообщение проверки\n"
               "исходных данных.\n");
}

int RunCommand(int argc, char** argv, const loris::cli::FullCommands* full) {
  // With no command word, the usage goes to standard error and the call counts as a usage error.
  if (argc < 2) {
    PrintUsage(stderr);
    return loris::cli::kExitUsageOrFile;
  }
  const std::string command = argv[1];
  // The bare word "help" is accepted alongside the two options.
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage(stdout);
    return loris::cli::kExitSuccess;
  }
  if (command == "--version") {
    std::printf("loris-smoke-cli %s\n", loris::kProgramVersion);
    return loris::cli::kExitSuccess;
  }
  struct Command {
    const char* name;
    int (*run)(int, char**);
    void (*print_usage)(std::FILE*);
  };
  // The commands that need Qt or pxlib run in the full program; the program
  // without them hands them over as they were typed.
  const Command commands[] = {
      {"render", full ? full->render : nullptr, loris::cli::PrintRenderUsage},
      {"select", loris::cli::RunSelectCommand, loris::cli::PrintSelectUsage},
      {"sheet", full ? full->sheet : nullptr, loris::cli::PrintSheetUsage},
      {"catalogue", full ? full->catalogue : nullptr, loris::cli::PrintCatalogueUsage},
      {"summary", loris::cli::RunSummaryCommand, loris::cli::PrintSummaryUsage},
      {"diff", loris::cli::RunDiffCommand, loris::cli::PrintDiffUsage},
  };
  // "report" is kept out of the table because its runner takes the page writer as a third
  // argument. It may also answer kHandToFullProgram, which is then turned into a handoff.
  if (command == "report") {
    if (loris::cli::AsksForHelp(argc - 2, argv + 2)) {
      return loris::cli::PrintCommandHelp(loris::cli::PrintReportUsage);
    }
    const int status =
        loris::cli::RunReportCommand(argc - 2, argv + 2, full ? full->report_pages : nullptr);
    return status == loris::cli::kHandToFullProgram ? loris::cli::HandToFullProgram(argv) : status;
  }
  for (const Command& c : commands) {
    if (command != c.name) continue;
    // A command without a runner is handed over before its own help is checked, so the full
    // program answers its --help too.
    if (c.run == nullptr) return loris::cli::HandToFullProgram(argv);
    if (loris::cli::AsksForHelp(argc - 2, argv + 2)) {
      return loris::cli::PrintCommandHelp(c.print_usage);
    }
    return c.run(argc - 2, argv + 2);
  }
  std::fprintf(stderr, "loris-smoke-cli: неизвестная команда \"%s\" (см. --help)\n",
               command.c_str());
  return loris::cli::kExitUsageOrFile;
}

}  // namespace

namespace loris::cli {

// Whatever a command throws ends it with a message and status 1, never with
// an abort and a core dump.
int RunCli(int argc, char** argv, const FullCommands* full) {
  try {
    return RunCommand(argc, argv, full);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "loris-smoke-cli: %s\n", loris::OutOfMemoryMessage().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "loris-smoke-cli: Ошибка: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "loris-smoke-cli: Неизвестная ошибка.\n");
  }
  return loris::cli::kExitUsageOrFile;
}

}  // namespace loris::cli
