#include "updatetestserver.h"

#include "packagebytes.h"

#include "app/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QtDebug>

namespace {

constexpr int kStartMilliseconds = 20000;

QUrl makeUrl(const QString &host, quint16 port, const QString &mode, const QString &folder)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/%1/%2/").arg(mode, folder));
    return url;
}

} // namespace

UpdateTestServer::~UpdateTestServer()
{
    stop();
}

bool UpdateTestServer::start(const QString &root, const QString &proxyUser, const QString &proxyPassword)
{
    if (!m_work.isValid())
        return false;
    QStringList arguments{QStringLiteral(KELVANE_TEST_SCRIPTS "/updateserver.py"), QDir(root).absolutePath(),
                          m_work.path()};
    if (!proxyUser.isNull())
        arguments << QStringLiteral("--proxy-user") << proxyUser << QStringLiteral("--proxy-password")
                  << proxyPassword;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(KELVANE_TEST_PYTHON), arguments);
    if (!m_process.waitForStarted(kStartMilliseconds))
        return false;
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(kStartMilliseconds)) {
            qWarning() << "Update test server did not start";
            return false;
        }
        line += m_process.readAll();
    }
    const QJsonObject ports = QJsonDocument::fromJson(line).object();
    m_httpsPort = quint16(ports.value(QStringLiteral("https")).toInt());
    m_untrustedPort = quint16(ports.value(QStringLiteral("untrusted")).toInt());
    m_proxyPort = quint16(ports.value(QStringLiteral("proxy")).toInt());

    // Only this process trusts the authority of this run.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!configuration.addCaCertificates(ports.value(QStringLiteral("ca")).toString()))
        return false;
    QSslConfiguration::setDefaultConfiguration(configuration);
    return m_httpsPort != 0 && m_untrustedPort != 0 && m_proxyPort != 0;
}

void UpdateTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QUrl UpdateTestServer::url(const QString &mode, const QString &folder) const
{
    return makeUrl(QStringLiteral("127.0.0.1"), m_httpsPort, mode, folder);
}

QUrl UpdateTestServer::untrustedUrl(const QString &mode, const QString &folder) const
{
    return makeUrl(QStringLiteral("127.0.0.1"), m_untrustedPort, mode, folder);
}

QUrl UpdateTestServer::proxiedUrl(const QString &mode, const QString &folder) const
{
    return makeUrl(QStringLiteral("update.kelvane.test"), m_httpsPort, mode, folder);
}

QStringList UpdateTestServer::proxyLog() const
{
    QFile file(m_work.filePath(QStringLiteral("proxy.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void UpdateTestServer::clearProxyLog() const
{
    QFile::remove(m_work.filePath(QStringLiteral("proxy.log")));
}

namespace UpdateFixtures {

QString packageName(const QString &setupName)
{
    QString base = QFileInfo(setupName).completeBaseName();
    base.remove(QLatin1Char('.'));
    base.remove(QLatin1Char('-'));
    return base + QStringLiteral(".dat");
}

bool compose(const QString &root, const QString &folder, const QString &version, const QByteArray &setup,
             const QString &setupName, const QMap<int, QString> &notes)
{
    const QDir out(QDir(root).filePath(folder));
    QTemporaryDir input;
    if (!input.isValid() || !out.mkpath(QStringLiteral(".")))
        return false;
    const QString setupPath = input.filePath(setupName);
    QFile setupFile(setupPath);
    if (!setupFile.open(QIODevice::WriteOnly) || setupFile.write(setup) != setup.size())
        return false;
    setupFile.close();
    QStringList lines{QStringLiteral("setupFile=") + setupPath, QStringLiteral("outputDir=") + out.absolutePath(),
                      QStringLiteral("version=") + version};
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        lines << QStringLiteral("releaseNotes%1=%2").arg(it.key()).arg(it.value());
    QFile config(input.filePath(QStringLiteral("package.cfg")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    config.close();
    // The package creation mode itself, as the maker runs it.
    return runSetupPackageMode(config.fileName()) == 0;
}

bool writePlainIndex(const QString &root)
{
    QFile latest(QDir(root).filePath(QStringLiteral("data/latest.dat")));
    return QDir(root).mkpath(QStringLiteral("data")) && latest.open(QIODevice::WriteOnly)
           && latest.write("an index") == 8;
}

bool composeUnannounced(const QString &root, const QString &folder, const QString &announcedFolder,
                        const QString &version, const QByteArray &setup, const QString &setupName)
{
    const QString made = folder + QStringLiteral("-made");
    if (!compose(root, made, version, setup, setupName))
        return false;
    const QDir dir(root);
    const QByteArray bytes = PackageBytes::readAll(dir.filePath(made + QLatin1Char('/') + packageName(setupName)));
    const QByteArray latest = PackageBytes::readAll(dir.filePath(announcedFolder + QStringLiteral("/latest.dat")));
    QString announcedName;
    for (const PackageBytes::Segment &s : PackageBytes::walk(latest)) {
        if (s.tag == "FILE" && s.body.startsWith("SOURCE"))
            announcedName = QString::fromUtf8(s.body.mid(12));
    }
    if (bytes.isEmpty() || announcedName.isEmpty() || !dir.mkpath(folder))
        return false;
    QFile package(dir.filePath(folder + QLatin1Char('/') + announcedName));
    QFile index(dir.filePath(folder + QStringLiteral("/latest.dat")));
    const QByteArray indexBytes = PackageBytes::withSourceSize(latest, quint32(bytes.size()));
    return package.open(QIODevice::WriteOnly) && package.write(bytes) == bytes.size() && index.open(QIODevice::WriteOnly)
           && index.write(indexBytes) == indexBytes.size();
}

} // namespace UpdateFixtures
