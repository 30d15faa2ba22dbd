/*
 * Fetches one http(s) address into a byte array by running a local event loop until the reply
 * finishes, is aborted by a limit, or times out. The request uses the system's proxies, the
 * program's file name as user agent, redirects that do not downgrade, and an idle transfer
 * timeout. A single-shot timer bounds the whole transfer. Bytes are appended as they arrive and
 * once more after the loop, with the size cap checked each time, and any failure clears the array.
 */
#include "shell/help_download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace loris {

namespace {

// The proxies the system is configured with, for this download only: the
// process-wide proxy settings stay as they are.
class SystemProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

}  // namespace

bool IsHttpUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool DownloadToStream(const QUrl& url, QByteArray& stream, const DownloadLimits& limits) {
  if (!IsHttpUrl(url)) return false;
  stream.clear();

  QNetworkAccessManager manager;
  // The manager takes ownership of the factory and deletes it along with itself.
  manager.setProxyFactory(new SystemProxyFactory);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(limits.idle_timeout_ms);

  QNetworkReply* reply = manager.get(request);
  bool whole = true;
  // Marks the answer as cut short before aborting; abort makes the reply finish, which quits the
  // loop.
  const auto give_up = [reply, &whole] {
    whole = false;
    reply->abort();
  };
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    // Checked before appending, so the array never passes the cap. With a 64 MiB cap, 60 MiB held
    // and 5 MiB waiting, 65 > 64 and the transfer is abandoned.
    if (stream.size() + reply->bytesAvailable() > limits.max_bytes) {
      give_up();
      return;
    }
    stream.append(reply->readAll());
  });
  QTimer total;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, &loop, give_up);
  total.start(limits.total_timeout_ms);
  // A reply may finish before the loop starts (an address refused at once).
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  total.stop();

  if (whole && reply->error() == QNetworkReply::NoError) {
    // Data still buffered when the reply finished is taken under the same cap.
    if (stream.size() + reply->bytesAvailable() > limits.max_bytes) {
      whole = false;
    } else {
      stream.append(reply->readAll());
    }
  }
  // A reply with no HTTP status gives 0 here, which passes the below-400 test.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool ok = whole && reply->error() == QNetworkReply::NoError && status < 400;
  // Deleted here, before the local manager is destroyed at return.
  delete reply;
  if (!ok) stream.clear();
  return ok;
}

}  // namespace loris
