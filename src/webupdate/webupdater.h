#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class WebUpdateInformation;
class WebUpdaterPrivate;

// The process-wide update service: fetches "latest.dat" from the update server, downloads
// the update package it names and unpacks the setup program from it. The setup file is
// written beside its target under a temporary name and takes the target's place only when
// its size and hash match the package; a failed download leaves the target as it was.
class WebUpdater : public QObject
{
    Q_OBJECT
public:
    // "latest.dat" is never larger than this.
    static constexpr qint64 kMaxLatestBytes = 16ll * 1024 * 1024;

    // How the last package download ended.
    enum class SetupResult {
        None,            // no download finished yet, or one is running
        Saved,           // the setup file is at the target path and matches its hash
        DownloadFailed,  // no complete package arrived
        PackageInvalid,  // the package is damaged or does not decrypt
        HashMismatch,    // the unpacked setup file does not match the package's hash
        WriteFailed,     // the setup file could not be written at the target path
        NotAnnounced,    // a sound package, but not the one the index announced
    };
    Q_ENUM(SetupResult)

    // The setup file an index announces or a package carries.
    struct SetupDescription
    {
        QString version;
        QString targetName;
        quint32 targetSize = 0;
        quint32 hashAlgorithm = 0;
        QByteArray hash;
    };
    static SetupDescription describe(const WebUpdateInformation &information);
    // The parts in which a package differs from its announcement.
    enum class Difference {
        None = 0,
        Version = 1,
        TargetName = 2,
        TargetSize = 4,
        Hash = 8,  // the digest or its algorithm
    };
    Q_DECLARE_FLAGS(Differences, Difference)
    Q_FLAG(Differences)
    static Differences differences(const SetupDescription &announced, const SetupDescription &carried);

    // The one instance, created on first use as a child of the application object.
    static WebUpdater *instance();

    // The update server's base address (default: the build setting).
    QUrl baseUrl() const;
    void setBaseUrl(const QUrl &url);
    // The running program's version text, "V " and the build's version.
    QString currentVersion() const;
    void setCurrentVersion(const QString &version);
    // Inactivity timeout of every transfer.
    void setTransferTimeout(int milliseconds);

    Q_INVOKABLE bool refreshLatest(bool waitForDone);
    Q_INVOKABLE bool cancelRefreshLatest();
    Q_INVOKABLE bool startSetupDownload(const QString &targetPath);
    Q_INVOKABLE bool cancelSetupDownload();
    Q_INVOKABLE bool updateCheckAtStartup();

    bool isRefreshLatestRunning() const;
    bool isSetupDownloadRunning() const;
    const WebUpdateInformation *latestInformation() const;
    const WebUpdateInformation *setupInformation() const;
    QString setupTargetPath() const;
    SetupResult setupResult() const;
    // When the last search for "latest.dat" ended, found or failed (local time); invalid
    // before the first one.
    QDateTime lastSearchTime() const;
    // What the index announced when the last download started; the package is checked
    // against it. After NotAnnounced: what the package carried instead, and where it differed.
    const SetupDescription &setupAnnouncement() const;
    const SetupDescription &refusedPackage() const;
    Differences setupDifferences() const;
    // The saved setup file still matches what the index announced (and the package
    // carried): false without a saved download, or when the file was changed since.
    bool verifySetupFile() const;

    // The update dialog on screen, if any; the dialog registers itself, so that no second
    // one opens.
    QObject *openDialog() const;
    void setOpenDialog(QObject *dialog);

signals:
    void refreshLatestStarted();
    void refreshLatestFinished();
    void setupDownloadStarted();
    void setupDownloadProgressChanged(int value);
    void setupDownloadProgressChanged(quint32 current, quint32 size);
    void setupDownloadDone(QString targetPath);
    void setupDownloadCanceled();
    // The check at start found a newer version and no update dialog is open.
    void updateFoundAtStartup();

private:
    explicit WebUpdater(QObject *parent);
    ~WebUpdater() override;

    WebUpdaterPrivate *d;
    friend class WebUpdaterPrivate;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WebUpdater::Differences)
