#pragma once

#include <QNetworkProxy>
#include <QString>

// How the program reaches the update server: directly, through the system's proxy
// configuration or through a manually entered HTTP proxy with optional credentials. The
// settings live in the settings store; the password lives only in the secret store (or,
// where none answers, in memory for this session). The secret store is read only when a
// manual proxy with a user name is used.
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
    // The password for the stored user, read when first needed: this session's password,
    // else the secret store, else an older settings value. Empty without a user name.
    QString password();
    bool hasPassword() const { return m_passwordKnown; }
    void setPassword(const QString &password);

    // Writes the settings and the password. Nothing is written in clear.
    PasswordStorage store();
    // Makes these settings the application-wide proxy. A manual proxy with a user name
    // reads the password first.
    void apply();
    // The proxy these settings stand for (for System: the system's proxy for `url`).
    QNetworkProxy proxyFor(const QUrl &url);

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

    // Forgets the password kept in memory (this session's and the one read last).
    static void forgetRememberedPassword();

private:
    QNetworkProxy manualProxy();

    Type m_type = Type::NoProxy;
    QString m_address;
    quint16 m_port = 0;
    QString m_user;
    QString m_password;
    bool m_passwordKnown = false;
    bool m_passwordChanged = false;
};
