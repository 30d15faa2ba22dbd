#include "local_http_server.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace loris::test {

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

LocalHttpServer::LocalHttpServer() {
  start();
  started_.acquire();
}

LocalHttpServer::~LocalHttpServer() {
  quit();
  wait();
}

QString LocalHttpServer::Url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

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
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  port_ = server.serverPort();
  connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      socket->setParent(&server);
      auto* request = new QByteArray;
      connect(socket, &QObject::destroyed, socket, [request] { delete request; });
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        if (request->contains("\r\n\r\n")) return;
        request->append(socket->readAll());
        if (request->contains("\r\n\r\n")) Answer(socket, *request);
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  started_.release();
  exec();
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& request) {
  const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  const QByteArray path = first.value(1);
  CannedResponse response{CannedResponse::Kind::kAnswer,
                          HttpResponse(404, "<html><body>Not Found</body></html>")};
  {
    QMutexLocker lock(&mutex_);
    requested_.append(path);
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
    case CannedResponse::Kind::kStall:
      return;
    case CannedResponse::Kind::kAnswer:
      socket->write(response.bytes);
      socket->disconnectFromHost();
      return;
    case CannedResponse::Kind::kDrip: {
      socket->write(response.bytes);
      auto* timer = new QTimer(socket);
      connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
      timer->start(response.drip_ms);
      return;
    }
  }
}

quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace loris::test
