/*
 * Finds the entry object of a module and remembers it by module name. The search goes from the
 * remembered objects to the symbols already in the process, and then to the shared object in the
 * configured folder. One mutex guards both the folder and the remembered objects, and entry()
 * holds it through loading and the entry call, so simultaneous first requests produce one object.
 */
#include "programmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include <dlfcn.h>

namespace {

using EntryFunction = void *(*)();

struct Registry
{
    QMutex mutex;
    QString folder;
    QHash<QString, void *> entries;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// The caller must hold the mutex. entry() uses this instead of folder(), which would lock the same
// non-recursive mutex again and deadlock.
QString folderLocked(const Registry &r)
{
    return r.folder.isEmpty() ? QCoreApplication::applicationDirPath() : r.folder;
}

QString filePathIn(const QString &folder, const QString &name)
{
    return folder + QStringLiteral("/kelvane-") + name + QStringLiteral(".so");
}

} // namespace

QString ProgramModule::folder()
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    return folderLocked(r);
}

void ProgramModule::setFolder(const QString &folder)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    // Affects later loads only; objects already remembered stay in use.
    r.folder = folder;
}

QString ProgramModule::filePath(const QString &name)
{
    return filePathIn(folder(), name);
}

void *ProgramModule::entry(const QString &name, const char *entryName, QString *error)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    // The name alone is the key, so `entryName` plays no part once an object is known.
    if (void *known = r.entries.value(name))
        return known;

    // Linked into this program already?
    auto function = reinterpret_cast<EntryFunction>(dlsym(RTLD_DEFAULT, entryName));
    if (!function) {
        const QString path = filePathIn(folderLocked(r), name);
        // Every symbol at once, so that a module built for another program fails here and
        // not at its first call. The handle is kept: the module stays for the process.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *reason = dlerror();
            const QString text = reason ? QString::fromLocal8Bit(reason) : path + QStringLiteral(": cannot be loaded");
            qWarning().noquote() << "Cannot load module:" << text;
            if (error)
                *error = text;
            return nullptr;
        }
        function = reinterpret_cast<EntryFunction>(dlsym(handle, entryName));
        if (!function) {
            const QString text = QStringLiteral("%1 has no entry %2").arg(path, QString::fromLatin1(entryName));
            qWarning().noquote() << "Cannot load module:" << text;
            if (error)
                *error = text;
            return nullptr;
        }
        qDebug().noquote() << "Module loaded:" << path;
    }
    // Runs with the mutex held, so an entry function must not call back into ProgramModule.
    void *object = function();
    if (!object) {
        if (error)
            *error = QStringLiteral("module %1 gave no entry object").arg(name);
        return nullptr;
    }
    // Reached only on success. A failed attempt is not remembered, so the next call searches
    // again.
    r.entries.insert(name, object);
    return object;
}
