/*
 * Searches the server for a newer version and downloads the setup package that the search
 * announced. refreshLatest() fetches latest.dat into a buffer, and onLatestFinished() reads it
 * into m_latest. startSetupDownload() needs that index to be valid: it copies the announcement and
 * downloads the package to a temporary file, after which onSetupFinished() has unpackSetup()
 * extract the setup file, check it and move it to its target. One search and one package download
 * can run at a time, each marked by a non-null download pointer. The outcome stays in
 * m_setupResult, which verifySetupFile() requires to be Saved.
 */
#include "webupdate/webupdater.h"

#include "platform/replacefile.h"
#include "webupdate/fileanalyzer.h"
#include "webupdate/filedownload.h"
#include "webupdate/packagehashsegment.h"
#include "webupdate/updatefolder.h"
#include "webupdate/updateserver.h"
#include "webupdate/versioncompare.h"
#include "webupdate/webupdatemodule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QTemporaryFile>
#include <QtDebug>

#include <cmath>
#include <memory>

class WebUpdaterPrivate
{
public:
    explicit WebUpdaterPrivate(WebUpdater *owner)
        : q(owner), m_latest(new FileAnalyzer(owner)), m_setup(new FileAnalyzer(owner))
    {
    }

    void onLatestFinished();
    void onSetupProgress(int value);
    void onSetupFinished();
    void onStartupCheckFinished();
    WebUpdater::SetupResult unpackSetup(QTemporaryFile *package);
    void discardSetupDownload();

    WebUpdater *q;
    QPointer<QObject> m_dialog;
    QUrl m_baseUrl = UpdateServer::baseUrl();
    QString m_currentVersion = QStringLiteral("V %1").arg(QStringLiteral(KELVANE_VERSION_TEXT));
    int m_timeout = FileDownload::kDefaultTimeoutMilliseconds;
    FileDownload *m_latestDownload = nullptr;
    QByteArray m_latestBuffer;
    FileAnalyzer *m_latest;
    FileDownload *m_setupDownload = nullptr;
    QString m_setupTargetPath;
    qint64 m_setupExpectedSize = 0;
    // Receives the package while it downloads; the download writes through a raw pointer to it, so
    // both are given up together in discardSetupDownload().
    std::unique_ptr<QTemporaryFile> m_downloadFile;
    FileAnalyzer *m_setup;
    WebUpdater::SetupResult m_setupResult = WebUpdater::SetupResult::None;
    QDateTime m_lastSearch;
    // What the index promised when the download began, kept as a copy because refreshLatest()
    // clears m_latest.
    WebUpdater::SetupDescription m_announcement;
    WebUpdater::SetupDescription m_refused;
    WebUpdater::Differences m_differences;
    bool m_startupHandlerConnected = false;
};

WebUpdater *WebUpdater::instance()
{
    static QMutex mutex;
    static QPointer<WebUpdater> instance;
    // The lock spans the check and the creation, so two threads cannot create two updaters. The
    // application object owns the updater, and the QPointer notices its deletion.
    QMutexLocker locker(&mutex);
    if (!instance)
        instance = new WebUpdater(QCoreApplication::instance());
    return instance;
}

WebUpdater::WebUpdater(QObject *parent) : QObject(parent), d(new WebUpdaterPrivate(this)) {}

WebUpdater::~WebUpdater()
{
    if (d->m_setupDownload)
        d->discardSetupDownload();
    delete d;
}

QUrl WebUpdater::baseUrl() const
{
    return d->m_baseUrl;
}

void WebUpdater::setBaseUrl(const QUrl &url)
{
    d->m_baseUrl = url;
}

QString WebUpdater::currentVersion() const
{
    return d->m_currentVersion;
}

void WebUpdater::setCurrentVersion(const QString &version)
{
    d->m_currentVersion = version;
}

void WebUpdater::setTransferTimeout(int milliseconds)
{
    d->m_timeout = milliseconds;
}

bool WebUpdater::isRefreshLatestRunning() const
{
    return d->m_latestDownload != nullptr;
}

bool WebUpdater::isSetupDownloadRunning() const
{
    return d->m_setupDownload && d->m_setupDownload->isRunning();
}

const WebUpdateInformation *WebUpdater::latestInformation() const
{
    return d->m_latest;
}

const WebUpdateInformation *WebUpdater::setupInformation() const
{
    return d->m_setup;
}

