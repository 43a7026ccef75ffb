#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QEventLoop;
class QIODevice;

// One HTTPS GET into a device and/or a byte buffer. Only a complete reply counts as a
// success: no network error, HTTP status 200, the length header (if any) met, the size
// limit kept and every byte written. TLS errors are never ignored, a redirect never goes
// from HTTPS to HTTP, and a transfer that exchanges no data for the timeout is aborted.
class FileDownload : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        NotStarted,
        Running,
        Complete,
        Aborted,       // abort() was called
        NetworkError,  // includes TLS, proxy, redirect and timeout failures
        HttpError,     // a status other than 200 (also a redirect that was not followed)
        TooLarge,      // more bytes than the size limit (announced or arrived)
        Incomplete,    // fewer bytes than the length header announced
        WriteError,    // the target device refused bytes
    };

    static constexpr int kDefaultTimeoutMilliseconds = 30000;
    // The body of an error reply is read and dropped up to this size.
    static constexpr qint64 kMaxDiscardedBytes = 1024 * 1024;

    explicit FileDownload(QObject *parent = nullptr);
    ~FileDownload() override;

    // The address and the size the caller expects in bytes (0 = unknown), which stands in
    // for a missing length header in the progress.
    void setUrl(const QUrl &url, qint64 expectedSize = 0);
    QUrl url() const { return m_url; }
    // Neither is owned; both must outlive the transfer.
    void setTargetDevice(QIODevice *device);
    void setTargetBuffer(QByteArray *buffer);
    // The transfer stops as failed once more bytes than this arrive or are announced
    // (0 = no limit).
    void setMaximumSize(qint64 bytes);
    // Inactivity timeout in milliseconds.
    void setTimeout(int milliseconds);

    // Applies the stored proxy settings and sends the request. False when the address is
    // empty or the request could not be started. A proxy whose password the secret store
    // still has to give waits for it in the background (the download runs meanwhile); when
    // the password stays unknown, nothing is sent and the download fails.
    bool start();
    // Aborts the running request; false when none exists. finished() follows as usual.
    bool abort();
    bool isRunning() const;
    // Runs a local event loop until the running request finishes.
    void waitForDone();

    qint64 totalSize() const { return m_totalSize; }
    int percent() const { return m_percent; }
    qint64 receivedSize() const { return m_receivedSize; }
    Result result() const { return m_result; }
    bool succeeded() const { return m_result == Result::Complete; }
    // The technical reason of a failure (English), for the log.
    QString errorText() const { return m_errorText; }

signals:
    void started();
    void progressChanged(int value);
    void finished();

private slots:
    void onMetaDataChanged();
    void onReadyRead();
    void onDownloadProgress(qint64 received, qint64 total);
    void onFinished();

private:
    // Sends the request through the stored proxy settings; false when it could not start.
    bool send();
    void onPasswordSettled();
    // Ends a download that sent no request.
    void finishUnsent(Result result, const QString &reason);
    void fail(Result result, const QString &reason);
    int httpStatus() const;
    bool statusIsOk() const;

    QUrl m_url;
    QIODevice *m_targetDevice = nullptr;
    QByteArray *m_targetBuffer = nullptr;
    qint64 m_expectedSize = 0;
    qint64 m_maximumSize = 0;
    int m_timeout = kDefaultTimeoutMilliseconds;
    qint64 m_totalSize = 0;
    int m_percent = 0;
    qint64 m_receivedSize = 0;
    qint64 m_discardedSize = 0;
    Result m_result = Result::NotStarted;
    QString m_errorText;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QEventLoop *m_loop = nullptr;
    bool m_waitingForPassword = false;
};
