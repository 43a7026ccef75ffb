/*
 * Asks a file manager on the session bus to select a file, and opens the containing folder when
 * the bus is not connected or the call returns an error. The request is asynchronous: showFile
 * sends it and returns, and a watcher delivers the answer later. Both failure routes share one
 * fallback, which reports false even when the folder did open.
 */
#include "platform/filemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QtDebug>

namespace FileManager {

namespace {

FolderOpener &folderOpener()
{
    static FolderOpener opener;
    return opener;
}

bool openFolder(const QString &folder)
{
    if (folderOpener())
        return folderOpener()(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

void setFolderOpener(FolderOpener opener)
{
    folderOpener() = std::move(opener);
}

void showFile(const QString &path, QObject *context, std::function<void(bool)> done)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // Captures by value, because the reply arrives after showFile has returned.
    auto fallBack = [folder, done] {
        const bool opened = openFolder(folder);
        if (!opened)
            qWarning() << "Unable to open folder:" << folder;
        if (done)
            done(false);
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Here `done` runs before showFile returns, so a caller must cope with a synchronous
        // callback.
        fallBack();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
    // The context owns the watcher; if it is destroyed before the reply, the watcher goes too and
    // `done` is not called.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kTimeoutMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, fallBack, done] {
        watcher->deleteLater();
        const QDBusPendingReply<> reply = *watcher;
        if (reply.isError()) {
            qWarning() << "File manager did not answer:" << reply.error().message();
            fallBack();
            return;
        }
        if (done)
            done(true);
    });
}

} // namespace FileManager
