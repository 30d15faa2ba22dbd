#include "local_http_server.h"

#include <QEventLoop>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace loris::test {

// A negative content_length sends the real body size: a 10-byte body gives "Content-Length: 10". A
// larger value announces bytes that never arrive.
QByteArray HttpResponse(int status, const QByteArray& body, const QByteArray& extra_headers,
                        qint64 content_length) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\n";
  out +=
      "Content-Length: " + QByteArray::number(content_length < 0 ? body.size() : content_length) +
      "\r\n";
  out += "Connection: close\r\n";
  out += extra_headers;
  out += "\r\n";
  out += body;
  return out;
}

// Waiting on the semaphore keeps the constructor from returning until run has set port_, so Url is
// valid right away.
LocalHttpServer::LocalHttpServer(const QSslConfiguration& tls) : tls_(tls) {
  start();
  started_.acquire();
}

// quit ends exec in run, and wait joins the thread, so the servers and sockets living in run are
// gone before the members they use are destroyed.
LocalHttpServer::~LocalHttpServer() {
  quit();
  wait();
}

QString LocalHttpServer::Url() const {
  return QStringLiteral("%1://127.0.0.1:%2")
      .arg(tls_.localCertificate().isNull() ? "http" : "https")
      .arg(port_);
}

// A later Serve for the same path replaces the earlier response.
void LocalHttpServer::Serve(const QByteArray& path, const CannedResponse& response) {
  QMutexLocker lock(&mutex_);
  responses_[path] = response;
}

void LocalHttpServer::Serve(const QByteArray& path, int status, const QByteArray& body) {
  Serve(path, CannedResponse{CannedResponse::Kind::kAnswer, HttpResponse(status, body)});
}

QList<QByteArray> LocalHttpServer::RequestedPaths() const {
  QMutexLocker lock(&mutex_);
  return requested_;
}

QByteArray LocalHttpServer::LastRequestHeader(const QByteArray& name) const {
  QMutexLocker lock(&mutex_);
  for (const auto& [key, value] : last_headers_) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

void LocalHttpServer::run() {
  QSslServer tls_server;
  QTcpServer plain_server;
  // Only the selected server listens; a null local certificate selects plain TCP, and the TLS
  // configuration is then left unused.
  QTcpServer& server = tls_.localCertificate().isNull() ? plain_server : tls_server;
  tls_server.setSslConfiguration(tls_);
  // Port 0 lets the system choose a free port, which Url then reports.
  server.listen(QHostAddress::LocalHost, 0);
  port_ = server.serverPort();
  // A TLS connection is pending only once its handshake is done.
  const auto take = [this, &server] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      // Parenting to the server makes any socket still open at shutdown go away with the server
      // when run returns.
      socket->setParent(&server);
      // Each socket has its own request buffer, which is deleted when the socket is destroyed.
      auto* request = new QByteArray;
      connect(socket, &QObject::destroyed, socket, [request] { delete request; });
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        // Bytes after the blank line that ends the headers are ignored, so each connection is
        // answered at most once.
        if (request->contains("\r\n\r\n")) return;
        request->append(socket->readAll());
        if (request->contains("\r\n\r\n")) Answer(socket, *request);
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  };
  // take drains every pending connection and is connected to both signals, covering plain
  // connections and TLS ones that become pending after their handshake.
  connect(&server, &QTcpServer::newConnection, &server, take);
  connect(&server, &QTcpServer::pendingConnectionAvailable, &server, take);
  started_.release();
  exec();
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& request) {
  // Only the header block is parsed, and the second word of the first line is the path. For
  // example, "GET /softhelp/LORIS_Smoke.ini HTTP/1.1" gives "/softhelp/LORIS_Smoke.ini".
  const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  const QByteArray path = first.value(1);
  // Paths that were never served get this 404.
  CannedResponse response{CannedResponse::Kind::kAnswer,
                          HttpResponse(404, "<html><body>Not Found</body></html>")};
  {
    QMutexLocker lock(&mutex_);
    requested_.append(path);
    // Only the latest request's headers are kept for LastRequestHeader.
    last_headers_.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0) {
        last_headers_.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
      }
    }
    response = responses_.value(path, response);
  }
  switch (response.kind) {
    // kStall writes nothing and leaves the socket open, so the client sees silence until its own
    // timeout.
    case CannedResponse::Kind::kStall:
      return;
    case CannedResponse::Kind::kAnswer:
      socket->write(response.bytes);
      // Closing after the write lets the client see where the data ends, even when it is shorter
      // than the announced Content-Length.
      socket->disconnectFromHost();
      return;
    // kDrip sends the canned bytes, then one more byte every drip_ms, so the connection stays busy
    // and never finishes.
    case CannedResponse::Kind::kDrip: {
      socket->write(response.bytes);
      auto* timer = new QTimer(socket);
      connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
      timer->start(response.drip_ms);
      return;
    }
  }
}

// Listens on a free port and closes it at once, so nothing listens there now, though another
// socket could take the port later.
quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

QSslConfiguration TrustedTlsFor127001() {
  const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
  QTemporaryDir dir;
  // Without openssl on the path or a usable temporary folder, the result is an empty
  // configuration, which LocalHttpServer treats as plain HTTP.
  if (openssl.isEmpty() || !dir.isValid()) return {};
  const QString key_path = dir.filePath(QStringLiteral("key.pem"));
  const QString cert_path = dir.filePath(QStringLiteral("cert.pem"));
  QProcess tool;
  tool.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       key_path, "-out", cert_path});
  if (!tool.waitForFinished(60'000) || tool.exitCode() != 0) return {};
  QFile key_file(key_path);
  QFile cert_file(cert_path);
  if (!key_file.open(QIODevice::ReadOnly) || !cert_file.open(QIODevice::ReadOnly)) return {};
  const QSslCertificate certificate(cert_file.readAll());
  const QSslKey key(key_file.readAll(), QSsl::Rsa);
  if (certificate.isNull() || key.isNull()) return {};

  // Adding the certificate to the process-wide default CA list makes clients in this process trust
  // the server; the change lasts for the rest of the process.
  QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
  trusted.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusted);

  // The server side starts from the new default and does not ask the client for a certificate.
  QSslConfiguration server = QSslConfiguration::defaultConfiguration();
  server.setLocalCertificate(certificate);
  server.setPrivateKey(key);
  server.setPeerVerifyMode(QSslSocket::VerifyNone);
  return server;
}

}  // namespace loris::test
