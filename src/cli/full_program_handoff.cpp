/*
 * Finds the running program's file through /proc/self/exe and replaces this process with the full
 * program, trying the folder beside it first and then ../libexec. Each failed execv records its
 * errno and the path it tried. The final message therefore lists both paths with the last cause.
 * If the program's own file cannot be resolved, status 1 is returned at once.
 */
#include "full_program_handoff.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "report_command.h"

namespace loris::cli {
namespace {

constexpr char kFullProgramName[] = "loris-smoke-cli-full";

}  // namespace

int HandToFullProgram(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "loris-smoke-cli: не удается найти собственный файл программы: %s\n",
                 error.message().c_str());
    return kExitUsageOrFile;
  }
  const std::filesystem::path folder = self.parent_path();
  std::string tried;
  int exec_error = ENOENT;
  for (const std::filesystem::path& program :
       {folder / kFullProgramName, folder.parent_path() / "libexec" / kFullProgramName}) {
    // A successful execv discards this process's stdio buffers, so anything still unwritten would
    // be lost without these flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(program.c_str(), argv);
    // Only a failed exec comes back here.
    exec_error = errno;
    if (!tried.empty()) tried += ", ";
    tried += '"';
    tried += program.string();
    tried += '"';
  }
  std::fprintf(stderr,
               "loris-smoke-cli: эту команду выполняет программа %s, она не запускается (%s): "
               "%s\n",
               kFullProgramName, tried.c_str(), std::strerror(exec_error));
  return kExitUsageOrFile;
}

}  // namespace loris::cli
