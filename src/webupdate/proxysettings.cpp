#include "webupdate/proxysettings.h"

#include "webupdate/proxypassword.h"
#include "webupdate/secretstore.h"

#include <QNetworkProxyFactory>
#include <QSettings>
#include <QtDebug>

namespace {

const QString kTypeKey = QStringLiteral("InternetProxy/Type");
const QString kAddressKey = QStringLiteral("InternetProxy/Address");
const QString kPortKey = QStringLiteral("InternetProxy/Port");
const QString kUserKey = QStringLiteral("InternetProxy/User");

QSettings openSettings()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
}

QString fromBase64(const QVariant &value)
{
    return QString::fromUtf8(QByteArray::fromBase64(value.toString().toLatin1()));
}

} // namespace

QString ProxySettings::typeText(Type type)
{
    switch (type) {
    case Type::SystemProxy:
        return QStringLiteral("SystemProxy");
    case Type::ManualProxy:
        return QStringLiteral("ManualProxy");
    case Type::NoProxy:
        break;
    }
    return QStringLiteral("NoProxy");
}

ProxySettings::Type ProxySettings::typeFromText(const QString &text)
{
    if (text == QLatin1String("SystemProxy"))
        return Type::SystemProxy;
    if (text == QLatin1String("ManualProxy"))
        return Type::ManualProxy;
    return Type::NoProxy;
}

ProxySettings ProxySettings::load()
{
    QSettings settings = openSettings();
    ProxySettings result;
    result.m_type = typeFromText(settings.value(kTypeKey).toString());
    result.m_address = settings.value(kAddressKey).toString();
    bool ok = false;
    const uint port = settings.value(kPortKey).toUInt(&ok);
    result.m_port = ok && port <= 65535 ? quint16(port) : 0;
    result.m_user = fromBase64(settings.value(kUserKey));
    return result;
}

bool ProxySettings::usesCredentials() const
{
    return m_type == Type::ManualProxy && !m_user.isEmpty();
}

QString ProxySettings::password() const
{
    if (!usesCredentials())
        return QString();
    return m_passwordSet ? m_password : ProxyPassword::instance()->value();
}

bool ProxySettings::passwordKnown() const
{
    return m_passwordSet || ProxyPassword::instance()->isKnown();
}

void ProxySettings::setPassword(const QString &password)
{
    m_password = password;
    m_passwordSet = true;
}

ProxySettings::PasswordStorage ProxySettings::store()
{
    QSettings settings = openSettings();
    settings.setValue(kTypeKey, typeText(m_type));
    settings.setValue(kAddressKey, m_address);
    settings.setValue(kPortKey, uint(m_port));
    settings.setValue(kUserKey, QString::fromLatin1(m_user.toUtf8().toBase64()));

    ProxyPassword *known = ProxyPassword::instance();
    const QString key = ProxyPassword::key();
    QString secret;
    if (m_passwordSet)
        secret = m_password;
    else if (settings.contains(key))
        secret = fromBase64(settings.value(key)); // an older version's value moves into the secret store
    else if (known->isSessionOnly())
        secret = known->value(); // the secret store may take it now
    else
        return PasswordStorage::Unchanged;

    const SecretStore::Status status =
        secret.isEmpty() ? SecretStore::remove(key) : SecretStore::write(key, secret);
    const bool stored = status == SecretStore::Status::Ok;
    known->remember(secret, !stored && !secret.isEmpty());
    m_passwordSet = false;
    if (stored || secret.isEmpty()) {
        // The older value goes only once the secret store holds the password (an emptied
        // password leaves nothing to lose).
        settings.remove(key);
        return stored ? PasswordStorage::SecretStore : PasswordStorage::Unchanged;
    }
    qWarning() << "Proxy password kept for this session only";
    return PasswordStorage::SessionOnly;
}

QNetworkProxy ProxySettings::manualProxy() const
{
    if (usesCredentials() && passwordKnown())
        return QNetworkProxy(QNetworkProxy::HttpProxy, m_address, m_port, m_user, password());
    return QNetworkProxy(QNetworkProxy::HttpProxy, m_address, m_port);
}

void ProxySettings::apply() const
{
    switch (m_type) {
    case Type::NoProxy:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case Type::SystemProxy:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case Type::ManualProxy:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(manualProxy());
        break;
    }
}

QNetworkProxy ProxySettings::proxyFor(const QUrl &url) const
{
    switch (m_type) {
    case Type::SystemProxy: {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    }
    case Type::ManualProxy:
        return manualProxy();
    case Type::NoProxy:
        break;
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

void ProxySettings::forgetRememberedPassword()
{
    ProxyPassword::instance()->forget();
}
