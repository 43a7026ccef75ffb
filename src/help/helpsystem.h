#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class HelpSystemPrivate;
class QHelpEngine;

// One help collection (".qhc" with its ".qch" content) opened read-only in a help engine,
// plus the external help viewer program showing the same collection.
//
// Every operation runs on the GUI thread. Opening or switching a collection waits in a
// local event loop (at most kIndexWaitMs) until the engine has built its index; starting
// the viewer waits at most kViewerStartWaitMs, closing it at most kViewerEndWaitMs. While
// such a wait runs, events keep flowing and may call back into the same help system:
//  - documentForId()/documentForKeyword() answer (empty until the engine is ready);
//  - openCollection()/setCollectionFile() do not replace the engine being waited on: the
//    request is kept, carried out when the wait ends, and announced by updateRequested();
//  - startViewer()/closeViewer() return false and do nothing.
// Destroying the help system during a wait is safe; the waiting call returns false.
class HelpSystem : public QObject
{
    Q_OBJECT
public:
    explicit HelpSystem(QObject *parent = nullptr);
    ~HelpSystem() override;

    static constexpr int kIndexWaitMs = 10000;
    static constexpr int kViewerStartWaitMs = 30000;
    static constexpr int kViewerEndWaitMs = 5000;

    // Creates a new engine for the collection (the old one is dropped) and waits for its
    // index. True when the engine is ready. A failed set-up is logged and leaves no usable
    // collection. Deferred (false) while a wait of this help system runs.
    bool openCollection(const QString &path);
    // Switches the existing engine to another collection, waits for its index and emits
    // updateRequested(). Without an engine only the path is stored. Deferred (false) while
    // a wait runs.
    bool setCollectionFile(const QString &path);
    QString collectionFile() const;
    // The engine, or nullptr before the first collection was opened.
    QHelpEngine *helpEngine() const;
    // The engine has set up its data and built its index.
    bool isReady() const;
    // A wait of this help system is running.
    bool isBusy() const;

    void setViewerPath(const QString &path);
    QString viewerPath() const;

    // The first document registered for the identifier (or keyword), or an empty URL
    // when there is none or the engine is not ready (both logged).
    QUrl documentForId(const QString &id) const;
    QUrl documentForKeyword(const QString &keyword) const;
    // The bytes of a help URL ("qthelp://..."), empty when not ready or not found.
    QByteArray fileData(const QUrl &url) const;

    // Starts the viewer with "-collectionFile <absolute path> -enableRemoteControl"
    // unless it runs already (no shell involved). True when it runs afterwards.
    bool startViewer();
    // Sends "setSource <url>;" for the document of the id to the running viewer, which
    // raises its window on every command. False when there is no document or no viewer.
    bool showInViewer(const QString &id);
    // Asks a running viewer to end (terminate, then kill after the wait). False while a
    // wait runs, true otherwise.
    bool closeViewer();
    bool isViewerRunning() const;
    // Process id of the running viewer, 0 when none runs.
    qint64 viewerProcessId() const;

signals:
    // The collection changed under the existing engine: views showing help refresh.
    void updateRequested();

private:
    QSharedPointer<HelpSystemPrivate> d;
};