QString WebUpdater::setupTargetPath() const
{
    return d->m_setupTargetPath;
}

WebUpdater::SetupResult WebUpdater::setupResult() const
{
    return d->m_setupResult;
}

QDateTime WebUpdater::lastSearchTime() const
{
    return d->m_lastSearch;
}

const WebUpdater::SetupDescription &WebUpdater::setupAnnouncement() const
{
    return d->m_announcement;
}

const WebUpdater::SetupDescription &WebUpdater::refusedPackage() const
{
    return d->m_refused;
}

WebUpdater::Differences WebUpdater::setupDifferences() const
{
    return d->m_differences;
}

WebUpdater::SetupDescription WebUpdater::describe(const WebUpdateInformation &information)
{
    return {information.version(), information.targetName(), information.targetSize(),
            information.hashAlgorithm(), information.hash()};
}

WebUpdater::Differences WebUpdater::differences(const SetupDescription &announced, const SetupDescription &carried)
{
    Differences found;
    if (carried.version != announced.version)
        found |= Difference::Version;
    if (carried.targetName != announced.targetName)
        found |= Difference::TargetName;
    if (carried.targetSize != announced.targetSize)
        found |= Difference::TargetSize;
    // The hash bytes mean something only together with their algorithm, so either mismatch sets
    // the one Hash flag.
    if (carried.hashAlgorithm != announced.hashAlgorithm || carried.hash != announced.hash)
        found |= Difference::Hash;
    return found;
}

bool WebUpdater::verifySetupFile() const
{
    // Only a saved setup whose package still matches the announcement gets as far as the check of
    // the file on disk.
    if (d->m_setupResult != SetupResult::Saved || !d->m_setup->isValid()
        || differences(d->m_announcement, describe(*d->m_setup)) != Differences())
        return false;
    return PackageHashSegment::verify(d->m_setupTargetPath, d->m_announcement.hashAlgorithm, d->m_announcement.hash);
}

QObject *WebUpdater::openDialog() const
{
    return d->m_dialog;
}

void WebUpdater::setOpenDialog(QObject *dialog)
{
    d->m_dialog = dialog;
}

bool WebUpdater::refreshLatest(bool waitForDone)
{
    if (d->m_latestDownload)
        return false;
    d->m_latest->clear();
    d->m_latestBuffer.clear();
    const QUrl url = UpdateServer::fileUrl(d->m_baseUrl, QStringLiteral("latest.dat"));
    auto *download = new FileDownload(this);
    download->setUrl(url, 0);
    download->setTargetBuffer(&d->m_latestBuffer);
    download->setMaximumSize(kMaxLatestBytes);
    download->setTimeout(d->m_timeout);
    connect(download, &FileDownload::finished, this, [this] { d->onLatestFinished(); });
    d->m_latestDownload = download;
    const bool started = download->start();
    // If the completion was already handled inside start(), onLatestFinished() has reset the
    // pointer and scheduled the deletion, and this branch must not do it again.
    if (!started && d->m_latestDownload == download) {
        // Nothing was sent; no completion will come.
        d->m_latestDownload = nullptr;
        d->m_lastSearch = QDateTime::currentDateTime();
        download->deleteLater();
        return false;
    }
    emit refreshLatestStarted();
    // The pointer is tested again because the search may have ended by now, in start() or in a
    // slot of the signal.
    if (waitForDone && d->m_latestDownload)
        d->m_latestDownload->waitForDone();
    return started;
}

bool WebUpdater::cancelRefreshLatest()
{
    return d->m_latestDownload && d->m_latestDownload->abort();
}

void WebUpdaterPrivate::onLatestFinished()
{
    FileDownload *download = m_latestDownload;
    if (!download)
        return;
    if (download->succeeded()) {
        QBuffer buffer(&m_latestBuffer);
        buffer.open(QIODevice::ReadOnly);
        if (!m_latest->read(&buffer, QString()))
            qWarning() << "Update index rejected:" << download->url().toString(QUrl::RemoveUserInfo);
    } else {
        m_latest->clear();
    }
    m_latestBuffer.clear();
    // Reset before the signal, so that a slot can start the next search. The object itself goes
    // through deleteLater(), as it may still be emitting finished.
    m_latestDownload = nullptr;
    download->deleteLater();
    // Set after a failed search as well: it tells when the last one ended, not when one last
    // succeeded.
    m_lastSearch = QDateTime::currentDateTime();
    emit q->refreshLatestFinished();
}

