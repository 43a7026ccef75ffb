#include "webupdate/proxypassword.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

#include <memory>

ProxyPassword *ProxyPassword::instance()
{
    static QPointer<ProxyPassword> instance;
    if (!instance)
        instance = new ProxyPassword(QCoreApplication::instance());
    return instance;
}

ProxyPassword::ProxyPassword(QObject *parent) : QObject(parent) {}

QString ProxyPassword::key()
{
    return QStringLiteral("InternetProxy/Password");
}

void ProxyPassword::request()
{
    if (m_known || m_reading)
        return;
    m_reading = true;
    m_unanswered = false;
    const quint64 generation = m_generation;
    emit changed();
    SecretStore::readLater(key(), this, [this, generation](SecretStore::Status status, const QString &secret) {
        if (generation == m_generation)
            onRead(status, secret);
    });
}

void ProxyPassword::onRead(SecretStore::Status status, const QString &secret)
{
    m_reading = false;
    m_unanswered = false;
    if (status == SecretStore::Status::Ok) {
        m_known = true;
        m_value = secret;
        m_sessionOnly = false;
    } else {
        // Nothing in the secret store (or none answered): an older version's value.
        const QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
        const QString older = QString::fromUtf8(QByteArray::fromBase64(settings.value(key()).toString().toLatin1()));
        if (status == SecretStore::Status::NotFound || !older.isEmpty()) {
            m_known = true;
            m_value = older;
            m_sessionOnly = false;
        } else {
            m_unanswered = true;
            qWarning() << "Proxy password unknown: the secret store gave no answer";
        }
    }
    emit changed();
}

void ProxyPassword::whenSettled(QObject *context, std::function<void()> then)
{
    if (!m_reading) {
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
        return;
    }
    // One shot: the read's end or the end of the wait, whichever comes first.
    auto *wait = new QTimer(context);
    wait->setSingleShot(true);
    auto fired = std::make_shared<bool>(false);
    auto fire = [wait, fired, then = std::move(then)] {
        if (*fired)
            return;
        *fired = true;
        wait->stop();
        wait->deleteLater();
        then();
    };
    connect(this, &ProxyPassword::changed, wait, [this, fire] {
        if (!m_reading)
            fire();
    });
    const int limit = SecretStore::waitLimit();
    connect(wait, &QTimer::timeout, wait, [this, fire, limit] {
        qWarning() << "Secret store did not answer within" << limit << "ms";
        SecretStore::noteUnanswered();
        m_unanswered = true;
        emit changed();
        fire();
    });
    wait->start(limit);
}

void ProxyPassword::remember(const QString &value, bool sessionOnly)
{
    ++m_generation;
    m_known = true;
    m_value = value;
    m_sessionOnly = sessionOnly;
    m_reading = false;
    m_unanswered = false;
    emit changed();
}

void ProxyPassword::forget()
{
    ++m_generation;
    m_known = false;
    m_value.clear();
    m_sessionOnly = false;
    m_reading = false;
    m_unanswered = false;
    emit changed();
}
