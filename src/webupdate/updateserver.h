#pragma once

#include <QString>
#include <QUrl>

// Addresses of the web update, fixed at build time.
namespace UpdateServer {

// The update server's base address: HTTPS, ending with "/".
QUrl baseUrl();
// A public HTTPS page that is normally reachable, fetched by the proxy connection test.
QUrl connectionTestUrl();

// Whether `name` is one plain file name: not empty, not "." or "..", no folder separator,
// no control character.
bool isPlainFileName(const QString &name);

// The address of the file `name` below `base`: the name percent-encoded into the base's
// path; scheme, host and port stay the base's. An invalid address when `base` is not an
// HTTPS address or `name` is not a plain file name.
QUrl fileUrl(const QUrl &base, const QString &name);

} // namespace UpdateServer