bool WebUpdater::startSetupDownload(const QString &targetPath)
{
    if (d->m_setupDownload || !d->m_latest->isValid() || targetPath.isEmpty())
        return false;
    const QString name = d->m_latest->sourceName();
    const QUrl url = UpdateServer::fileUrl(d->m_baseUrl, name);
    // The name comes from the downloaded index; fileUrl() returns an invalid URL for one such as
    // "../setup.dat" that holds a separator.
    if (!url.isValid()) {
        qWarning() << "Update package name refused:" << name;
        return false;
    }
    const qint64 size = d->m_latest->sourceSize();
    // The size serves both as the download limit and as the exact length expected in
    // onSetupFinished(), so the download needs a real value.
    if (size == 0) {
        qWarning() << "Update index names no package size:" << name;
        return false;
    }
    d->m_downloadFile = UpdateFolder::createTemporaryFile();
    if (!d->m_downloadFile)
        return false;
    auto *download = new FileDownload(this);
    download->setUrl(url, size);
    download->setTargetDevice(d->m_downloadFile.get());
    download->setMaximumSize(size);
    download->setTimeout(d->m_timeout);
    connect(download, &FileDownload::finished, this, [this] { d->onSetupFinished(); });
    connect(download, &FileDownload::progressChanged, this, [this](int value) { d->onSetupProgress(value); });
    // The state is put in place before start(), as the finished handler reads it and may run at
    // any time from then on.
    d->m_setupTargetPath = targetPath;
    d->m_setupExpectedSize = size;
    d->m_setupResult = SetupResult::None;
    // A search during the download must not change what the package is checked against.
    d->m_announcement = describe(*d->m_latest);
    d->m_refused = SetupDescription();
    d->m_differences = Differences();
    d->m_setup->clear();
    d->m_setupDownload = download;
    if (!download->start()) {
        d->discardSetupDownload();
        return false;
    }
    emit setupDownloadStarted();
    return true;
}

void WebUpdaterPrivate::onSetupProgress(int value)
{
    // The download fills 95 percent of the bar, so 40 becomes 38 and 100 becomes 95;
    // onSetupFinished() sends the final 100 once the file is saved.
    emit q->setupDownloadProgressChanged(int(std::lround(value * 0.95)));
    // A slot of the signal above may have cancelled the download, which sets the pointer to null.
    if (m_setupDownload)
        emit q->setupDownloadProgressChanged(quint32(m_setupDownload->percent()),
                                             quint32(m_setupDownload->totalSize()));
}

void WebUpdaterPrivate::onSetupFinished()
{
    FileDownload *download = m_setupDownload;
    if (!download)
        return;
    // A transfer can succeed and still have the wrong length; anything but the announced size
    // counts as a failed download.
    const bool complete = download->succeeded() && download->receivedSize() == m_setupExpectedSize;
    if (!complete && download->succeeded())
        qWarning() << "Update package has" << download->receivedSize() << "bytes instead of" << m_setupExpectedSize;
    m_setupResult = complete ? unpackSetup(m_downloadFile.get()) : WebUpdater::SetupResult::DownloadFailed;
    // A rejected package's data must not show through setupInformation() as if it had been saved;
    // m_refused keeps the description of a differing one.
    if (m_setupResult != WebUpdater::SetupResult::Saved)
        m_setup->clear();
    // Done before the signals, so that slots find no download running and can start another.
    discardSetupDownload();
    emit q->setupDownloadProgressChanged(m_setupResult == WebUpdater::SetupResult::Saved ? 100 : 0);
    emit q->setupDownloadDone(m_setupTargetPath);
}

