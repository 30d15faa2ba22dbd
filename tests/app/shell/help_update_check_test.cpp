/*
 * Runs the help update check end to end against a local HTTP server. Each checkOverHttp row fills
 * a temporary folder with an optional local version file and help file, and serves canned answers
 * for the version file and the help file. It then runs RunHelpUpdateCheck and compares the
 * outcome, the paths requested in order, the help bytes left on disk and the local version. Other
 * slots cover a closed port, the ways the check is switched off, how timeouts are read from the
 * settings, and the status bar message the main window shows. init clears the environment,
 * proxies, settings and injected file failures so rows cannot affect one another.
 */
#include "shell/help_update_check.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/file_fault_injection.h"
#include "local_http_server.h"
#include "shell/help_file_check.h"
#include "shell/main_window.h"
#include "shell/program_settings.h"

using namespace loris;
using loris::test::CannedResponse;
using loris::test::HttpResponse;
using loris::test::LocalHttpServer;

Q_DECLARE_METATYPE(loris::test::CannedResponse)
Q_DECLARE_METATYPE(loris::HelpUpdateOutcome)

namespace {

using Kind = CannedResponse::Kind;

// Reads a whole file as raw bytes in binary mode, so nothing is translated. initTestCase checks
// that each result starts with the signature, so a path that cannot be read fails there.
QByteArray ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The explicit length of 16 keeps the embedded zero bytes, where the C-string constructor would
// stop at the first one. These bytes only need to differ from kNewHelp, so a row can tell whether
// the help was replaced.
const QByteArray kOldHelp("ITSF\x03\0\0\0old help", 16);
// What the server sends is read through before it is installed: a real help
// file, and copies of it damaged so that chmlib crashes on them.
const QByteArray kNewHelp = ReadFile(LORIS_SHIPPED_HELP);
const QByteArray kCrashingHelp[] = {ReadFile(LORIS_TEST_DATA_DIR "/help/crash_320.chm"),
                                    ReadFile(LORIS_TEST_DATA_DIR "/help/crash_1432.chm"),
                                    ReadFile(LORIS_TEST_DATA_DIR "/help/crash_2226.chm")};

// Builds the version file the check reads and also saves as the server copy. For example,
// VersionFile(4) gives "[Help]\r\nVersion=4\r\n", and checkOverHttp compares the server copy byte
// for byte with VersionFile(server_version).
QByteArray VersionFile(int version) {
  return "[Help]\r\nVersion=" + QByteArray::number(version) + "\r\n";
}

// Shorthand for a response written at once and followed by a close, as LocalHttpServer::Answer
// does for kAnswer.
CannedResponse Answer(int status, const QByteArray& body) {
  return CannedResponse{Kind::kAnswer, HttpResponse(status, body)};
}

// Gives the marker "(missing)" when the file cannot be opened, so a row can expect an absent file
// with a plain byte comparison.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A failed open or a short write is recorded as a test failure. The macro returns only from this
// helper, so the caller goes on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A folder of the test's own in the state the row asks for.
struct HelpFolder {
  // The temporary folder is removed together with the HelpFolder, so every row starts from an
  // empty folder.
  QTemporaryDir dir;
  QString Help() const { return dir.filePath(QStringLiteral("LORIS_Smoke.chm")); }
  QString LocalIni() const { return dir.filePath(QStringLiteral("LORIS_Smoke.ini")); }
  // The version file fetched from the server is kept under this "$" name beside the local one.
  // checkOverHttp expects it after any answered version request and expects it absent when the
  // server was unreachable.
  QString ServerCopy() const { return dir.filePath(QStringLiteral("LORIS_Smoke$.ini")); }
  std::filesystem::path Path() const { return dir.path().toStdString(); }
  // A build tree's: the update writes where the shipped help lies.
  HelpFolders Folders() const { return {Path(), Path()}; }
  // Reads the version with the same ReadHelpVersion the check uses. When no local file exists it
  // yields 0, as the "damaged help file, none before" row expects.
  int LocalVersion() const { return ReadHelpVersion(LocalIni().toStdString()); }
};

// Stores the server address and both timeouts in the program settings the check reads. The
// 10-second total still bounds any row whose server stalls.
void PointSettingsAt(const QString& server) {
  QSettings settings = ProgramSettings();
  settings.setValue(QLatin1String(kHelpServerKey), server);
  // Short enough that a silent server costs the test little.
  settings.setValue(QLatin1String(kHelpIdleTimeoutKey), 0.3);
  settings.setValue(QLatin1String(kHelpTotalTimeoutKey), 10);
}

}  // namespace

class HelpUpdateCheckTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void checkOverHttp_data();
  void checkOverHttp();
  void unreachableServerChangesNothing();
  void checkIsOff_data();
  void checkIsOff();
  void timeoutsFromTheSettings_data();
  void timeoutsFromTheSettings();
  void mainWindowSaysWhatTheCheckDid_data();
  void mainWindowSaysWhatTheCheckDid();
};

