/*
 * Tests DownloadToStream against a local HTTP server that each test starts for itself. A case
 * serves a canned answer at a path, downloads it into a byte array that first holds stale bytes,
 * and checks both the returned flag and what is left in the array. The cases cover status codes,
 * the size bound, bodies cut short, redirects, silent and slow servers, refused schemes, an
 * unreachable port, redirects from HTTPS, the User-Agent header and the system proxy. TestLimits
 * keeps the slow cases short, and init clears the proxy variables so that only the proxy test goes
 * through one.
 */
#include "shell/help_download.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include "local_http_server.h"

using namespace loris;
using loris::test::CannedResponse;
using loris::test::HttpResponse;
using loris::test::LocalHttpServer;

// Registered so CannedResponse can serve as a column type in the data-driven tests.
Q_DECLARE_METATYPE(loris::test::CannedResponse)

namespace {

// What a caller had in the stream before: a download that starts must not
// leave any of it.
const QByteArray kStale = "left over from before";

// Short timeouts and a 1000-byte bound keep the tests quick; the rows probe exactly 1000 and 1001
// bytes around that bound.
DownloadLimits TestLimits() {
  DownloadLimits limits;
  limits.idle_timeout_ms = 2000;
  limits.total_timeout_ms = 8000;
  limits.max_bytes = 1000;
  return limits;
}

}  // namespace

class HelpDownloadTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void answers_data();
  void answers();
  void silentOrSlowServerIsGivenUp_data();
  void silentOrSlowServerIsGivenUp();
  void unreachableServerFails();
  void addressesOtherThanHttpAreRefused_data();
  void addressesOtherThanHttpAreRefused();
  void redirectsFromHttps();
  void sendsTheProgramNameAsUserAgent();
  void goesThroughTheSystemProxy();
};

void HelpDownloadTest::init() {
  // The proxy test sets these; every other test talks to 127.0.0.1 directly.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy", "no_proxy"}) {
    // Cleared before each test, because the environment outlives a test function and the proxy
    // test leaves http_proxy set.
    qunsetenv(name);
  }
}

