#include "webupdate/filedownload.h"

#include "webupdate/proxypassword.h"
#include "webupdate/proxysettings.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

#include <algorithm>
#include <cmath>

FileDownload::FileDownload(QObject *parent) : QObject(parent) {}

FileDownload::~FileDownload()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
    if (m_loop)
        m_loop->quit();
}

void FileDownload::setUrl(const QUrl &url, qint64 expectedSize)
{
    m_url = url;
    m_expectedSize = std::max<qint64>(0, expectedSize);
}

void FileDownload::setTargetDevice(QIODevice *device)
{
    m_targetDevice = device;
}

void FileDownload::setTargetBuffer(QByteArray *buffer)
{
    m_targetBuffer = buffer;
}

void FileDownload::setMaximumSize(qint64 bytes)
{
    m_maximumSize = std::max<qint64>(0, bytes);
}

void FileDownload::setTimeout(int milliseconds)
{
    m_timeout = std::max(1, milliseconds);
}

bool FileDownload::start()
{
    if (isRunning())
        return false;
    m_totalSize = 0;
    m_percent = 0;
    m_receivedSize = 0;
    m_discardedSize = 0;
    m_errorText.clear();
    m_result = Result::NotStarted;
    if (m_url.isEmpty())
        return false;
    const ProxySettings settings = ProxySettings::load();
    if (settings.usesCredentials() && !settings.passwordKnown()) {
        ProxyPassword *password = ProxyPassword::instance();
        password->request();
        m_waitingForPassword = true;
        m_result = Result::Running;
        password->whenSettled(this, [this] { onPasswordSettled(); });
        emit started();
        return true;
    }
    if (!send())
        return false;
    emit started();
    return m_reply && m_reply->isRunning();
}

void FileDownload::onPasswordSettled()
{
    if (!m_waitingForPassword)
        return;
    m_waitingForPassword = false;
    const ProxySettings settings = ProxySettings::load();
    if (settings.usesCredentials() && !settings.passwordKnown()) {
        finishUnsent(Result::NetworkError, QStringLiteral("proxy password unknown: the secret store did not answer"));
        return;
    }
    if (!send())
        finishUnsent(Result::NetworkError, QStringLiteral("the request could not be sent"));
}

void FileDownload::finishUnsent(Result result, const QString &reason)
{
    m_result = result;
    m_errorText = reason;
    if (result != Result::Aborted)
        qWarning() << "Download failed:" << m_url.toString(QUrl::RemoveUserInfo) << m_errorText;
    if (m_loop)
        m_loop->quit();
    emit finished();
}

bool FileDownload::send()
{
    ProxySettings::load().apply();
    m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_timeout);
    m_result = Result::Running;
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FileDownload::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownload::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onFinished);
    return m_reply != nullptr;
}

bool FileDownload::abort()
{
    if (m_waitingForPassword) {
        m_waitingForPassword = false;
        finishUnsent(Result::Aborted, QStringLiteral("aborted"));
        return true;
    }
    if (!m_reply)
        return false;
    if (m_result == Result::Running) {
        m_result = Result::Aborted;
        m_errorText = QStringLiteral("aborted");
    }
    m_reply->abort();
    return true;
}

bool FileDownload::isRunning() const
{
    return m_waitingForPassword || (m_reply && m_reply->isRunning());
}

void FileDownload::waitForDone()
{
    if (!isRunning())
        return;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

void FileDownload::fail(Result result, const QString &reason)
{
    if (m_result != Result::Running)
        return;
    m_result = result;
    m_errorText = reason;
    // The reply finishes at once; onFinished keeps this result.
    if (m_reply)
        m_reply->abort();
}

int FileDownload::httpStatus() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

bool FileDownload::statusIsOk() const
{
    return httpStatus() == 200;
}

void FileDownload::onMetaDataChanged()
{
    if (!m_reply || m_result != Result::Running || !statusIsOk())
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_maximumSize > 0 && length.isValid() && length.toLongLong() > m_maximumSize)
        fail(Result::TooLarge, QStringLiteral("announced length %1 exceeds the limit %2")
                                   .arg(length.toLongLong())
                                   .arg(m_maximumSize));
}

void FileDownload::onReadyRead()
{
    if (!m_reply || m_result != Result::Running)
        return;
    const QByteArray bytes = m_reply->readAll();
    if (!statusIsOk()) {
        // An error page is never taken for the file; a long one ends the transfer.
        m_discardedSize += bytes.size();
        if (m_discardedSize > kMaxDiscardedBytes)
            fail(Result::HttpError, QStringLiteral("HTTP status %1").arg(httpStatus()));
        return;
    }
    if (bytes.isEmpty())
        return;
    if (m_maximumSize > 0 && m_receivedSize + bytes.size() > m_maximumSize) {
        fail(Result::TooLarge, QStringLiteral("more than %1 bytes").arg(m_maximumSize));
        return;
    }
    if (m_targetDevice && m_targetDevice->write(bytes) != bytes.size()) {
        fail(Result::WriteError, m_targetDevice->errorString());
        return;
    }
    if (m_targetBuffer)
        m_targetBuffer->append(bytes);
    m_receivedSize += bytes.size();
}

void FileDownload::onDownloadProgress(qint64 received, qint64 total)
{
    if (!m_reply)
        return;
    if (total < 0 && m_expectedSize != 0)
        total = m_expectedSize;
    if (total >= 0)
        m_totalSize = total;
    if (m_reply->error() != QNetworkReply::NoError || total <= 0)
        return;
    const double share = std::clamp(double(received) * 100.0 / double(total), 0.0, 100.0);
    m_percent = int(share);
    emit progressChanged(m_percent);
}

void FileDownload::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    if (m_result == Result::Running && reply->bytesAvailable() > 0)
        onReadyRead();
    if (m_result == Result::Running) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (httpStatus() != 0 && !statusIsOk()) {
            m_result = Result::HttpError;
            m_errorText = QStringLiteral("HTTP status %1").arg(httpStatus());
        } else if (reply->error() != QNetworkReply::NoError) {
            m_result = Result::NetworkError;
            m_errorText = reply->errorString();
        } else if (length.isValid() && length.toLongLong() != m_receivedSize) {
            m_result = Result::Incomplete;
            m_errorText = QStringLiteral("%1 of %2 bytes").arg(m_receivedSize).arg(length.toLongLong());
        } else {
            m_result = Result::Complete;
        }
    }
    if (m_result != Result::Complete)
        qWarning() << "Download failed:" << m_url.toString(QUrl::RemoveUserInfo) << m_errorText;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    if (m_manager)
        m_manager->deleteLater();
    m_reply = nullptr;
    m_manager = nullptr;
    if (m_loop)
        m_loop->quit();
    emit finished();
}
