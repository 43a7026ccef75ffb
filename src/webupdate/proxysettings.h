#pragma once

#include <QNetworkProxy>
#include <QString>

// How the program reaches the update server: directly, through the system's proxy
// configuration or through a manually entered HTTP proxy with optional credentials. The
// settings live in the settings store; the password lives only in the secret store (or,
// where none answers, in memory for this session), and this process knows it through
// ProxyPassword. A password is used only by a manual proxy with a user name.
class ProxySettings
{
public:
    enum class Type { NoProxy, SystemProxy, ManualProxy };

    // How store() kept the password.
    enum class PasswordStorage {
        Unchanged,    // nothing to write
        SecretStore,  // written to the secret store (an older settings value is removed)
        SessionOnly,  // no secret store answered: kept in memory until the program ends
    };

    static constexpr int kMaxTextLength = 100;

    // The stored settings, without the password.
    static ProxySettings load();
    // The password a connection uses: the one set here, else the stored one as far as this
    // process knows it. Empty without a user name, and while the stored one is unknown.
    QString password() const;
    // A password is at hand: set here, or the stored one is known. False while the secret
    // store has not answered; an unknown password is never taken for an empty one.
    bool passwordKnown() const;
    // A new password, which store() writes.
    void setPassword(const QString &password);

    // Writes the settings, and the password when one was set (or one is still to be moved
    // into the secret store). Nothing is written in clear.
    PasswordStorage store();
    // Makes these settings the application-wide proxy. A manual proxy with a user name
    // whose password is not known goes without credentials.
    void apply() const;
    // The proxy these settings stand for (for System: the system's proxy for `url`).
    QNetworkProxy proxyFor(const QUrl &url) const;

    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    QString address() const { return m_address; }
    void setAddress(const QString &address) { m_address = address; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    // A manual proxy with a user name: only then is a password used.
    bool usesCredentials() const;

    static QString typeText(Type type);
    static Type typeFromText(const QString &text);

    // Forgets the password this process knows (for tests).
    static void forgetRememberedPassword();

private:
    QNetworkProxy manualProxy() const;

    Type m_type = Type::NoProxy;
    QString m_address;
    quint16 m_port = 0;
    QString m_user;
    QString m_password;
    bool m_passwordSet = false;
};