void HelpUpdateCheckTest::initTestCase() {
  QVERIFY(kNewHelp.startsWith("ITSF"));
  // The damaged copies pass the signature test, so only the read-through
  // check can keep them out.
  for (const QByteArray& damaged : kCrashingHelp) QVERIFY(damaged.startsWith("ITSF"));
  // Every slot reads downloads through the real program, so the crashing copies are examined by
  // that checker instead of inside the test's own process.
  SetHelpCheckProgram(QStringLiteral(LORIS_PROGRAM));
}

void HelpUpdateCheckTest::init() {
  // The tests of the windows run with the check off; these turn it on.
  qunsetenv(kHelpUpdateEnvironment);
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy"}) {
    qunsetenv(name);
  }
  // Clearing the settings returns the server, timeouts and enabled state to their defaults, which
  // timeoutsFromTheSettings relies on.
  ProgramSettings().clear();
  ClearFileFailures();
}

void HelpUpdateCheckTest::checkOverHttp_data() {
  QTest::addColumn<int>("local_version");  // -1: no local version file
  QTest::addColumn<bool>("help_present");
  QTest::addColumn<CannedResponse>("version_response");
  QTest::addColumn<CannedResponse>("help_response");
  QTest::addColumn<HelpUpdateOutcome>("outcome");
  // How many of the two paths, taken in order, the server must have been asked for: 1 means only
  // the version file was requested.
  QTest::addColumn<int>("requests");
  QTest::addColumn<QByteArray>("help_after");
  QTest::addColumn<int>("local_version_after");

  const CannedResponse new_help = Answer(200, kNewHelp);
  // A stalled response never writes a byte and never closes, so only the client's own idle timeout
  // ends that request.
  const CannedResponse silent{Kind::kStall, {}, 0};
  using O = HelpUpdateOutcome;
  // Equal versions with the help present: only the version file is fetched and nothing on disk
  // changes.
  QTest::newRow("same version, help present")
      << 3 << true << Answer(200, VersionFile(3)) << new_help << O::kUpToDate << 1 << kOldHelp << 3;
  QTest::newRow("newer on the server") << 3 << true << Answer(200, VersionFile(4)) << new_help
                                       << O::kInstalled << 2 << kNewHelp << 4;
  // A missing help file is downloaded even when the versions match. The local version stays 3
  // because the server's is 3 as well.
  QTest::newRow("help deleted, same version") << 3 << false << Answer(200, VersionFile(3))
                                              << new_help << O::kInstalled << 2 << kNewHelp << 3;
  QTest::newRow("no local version file") << -1 << true << Answer(200, VersionFile(2)) << new_help
                                         << O::kInstalled << 2 << kNewHelp << 2;
  QTest::newRow("version file 404") << 3 << true << Answer(404, "<html>Not Found</html>")
                                    << new_help << O::kServerUnreachable << 1 << kOldHelp << 3;
  // When the version request fails nothing else is fetched, so a help file that was missing stays
  // missing.
  QTest::newRow("version file 500") << 3 << false << Answer(500, "<html>Error</html>") << new_help
                                    << O::kServerUnreachable << 1 << QByteArray("(missing)") << 3;
  QTest::newRow("version file silent")
      << 3 << true << silent << new_help << O::kServerUnreachable << 1 << kOldHelp << 3;
  QTest::newRow("help file 404") << 3 << true << Answer(200, VersionFile(4))
                                 << Answer(404, "<html>Not Found</html>") << O::kHelpDownloadFailed
                                 << 2 << kOldHelp << 3;
  QTest::newRow("help file 500") << 3 << true << Answer(200, VersionFile(4))
                                 << Answer(500, "<html>Error</html>") << O::kHelpDownloadFailed << 2
                                 << kOldHelp << 3;
  // Content-Length announces 4096 bytes more than are sent before the close. The download ends
  // short and must not be installed.
  QTest::newRow("help file cut short")
      << 3 << true << Answer(200, VersionFile(4))
      << CannedResponse{Kind::kAnswer, HttpResponse(200, kNewHelp, {}, kNewHelp.size() + 4096)}
      << O::kHelpDownloadFailed << 2 << kOldHelp << 3;
  QTest::newRow("help file silent") << 3 << true << Answer(200, VersionFile(4)) << silent
                                    << O::kHelpDownloadFailed << 2 << kOldHelp << 3;
  // Each crashing copy passes the signature test but is refused by the read-through check, which
  // leaves the old help and version 3 in place.
  for (int i = 0; i < 3; ++i) {
    const QByteArray& damaged = kCrashingHelp[i];
    QTest::addRow("damaged help file %d", i)
        << 3 << true << Answer(200, VersionFile(4)) << Answer(200, damaged) << O::kDamagedHelpFile
        << 2 << kOldHelp << 3;
  }
  // With no earlier help or version file, a refused download leaves neither behind, so
  // ReadHelpVersion yields 0.
  QTest::newRow("damaged help file, none before")
      << -1 << false << Answer(200, VersionFile(4)) << Answer(200, kCrashingHelp[0])
      << O::kDamagedHelpFile << 2 << QByteArray("(missing)") << 0;
  // A 200 answer whose body lacks the help signature is reported as a separate outcome from a
  // damaged help file.
  QTest::newRow("error page sent as success")
      << 3 << true << Answer(200, VersionFile(4))
      << Answer(200, "<html><body>Страница не найдена</body></html>") << O::kNotAHelpFile << 2
      << kOldHelp << 3;
}

