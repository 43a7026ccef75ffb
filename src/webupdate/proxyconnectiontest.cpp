#include "webupdate/proxyconnectiontest.h"

#include "webupdate/proxypassword.h"
#include "webupdate/proxysettings.h"
#include "webupdate/updateserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

ProxyConnectionTest::ProxyConnectionTest(QObject *parent)
    : QObject(parent), m_url(UpdateServer::connectionTestUrl()), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        qWarning() << "Proxy connection test timed out:" << m_url.toString(QUrl::RemoveUserInfo);
        finish(false);
    });
}

ProxyConnectionTest::~ProxyConnectionTest()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
}

bool ProxyConnectionTest::start(const ProxySettings &settings)
{
    if (isRunning())
        return false;
    if (settings.usesCredentials() && !settings.passwordKnown()) {
        ProxyPassword *password = ProxyPassword::instance();
        password->request();
        m_waitingForPassword = true;
        password->whenSettled(this, [this, settings] {
            if (!m_waitingForPassword)
                return;
            m_waitingForPassword = false;
            if (settings.passwordKnown()) {
                send(settings);
            } else {
                qWarning() << "Proxy connection test not sent: the proxy password is unknown";
                finish(false);
            }
        });
        return true;
    }
    send(settings);
    return true;
}

void ProxyConnectionTest::send(const ProxySettings &settings)
{
    m_manager = new QNetworkAccessManager(this);
    m_manager->setProxy(settings.proxyFor(m_url));
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_timeLimit);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        const bool success = m_reply && !m_reply->isRunning() && m_reply->error() == QNetworkReply::NoError;
        if (!success && m_reply)
            qWarning() << "Proxy connection test failed:" << m_reply->errorString();
        finish(success);
    });
    m_timer->start(m_timeLimit);
}

void ProxyConnectionTest::cancel()
{
    if (isRunning())
        finish(false);
}

void ProxyConnectionTest::finish(bool success)
{
    m_waitingForPassword = false;
    m_timer->stop();
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    if (m_manager)
        m_manager->deleteLater();
    m_manager = nullptr;
    emit finished(success);
}
