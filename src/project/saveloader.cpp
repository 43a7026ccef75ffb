/*
 * Moves projects, samples and load matrices between files and JSON objects, including the file
 * dialogs and most of the messages this takes. The open project is represented by m_lock: without
 * it there is no project file, and its path is the project's name. Opening hands a new lock to the
 * caller, who passes it to adoptLock() to make it the current one; saving writes through the
 * current lock or, under another name, through a new one that replaces it after a successful
 * write. A backup of the former content covers the time of each write.
 */
#include "saveloader.h"

#include "common/boundedread.h"
#include "common/filenames.h"
#include "common/userprompt.h"
#include "common/utilities.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/orderedjsonwriter.h"
#include "platform/backupfile.h"
#include "platform/filesystemcase.h"
#include "platform/projectfilelock.h"
#include "project/projectdocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>

namespace {

// Each key remembers one folder: the first is shared by opening and saving projects, the second by
// importing and exporting load matrices.
const char *const kProjectFolderKey = "lastProjectOpenPath";
const char *const kLoadMatrixFolderKey = "lastLMOpenPath";

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// Uses the tr() of SaveLoader because a free function has no translation context of its own.
QString projectFilter()
{
    return SaveLoader::tr("Kelvane-Projekt (*.kvn);;Alle Dateien (*)", "File dialog filter");
}

} // namespace

SaveLoader::SaveLoader(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

SaveLoader::~SaveLoader() = default;

QSettings &SaveLoader::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    return *m_settings;
}

QString SaveLoader::projectFileName() const
{
    return m_lock ? m_lock->path() : QString();
}

bool SaveLoader::isProjectOpen(const QString &path) const
{
    return m_lock && m_lock->isSameFile(path);
}

// The signal comes after the members have changed, so a listener that asks for projectFileName()
// gets the empty name.
void SaveLoader::closeProject()
{
    m_lock.reset();
    m_partiallyLoaded = false;
    emit projectFileNameChanged();
}

// Takes over the lock of a project that was opened and drops the former one. It also clears the
// partial-load mark, so setPartiallyLoaded() has to be called after this, not before.
void SaveLoader::adoptLock(std::unique_ptr<ProjectFileLock> lock)
{
    m_lock = std::move(lock);
    m_partiallyLoaded = false;
    emit projectFileNameChanged();
}

// From here on save() no longer writes to the open file but asks for another one, since writing
// would lose the matrices that were not loaded. The mark lasts until the project is closed,
// another lock is adopted or a copy is saved.
void SaveLoader::setPartiallyLoaded()
{
    m_partiallyLoaded = true;
}

QString SaveLoader::startFolder(const char *key, const QString &fallback)
{
    return existingFolder(settings().value(QLatin1String(key)).toString(), fallback);
}

// Keeps the folder only: for "/data/a/x.kvn" it stores "/data/a".
void SaveLoader::rememberFolder(const char *key, const QString &file)
{
    settings().setValue(QLatin1String(key), folderOf(file));
}

// Returns an empty string when the user cancels, and then leaves the remembered folder as it was.
// A proposal takes the place of the start folder and may be a full file path, which also suggests
// the name.
QString SaveLoader::askSingleFile(bool save, const char *key, const QString &title, const QString &filter,
                                  const QString &proposal)
{
    UserPrompt::FileRequest request;
    request.title = title;
    request.folder = proposal.isEmpty() ? startFolder(key, documentsFolder()) : proposal;
    request.filter = filter;
    if (save)
        request.defaultSuffix = QStringLiteral("kvn");
    const QString file = save ? UserPrompt::instance().saveFile(request) : UserPrompt::instance().openFile(request);
    if (file.isEmpty())
        return QString();
    rememberFolder(key, file);
    return file;
}

QString SaveLoader::askProjectToOpen()
{
    return askSingleFile(false, kProjectFolderKey, tr("Projekt öffnen", "Window title"), projectFilter());
}