void HelpUpdateCheckTest::checkOverHttp() {
  QFETCH(int, local_version);
  QFETCH(bool, help_present);
  QFETCH(CannedResponse, version_response);
  QFETCH(CannedResponse, help_response);
  QFETCH(HelpUpdateOutcome, outcome);
  QFETCH(int, requests);
  QFETCH(QByteArray, help_after);
  QFETCH(int, local_version_after);

  HelpFolder folder;
  if (local_version >= 0) WriteAll(folder.LocalIni(), VersionFile(local_version));
  if (help_present) WriteAll(folder.Help(), kOldHelp);
  LocalHttpServer server;
  server.Serve("/softhelp/LORIS_Smoke.ini", version_response);
  server.Serve("/softhelp/LORIS_Smoke.chm", help_response);
  PointSettingsAt(server.Url() + "/");

  const std::optional<HelpUpdateResult> result = RunHelpUpdateCheck(folder.Folders());
  // The check gives a result whenever it is switched on; checkIsOff expects no result.
  QVERIFY(result);
  QCOMPARE(result->outcome, outcome);
  const QList<QByteArray> all{"/softhelp/LORIS_Smoke.ini", "/softhelp/LORIS_Smoke.chm"};
  // mid(0, requests) keeps the first one or two paths, so both the order and the number of
  // requests are checked.
  QCOMPARE(server.RequestedPaths(), all.mid(0, requests));
  QCOMPARE(ReadAll(folder.Help()), help_after);
  QCOMPARE(folder.LocalVersion(), local_version_after);
  // No LORIS_Smoke$.chm may remain after any outcome, including refused or cut-short downloads.
  QVERIFY(!QFile::exists(folder.dir.filePath(QStringLiteral("LORIS_Smoke$.chm"))));
  // The server copy of the version file is written only when the server answered; otherwise it
  // must not exist.
  if (outcome == HelpUpdateOutcome::kServerUnreachable) {
    QVERIFY(!QFile::exists(folder.ServerCopy()));
  } else {
    QCOMPARE(ReadAll(folder.ServerCopy()), VersionFile(result->server_version));
  }
}

void HelpUpdateCheckTest::unreachableServerChangesNothing() {
  HelpFolder folder;
  WriteAll(folder.Help(), kOldHelp);
  // ClosedPort returns a port that was free a moment ago, so the connection is refused.
  PointSettingsAt(QStringLiteral("http://127.0.0.1:%1").arg(test::ClosedPort()));
  const std::optional<HelpUpdateResult> result = RunHelpUpdateCheck(folder.Folders());
  QVERIFY(result);
  QCOMPARE(result->outcome, HelpUpdateOutcome::kServerUnreachable);
  // The listing includes hidden files, so it shows that neither a server copy nor a partial
  // download was written.
  QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"LORIS_Smoke.chm"});
}

void HelpUpdateCheckTest::checkIsOff_data() {
  QTest::addColumn<QString>("server");  // "local": the test's server
  QTest::addColumn<QByteArray>("environment");
  // Both spellings of the value must switch the check off, so the environment value is compared
  // without regard to case.
  QTest::newRow("switched off") << "local" << QByteArray("off");
  QTest::newRow("switched off, upper case") << "local" << QByteArray("OFF");
  QTest::newRow("no server") << "" << QByteArray();
  // Addresses with the ftp or file scheme switch the check off just as an empty address does.
  QTest::newRow("ftp server") << "ftp://127.0.0.1" << QByteArray();
  QTest::newRow("file address") << "file:///tmp" << QByteArray();
}

