#pragma once
// The program without Qt and pxlib hands a command that needs them to
// loris-smoke-cli-full: beside it in a build tree, in ../libexec when
// installed. Only those two places are tried, found from the running
// program's own file, never from PATH or the environment.
namespace loris::cli {

// Runs the full program in this process's place with the same arguments; it
// returns only when that program cannot be started, with status 1 after
// saying why.
int HandToFullProgram(char** argv);

}  // namespace loris::cli
