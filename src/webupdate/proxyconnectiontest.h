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

    // Starts a test; false while one runs.
    bool start(ProxySettings &settings);
    // Ends a running test as failed.
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

signals:
    void finished(bool success);

private:
    void finish(bool success);

    QUrl m_url;
    int m_timeLimit = kTimeLimitMilliseconds;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_timer = nullptr;
};
