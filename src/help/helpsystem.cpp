/*
 * Opens a help collection in a Qt help engine, answers lookups from it and drives an external
 * viewer process on the same collection file. The public calls lock one recursive mutex and work
 * on state held by a shared pointer. A call that waits in a local event loop raises waitDepth
 * first, so calls arriving meanwhile are deferred, refused or answered from the current state.
 * After such a wait the destroyed mark is checked before engine or process are touched again,
 * because the destructor may have deleted both.
 */
#include "helpsystem.h"

#include "common/localwait.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QPointer>
#include <QProcess>
#include <QRecursiveMutex>
#include <QtDebug>
#include <memory>

// The state behind a help system. Shared with every call that waits in a local event loop,
// so a help system destroyed during the wait leaves the waiting call a valid mutex and a
// "destroyed" mark to return on.
class HelpSystemPrivate
{
public:
    enum class Request { None, Open, Switch };

    bool setUpEngine();
    void closeCollection();
    bool waitForIndex();
    bool openNow(const QString &path);
    bool switchNow(const QString &path);
    bool defer(Request request, const QString &path);
    bool runDeferred();
    void endViewerBlocking();

    // Recursive because public methods call each other with the lock held, as viewerProcessId()
    // does with isViewerRunning(), and because events handled during a wait re-enter on the thread
    // that already holds it.
    QRecursiveMutex mutex;
    std::unique_ptr<QHelpEngine> engine;
    std::unique_ptr<QProcess> process;
    // Names the path last opened or switched to, even when its set-up failed; a deferred path
    // arrives here only when its request runs.
    QString collectionFile;
    QString viewerPath = QStringLiteral("./help/VantorHelp");
    bool ready = false;
    bool destroyed = false;
    // Above zero while a local event loop runs for this state. The methods that start such a wait
    // test it first, so these waits do not nest on one help system.
    int waitDepth = 0;
    // A single slot, not a queue: a request for B and then one for C during the wait for A leave
    // only C to be run.
    Request deferred = Request::None;
    QString deferredPath;
};

namespace {

// Counts a running wait for the lifetime of the guard.
class WaitGuard
{
public:
    explicit WaitGuard(HelpSystemPrivate &d) : m_d(d) { ++m_d.waitDepth; }
    ~WaitGuard() { --m_d.waitDepth; }
    WaitGuard(const WaitGuard &) = delete;
    WaitGuard &operator=(const WaitGuard &) = delete;

private:
    HelpSystemPrivate &m_d;
};

} // namespace

bool HelpSystemPrivate::setUpEngine()
{
    // A read-only engine accepts a missing or damaged file without complaint (and would
    // create a missing one); it then holds no documentation, no usable collection either.
    QString error;
    if (!QFileInfo(collectionFile).isFile())
        error = QStringLiteral("Cannot open collection file \"%1\"").arg(collectionFile);
    else if (engine->setupData() && !engine->registeredDocumentations().isEmpty())
        return true;
    else
        error = engine->error();
    if (error.isEmpty())
        error = QStringLiteral("no help documentation in \"%1\"").arg(collectionFile);
    qDebug() << "Error while setting up help-data:" << error;
    // Detaches the engine from the failed file but keeps the object, so helpEngine() stays
    // non-null while ready is false.
    closeCollection();
    return false;
}

void HelpSystemPrivate::closeCollection()
{
    if (engine)
        engine->setCollectionFile(QString());
    qDebug() << "Collection file closed";
    ready = false;
}

bool HelpSystemPrivate::waitForIndex()
{
    // The engine builds its index after the set-up, on a thread of its own; the model
    // announces the result. Bounded, so a collection without index cannot hang the program.
    QHelpIndexModel *model = engine->indexModel();
    {
        WaitGuard guard(*this);
        waitForSignal(model, &QHelpIndexModel::indexCreated, HelpSystem::kIndexWaitMs);
    }
    if (destroyed)
        return false;
    // Reached after the signal and equally after a wait that ran out, so ready means that the
    // set-up succeeded and the wait is over.
    ready = true;
    return true;
}

bool HelpSystemPrivate::openNow(const QString &path)
{
    collectionFile = path;
    ready = false;
    // Replacing the engine deletes the old one with its models, so pointers obtained earlier from
    // helpEngine() are invalid from here on.
    engine = std::make_unique<QHelpEngine>(QFileInfo(path).isFile() ? path : QString());
    engine->setReadOnly(true);
    if (!setUpEngine())
        return false;
    return waitForIndex();
}

bool HelpSystemPrivate::switchNow(const QString &path)
{
    collectionFile = path;
    // Without an engine the stored path still serves startViewer(), which needs only the file.
    if (!engine)
        return false;
    ready = false;
    engine->setCollectionFile(QFileInfo(path).isFile() ? path : QString());
    if (!setUpEngine())
        return false;
    return waitForIndex();
}