// On Success the caller receives a lock and a valid project object; with every other status the
// lock is null and the object empty. The current project is not touched, so a failed attempt
// leaves it open.
SaveLoader::ProjectOpenStatus SaveLoader::openProjectFile(const QString &path, std::unique_ptr<ProjectFileLock> &lock,
                                                          QJsonObject &object)
{
    object = QJsonObject();
    lock = std::make_unique<ProjectFileLock>();
    switch (lock->openExisting(path)) {
    case ProjectFileLock::Opened:
        break;
    case ProjectFileLock::InUse:
        lock.reset();
        return InUseElsewhere;
    case ProjectFileLock::AccessDenied:
        lock.reset();
        return AccessDenied;
    case ProjectFileLock::NotFound:
        lock.reset();
        return NotFound;
    default:
        lock.reset();
        return ReadError;
    }

    QByteArray bytes;
    if (!lock->readAll(bytes)) {
        lock.reset();
        return ReadError;
    }
    object = ProjectDocument::decode(bytes, path);
    // Damaged content decodes to an empty object, which fails this test just as a foreign document
    // does, so both lead to the backup. The result is tested again below because the recovery may
    // have been declined or have failed.
    if (!ProjectDocument::isProject(object))
        object = recoverFromBackup(path, *lock);
    if (!ProjectDocument::isProject(object)) {
        qWarning() << "No valid project file:" << path;
        object = QJsonObject();
        lock.reset();
        return NoValidProject;
    }
    return Success;
}

// Offers the backup kept for this path, if there is one, and returns its project, or an empty
// object when the user declines or the backup is unusable. The lock is the one already held on the
// damaged file, through which the content is repaired.
QJsonObject SaveLoader::recoverFromBackup(const QString &path, ProjectFileLock &lock)
{
    const QString backup = backupPath(path);
    if (!BackupFile::exists(backup))
        return QJsonObject();

    const UserPrompt::Button answer = UserPrompt::ask(
        UserPrompt::Icon::Question, tr("Projekt öffnen", "MessageBox title"),
        tr("Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.\n"
           "Soll das Backup von vor dem letzten Speichern verwendet werden?",
           "MessageBox text")
            .arg(nativePath(path)),
        UserPrompt::Yes | UserPrompt::No, UserPrompt::Yes);
    if (answer != UserPrompt::Yes)
        return QJsonObject();

    QByteArray bytes;
    if (!BackupFile::read(backup, bytes))
        return QJsonObject();
    const QJsonObject object = ProjectDocument::decode(bytes, backup);
    if (!ProjectDocument::isProject(object)) {
        qWarning() << "No valid project backup:" << backup;
        return QJsonObject();
    }
    // The backup is removed only once its bytes are in the project file. With a read-only or
    // failing file it stays, and the project is still opened from it.
    if (!lock.readOnly() && lock.writeAll(bytes))
        BackupFile::remove(backup);
    return object;
}

// Replaces the content of the locked file, keeping the former content both in memory and, where
// possible, in a backup file until the write has succeeded. Encoding and the path check come
// first, so a document that is too large or a file that was moved leaves the old content
// untouched. Only WriteFailed fills m_writeFailure.
SaveLoader::WriteResult SaveLoader::writeProject(ProjectFileLock &lock, const QJsonObject &object)
{
    const QByteArray container = ProjectDocument::encode(object);
    // encode() refuses a text above the size limit with an empty array. No system call has failed
    // at this point, so the matching error code is set by hand.
    if (container.isEmpty()) {
        m_writeFailure = {lock.path(), EFBIG};
        return WriteFailed;
    }
    if (!lock.isAtItsPath()) {
        qWarning() << "Project file was renamed or deleted, not written:" << lock.path();
        return FileMoved;
    }
    const QString backup = backupPath(lock.path());

    QByteArray previous;
    // Stays false when there was nothing to back up, when an older backup was kept, or when
    // writing the backup failed. The removals below rely on it to delete only a backup made by
    // this call.
    bool backedUp = false;
    const bool havePrevious = lock.readAll(previous);
    if (havePrevious && !previous.isEmpty()) {
        // A damaged file is not worth a backup when a backup of an intact state is waiting
        // to be offered: keep that one. (Only then is the previous content inflated.)
        if (!BackupFile::exists(backup) || !ProjectDocument::uncompress(previous).isEmpty())
            backedUp = BackupFile::write(backup, previous);
    }

    if (lock.writeAll(container)) {
        if (backedUp)
            BackupFile::remove(backup);
        // Renamed while being written: the bytes are not under the name the user knows.
        if (!lock.isAtItsPath()) {
            qWarning() << "Project file was renamed or deleted while it was written:" << lock.path();
            return FileMoved;
        }
        return Written;
    }
    // The error is taken before the former content is written back, so that it describes the first
    // write and not the second. If writing back fails too, the backup remains, and
    // openProjectFile() can offer it the next time.
    m_writeFailure = {lock.path(), lock.lastError()};
    // Put the previous content back. It is still in memory, also when the backup failed.
    if (havePrevious && lock.writeAll(previous) && backedUp)
        BackupFile::remove(backup);
    return WriteFailed;
}

