#pragma once

#include "webupdate/secretstore.h"

#include <QObject>
#include <QString>
#include <functional>

// The proxy password as far as this process knows it. The secret store is read in the
// background when the password is first needed; until it answers the password is unknown,
// which is never taken for an empty one. A read the store leaves unanswered, or answers
// with an error, is tried again when the password is next needed.
class ProxyPassword : public QObject
{
    Q_OBJECT
public:
    // The one instance, a child of the application object.
    static ProxyPassword *instance();

    bool isKnown() const { return m_known; }
    // The password; empty unless known.
    QString value() const { return m_known ? m_value : QString(); }
    // Known but not in the secret store: it lives until the program ends.
    bool isSessionOnly() const { return m_known && m_sessionOnly; }
    // A read of the secret store runs.
    bool isReading() const { return m_reading; }
    // The last read ended unanswered or failed: the password is unknown.
    bool isUnanswered() const { return m_unanswered; }

    // Starts reading the secret store unless the password is known or a read runs. A store
    // that holds no password gives the value an older version kept in the settings, if any.
    void request();
    // Calls `then` in `context` once no read runs any more or the wait the secret store is
    // allowed is over (see SecretStore::waitLimit()); queued, also when nothing runs.
    void whenSettled(QObject *context, std::function<void()> then);
    // The password the user confirmed; `sessionOnly` when the secret store did not take it.
    void remember(const QString &value, bool sessionOnly);
    // Back to knowing nothing; a running read is ignored (for tests).
    void forget();

    // The settings key an older version kept the Base64 form of the password under, which
    // is also the secret's name in the secret store.
    static QString key();

signals:
    // Known, unknown, reading or unanswered changed.
    void changed();

private:
    explicit ProxyPassword(QObject *parent);
    void onRead(SecretStore::Status status, const QString &secret);

    bool m_known = false;
    QString m_value;
    bool m_sessionOnly = false;
    bool m_reading = false;
    bool m_unanswered = false;
    // Counts remember() and forget(), so that a read started before either is ignored.
    quint64 m_generation = 0;
};
