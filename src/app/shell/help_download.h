#pragma once
// Fetching one resource of the help-update server over HTTP(S), synchronous
// for the caller: a local event loop runs until the transfer ends, so the
// windows repaint but take no input meanwhile.
#include <QByteArray>
#include <QUrl>

namespace loris {

struct DownloadLimits {
  // The transfer is abandoned when no byte arrives for this long (a server
  // that accepts and then stays silent, a name lookup that hangs) ...
  int idle_timeout_ms = 10'000;
  // ... and when it takes longer than this in all.
  int total_timeout_ms = 120'000;
  // A larger answer is no help file of ours.
  qint64 max_bytes = qint64{64} * 1024 * 1024;
};

// Fetches `url` into `stream`, which is emptied first; the answer is kept
// only when it came whole. False, with the stream empty, when the transfer
// failed, was cut short, exceeded a limit or ended with an HTTP status of 400
// or above. Redirects are followed unless they lead to a less safe scheme
// (https to http). The system's proxy settings apply; the user agent is the
// program's file name. An address other than http(s) is refused at once and
// leaves the stream as it was.
// True for an http or https address with a host: the only kind fetched.
bool IsHttpUrl(const QUrl& url);

bool DownloadToStream(const QUrl& url, QByteArray& stream, const DownloadLimits& limits = {});

}  // namespace loris