// Writes to the open file if there is one that may be written and was loaded completely; otherwise
// the user is asked for a file. The failure record is cleared first, so that it never describes an
// earlier command.
bool SaveLoader::save(const QJsonObject &object)
{
    m_writeFailure = WriteFailure();
    if (m_lock && !m_lock->readOnly() && !m_partiallyLoaded) {
        switch (writeProject(*m_lock, object)) {
        case Written:
            emit projectFileNameChanged();
            return true;
        case FileMoved:
            return saveMovedProject(object);
        case WriteFailed:
            break;
        }
        return false;
    }
    return saveAs(object);
}

// The user is told first and then gets the save dialog with the old path proposed, so confirming
// it recreates the project under its former name.
bool SaveLoader::saveMovedProject(const QJsonObject &object)
{
    const QString path = m_lock->path();
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Projekt speichern", "MessageBox title"),
                    tr("Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. "
                       "Das Projekt wurde nicht gespeichert.",
                       "MessageBox text")
                        .arg(nativePath(path)),
                    UserPrompt::Ok, UserPrompt::NoButton,
                    tr("Bitte wählen Sie, wo das Projekt gespeichert werden soll.", "MessageBox text"));
    return saveAsProposing(object, path);
}

bool SaveLoader::saveAs(const QJsonObject &object)
{
    return saveAsProposing(object, QString());
}

// Returns true only when the project was written. A cancelled dialog gives false with an empty
// failure record, which sets it apart from a write that failed.
bool SaveLoader::saveAsProposing(const QJsonObject &object, const QString &proposal)
{
    m_writeFailure = WriteFailure();
    const QString title = tr("Projekt speichern", "Window title");
    const QString file = askSingleFile(true, kProjectFolderKey, title, projectFilter(), proposal);
    if (file.isEmpty()) {
        qWarning() << "No file selected for saving.";
        return false;
    }

    const QString boxTitle = tr("Projekt speichern", "MessageBox title");
    const QString readOnlyText =
        tr("Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie ein anderes Verzeichnis.",
           "MessageBox text")
            .arg(nativePath(file));
    auto inform = [&](const QString &text) {
        UserPrompt::ask(UserPrompt::Icon::Information, boxTitle, text, UserPrompt::Ok);
    };

    // The open file is handled entirely in this block, so no second lock is requested for a file
    // that this object already holds.
    if (isProjectOpen(file)) {
        // save() sends a read-only or partly loaded project to the dialog. Without this test and
        // the next one, choosing the same file again would go back to save() and round in a
        // circle.
        if (m_lock->readOnly()) {
            inform(readOnlyText);
            return false;
        }
        if (m_partiallyLoaded) {
            inform(tr("Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine "
                      "Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.",
                      "MessageBox text")
                       .arg(nativePath(file)));
            return false;
        }
        // The open file chosen under the name another program gave it: it keeps that name.
        if (!m_lock->isAtItsPath())
            m_lock->adoptPath(file);
        // save() also sends projectFileNameChanged, which announces a path adopted just above.
        return save(object);
    }

    // The new file gets a lock of its own while m_lock stays in place, so the current project
    // remains open if anything below fails.
    auto lock = std::make_unique<ProjectFileLock>();
    switch (lock->openAlways(file)) {
    case ProjectFileLock::Opened:
        break;
    case ProjectFileLock::InUse:
        inform(tr("Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder von einem "
                  "anderen Benutzer geöffnet ist.",
                  "MessageBox text")
                   .arg(nativePath(file)));
        return false;
    case ProjectFileLock::AccessDenied:
        inform(readOnlyText);
        return false;
    default:
        // The two cases above have already told the user; this one only records the error, for the
        // caller to report.
        m_writeFailure = {file, lock->lastError()};
        return false;
    }

    if (writeProject(*lock, object) != Written) {
        // A file made by this call holds nothing worth keeping.
        lock->removeCreatedFile();
        return false;
    }
    // Replacing the pointer destroys the lock of the former file. The partial-load mark concerned
    // that file, so it is cleared as well.
    m_lock = std::move(lock);
    m_partiallyLoaded = false;
    emit projectFileNameChanged();
    return true;
}