bool HelpSystemPrivate::defer(Request request, const QString &path)
{
    // The engine in use is being waited on further up the stack: the last request wins
    // and is carried out once that wait has ended.
    qDebug() << "Help system busy, collection request deferred:" << path;
    deferred = request;
    deferredPath = path;
    return false;
}

// Runs requests until none is left, since openNow() and switchNow() wait again and a new request
// may be deferred during that wait. Returns whether something was run, not whether it succeeded.
bool HelpSystemPrivate::runDeferred()
{
    bool ran = false;
    while (deferred != Request::None && !destroyed) {
        const Request request = deferred;
        const QString path = deferredPath;
        // Emptied before the request runs; clearing the slot afterwards would wipe out a request
        // stored during the new wait.
        deferred = Request::None;
        deferredPath.clear();
        if (request == Request::Open)
            openNow(path);
        else
            switchNow(path);
        ran = true;
    }
    return ran && !destroyed;
}

// The destructor's way to end the viewer: it blocks in QProcess instead of running a local event
// loop as closeViewer() does. At worst it waits 5000 ms for the viewer to end by itself and 1000
// ms more after the kill.
void HelpSystemPrivate::endViewerBlocking()
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->closeWriteChannel();
    process->terminate();
    if (!process->waitForFinished(HelpSystem::kViewerEndWaitMs)) {
        qWarning() << "Help viewer did not end, killing it:" << process->processId();
        process->kill();
        process->waitForFinished(1000);
    }
}

HelpSystem::HelpSystem(QObject *parent)
    : QObject(parent)
    , d(QSharedPointer<HelpSystemPrivate>::create())
{
}

HelpSystem::~HelpSystem()
{
    QMutexLocker lock(&d->mutex);
    // Set first, so that a call still waiting further up the stack finds the mark when its loop
    // returns and leaves the deleted engine and process alone.
    d->destroyed = true;
    d->endViewerBlocking();
    d->process.reset();
    if (d->engine) {
        d->closeCollection();
        d->engine.reset();
    }
}

bool HelpSystem::openCollection(const QString &path)
{
    const QSharedPointer<HelpSystemPrivate> keep = d;  // outlives us should we go during the wait
    // Declared after keep and therefore released before it, so the mutex is not destroyed while
    // locked.
    QMutexLocker lock(&keep->mutex);
    if (keep->waitDepth > 0)
        return keep->defer(HelpSystemPrivate::Request::Open, path);
    const QPointer<HelpSystem> self(this);
    keep->openNow(path);
    if (keep->runDeferred() && self)
        emit updateRequested();
    // Read through keep, as a slot connected to updateRequested() may have destroyed this object.
    return !keep->destroyed && keep->ready;
}

bool HelpSystem::setCollectionFile(const QString &path)
{
    const QSharedPointer<HelpSystemPrivate> keep = d;
    QMutexLocker lock(&keep->mutex);
    if (keep->waitDepth > 0)
        return keep->defer(HelpSystemPrivate::Request::Switch, path);
    const QPointer<HelpSystem> self(this);
    // Without an engine only the path changes and views have nothing to reload. With one the
    // signal is sent even after a failed switch, since the old content is gone then too.
    const bool hadEngine = keep->engine != nullptr;
    keep->switchNow(path);
    keep->runDeferred();
    if (hadEngine && self)
        emit updateRequested();
    return !keep->destroyed && keep->ready;
}

QString HelpSystem::collectionFile() const
{
    QMutexLocker lock(&d->mutex);
    return d->collectionFile;
}

QHelpEngine *HelpSystem::helpEngine() const
{
    QMutexLocker lock(&d->mutex);
    return d->engine.get();
}

bool HelpSystem::isReady() const
{
    QMutexLocker lock(&d->mutex);
    return d->ready;
}

bool HelpSystem::isBusy() const
{
    QMutexLocker lock(&d->mutex);
    return d->waitDepth > 0;
}

void HelpSystem::setViewerPath(const QString &path)
{
    QMutexLocker lock(&d->mutex);
    d->viewerPath = path;
}

QString HelpSystem::viewerPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->viewerPath;
}

QUrl HelpSystem::documentForId(const QString &id) const
{
    QMutexLocker lock(&d->mutex);
    if (!d->engine || !d->ready) {
        qDebug() << "No Help-Engine defined";
        return QUrl();
    }
    const QList<QHelpLink> links = d->engine->documentsForIdentifier(id);
    if (links.isEmpty()) {
        if (!id.isEmpty())
            qDebug() << "ID:" << id << "not found!";
        return QUrl();
    }
    return links.first().url;
}

