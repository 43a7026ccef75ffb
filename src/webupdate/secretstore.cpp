#include "webupdate/secretstore.h"

#include <QEventLoop>
#include <QTimer>
#include <QtDebug>
#include <qt6keychain/keychain.h>

namespace SecretStore {

namespace {

// Starts the job and waits for it. The job deletes itself when it finishes, also after a
// timeout, when nobody waits any more.
Status run(QKeychain::Job *job)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    Status status = Status::Unavailable;
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *finished) {
        done = true;
        switch (finished->error()) {
        case QKeychain::NoError:
            status = Status::Ok;
            break;
        case QKeychain::EntryNotFound:
            status = Status::NotFound;
            break;
        default:
            qWarning() << "Secret store failed:" << finished->errorString();
            status = Status::Unavailable;
            break;
        }
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMilliseconds, &loop, [&] {
        qWarning() << "Secret store did not answer within" << kTimeoutMilliseconds << "ms";
        loop.quit();
    });
    job->start();
    if (!done)
        loop.exec();
    return status;
}

} // namespace

QString serviceName()
{
    return QStringLiteral("Norvik Kelvane");
}

Status read(const QString &key, QString *secret)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(key);
    QString value;
    QObject holder;
    QObject::connect(job, &QKeychain::Job::finished, &holder, [&](QKeychain::Job *finished) {
        if (finished->error() == QKeychain::NoError)
            value = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
    });
    const Status status = run(job);
    if (status == Status::Ok && secret)
        *secret = value;
    return status;
}

Status write(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(key);
    job->setTextData(secret);
    return run(job);
}

Status remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(key);
    const Status status = run(job);
    return status == Status::NotFound ? Status::Ok : status;
}

} // namespace SecretStore