// Takes no lock and leaves m_lock alone: a sample is only read, and its resource path does not
// become the project's file name.
QJsonObject SaveLoader::readSampleProject(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open file:" << resourcePath;
        return QJsonObject();
    }
    if (file.size() > BackupFile::kMaxBytes) {
        qWarning() << "Failed to open file:" << resourcePath << "file too large:" << file.size();
        return QJsonObject();
    }
    const QJsonObject object = ProjectDocument::decode(file.readAll(), resourcePath);
    if (!ProjectDocument::isProject(object)) {
        qWarning() << "No valid sample project:" << resourcePath;
        return QJsonObject();
    }
    return object;
}

// Returns the parsed object whatever its "id" says, and an empty one on failure. Only log entries
// are made here; messages to the user are up to the callers.
QJsonObject SaveLoader::readLoadMatrixFile(const QString &path)
{
    if (path.isEmpty())
        return QJsonObject();
    QFile file(path);
    const QFileInfo info(path);
    // Directories and special files such as pipes are turned away before open(), which could block
    // on a pipe. A path that does not exist passes the first test and fails in open().
    if ((info.exists() && !info.isFile()) || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open file:" << path;
        return QJsonObject();
    }
    if (file.size() > kMaxLoadMatrixFileBytes) {
        qWarning() << "Load matrix file too large, not read:" << path << "bytes:" << file.size()
                   << "allowed:" << kMaxLoadMatrixFileBytes;
        return QJsonObject();
    }
    // size() was only a first test: a file can grow in the meantime, and some special files report
    // 0. The bytes actually read are therefore measured again.
    const QByteArray text = readAtMost(file, kMaxLoadMatrixFileBytes);
    if (text.size() > kMaxLoadMatrixFileBytes) {
        qWarning() << "Load matrix file too large, not read:" << path << "allowed:" << kMaxLoadMatrixFileBytes;
        return QJsonObject();
    }
    return ProjectDocument::parseObject(text, path);
}

// Unlike readLoadMatrixFiles(), it insists on the "id" of a load matrix. Only a wrong "id" brings
// up a message; an empty path or an unreadable file is just logged.
QJsonObject SaveLoader::readCheckedLoadMatrixFile(const QString &path)
{
    if (path.isEmpty()) {
        qWarning() << "No load matrix path";
        return QJsonObject();
    }
    QJsonObject object = readLoadMatrixFile(path);
    if (object.isEmpty()) {
        qWarning() << "No valid load matrix file:" << path;
        return QJsonObject();
    }
    const QJsonValue id = object.value(QStringLiteral("id"));
    if (!id.isString() || id.toString() != QLatin1String("LoadMatrix")) {
        showCriticalMessage(tr("Last-Matrix importieren", "MessageBox title"),
                            tr("Datei ist keine gültige Last-Matrix.", "MessageBox text"));
        qWarning() << "No valid load matrix file:" << path;
        return QJsonObject();
    }
    // Replaces any "file-name" stored in the file, so the object carries the name the file has
    // now.
    object.insert(QStringLiteral("file-name"), QFileInfo(path).fileName());
    return object;
}

