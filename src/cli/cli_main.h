#pragma once
// loris-smoke-cli: the calculations of ЛОРИС-Дым without windows. One
// command line, two programs: loris-smoke-cli itself, which links neither Qt
// nor pxlib and so starts fast for reports, selections, summaries and diffs,
// and loris-smoke-cli-full, which runs every command itself: pages and
// pictures (Qt) and the catalogue import (pxlib) too. The first hands such a
// command to the second (full_program_handoff.h).
#include "report_command.h"

namespace loris::cli {

// What only the full program does.
struct FullCommands {
  int (*render)(int, char**);
  int (*sheet)(int, char**);
  int (*catalogue)(int, char**);
  ReportPagesWriter report_pages;
};

// The program: the command and its options from the command line, the exit
// status. `full` is none in the program that hands those commands over.
int RunCli(int argc, char** argv, const FullCommands* full);

}  // namespace loris::cli
