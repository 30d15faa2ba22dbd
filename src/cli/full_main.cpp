// loris-smoke-cli-full: the whole command line, pages, pictures and the
// catalogue import included; loris-smoke-cli hands those commands to it.
#include "catalogue_command.h"
#include "cli_main.h"
#include "page_output.h"
#include "render_command.h"
#include "sheet_command.h"

int main(int argc, char** argv) {
  static constexpr loris::cli::FullCommands kFull = {
      loris::cli::RunRenderCommand, loris::cli::RunSheetCommand, loris::cli::RunCatalogueCommand,
      loris::cli::WriteReportPages};
  return loris::cli::RunCli(argc, argv, &kFull);
}
