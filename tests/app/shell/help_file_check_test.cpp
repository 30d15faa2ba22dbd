#include "shell/help_file_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>

using namespace loris;

namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(LORIS_PROGRAM);
const fs::path kShippedHelp = LORIS_SHIPPED_HELP;
const QString kCrashing = QStringLiteral(LORIS_TEST_DATA_DIR "/help/");

// A stand-in for the program that leaves `marker` behind and then does what
// `body` says, whatever it is asked.
QString WriteScript(const QTemporaryDir& dir, const QString& body, const QString& marker) {
  const QString path = dir.filePath(QStringLiteral("checker.sh"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(("#!/bin/sh\ntouch '" + marker + "'\n" + body + "\n").toUtf8());
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// A copy of the shipped help no earlier check has seen.
fs::path FreshCopy(const QTemporaryDir& dir, const char* name = "LORIS_Smoke.chm") {
  const fs::path copy = fs::path(dir.path().toStdString()) / name;
  fs::copy_file(kShippedHelp, copy, fs::copy_options::overwrite_existing);
  return copy;
}

}  // namespace

class HelpFileCheckTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { SetHelpCheckProgram(kProgram); }
  void theProgramReadsTheFileInAChild_data();
  void theProgramReadsTheFileInAChild();
  void crashesTimeOutsAndOtherStatusesMeanDamaged_data();
  void crashesTimeOutsAndOtherStatusesMeanDamaged();
  void aPassedFileIsNotReadAgainUntilItChanges();
};

void HelpFileCheckTest::theProgramReadsTheFileInAChild_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("reason");  // empty: the file passes
  QTest::newRow("shipped help") << QString::fromStdString(kShippedHelp.string()) << QString();
  for (const char* name : {"crash_320.chm", "crash_1432.chm", "crash_2226.chm"}) {
    QTest::newRow(name) << kCrashing + QLatin1String(name) << QStringLiteral("поврежден");
  }
  // The child's own reason comes through.
  QTest::newRow("missing") << kCrashing + QStringLiteral("no_such.chm")
                           << QStringLiteral("не найден");
  QTest::newRow("a folder") << kCrashing << QStringLiteral("это не обычный файл");
}

void HelpFileCheckTest::theProgramReadsTheFileInAChild() {
  QFETCH(QString, file);
  QFETCH(QString, reason);
  const std::optional<std::string> refused = CheckHelpFile(file.toStdString());
  if (reason.isEmpty()) {
    QVERIFY2(!refused, refused ? refused->c_str() : "");
    return;
  }
  QVERIFY(refused);
  const QString message = QString::fromStdString(*refused);
  QVERIFY2(message.contains(reason), qPrintable(message));
  QVERIFY2(message.contains(file), qPrintable(message));
}

void HelpFileCheckTest::crashesTimeOutsAndOtherStatusesMeanDamaged_data() {
  QTest::addColumn<QString>("body");
  QTest::addColumn<QString>("reason");
  QTest::newRow("killed by a signal") << "kill -SEGV $$"
                                      << "поврежден";
  QTest::newRow("status 3") << "exit 3"
                            << "поврежден";
  QTest::newRow("status 1 without a reason") << "exit 1"
                                             << "поврежден";
  QTest::newRow("status 1 with a reason") << "echo 'Файл справки занят.'; exit 1"
                                          << "Файл справки занят.";
  QTest::newRow("no answer in time") << "exec sleep 30"
                                     << "поврежден";
}

void HelpFileCheckTest::crashesTimeOutsAndOtherStatusesMeanDamaged() {
  QFETCH(QString, body);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("ran"));
  SetHelpCheckProgram(WriteScript(dir, body, marker));
  const auto start = std::chrono::steady_clock::now();
  const std::optional<std::string> refused = CheckHelpFile(FreshCopy(dir), 1000);
  // The hanging child is not waited for beyond the time-out.
  QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(20));
  QVERIFY(QFile::exists(marker));
  QVERIFY(refused);
  QVERIFY2(QString::fromStdString(*refused).contains(reason), refused->c_str());
}

void HelpFileCheckTest::aPassedFileIsNotReadAgainUntilItChanges() {
  QTemporaryDir dir;
  const fs::path copy = FreshCopy(dir);
  QVERIFY(!CheckHelpFile(copy));

  // Same path, size and time: the refusing checker is not even started.
  const QString marker = dir.filePath(QStringLiteral("ran"));
  SetHelpCheckProgram(WriteScript(dir, QStringLiteral("exit 3"), marker));
  QVERIFY(!CheckHelpFile(copy));
  QVERIFY(!CheckHelpFile(fs::path(dir.path().toStdString()) / "." / "LORIS_Smoke.chm"));
  QVERIFY(!QFile::exists(marker));

  // A newer modification time is another file: read again, and refused.
  fs::last_write_time(copy, fs::last_write_time(copy) + std::chrono::seconds(1));
  QVERIFY(CheckHelpFile(copy));
  QVERIFY(QFile::exists(marker));
  // A refusal is not remembered: once readable, the file passes.
  SetHelpCheckProgram(kProgram);
  QVERIFY(!CheckHelpFile(copy));

  // Another file of the same size and time elsewhere is read for itself.
  QFile::remove(marker);
  SetHelpCheckProgram(WriteScript(dir, QStringLiteral("exit 3"), marker));
  const fs::path other = FreshCopy(dir, "other.chm");
  fs::last_write_time(other, fs::last_write_time(copy));
  QVERIFY(CheckHelpFile(other));
  QVERIFY(QFile::exists(marker));
}

QTEST_MAIN(HelpFileCheckTest)
#include "help_file_check_test.moc"
