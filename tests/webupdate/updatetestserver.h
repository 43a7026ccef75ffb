#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The stand-in update server of updateserver.py, started for one test and stopped with
// it: HTTPS on loopback with a certificate authority made for this run, which only this
// process trusts; the same files with an untrusted certificate and over plain HTTP; and a
// CONNECT proxy.
class UpdateTestServer
{
public:
    UpdateTestServer() = default;
    ~UpdateTestServer();
    UpdateTestServer(const UpdateTestServer &) = delete;
    UpdateTestServer &operator=(const UpdateTestServer &) = delete;

    // Serves the files below `root`. With a proxy user the proxy wants these credentials.
    bool start(const QString &root, const QString &proxyUser = QString(), const QString &proxyPassword = QString());
    void stop();

    // "https://127.0.0.1:PORT/MODE/FOLDER/" (modes: see updateserver.py).
    QUrl url(const QString &mode, const QString &folder) const;
    // The same with the certificate nobody trusts.
    QUrl untrustedUrl(const QString &mode, const QString &folder) const;
    // The same under a host name that only the proxy knows, so it is reached through it.
    QUrl proxiedUrl(const QString &mode, const QString &folder) const;
    quint16 proxyPort() const { return m_proxyPort; }
    // Every CONNECT the proxy saw: "CONNECT host:port credentials-or--".
    QStringList proxyLog() const;
    void clearProxyLog() const;

private:
    QProcess m_process;
    QTemporaryDir m_work;
    quint16 m_httpsPort = 0;
    quint16 m_untrustedPort = 0;
    quint16 m_proxyPort = 0;
};

// Update packages and indexes made by the package creation mode.
namespace UpdateFixtures {

// The package name the creation mode gives a setup file named `setupName`.
QString packageName(const QString &setupName);
// Builds the package and "latest.dat" of `setup` (named `setupName`) at `version` into
// `root`/`folder`, with release notes (language number -> help collection path).
bool compose(const QString &root, const QString &folder, const QString &version, const QByteArray &setup,
             const QString &setupName, const QMap<int, QString> &notes = {});

// `root`/data/latest.dat holding the bytes "an index", for tests that only fetch a file.
bool writePlainIndex(const QString &root);

// A package sound in itself that is not the one `announcedFolder`'s "latest.dat" announces:
// made at `version` from `setup` named `setupName`, it is served in `folder` under the
// package name that index gives, beside that index with the package's true length (so that
// it arrives whole).
bool composeUnannounced(const QString &root, const QString &folder, const QString &announcedFolder,
                        const QString &version, const QByteArray &setup, const QString &setupName);

} // namespace UpdateFixtures