QUrl HelpSystem::documentForKeyword(const QString &keyword) const
{
    QMutexLocker lock(&d->mutex);
    if (!d->engine || !d->ready) {
        qDebug() << "No Help-Engine defined";
        return QUrl();
    }
    const QList<QHelpLink> links = d->engine->documentsForKeyword(keyword);
    if (links.isEmpty()) {
        qDebug() << "Keyword" << keyword << "not found!";
        return QUrl();
    }
    return links.first().url;
}

QByteArray HelpSystem::fileData(const QUrl &url) const
{
    QMutexLocker lock(&d->mutex);
    if (!d->engine || !d->ready)
        return QByteArray();
    return d->engine->fileData(url);
}

bool HelpSystem::startViewer()
{
    const QSharedPointer<HelpSystemPrivate> keep = d;
    QMutexLocker lock(&keep->mutex);
    if (keep->waitDepth > 0) {
        qDebug() << "Help system busy, viewer not started";
        return false;
    }
    const QFileInfo collection(keep->collectionFile);
    if (!collection.exists()) {
        qDebug() << "File" << keep->collectionFile << "doesn't exist.";
        return false;
    }
    if (!keep->process) {
        keep->process = std::make_unique<QProcess>();
        keep->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keep->process->setStandardOutputFile(QProcess::nullDevice());
    }
    QProcess *process = keep->process.get();
    // A running viewer is left as it is, with the collection and program it was started with; a
    // new collection reaches it only after closeViewer().
    if (process->state() == QProcess::Running)
        return true;
    // The program is started directly, never through a shell.
    process->setProgram(keep->viewerPath);
    process->setArguments({QStringLiteral("-collectionFile"), collection.absoluteFilePath(),
                           QStringLiteral("-enableRemoteControl")});
    // Opened for writing too, because showInViewer() sends its commands through the viewer's
    // standard input.
    process->start(QIODevice::ReadWrite);
    {
        WaitGuard guard(*keep);
        QElapsedTimer clock;
        clock.start();
        // The mark is tested first, as process dangles once the destructor has run. The remaining
        // time is worked out anew each round: after 12000 ms of the 30000, a further wait gets
        // 18000.
        while (!keep->destroyed && process->state() == QProcess::Starting) {
            const int left = kViewerStartWaitMs - int(clock.elapsed());
            if (left <= 0)
                break;
            waitForSignal(process, &QProcess::stateChanged, left);
        }
    }
    if (keep->destroyed)
        return false;
    if (process->state() != QProcess::Running) {
        qWarning() << "Help viewer could not be started:" << keep->viewerPath << process->errorString();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
        return false;
    }
    return true;
}

// True means the command was handed to the viewer's input, not that the page appeared; no answer
// is read back.
bool HelpSystem::showInViewer(const QString &id)
{
    QMutexLocker lock(&d->mutex);
    const QUrl url = documentForId(id);
    if (url.isEmpty() || !d->process || d->process->state() != QProcess::Running)
        return false;
    // One command per line; ";" ends a command, so it never appears inside the address.
    QByteArray address = url.toEncoded();
    address.replace(';', "%3B");
    d->process->write(QByteArray("setSource ") + address + ";\n");
    // The viewer raises its own window whenever it receives a command.
    return true;
}

bool HelpSystem::closeViewer()
{
    const QSharedPointer<HelpSystemPrivate> keep = d;
    QMutexLocker lock(&keep->mutex);
    if (keep->waitDepth > 0) {
        qDebug() << "Help system busy, viewer not closed";
        return false;
    }
    QProcess *process = keep->process.get();
    if (!process || process->state() == QProcess::NotRunning)
        return true;
    process->closeWriteChannel();
    process->terminate();
    {
        WaitGuard guard(*keep);
        // Waiting for a finished signal that has already been sent would use up the whole time, so
        // the state is tested first.
        if (process->state() != QProcess::NotRunning)
            waitForSignal(process, &QProcess::finished, kViewerEndWaitMs);
    }
    // The destructor has ended and deleted the process by now, so the local pointer must not be
    // used; with the viewer gone the answer is still true.
    if (keep->destroyed)
        return true;
    if (process->state() != QProcess::NotRunning) {
        qWarning() << "Help viewer did not end, killing it:" << process->processId();
        process->kill();
        process->waitForFinished(1000);
    }
    return true;
}

bool HelpSystem::isViewerRunning() const
{
    QMutexLocker lock(&d->mutex);
    return d->process && d->process->state() == QProcess::Running;
}

qint64 HelpSystem::viewerProcessId() const
{
    QMutexLocker lock(&d->mutex);
    return isViewerRunning() ? d->process->processId() : 0;
}