void HelpDownloadTest::answers_data() {
  QTest::addColumn<CannedResponse>("response");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QByteArray>("stream");
  using Kind = CannedResponse::Kind;
  const QByteArray body = "[Help]\r\nVersion=4\r\n";
  // On success the array holds exactly the body: the stale bytes are replaced, not appended to.
  QTest::newRow("200") << CannedResponse{Kind::kAnswer, HttpResponse(200, body)} << true << body;
  QTest::newRow("200 empty") << CannedResponse{Kind::kAnswer, HttpResponse(200, "")} << true
                             << QByteArray();
  // 1000 bytes equal max_bytes and pass; one more fails, and a failed download leaves the array
  // empty.
  QTest::newRow("200 at the size bound")
      << CannedResponse{Kind::kAnswer, HttpResponse(200, QByteArray(1000, 'a'))} << true
      << QByteArray(1000, 'a');
  QTest::newRow("200 above the size bound")
      << CannedResponse{Kind::kAnswer, HttpResponse(200, QByteArray(1001, 'a'))} << false
      << QByteArray();
  // No Content-Length and Connection: close, so the size shows only while reading; 5000 bytes must
  // still fail.
  QTest::newRow("200 without length above the size bound")
      << CannedResponse{Kind::kAnswer,
                        "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'a')}
      << false << QByteArray();
  // An error status fails even though a body arrives, and none of that body is kept.
  QTest::newRow("403") << CannedResponse{Kind::kAnswer, HttpResponse(403, "<html>no</html>")}
                       << false << QByteArray();
  QTest::newRow("404") << CannedResponse{Kind::kAnswer, HttpResponse(404, "<html>gone</html>")}
                       << false << QByteArray();
  QTest::newRow("500") << CannedResponse{Kind::kAnswer, HttpResponse(500, "<html>oops</html>")}
                       << false << QByteArray();
  // The row expects failure and an empty array, not part of the body.
  QTest::newRow("cut short") << CannedResponse{Kind::kAnswer,
                                               HttpResponse(200, QByteArray(100, 'a'), {}, 900)}
                             << false << QByteArray();
  // A relative Location is followed on the same server to /moved, whose text then fills the array.
  QTest::newRow("redirect within http")
      << CannedResponse{Kind::kAnswer, HttpResponse(302, "", "Location: /moved\r\n")} << true
      << QByteArray("moved here");
  // A redirect to a file: address must fail, and nothing from the local file may reach the array.
  QTest::newRow("redirect to a file")
      << CannedResponse{Kind::kAnswer, HttpResponse(302, "", "Location: file:///etc/hostname\r\n")}
      << false << QByteArray();
  // /nowhere is not set up on the server, so following the redirect must end in failure.
  QTest::newRow("redirect to a missing page")
      << CannedResponse{Kind::kAnswer, HttpResponse(301, "", "Location: /nowhere\r\n")} << false
      << QByteArray();
}

void HelpDownloadTest::answers() {
  QFETCH(CannedResponse, response);
  QFETCH(bool, ok);
  QFETCH(QByteArray, stream);
  LocalHttpServer server;
  server.Serve("/softhelp/file", response);
  // Served for every row, but only the redirect row points at it.
  server.Serve("/moved", 200, "moved here");
  // Every row compares the whole array, so any stale bytes left behind would show.
  QByteArray got = kStale;
  QCOMPARE(DownloadToStream(QUrl(server.Url() + "/softhelp/file"), got, TestLimits()), ok);
  QCOMPARE(got, stream);
}

void HelpDownloadTest::silentOrSlowServerIsGivenUp_data() {
  QTest::addColumn<CannedResponse>("response");
  QTest::addColumn<int>("idle_ms");
  QTest::addColumn<int>("total_ms");
  using Kind = CannedResponse::Kind;
  // Accepts the connection and never answers: the idle limit ends it.
  QTest::newRow("silent") << CannedResponse{Kind::kStall, {}, 0} << 300 << 60'000;
  // Sends the headers, then a byte now and then: never idle, the total
  // limit ends it.
  QTest::newRow("dripping") << CannedResponse{Kind::kDrip, HttpResponse(200, "ITSF", {}, 900), 50}
                            << 60'000 << 600;
}

void HelpDownloadTest::silentOrSlowServerIsGivenUp() {
  QFETCH(CannedResponse, response);
  QFETCH(int, idle_ms);
  QFETCH(int, total_ms);
  LocalHttpServer server;
  server.Serve("/softhelp/file", response);
  DownloadLimits limits = TestLimits();
  // Only one limit is short in each row and the other is a minute, so the row shows which limit
  // ended the download.
  limits.idle_timeout_ms = idle_ms;
  limits.total_timeout_ms = total_ms;
  QByteArray got = kStale;
  QElapsedTimer clock;
  clock.start();
  QVERIFY(!DownloadToStream(QUrl(server.Url() + "/softhelp/file"), got, limits));
  QVERIFY(got.isEmpty());
  // Ended by the limit, not by the server (which would never end it).
  QVERIFY2(clock.elapsed() < 20'000, qPrintable(QString::number(clock.elapsed())));
  // A single request: the download that timed out is not tried again.
  QCOMPARE(server.RequestedPaths(), QList<QByteArray>{"/softhelp/file"});
}

void HelpDownloadTest::unreachableServerFails() {
  QByteArray got = kStale;
  // No server is started for this port, so the connection itself fails.
  const QUrl url(QStringLiteral("http://127.0.0.1:%1/softhelp/file").arg(test::ClosedPort()));
  QVERIFY(!DownloadToStream(url, got, TestLimits()));
  // Unlike a refused address, a failed connection empties the array, since the download had
  // already started.
  QVERIFY(got.isEmpty());
}

void HelpDownloadTest::addressesOtherThanHttpAreRefused_data() {
  QTest::addColumn<QString>("url");
  QTest::newRow("file") << "file:///etc/hostname";
  QTest::newRow("ftp") << "ftp://127.0.0.1/softhelp/file";
  QTest::newRow("data") << "data:text/plain,ITSF";
  // http with no host, and an address with no scheme at all, are refused like the other schemes.
  QTest::newRow("no host") << "http:///softhelp/file";
  QTest::newRow("no scheme") << "www.lorisprom.ru/softhelp/file";
}

void HelpDownloadTest::addressesOtherThanHttpAreRefused() {
  QFETCH(QString, url);
  QByteArray got = kStale;
  QVERIFY(!DownloadToStream(QUrl(url), got, TestLimits()));
  // Refused before anything started: the stream is as it was.
  QCOMPARE(got, kStale);
}

void HelpDownloadTest::redirectsFromHttps() {
  const QSslConfiguration tls = test::TrustedTlsFor127001();
  // A null local certificate means none could be made, so the test is skipped rather than failed.
  if (tls.localCertificate().isNull()) QSKIP("no openssl tool to make a certificate");
  LocalHttpServer plain;
  plain.Serve("/softhelp/file", 200, "plain");
  LocalHttpServer secure(tls);
  secure.Serve("/softhelp/file", 200, "secure");
  // A redirect that stays on the same HTTPS server.
  secure.Serve("/to-https", CannedResponse{CannedResponse::Kind::kAnswer,
                                           HttpResponse(302, "", "Location: /softhelp/file\r\n")});
  // A redirect to the plain server's absolute http address.
  secure.Serve(
      "/to-http",
      CannedResponse{
          CannedResponse::Kind::kAnswer,
          HttpResponse(302, "", "Location: " + plain.Url().toUtf8() + "/softhelp/file\r\n")});
  QByteArray got;
  // From HTTPS to HTTPS the redirect is followed.
  QVERIFY(DownloadToStream(QUrl(secure.Url() + "/to-https"), got, TestLimits()));
  QCOMPARE(got, QByteArray("secure"));
  // Less safe: the plain server is never asked.
  QVERIFY(!DownloadToStream(QUrl(secure.Url() + "/to-http"), got, TestLimits()));
  // The "secure" text left by the first download is emptied by the failed second one.
  QVERIFY(got.isEmpty());
  QVERIFY(plain.RequestedPaths().isEmpty());
}

void HelpDownloadTest::sendsTheProgramNameAsUserAgent() {
  LocalHttpServer server;
  server.Serve("/softhelp/file", 200, "ITSF");
  QByteArray got;
  QVERIFY(DownloadToStream(QUrl(server.Url() + "/softhelp/file"), got, TestLimits()));
  // The expected value is this test program's own name, not a fixed string.
  QCOMPARE(server.LastRequestHeader("User-Agent"), QByteArray("help_download_test"));
}

void HelpDownloadTest::goesThroughTheSystemProxy() {
  // The local server plays the proxy: it is asked for the whole address.
  LocalHttpServer proxy;
  // Served under the full address, since a proxy is asked for the whole URL.
  proxy.Serve("http://help.example/softhelp/file", 200, "through the proxy");
  // init clears the variable again before the next test.
  qputenv("http_proxy", proxy.Url().toUtf8());
  QByteArray got;
  // The host name is never looked up here: the answer comes from the proxy.
  QVERIFY(DownloadToStream(QUrl("http://help.example/softhelp/file"), got, TestLimits()));
  QCOMPARE(got, QByteArray("through the proxy"));
  // The proxy saw exactly one request, for the whole address.
  QCOMPARE(proxy.RequestedPaths(), QList<QByteArray>{"http://help.example/softhelp/file"});
}

QTEST_MAIN(HelpDownloadTest)
#include "help_download_test.moc"
