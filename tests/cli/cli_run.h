#pragma once
// One run of loris-smoke-cli for the C++ tests of the command line, as the
// CMake driver (run_cli.cmake) runs it for the others.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace loris::testing {

struct CliRun {
  int status = -1;  // the exit status; -1 when the program crashed or did not finish
  QByteArray out;
  QString err;
};

inline CliRun RunCli(const QStringList& arguments, const QProcessEnvironment& environment =
                                                       QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(LORIS_CLI_PATH), arguments);
  CliRun run;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    run.err = QStringLiteral("the program did not finish within two minutes");
    return run;
  }
  run.out = process.readAllStandardOutput();
  run.err = QString::fromUtf8(process.readAllStandardError());
  if (process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
  return run;
}

}  // namespace loris::testing
