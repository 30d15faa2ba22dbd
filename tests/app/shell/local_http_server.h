#pragma once
// An HTTP server on 127.0.0.1 for the tests of the help download: it runs in
// a thread of its own (the download waits in a local event loop on the test's
// thread) and answers each path with canned bytes, or not at all.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QSslConfiguration>
#include <QString>
#include <QThread>

class QTcpSocket;

namespace loris::test {

struct CannedResponse {
  enum class Kind {
    kAnswer,  // write the bytes, then close the connection
    kStall,   // read the request and never answer
    kDrip,    // write the bytes, then one more byte every drip_ms, forever
  };
  Kind kind = Kind::kAnswer;
  QByteArray bytes;  // status line, headers and body as sent
  int drip_ms = 0;
};

// A whole response with "Connection: close"; the Content-Length is the
// body's unless given.
QByteArray HttpResponse(int status, const QByteArray& body, const QByteArray& extra_headers = {},
                        qint64 content_length = -1);

class LocalHttpServer : public QThread {
  Q_OBJECT
 public:
  // Plain HTTP; HTTPS with a configuration that holds a certificate and key.
  explicit LocalHttpServer(const QSslConfiguration& tls = {});
  ~LocalHttpServer() override;

  // "http://127.0.0.1:PORT" (or https)
  QString Url() const;
  quint16 Port() const { return port_; }

  // Paths without a response get a 404 page.
  void Serve(const QByteArray& path, const CannedResponse& response);
  void Serve(const QByteArray& path, int status, const QByteArray& body);

  // Request paths in the order they came.
  QList<QByteArray> RequestedPaths() const;
  // The value of a header of the last request ("" when absent).
  QByteArray LastRequestHeader(const QByteArray& name) const;

 protected:
  void run() override;

 private:
  void Answer(QTcpSocket* socket, const QByteArray& request);

  mutable QMutex mutex_;
  QMap<QByteArray, CannedResponse> responses_;
  QList<QByteArray> requested_;
  QList<QPair<QByteArray, QByteArray>> last_headers_;
  quint16 port_ = 0;
  QSemaphore started_;
  QSslConfiguration tls_;
};

// A port on 127.0.0.1 on which nothing listens (it did a moment ago).
quint16 ClosedPort();

// A server configuration with a certificate for 127.0.0.1 made for the test
// by the openssl tool, which this process then trusts; null when the tool is
// missing.
QSslConfiguration TrustedTlsFor127001();

}  // namespace loris::test
