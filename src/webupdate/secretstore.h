#pragma once

#include <QString>
#include <functional>

class QObject;

// The platform's protected per-user secret storage (on Linux the Secret Service, through
// QtKeychain), under one fixed service name. Secrets are never stored anywhere else.
//
// A store that does not answer (a locked keyring whose prompt nobody answers, a service that
// hangs) is waited for once per process: a wait ends after waitLimit(), which is
// kTimeoutMilliseconds until a wait has once run out and kRetryMilliseconds after that.
namespace SecretStore {

enum class Status {
    Ok,
    NotFound,     // the store answered and holds no such entry
    Unavailable,  // no store answered, access was refused or the wait ran out
};

constexpr int kTimeoutMilliseconds = 30000;
constexpr int kRetryMilliseconds = 2000;

QString serviceName();

// How long a caller may wait for the store's answer now.
int waitLimit();
// A wait ran out without an answer: later waits are short.
void noteUnanswered();
// Other limits, and the long wait allowed again (for tests).
void setWaitLimits(int firstMilliseconds, int retryMilliseconds);

// Reads in the background: `done` runs in `context` once the store answers, with the
// secret for Ok. It does not run when the store never answers, nor once `context` is gone.
void readLater(const QString &key, QObject *context, std::function<void(Status, const QString &)> done);

// These wait for the answer in a local event loop, at most waitLimit().
Status read(const QString &key, QString *secret);
Status write(const QString &key, const QString &secret);
// Removing an entry that does not exist counts as Ok.
Status remove(const QString &key);

} // namespace SecretStore