WebUpdater::SetupResult WebUpdaterPrivate::unpackSetup(QTemporaryFile *package)
{
    // The download left the position at its end and may have bytes still buffered, so reading
    // needs both the flush and the rewind.
    if (!package->flush() || !package->seek(0))
        return WebUpdater::SetupResult::DownloadFailed;
    // The setup file is written beside its target under a name of its own, so that an
    // existing file stays as it is until the new one is complete and verified.
    const QFileInfo target(m_setupTargetPath);
    QTemporaryFile staging(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!staging.open()) {
        qWarning() << "Unable to write setup file:" << m_setupTargetPath << staging.errorString();
        return WebUpdater::SetupResult::WriteFailed;
    }
    const QString stagingPath = staging.fileName();
    // Only the unique name is needed from here, as read() gets the path to write to. The object
    // still removes the file on each early return below.
    staging.close();
    if (!m_setup->read(package, stagingPath)) {
        qWarning() << "Update package rejected:" << m_setupTargetPath;
        return WebUpdater::SetupResult::PackageInvalid;
    }
    // A successful read() is not taken as proof of completeness: the size on disk has to equal the
    // size the package states.
    if (QFileInfo(stagingPath).size() != qint64(m_setup->targetSize())) {
        qWarning() << "Setup file did not unpack completely:" << m_setupTargetPath;
        return WebUpdater::SetupResult::PackageInvalid;
    }
    // The package must be the one the index announced, not only consistent in itself.
    const WebUpdater::SetupDescription carried = WebUpdater::describe(*m_setup);
    m_differences = WebUpdater::differences(m_announcement, carried);
    if (m_differences != WebUpdater::Differences()) {
        m_refused = carried;
        qWarning() << "Update package differs from its index:" << m_setupTargetPath << "version" << carried.version
                   << "instead of" << m_announcement.version << "target" << carried.targetName << "instead of"
                   << m_announcement.targetName << "size" << carried.targetSize << "instead of"
                   << m_announcement.targetSize << "hash" << carried.hash.toHex() << "instead of"
                   << m_announcement.hash.toHex();
        return WebUpdater::SetupResult::NotAnnounced;
    }
    // Agreement with the index so far covers the descriptions only; here the unpacked bytes
    // themselves are checked, and an algorithm other than SHA-256 is refused.
    if (m_setup->hashAlgorithm() != PackageHashSegment::kSha256
        || !PackageHashSegment::verify(stagingPath, PackageHashSegment::kSha256, m_setup->hash())) {
        qWarning() << "Setup file does not match its hash:" << m_setupTargetPath;
        return WebUpdater::SetupResult::HashMismatch;
    }
    QString error;
    if (!replaceFile(stagingPath, m_setupTargetPath, &error)) {
        qWarning() << "Unable to save setup file:" << m_setupTargetPath << error;
        return WebUpdater::SetupResult::WriteFailed;
    }
    // The file now belongs to the target; with auto-remove still on, the destructor would delete
    // whatever lies at the staging path.
    staging.setAutoRemove(false);
    return WebUpdater::SetupResult::Saved;
}

void WebUpdaterPrivate::discardSetupDownload()
{
    // Closing and destroying the temporary file removes it.
    m_downloadFile.reset();
    // deleteLater() is needed since onSetupFinished() comes here while the download may still be
    // emitting its signal.
    if (m_setupDownload) {
        m_setupDownload->deleteLater();
        m_setupDownload = nullptr;
    }
}

bool WebUpdater::cancelSetupDownload()
{
    FileDownload *download = d->m_setupDownload;
    if (!download)
        return false;
    // Cut off before the abort, so that a finished signal it raises cannot run onSetupFinished()
    // and report a failed download.
    disconnect(download, &FileDownload::finished, this, nullptr);
    if (!download->abort())
        return false;
    d->discardSetupDownload();
    d->m_setupResult = SetupResult::None;
    emit setupDownloadCanceled();
    return true;
}

bool WebUpdater::updateCheckAtStartup()
{
    if (!WebUpdateModule::isCheckAtStartupWanted())
        return false;
    if (!d->m_startupHandlerConnected) {
        // Stays for the life of the process: every later search passes through it too.
        connect(this, &WebUpdater::refreshLatestFinished, this, [this] { d->onStartupCheckFinished(); },
                Qt::DirectConnection);
        d->m_startupHandlerConnected = true;
    }
    return refreshLatest(false);
}

void WebUpdaterPrivate::onStartupCheckFinished()
{
    VersionCompare compare;
    compare.setCurrentVersion(m_currentVersion);
    compare.setAvailableVersion(m_latest->version());
    // A version without a comparable form makes isNewer() false, so it is not announced. An open
    // dialog suppresses the announcement too, also after searches that were not started by the
    // check at start.
    if (!compare.isNewer() || m_dialog)
        return;
    emit q->updateFoundAtStartup();
}