// False means either that the dialog was cancelled or that a file was refused; the list is
// unchanged in both cases. The folder is remembered before reading, so it is kept even if a file
// turns out to be invalid.
bool SaveLoader::importLoadMatrixFiles(QList<QJsonObject> &list)
{
    UserPrompt::FileRequest request;
    request.title = tr("Last-Matrix importieren", "Window title");
    request.folder = startFolder(kLoadMatrixFolderKey, documentsFolder());
    request.filter = tr("Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)", "File dialog filter");
    const QStringList files = UserPrompt::instance().openFiles(request);
    if (files.isEmpty())
        return false;
    rememberFolder(kLoadMatrixFolderKey, files.first());
    return readLoadMatrixFiles(files, list);
}

// All files or none: with three files of which the second is invalid, the third is not read and
// the caller's list stays as it was. The objects are collected in a local list for this reason.
bool SaveLoader::readLoadMatrixFiles(const QStringList &files, QList<QJsonObject> &list)
{
    QList<QJsonObject> objects;
    for (const QString &file : files) {
        QJsonObject object = readLoadMatrixFile(file);
        if (object.isEmpty()) {
            showCriticalMessage(tr("Last-Matrix importieren", "MessageBox title"),
                                tr("Datei ist keine gültige Last-Matrix.", "MessageBox text"));
            return false;
        }
        object.insert(QStringLiteral("file-name"), QFileInfo(file).fileName());
        objects.append(object);
    }
    list.append(objects);
    return true;
}

void SaveLoader::exportLoadMatrix(QString loadMatrixName, QSharedPointer<LoadMatrixJson> pLmJson)
{
    if (!pLmJson)
        return;
    const QString folder = startFolder(kLoadMatrixFolderKey, downloadFolder());
    // The proposed name comes from the given name, else from the matrix's file name, else
    // "LoadMatrix". completeBaseName() cuts only the last suffix, so "gear.v2.json" gives
    // "gear.v2".
    const QString fallback = sanitizeFileName(QFileInfo(pLmJson->fileName()).completeBaseName(),
                                              QStringLiteral("LoadMatrix"));
    const QString proposal = sanitizeFileName(loadMatrixName, fallback) + QStringLiteral(".json");

    UserPrompt::FileRequest request;
    request.title = tr("Last-Matrix exportieren", "Window title");
    // Carries the folder together with the proposed file name, so the dialog opens with the name
    // filled in.
    request.folder = QDir(folder).filePath(proposal);
    request.filter = tr("Last-Matrix (*.json);;Alle Dateien (*)", "File dialog filter");
    request.defaultSuffix = QStringLiteral("json");
    const QString file = UserPrompt::instance().saveFile(request);
    if (file.isEmpty())
        return;
    rememberFolder(kLoadMatrixFolderKey, file);

    if (writeOrderedJson(pLmJson->json(), LoadMatrixJson::exportKeyOrder(), file, LoadMatrixJson::exportPrecision())) {
        UserPrompt::ask(UserPrompt::Icon::Information, tr("Last-Matrix exportiert", "MessageBox title"),
                        nativePath(file), UserPrompt::Ok);
    } else {
        UserPrompt::ask(UserPrompt::Icon::Warning, tr("Last-Matrix exportieren", "MessageBox title"),
                        tr("Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.", "MessageBox text")
                            .arg(nativePath(file)),
                        UserPrompt::Ok);
    }
}

// Derives the backup's name from the project path alone, so writing and a later recovery find the
// same file without storing a link between them. A project file that was moved or renamed no
// longer leads to its backup, and changing this scheme would cut off backups that are still
// waiting.
QString SaveLoader::backupPath(const QString &projectPath)
{
    QString key = FileSystemCase::normalizedPath(projectPath);
    // Where the file system ignores letter case, "A.kvn" and "a.kvn" are one project and have to
    // give one backup.
    if (!FileSystemCase::isCaseSensitive(key))
        key = key.toLower();
    // The hash turns a path of any length, separators included, into 40 hex digits that are valid
    // in a file name.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return BackupFile::folder() + QStringLiteral("/kvn_%1.bak").arg(QString::fromLatin1(digest));
}

QString SaveLoader::sanitizeFileName(const QString &name, const QString &fallback)
{
    // The leading :: selects the free function; without it the member would call itself without
    // end.
    return ::sanitizeFileName(name, fallback);
}
