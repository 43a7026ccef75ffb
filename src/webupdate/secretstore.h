#pragma once

#include <QString>

// The platform's protected per-user secret storage (on Linux the Secret Service, through
// QtKeychain), under one fixed service name. Each call waits for its answer in a local
// event loop, at most kTimeoutMilliseconds. Secrets are never stored anywhere else.
namespace SecretStore {

enum class Status {
    Ok,
    NotFound,     // the store answered and holds no such entry
    Unavailable,  // no store answered, access was refused or the call timed out
};

constexpr int kTimeoutMilliseconds = 30000;

QString serviceName();

Status read(const QString &key, QString *secret);
Status write(const QString &key, const QString &secret);
// Removing an entry that does not exist counts as Ok.
Status remove(const QString &key);

} // namespace SecretStore
