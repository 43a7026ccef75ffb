/*
 * Supplies the two build-time addresses and joins a file name to a base address. fileUrl() first
 * passes the name through isPlainFileName(), so a name taken from an index cannot lead to another
 * folder, and callers recognise a refusal by the invalid URL.
 */
#include "webupdate/updateserver.h"

namespace UpdateServer {

QUrl baseUrl()
{
    return QUrl(QStringLiteral(KELVANE_UPDATE_BASE_URL));
}

QUrl connectionTestUrl()
{
    return QUrl(QStringLiteral(KELVANE_CONNECTION_TEST_URL));
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QUrl fileUrl(const QUrl &base, const QString &name)
{
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty()
        || !isPlainFileName(name))
        return QUrl();
    QUrl url = base;
    QString folder = base.path(QUrl::FullyDecoded);
    // The base paths "/a" and "/a/" both give "/a/b.dat" for the name "b.dat".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The name is taken as decoded text, so "%", "?" and "#" in it stay part of the name.
    url.setPath(folder + name, QUrl::DecodedMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace UpdateServer
