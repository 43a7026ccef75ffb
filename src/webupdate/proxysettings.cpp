#include "webupdate/proxysettings.h"

#include "webupdate/secretstore.h"

#include <QNetworkProxyFactory>
#include <QSettings>
#include <QtDebug>

namespace {

const QString kTypeKey = QStringLiteral("InternetProxy/Type");
const QString kAddressKey = QStringLiteral("InternetProxy/Address");
const QString kPortKey = QStringLiteral("InternetProxy/Port");
const QString kUserKey = QStringLiteral("InternetProxy/User");
// The secret's name in the secret store, and the settings key an older version kept the
// Base64 form of the password under.
const QString kPasswordKey = QStringLiteral("InternetProxy/Password");

// The password as far as this process knows it, so the secret store is asked once.
struct RememberedPassword
{
    bool known = false;
    bool sessionOnly = false;  // the secret store did not take it
    QString password;
};

RememberedPassword &remembered()
{
    static RememberedPassword value;
    return value;
}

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

QString ProxySettings::password()
{
    if (m_passwordKnown || !usesCredentials())
        return m_password;
    m_passwordKnown = true;
    RememberedPassword &memory = remembered();
    if (memory.known) {
        m_password = memory.password;
        return m_password;
    }
    QString secret;
    const SecretStore::Status status = SecretStore::read(kPasswordKey, &secret);
    if (status == SecretStore::Status::Ok) {
        m_password = secret;
    } else {
        // Nothing in the secret store (or none answered): an older version's value.
        m_password = fromBase64(openSettings().value(kPasswordKey));
    }
    memory.known = true;
    memory.sessionOnly = false;
    memory.password = m_password;
    return m_password;
}

void ProxySettings::setPassword(const QString &password)
{
    if (m_passwordKnown ? password != m_password : !password.isEmpty())
        m_passwordChanged = true;
    m_password = password;
    m_passwordKnown = true;
}

ProxySettings::PasswordStorage ProxySettings::store()
{
    QSettings settings = openSettings();
    settings.setValue(kTypeKey, typeText(m_type));
    settings.setValue(kAddressKey, m_address);
    settings.setValue(kPortKey, uint(m_port));
    settings.setValue(kUserKey, QString::fromLatin1(m_user.toUtf8().toBase64()));

    RememberedPassword &memory = remembered();
    const bool olderValue = settings.contains(kPasswordKey);
    if (olderValue && m_password.isEmpty() && !m_passwordChanged) {
        // Move a password an older version left in the settings into the secret store.
        m_password = fromBase64(settings.value(kPasswordKey));
        m_passwordKnown = true;
    }
    if (!m_passwordKnown || (!m_passwordChanged && !olderValue && !memory.sessionOnly))
        return PasswordStorage::Unchanged;

    const SecretStore::Status status = m_password.isEmpty() ? SecretStore::remove(kPasswordKey)
                                                            : SecretStore::write(kPasswordKey, m_password);
    memory.known = true;
    memory.password = m_password;
    m_passwordChanged = false;
    if (status == SecretStore::Status::Ok || m_password.isEmpty()) {
        // The older value goes only once the secret store holds the password (an emptied
        // password leaves nothing to lose).
        settings.remove(kPasswordKey);
        memory.sessionOnly = false;
        return status == SecretStore::Status::Ok ? PasswordStorage::SecretStore : PasswordStorage::Unchanged;
    }
    memory.sessionOnly = true;
    qWarning() << "Proxy password kept for this session only";
    return PasswordStorage::SessionOnly;
}

QNetworkProxy ProxySettings::manualProxy()
{
    const QString secret = usesCredentials() ? password() : QString();
    return QNetworkProxy(QNetworkProxy::HttpProxy, m_address, m_port, m_user, secret);
}

void ProxySettings::apply()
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

QNetworkProxy ProxySettings::proxyFor(const QUrl &url)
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
    remembered() = RememberedPassword();
}