void HelpUpdateCheckTest::checkIsOff() {
  QFETCH(QString, server);
  QFETCH(QByteArray, environment);
  LocalHttpServer local;
  local.Serve("/softhelp/LORIS_Smoke.ini", 200, VersionFile(9));
  local.Serve("/softhelp/LORIS_Smoke.chm", 200, kNewHelp);
  PointSettingsAt(server == "local" ? local.Url() : server);
  if (!environment.isEmpty()) qputenv(kHelpUpdateEnvironment, environment);
  HelpFolder folder;
  // When switched off, the check returns no result, asks nothing of the server and creates nothing
  // in the folder.
  QVERIFY(!RunHelpUpdateCheck(folder.Folders()));
  QVERIFY(local.RequestedPaths().isEmpty());
  QVERIFY(QDir(folder.dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void HelpUpdateCheckTest::timeoutsFromTheSettings_data() {
  QTest::addColumn<QVariant>("idle");
  QTest::addColumn<QVariant>("total");
  QTest::addColumn<int>("idle_ms");
  QTest::addColumn<int>("total_ms");
  // Unset values fall back to 10 s idle and 120 s total.
  QTest::newRow("not set") << QVariant() << QVariant() << 10'000 << 120'000;
  QTest::newRow("seconds") << QVariant(5) << QVariant(60) << 5'000 << 60'000;
  // String values are read as seconds with fractions: "0.25" gives 250 ms and "1.5" gives 1500 ms.
  QTest::newRow("fractions") << QVariant("0.25") << QVariant("1.5") << 250 << 1'500;
  // Zero, negative and non-numeric values fall back to the defaults instead of turning a timeout
  // off.
  QTest::newRow("zero and negative") << QVariant(0) << QVariant(-3) << 10'000 << 120'000;
  QTest::newRow("no number") << QVariant("soon") << QVariant("") << 10'000 << 120'000;
}

void HelpUpdateCheckTest::timeoutsFromTheSettings() {
  QFETCH(QVariant, idle);
  QFETCH(QVariant, total);
  QFETCH(int, idle_ms);
  QFETCH(int, total_ms);
  {
    QSettings settings = ProgramSettings();
    if (idle.isValid()) settings.setValue(QLatin1String(kHelpIdleTimeoutKey), idle);
    if (total.isValid()) settings.setValue(QLatin1String(kHelpTotalTimeoutKey), total);
  }
  const HelpUpdateSettings read = ReadHelpUpdateSettings();
  QCOMPARE(read.limits.idle_timeout_ms, idle_ms);
  QCOMPARE(read.limits.total_timeout_ms, total_ms);
  // With only the timeouts set, the server stays the built-in default and the check stays enabled.
  QCOMPARE(read.server, QStringLiteral("https://www.lorisprom.ru"));
  QVERIFY(read.enabled);
}

void HelpUpdateCheckTest::mainWindowSaysWhatTheCheckDid_data() {
  QTest::addColumn<int>("server_version");
  QTest::addColumn<bool>("write_fails");
  QTest::addColumn<QString>("status");
  QTest::addColumn<QByteArray>("help_after");
  QTest::newRow("installed") << 4 << false << "Загружен файл справки" << kNewHelp;
  QTest::newRow("up to date") << 3 << false << "" << kOldHelp;
  QTest::newRow("folder not writable")
      << 4 << true << "Справка не обновлена: Не удается записать файл" << kOldHelp;
}

void HelpUpdateCheckTest::mainWindowSaysWhatTheCheckDid() {
  QFETCH(int, server_version);
  QFETCH(bool, write_fails);
  QFETCH(QString, status);
  QFETCH(QByteArray, help_after);
  HelpFolder folder;
  WriteAll(folder.LocalIni(), VersionFile(3));
  WriteAll(folder.Help(), kOldHelp);
  LocalHttpServer server;
  server.Serve("/softhelp/LORIS_Smoke.ini", 200, VersionFile(server_version));
  server.Serve("/softhelp/LORIS_Smoke.chm", 200, kNewHelp);
  PointSettingsAt(server.Url());
  std::optional<ScopedFileFailure> failure;
  // The injected EACCES failure on a rename stops the install, so the status names the write error
  // and the old help stays.
  if (write_fails) failure.emplace(FileStep::kRename, 1, EACCES);

  TFormMain w;
  // The help folders must be set before show, because showing the window is what starts the check.
  w.SetHelpFolders(folder.Folders());
  w.resize(1024, 768);
  w.show();
  // The check runs on this thread once the first window is open; when the
  // server has been asked, it has ended.
  QTRY_VERIFY(!server.RequestedPaths().isEmpty());
  // Lets the window handle the check's result before its status bar is read.
  QCoreApplication::processEvents();
  QCOMPARE(w.TaskWindows().size(), 1);
  const QString shown = w.statusBar()->currentMessage();
  // An up-to-date result shows no message at all.
  if (status.isEmpty()) {
    QCOMPARE(shown, QString());
  } else {
    QVERIFY2(shown.startsWith(status), qPrintable(shown));
  }
  QCOMPARE(ReadAll(folder.Help()), help_after);
}

QTEST_MAIN(HelpUpdateCheckTest)
#include "help_update_check_test.moc"
