#pragma once
// A help file is read in a process of its own before the program opens it:
// chmlib may crash on a damaged file, and a crash in the program's own
// process would take the user's unsaved calculations with it. The child is
// the program itself, started with kVerifyHelpOption; it opens the file,
// reads every entry and the contents and says by its exit status whether all
// went well. A crash, another status or a child that does not finish in time
// make the file "damaged".
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace loris {

// The hidden argument: `loris-smoke --verify-help FILE`. Without FILE the
// program checks the help it shows and names it on standard output first.
inline constexpr char kVerifyHelpOption[] = "--verify-help";

// Reading the shipped help file takes well under a second; the margin is for
// a loaded machine.
inline constexpr int kHelpCheckTimeoutMs = 5000;

// The child's side, run by main() before anything else: reads `file` whole
// and returns the exit status, 0 when it reads, else 1 with the reason (a
// Russian message) on standard output.
int VerifyHelpFileHere(const std::filesystem::path& file);

// The program started for the check; the running program by default. The
// tests, which are programs of their own, name the real one.
void SetHelpCheckProgram(const QString& program);

// None when `file` read whole in a child process, else the message for the
// user: the child's reason (a missing file, say) or that the file is
// damaged. A file that passed is remembered by its path, size and
// modification time and is not read again while they stay.
std::optional<std::string> CheckHelpFile(const std::filesystem::path& file,
                                         int timeout_ms = kHelpCheckTimeoutMs);

}  // namespace loris
