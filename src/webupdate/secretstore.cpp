/*
 * Runs QtKeychain jobs for reading, writing and removing secrets and maps their errors to Status
 * values. read(), write() and remove() each create a job and hand it to run(), which blocks in a
 * local event loop until the job answers or the current wait limit expires. readLater() goes
 * through the same start() but returns at once and sets no timer. The wait limit is state shared
 * by the whole process: the first expired wait shortens the ones that follow.
 */
#include "webupdate/secretstore.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QtDebug>
#include <qt6keychain/keychain.h>

#include <optional>

namespace SecretStore {

namespace {

struct WaitLimits
{
    int first = kTimeoutMilliseconds;
    int retry = kRetryMilliseconds;
    bool waitedOut = false;
};

WaitLimits &limits()
{
    static WaitLimits value;
    return value;
}

Status statusOf(QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    default:
        qWarning() << "Secret store failed:" << job->errorString();
        return Status::Unavailable;
    }
}

// Starts the job; `done` runs in `context` when it finishes. The job deletes itself when it
// finishes, also when nobody waits for it any more.
void start(QKeychain::Job *job, QObject *context, std::function<void(QKeychain::Job *)> done)
{
    job->setAutoDelete(true);
    // Without a protected store the job has to fail, rather than let QtKeychain fall back to
    // plain-text settings.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, context, std::move(done));
    job->start();
}

// Runs the job and waits for it, at most waitLimit(). A read's secret goes to `secret`.
Status run(QKeychain::Job *job, QString *secret = nullptr)
{
    QEventLoop loop;
    std::optional<Status> answer;
    // The receiver goes with this call, so that a late answer reaches nobody.
    QObject receiver;
    start(job, &receiver, [&answer, &loop, secret](QKeychain::Job *finished) {
        answer = statusOf(finished);
        if (secret && answer == Status::Ok)
            *secret = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        loop.quit();
    });
    // The job may already have finished inside start(); its quit() then came before exec() and has
    // no effect, so entering the loop would wait for the full limit.
    if (!answer) {
        const int limit = waitLimit();
        // With the loop as its context the timer's callback is dropped when the loop is destroyed,
        // so an answer in time leaves no late noteUnanswered().
        QTimer::singleShot(limit, &loop, [&loop, limit] {
            qWarning() << "Secret store did not answer within" << limit << "ms";
            noteUnanswered();
            loop.quit();
        });
        loop.exec();
    }
    return answer.value_or(Status::Unavailable);
}

} // namespace

QString serviceName()
{
    return QStringLiteral("Norvik Kelvane");
}

int waitLimit()
{
    return limits().waitedOut ? limits().retry : limits().first;
}

void noteUnanswered()
{
    limits().waitedOut = true;
}

void setWaitLimits(int firstMilliseconds, int retryMilliseconds)
{
    limits() = WaitLimits{firstMilliseconds, retryMilliseconds, false};
}

void readLater(const QString &key, QObject *context, std::function<void(Status, const QString &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(key);
    start(job, context, [done = std::move(done)](QKeychain::Job *finished) {
        const Status status = statusOf(finished);
        done(status,
             status == Status::Ok ? static_cast<QKeychain::ReadPasswordJob *>(finished)->textData() : QString());
    });
}

Status read(const QString &key, QString *secret)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(key);
    return run(job, secret);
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
    // An entry that is already gone is what the caller wanted, so only Unavailable remains as a
    // failure.
    return status == Status::NotFound ? Status::Ok : status;
}

} // namespace SecretStore
