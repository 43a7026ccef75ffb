#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class ProxySettings;
class QTimer;

// Tests whether the test page can be fetched with given proxy settings. It uses network
// objects of its own, so the application's proxy stays as it is; it ends after a time
// limit and can be cancelled.
class ProxyConnectionTest : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeLimitMilliseconds = 20000;

    explicit ProxyConnectionTest(QObject *parent = nullptr);
    ~ProxyConnectionTest() override;

    // The page fetched (default: the build's connection test address).
    void setUrl(const QUrl &url) { m_url = url; }
    QUrl url() const { return m_url; }
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }

    // Starts a test; false while one runs. It uses the password a download would: one set
    // in `settings`, else the stored one, waiting for the secret store in the background as
    // a download does; one that stays unknown fails the test without sending anything.
    bool start(const ProxySettings &settings);
    // Ends a running test as failed.
    void cancel();
    bool isRunning() const { return m_reply != nullptr || m_waitingForPassword; }

signals:
    void finished(bool success);

private:
    void send(const ProxySettings &settings);
    void finish(bool success);

    QUrl m_url;
    int m_timeLimit = kTimeLimitMilliseconds;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_timer = nullptr;
    bool m_waitingForPassword = false;
};
