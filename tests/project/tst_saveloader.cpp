/*
 * Drives the loader and saver of project and load matrix files against real files in a temporary
 * folder. ScriptedPrompt stands in for the dialogs: a test queues the answers beforehand and
 * afterwards reads the recorded requests and messages, while LogCapture collects the warnings.
 * Opening hands the caller a lock and the JSON object, and the loader holds the project only after
 * adoptLock has taken that lock over. Write errors are injected through the global hook in
 * FileFaults, which cleanup resets after each test. The main promise under test is that a failed
 * save loses no earlier content.
 */
#include "../platform/unprivileged.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "platform/backupfile.h"
#include "platform/filefaults.h"
#include "platform/filesystemcase.h"
#include "platform/projectfilelock.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a project whose title carries the marker, so a test can tell with markerOf which version
// a file holds. The matrices differ in their third argument: with matrices = 2 they get 1e6 and
// 2e6, and the second one is mirrored. The description holds non-ASCII letters, so a wrong text
// encoding shows up in the comparisons of whole objects.
QJsonObject projectObject(const QString &marker, int matrices = 1)
{
    QJsonArray lms;
    QJsonArray settings;
    for (int i = 0; i < matrices; ++i) {
        lms.append(TestFixtures::loadMatrix(3, 4, 1e6 * (i + 1)));
        settings.append(QJsonObject{{"m_mirrored", i % 2 == 1}, {"m_userDefinedGearRatio", -1}});
    }
    return QJsonObject{
        {"id", "KelvaneProject"},
        {"version", "V 1.1"},
        {"build", "8.0.0.182"},
        {"m_pLmJson", lms},
        {"m_pLmJsonSettings", settings},
        {"m_pTitleDescription", QJsonObject{{"m_pTitle", marker}, {"m_pDescription", "Größe, Übersicht, façade"}}},
        {"m_pLMSettings", QJsonObject{{"m_LMTitle", QJsonArray{"A", "", "", ""}},
                                      {"m_LMDescription", QJsonArray{"", "", "", ""}}}},
    };
}

// Gives an empty string for an empty object, so a failed decode cannot pass for one of the
// markers.
QString markerOf(const QJsonObject &project)
{
    return project.value("m_pTitleDescription").toObject().value("m_pTitle").toString();
}

// A missing file and an empty file both give an empty array. Tests that must tell them apart also
// ask QFile::exists.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The documents folder when it exists; a fresh home has none, and the dialogs start at home.
QString existingDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The folder is a macro set by the build, so the fixtures are found whatever the working directory
// is.
QString fixture(const QString &name)
{
    return QStringLiteral(KELVANE_SAMPLE_FIXTURES) + QLatin1Char('/') + name;
}

} // namespace

class TestSaveLoader : public QObject
{
    Q_OBJECT
private:
    // One folder serves the whole run and is deleted with the test object. Files stay from one
    // test to the next, so tests use names of their own or remove the file first.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip all the other tests, which would only fail
        // in confusing ways without the folder or the fixtures.
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(fixture("axis.json")));
    }

    // Runs after each test and each data row, also after a failed one. A failing QVERIFY returns
    // from the test at once, so resets placed at the end of a test may not be reached. A hook left
    // behind could refer to local variables that are gone, and remembered folders in the settings
    // would change the proposals that later tests expect.
    void cleanup()
    {
        FileFaults::clearHook();
        FileFaults::setWriteChunkBytes(0);
        FileSystemCase::setOverride(FileSystemCase::Undecided);
        ProjectDocument::setJsonLimit(0);
        QSettings("Norvik", "Kelvane").clear();
    }

    void saveAsNewFileAndReopen()
    {
        const QString path = file("new.kvn");
        ScriptedPrompt prompt;
        // The prompt hands out the queued names in order. With an empty queue a file dialog counts
        // as cancelled, which other tests use on purpose.
        prompt.files.enqueue(path);
        SaveLoader loader;
        QSignalSpy changed(&loader, &SaveLoader::projectFileNameChanged);
        QVERIFY(loader.projectFileName().isEmpty());
        QVERIFY(loader.save(projectObject("first"))); // untitled: asks for a name
        QCOMPARE(prompt.saveRequests.size(), 1);
        QCOMPARE(prompt.saveRequests[0].title, QString("Projekt speichern"));
        QCOMPARE(prompt.saveRequests[0].filter, QString("Kelvane-Projekt (*.kvn);;Alle Dateien (*)"));
        QCOMPARE(prompt.saveRequests[0].folder, existingDocumentsFolder());
        QCOMPARE(prompt.saveRequests[0].defaultSuffix, QString("kvn"));
        QCOMPARE(loader.projectFileName(), path);
        QCOMPARE(changed.size(), 1);
        // Saving under a new name stores the folder, not the file, as the starting point for later
        // dialogs.
        QCOMPARE(QSettings("Norvik", "Kelvane").value("lastProjectOpenPath").toString(), m_dir.path());
        QVERIFY(prompt.messages.isEmpty());

        const QByteArray bytes = contentOf(path);
        // Six bytes are the length prefix and the zlib header; anything longer has compressed data
        // behind them.
        QVERIFY(bytes.size() > 6);
        QCOMPARE(bytes.mid(4, 2), QByteArray("\x78\x9c"));

        // Saving again goes through the held lock, without a dialog, and leaves no backup.
        QVERIFY(loader.save(projectObject("second")));
        QCOMPARE(prompt.saveRequests.size(), 1);
        // The signal is sent for the second save too, although the name stayed the same.
        QCOMPARE(changed.size(), 2);
        QVERIFY(!QFile::exists(SaveLoader::backupPath(path)));

        // While held, nobody else gets the file.
        SaveLoader other;
        // openProjectFile fills both variables. The lock is owned by the caller until it is moved
        // into adoptLock, and dropping it before that releases the file.
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        // A second loader in the same process is refused like another program would be, so the
        // lock works per holder and not per process.
        QCOMPARE(other.openProjectFile(path, lock, object), SaveLoader::InUseElsewhere);
        QVERIFY(!lock);
        QVERIFY(loader.isProjectOpen(path));
        loader.closeProject();
        QVERIFY(loader.projectFileName().isEmpty());
        QCOMPARE(changed.size(), 3);

        // This succeeds because closeProject released the lock. The same call was refused before.
        QCOMPARE(other.openProjectFile(path, lock, object), SaveLoader::Success);
        QVERIFY(lock && lock->isOpen());
        QCOMPARE(object, projectObject("second"));
        other.adoptLock(std::move(lock));
        QCOMPARE(other.projectFileName(), path);
        // The path is compared after resolving the detour through "./", not as plain text.
        QVERIFY(other.isProjectOpen(m_dir.path() + "/./new.kvn"));
        QVERIFY(!other.isProjectOpen(file("NEW.kvn"))); // case-sensitive file system
    }

    // Each row pairs file content with the status and the warning it must give. The name "."
    // stands for the temporary folder itself, and an empty log text means that no particular
    // warning is expected.
    void openStatuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("log");
        // Both containers decompress and parse without trouble; they are refused for their id
        // alone.
        const QByteArray notProject = ProjectDocument::encode(QJsonObject{{"id", "LoadMatrix"}});
        const QByteArray numberId = ProjectDocument::encode(QJsonObject{{"id", 1}});
        QTest::newRow("missing") << "missing.kvn" << QByteArray() << int(SaveLoader::NotFound)
                                 << "Failed to open project file:";
        QTest::newRow("a folder") << "." << QByteArray() << int(SaveLoader::ReadError) << "Failed to open project file:";
        QTest::newRow("id LoadMatrix") << "lm.kvn" << notProject << int(SaveLoader::NoValidProject)
                                       << "No valid project file:";
        QTest::newRow("id a number") << "number.kvn" << numberId << int(SaveLoader::NoValidProject)
                                     << "No valid project file:";
        // Bare JSON has no length prefix. Read as one, its first four characters {"id give
        // 0x7B226964, about two thousand million bytes, which the data cannot fulfil.
        QTest::newRow("plain JSON") << "plain.kvn" << QByteArray("{\"id\": \"KelvaneProject\"}")
                                    << int(SaveLoader::NoValidProject) << "Failed to decompress data from file:";
        QTest::newRow("empty") << "empty.kvn" << QByteArray("") << int(SaveLoader::NoValidProject)
                               << "No valid project file:";
        // An older version text does not stop a project from opening; the id decides.
        QTest::newRow("old version") << "old.kvn"
                                     << ProjectDocument::encode(QJsonObject{{"id", "KelvaneProject"}, {"version", "1.0"}})
                                     << int(SaveLoader::Success) << QString();
    }

    void openStatuses()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QString, log);
        const QString path = name == "." ? m_dir.path() : file(name);
        // The missing file must stay missing, and the folder already exists, so neither is
        // written.
        if (name != "missing.kvn" && name != ".")
            QVERIFY(TestFixtures::writeBytes(path, content));
        ScriptedPrompt prompt;
        LogCapture capture;
        SaveLoader loader;
        std::unique_ptr<ProjectFileLock> lock;
        // The object starts with content, to prove that a failed opening empties it instead of
        // leaving the previous project in the caller's hands.
        QJsonObject object{{"stale", true}};
        QCOMPARE(int(loader.openProjectFile(path, lock, object)), status);
        // The lock is set exactly when the status is Success, so callers may rely on either of the
        // two.
        QCOMPARE(bool(lock), status == SaveLoader::Success);
        QCOMPARE(object.isEmpty(), status != SaveLoader::Success);
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(capture.warnings().join('\n')));
        QVERIFY(prompt.messages.isEmpty()); // no backup, no question
    }

    void damagedProjectOffersTheBackup_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("accepted") << int(UserPrompt::Yes);
        QTest::newRow("declined") << int(UserPrompt::No);
    }

    // The project file is cut in half while its backup is whole. Opening must notice the damage,
    // ask one question and then act on the answer: Yes restores the file from the backup, No
    // leaves both as they are.
    void damagedProjectOffersTheBackup()
    {
        QFETCH(int, answer);
        const QString path = file("damaged.kvn");
        const QByteArray older = ProjectDocument::encode(projectObject("older", 2));
        // Half the container keeps a correct length prefix but lacks the end of the stream, like a
        // save that was interrupted.
        QVERIFY(TestFixtures::writeBytes(path, older.left(older.size() / 2)));
        const QString backup = SaveLoader::backupPath(path);
        QVERIFY(BackupFile::write(backup, older));

        ScriptedPrompt prompt;
        prompt.buttons.enqueue(UserPrompt::Button(answer));
        LogCapture capture;
        SaveLoader loader;
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        const auto status = loader.openProjectFile(path, lock, object);
        QCOMPARE(prompt.messages.size(), 1);
        const UserPrompt::Message &m = prompt.messages[0];
        QCOMPARE(m.icon, UserPrompt::Icon::Question);
        QCOMPARE(m.title, QString("Projekt öffnen"));
        QCOMPARE(m.text, QString("Das Projekt %1 wurde fehlerhaft gespeichert und kann nicht geöffnet werden.\n"
                                 "Soll das Backup von vor dem letzten Speichern verwendet werden?")
                             .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(m.buttons, UserPrompt::Yes | UserPrompt::No);
        QCOMPARE(m.defaultButton, UserPrompt::Yes);
        QVERIFY(capture.contains("Failed to decompress data from file:"));
        if (answer == UserPrompt::Yes) {
            QCOMPARE(status, SaveLoader::Success);
            QCOMPARE(markerOf(object), QString("older"));
            QCOMPARE(contentOf(path), older); // the file is repaired
            // Once the file is whole again the backup has done its work. Left in place, it could
            // be offered later although it is out of date.
            QVERIFY(!QFile::exists(backup));
        } else {
            QCOMPARE(status, SaveLoader::NoValidProject);
            QVERIFY(!lock);
            // After a refusal the backup must survive, since it is the last intact copy and the
            // next opening can offer it again.
            QVERIFY(QFile::exists(backup));
            // Backups lie in a folder of their own, not in the temporary folder of the test, so a
            // test that leaves one has to delete it.
            BackupFile::remove(backup);
        }
    }

    void damagedBackupGivesUp()
    {
        const QString path = file("damaged2.kvn");
        QVERIFY(TestFixtures::writeBytes(path, "garbage"));
        const QString backup = SaveLoader::backupPath(path);
        // The backup decompresses and parses but holds the wrong id. That shows the backup passes
        // the same project check as the file before it may replace anything.
        QVERIFY(BackupFile::write(backup, ProjectDocument::encode(QJsonObject{{"id", "LoadMatrix"}})));
        ScriptedPrompt prompt;
        prompt.buttons.enqueue(UserPrompt::Yes);
        LogCapture capture;
        SaveLoader loader;
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::NoValidProject);
        QVERIFY(capture.contains("No valid project backup:"));
        QVERIFY(capture.contains("No valid project file:"));
        // The user agreed to the backup, yet the file must not be touched when the backup turns
        // out to be unusable.
        QCOMPARE(contentOf(path), QByteArray("garbage"));
        BackupFile::remove(backup);
    }

    // The backup name must depend on the project's location alone, because the next opening has to
    // find the backup from the path it is given. A SHA-1 digest of 20 bytes gives the 40
    // hexadecimal digits.
    void backupName()
    {
        const QString path = file("Axis.kvn");
        const QString backup = SaveLoader::backupPath(path);
        QCOMPARE(QFileInfo(backup).path(), BackupFile::folder());
        QVERIFY(QRegularExpression("^kvn_[0-9a-f]{40}\\.bak$").match(QFileInfo(backup).fileName()).hasMatch());
        // The path is cleaned before hashing; otherwise one file reached by two spellings would
        // have two backups, and one of them would not be found.
        QCOMPARE(SaveLoader::backupPath(m_dir.path() + "/sub/../Axis.kvn"), backup);
        // Where letter case makes two files, it makes two backups.
        QVERIFY(SaveLoader::backupPath(file("axis.kvn")) != backup);
        // Where the file system folds case, the name does not change with the case, and it
        // is the digest of the lower-case absolute path.
        FileSystemCase::setOverride(FileSystemCase::Insensitive);
        QCOMPARE(SaveLoader::backupPath(file("AXIS.KVN")), SaveLoader::backupPath(path));
        // The digest is worked out here independently of the loader. A change of the recipe would
        // orphan backups that already lie on disk, so it has to fail this comparison.
        const QByteArray digest =
            QCryptographicHash::hash(QDir::cleanPath(path).toLower().toUtf8(), QCryptographicHash::Sha1).toHex();
        QCOMPARE(QFileInfo(SaveLoader::backupPath(path)).fileName(), "kvn_" + QString::fromLatin1(digest) + ".bak");
    }

    // Faults injected into the protected write. Whatever fails, the previous content stays
    // in the file or in the backup that the next opening offers.
    void protectedWriteFaults_data()
    {
        QTest::addColumn<QList<int>>("failingSteps"); // fail the first call of each
        QTest::addColumn<bool>("failAlways"); // the restore fails too
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("fileHolds"); // "new", "old" or "torn"
        QTest::addColumn<bool>("backupLeft");
        QTest::addColumn<QString>("log");
        using S = FileFaults::Step;
        // The step fails once. The first write breaks, and the write that puts the old content
        // back succeeds, so the backup is no longer needed.
        QTest::newRow("write fails, restored") << QList<int>{int(S::ProjectWrite)} << false << false << "old" << false
                                               << "Failed to write project file:";
        QTest::newRow("sync fails, restored") << QList<int>{int(S::ProjectSync)} << false << false << "old" << false
                                              << "Failed to write project file:";
        QTest::newRow("truncate fails, restored") << QList<int>{int(S::ProjectTruncate)} << false << false << "old"
                                                  << false << "Failed to write project file:";
        // With the restore failing as well, the file is left torn, and the backup is the last
        // place with the old content. This is the one row where it has to stay.
        QTest::newRow("write and restore fail") << QList<int>{int(S::ProjectWrite)} << true << false << "torn" << true
                                                << "Failed to write project file:";
        QTest::newRow("backup cannot be opened") << QList<int>{int(S::BackupOpen)} << false << true << "new" << false
                                                 << "Failed to open backup file:";
        QTest::newRow("backup write fails") << QList<int>{int(S::BackupWrite)} << false << true << "new" << false
                                            << "Failed to write backup file:";
        QTest::newRow("backup sync fails") << QList<int>{int(S::BackupSync)} << false << true << "new" << false
                                           << "Failed to write backup file:";
        // Without the old content there is nothing to back up, but the new project is still saved.
        QTest::newRow("reading the old content fails") << QList<int>{int(S::ProjectRead)} << false << true << "new"
                                                       << false << "Failed to read project file:";
        // Two different steps fail in one save. The file must still hold the old bytes although no
        // backup could be made.
        QTest::newRow("no backup and the write fails") << QList<int>{int(S::BackupOpen), int(S::ProjectWrite)} << false
                                                       << false << "old" << false << "Failed to open backup file:";
    }

    void protectedWriteFaults()
    {
        QFETCH(QList<int>, failingSteps);
        QFETCH(bool, failAlways);
        QFETCH(bool, saved);
        QFETCH(QString, fileHolds);
        QFETCH(bool, backupLeft);
        QFETCH(QString, log);

        const QString path = file("faults.kvn");
        // All rows use the same name, so a file or a backup left by an earlier row is removed
        // before the starting state is written.
        QFile::remove(path);
        QVERIFY(TestFixtures::saveProjectAs(path, projectObject("old", 3)));
        // The exact bytes are kept, since a restore must reproduce the file and not just an equal
        // document.
        const QByteArray oldBytes = contentOf(path);
        const QString backup = SaveLoader::backupPath(path);
        BackupFile::remove(backup);

        {
            // The inner block ends the life of the first loader and with it the lock. The opening
            // further down would otherwise report the file as in use.
            ScriptedPrompt prompt;
            SaveLoader loader;
            std::unique_ptr<ProjectFileLock> lock;
            QJsonObject object;
            QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
            loader.adoptLock(std::move(lock));

            // Works as a list of faults still to come. removeOne takes a step out when it is met,
            // so the second call of that step passes. With BackupOpen and ProjectWrite listed,
            // each fails once and later calls succeed.
            QList<int> pending = failingSteps;
            int writeCalls = 0;
            // Small chunks turn one write into many, so that the failure can fall in the middle of
            // the content.
            if (failAlways)
                FileFaults::setWriteChunkBytes(64);
            // The hook is asked before a step is done: 0 lets it proceed, and an errno value makes
            // it fail with that error. With failAlways the first two chunks of 64 bytes go
            // through, so 128 new bytes are in the file when the third call fails. The counter is
            // not reset, so the writes of the restore fail too.
            FileFaults::setHook([&](FileFaults::Step step, const QString &) {
                if (failAlways) {
                    // The new content breaks off in its third chunk, the restore in its first:
                    // the file is left torn.
                    return (step == FileFaults::Step::ProjectWrite && ++writeCalls >= 3) ? EIO : 0;
                }
                return pending.removeOne(int(step)) ? EIO : 0;
            });
            LogCapture capture;
            QCOMPARE(loader.save(projectObject("new", 3)), saved);
            // The hook holds references to variables of this block, so it has to go before they
            // do. The recovery below also needs writes that work.
            FileFaults::clearHook();
            FileFaults::setWriteChunkBytes(0);
            QVERIFY2(capture.contains(log), qPrintable(capture.warnings().join('\n')));
            // The storage object only logs; the controller tells the user, with the reason
            // of the failed write (not of the restore after it).
            QVERIFY(prompt.messages.isEmpty());
            QVERIFY(prompt.saveRequests.isEmpty());
            // A failed backup alone does not count as a write failure: when the project was saved,
            // the path is empty and the error is 0.
            QCOMPARE(loader.lastWriteFailure().path, saved ? QString() : path);
            QCOMPARE(loader.lastWriteFailure().error, saved ? 0 : EIO);
            // Checked while the loader still holds the file, so the backup is already gone or kept
            // when save returns and not just after closing.
            QCOMPARE(QFile::exists(backup), backupLeft);
            if (fileHolds == "old")
                QCOMPARE(contentOf(path), oldBytes);
            else if (fileHolds == "new")
                QCOMPARE(markerOf(ProjectDocument::decode(contentOf(path), path)), QString("new"));
            else
                QVERIFY(ProjectDocument::uncompress(contentOf(path)).isEmpty());
        }

        // The next opening gets the old content back (or the new, when it was saved).
        ScriptedPrompt prompt;
        // The answer is used in the torn case alone. In the other rows no question comes and it
        // stays in the queue.
        prompt.buttons.enqueue(UserPrompt::Yes);
        SaveLoader loader;
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
        // The decisive check: whatever failed, a complete project comes back, the new one if save
        // reported success and the old one otherwise.
        QCOMPARE(markerOf(object), saved ? QString("new") : QString("old"));
        QCOMPARE(prompt.messages.size(), backupLeft ? 1 : 0);
        QVERIFY(!QFile::exists(backup));
    }

    // Another program deletes or renames the open project file. Save then writes nothing
    // into the file that is no longer under its name: it says so and asks for a name again,
    // proposing the old one.
    void projectFileMovedWhileOpen_data()
    {
        QTest::addColumn<QString>("change");    // "deleted", "renamed" or "replaced"
        QTest::addColumn<QString>("answer");    // "same", "new name" or "cancel"
        QTest::newRow("deleted, saved again") << "deleted" << "same";
        QTest::newRow("deleted, cancelled") << "deleted" << "cancel";
        QTest::newRow("renamed, saved under the old name") << "renamed" << "same";
        QTest::newRow("renamed, saved under the new name") << "renamed" << "new name";
        QTest::newRow("renamed, cancelled") << "renamed" << "cancel";
        QTest::newRow("replaced by another file, saved over it") << "replaced" << "same";
    }

    void projectFileMovedWhileOpen()
    {
        QFETCH(QString, change);
        QFETCH(QString, answer);
        // Gives each row a folder of its own. The row "deleted, cancelled" becomes
        // "moved-deleted-cancelled".
        const QString folder = file("moved-" + QString(QTest::currentDataTag()).replace(' ', '-').remove(','));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/project.kvn";
        const QString renamed = folder + "/renamed.kvn";

        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        SaveLoader loader;
        QVERIFY(loader.saveAs(projectObject("first")));
        const QByteArray firstBytes = contentOf(path);
        if (change == "deleted")
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::rename(path, renamed));
        if (change == "replaced")
            QVERIFY(TestFixtures::writeBytes(path, ProjectDocument::encode(projectObject("other program"))));
        // The question is whether this path leads to the file that is held. After a rename the old
        // name no longer does and the new one does; after a deletion neither does.
        QVERIFY(!loader.isProjectOpen(path));
        QCOMPARE(loader.isProjectOpen(renamed), change != "deleted");

        // For "cancel" nothing is queued, so the dialog returns without a name.
        if (answer == "same")
            prompt.files.enqueue(path);
        else if (answer == "new name")
            prompt.files.enqueue(renamed);
        QSignalSpy changed(&loader, &SaveLoader::projectFileNameChanged);
        LogCapture log;
        const bool saved = loader.save(projectObject("second"));
        QCOMPARE(saved, answer != "cancel");
        QVERIFY(log.contains("Project file was renamed or deleted, not written:"));
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages[0].icon, UserPrompt::Icon::Warning);
        QCOMPARE(prompt.messages[0].title, QString("Projekt speichern"));
        QCOMPARE(prompt.messages[0].text,
                 QString("Die Projektdatei %1 wurde von einem anderen Programm umbenannt, verschoben oder gelöscht. "
                         "Das Projekt wurde nicht gespeichert.")
                     .arg(QDir::toNativeSeparators(path)));
        // The first request came from the saveAs at the start, the second follows the warning. It
        // proposes the full old path, so the user can simply confirm it.
        QCOMPARE(prompt.saveRequests.size(), 2);
        QCOMPARE(prompt.saveRequests[1].folder, path);
        // A cancelled save changes nothing about the project, so no signal may be sent.
        QCOMPARE(changed.size(), saved ? 1 : 0);

        const QString target = answer == "new name" ? renamed : path;
        if (saved) {
            QCOMPARE(loader.projectFileName(), target);
            QVERIFY(loader.isProjectOpen(target));
            QCOMPARE(markerOf(ProjectDocument::decode(contentOf(target), target)), QString("second"));
            // The saved file is the locked one; the bytes are on disk under the shown name.
            SaveLoader other;
            std::unique_ptr<ProjectFileLock> lock;
            QJsonObject object;
            // Being refused proves that the lock moved along to the file now under the target
            // name. A lock left on the old file would let another instance in here.
            QCOMPARE(other.openProjectFile(target, lock, object), SaveLoader::InUseElsewhere);
        } else {
            // The loader keeps the old name after cancelling, so a later save can go through the
            // same steps again. No file may appear under that name meanwhile.
            QCOMPARE(loader.projectFileName(), path); // still the file it was
            QCOMPARE(QFile::exists(path), false);
        }
        // The renamed file keeps what it held, unless the user chose it.
        if (change != "deleted" && answer != "new name")
            QCOMPARE(contentOf(renamed), firstBytes);
        if (answer == "new name")
            QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(SaveLoader::backupPath(target)));
    }

    // A document longer than the reader takes is refused before anything is replaced; one
    // at the limit is written and opens again.
    void documentBeyondTheReadersLimit()
    {
        const QString path = file("limit.kvn");
        QFile::remove(path);
        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        SaveLoader loader;
        QVERIFY(loader.saveAs(projectObject("small")));
        const QByteArray before = contentOf(path);

        // The long title makes this document larger than the small one saved above. The limit
        // applies to the indented JSON text, not to the compressed container, in which 2000 equal
        // letters take little room.
        const QJsonObject large = projectObject(QString(2000, QLatin1Char('x')));
        const quint32 largeBytes = quint32(QJsonDocument(large).toJson(QJsonDocument::Indented).size());
        // One byte below the size of the document, so the refusal is tested right at the border.
        ProjectDocument::setJsonLimit(largeBytes - 1);
        {
            LogCapture log;
            QVERIFY(!loader.save(large));
            QVERIFY(log.contains("Project too large to be saved"));
            QCOMPARE(loader.lastWriteFailure().path, path);
            // No write was attempted, but the refusal is reported with an errno value like a
            // failed write, so callers handle both in one way.
            QCOMPARE(loader.lastWriteFailure().error, EFBIG);
            QCOMPARE(contentOf(path), before);
            QVERIFY(!QFile::exists(SaveLoader::backupPath(path)));

            // Save as a new file: no file is left behind.
            prompt.files.enqueue(file("limit-new.kvn"));
            QVERIFY(!loader.saveAs(large));
            QCOMPARE(loader.lastWriteFailure().path, file("limit-new.kvn"));
            // The check must come before the file is created, or the file must be removed again;
            // either way nothing may remain under the new name.
            QVERIFY(!QFile::exists(file("limit-new.kvn")));
            // A failed Save as does not switch projects. The loader stays with the file it had.
            QCOMPARE(loader.projectFileName(), path);
            QVERIFY(prompt.messages.isEmpty());
        }

        // Exactly at the limit the document is accepted for writing and for reading. If the two
        // sides disagreed by one byte, a project could be saved that no longer opens.
        ProjectDocument::setJsonLimit(largeBytes);
        QVERIFY(loader.save(large));
        // A successful save clears the failure kept from the attempts before.
        QVERIFY(loader.lastWriteFailure().isEmpty());
        loader.closeProject();
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
        QCOMPARE(object, large);
    }

    // A backup of an intact state is not replaced by a copy of a damaged file.
    void damagedContentDoesNotReplaceAGoodBackup()
    {
        const QString path = file("keep.kvn");
        const QByteArray good = ProjectDocument::encode(projectObject("good"));
        QVERIFY(TestFixtures::writeBytes(path, good.left(good.size() / 2)));
        const QString backup = SaveLoader::backupPath(path);
        QVERIFY(BackupFile::write(backup, good));
        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        SaveLoader loader;
        // Fails all writes to the project file, also one that would put the old content back.
        FileFaults::setHook([](FileFaults::Step step, const QString &) {
            return step == FileFaults::Step::ProjectWrite ? EIO : 0;
        });
        QVERIFY(!loader.saveAs(projectObject("new")));
        FileFaults::clearHook();
        QCOMPARE(contentOf(backup), good);
        BackupFile::remove(backup);
    }

    // A Save as whose write fails leaves the chosen file as it was: a file made by this
    // call is removed again, an existing one keeps its content, also an empty one.
    void saveAsFailedWrite_data()
    {
        QTest::addColumn<QString>("before"); // "none", "empty" or "project"
        QTest::newRow("new file") << "none";
        QTest::newRow("existing empty file") << "empty";
        QTest::newRow("existing project") << "project";
    }

    void saveAsFailedWrite()
    {
        QFETCH(QString, before);
        const QString path = file("failed-save-as.kvn");
        QFile::remove(path);
        if (before == "empty")
            QVERIFY(TestFixtures::writeBytes(path, QByteArray()));
        else if (before == "project")
            QVERIFY(TestFixtures::saveProjectAs(path, projectObject("old")));
        const QByteArray oldBytes = contentOf(path);

        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        SaveLoader loader;
        // Counts the writes so that the first one fails and the following ones pass.
        int writes = 0;
        FileFaults::setHook([&writes](FileFaults::Step step, const QString &) {
            return (step == FileFaults::Step::ProjectWrite && ++writes == 1) ? EIO : 0; // the restore works
        });
        QVERIFY(!loader.saveAs(projectObject("new")));
        FileFaults::clearHook();
        // The loader had no project before and must not adopt the one it could not write.
        QVERIFY(loader.projectFileName().isEmpty());
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(loader.lastWriteFailure().path, path);
        QCOMPARE(loader.lastWriteFailure().error, EIO);
        // Needed beside the comparison of the bytes, because contentOf gives the same empty result
        // for the rows "none" and "empty". A new file must be gone, an empty one must still be
        // there.
        QCOMPARE(QFile::exists(path), before != "none");
        QCOMPARE(contentOf(path), oldBytes);
        QVERIFY(!QFile::exists(SaveLoader::backupPath(path)));
        QFile::remove(path);
    }

    // A name that cannot even be opened for writing: nothing is made, and the reason is
    // kept for the controller's warning.
    void saveAsUnopenableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        // The folder is not created on the way; the error of the failed opening is passed on as it
        // is.
        QTest::newRow("folder missing") << "missing-folder/project.kvn" << int(ENOENT);
        QTest::newRow("a folder of that name") << "a-folder.kvn" << int(EISDIR);
    }

    void saveAsUnopenableName()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        QVERIFY(QDir().mkpath(file("a-folder.kvn")));
        ScriptedPrompt prompt;
        prompt.files.enqueue(file(name));
        SaveLoader loader;
        LogCapture log;
        QVERIFY(!loader.saveAs(projectObject("x")));
        QVERIFY(log.contains("Failed to open project file:"));
        QVERIFY(prompt.messages.isEmpty());
        QCOMPARE(loader.lastWriteFailure().path, file(name));
        QCOMPARE(loader.lastWriteFailure().error, error);
        QVERIFY(loader.projectFileName().isEmpty());
        // Asks for a regular file, since in the second row a folder of that name does exist.
        QVERIFY(!QFileInfo(file(name)).isFile());
    }

    // Walks one loader through the refusals of Save as and then to a successful save. The order
    // matters, because the later steps build on the project and the lock of the earlier ones.
    void saveAsMessages()
    {
        const QString path = file("messages.kvn");
        QVERIFY(TestFixtures::saveProjectAs(path, projectObject("x")));
        ScriptedPrompt prompt;
        SaveLoader loader;
        LogCapture capture;

        // Nothing chosen.
        QVERIFY(!loader.saveAs(projectObject("x")));
        QVERIFY(capture.contains("No file selected for saving."));

        // Held by another lock: in use.
        {
            // The lock is limited to this block. Once it is released, the same file can be opened
            // again below.
            ProjectFileLock other;
            QCOMPARE(other.openExisting(path), ProjectFileLock::Opened);
            prompt.files.enqueue(path);
            QVERIFY(!loader.saveAs(projectObject("x")));
            // Refused with its own message: no write failure to report besides.
            QVERIFY(loader.lastWriteFailure().isEmpty());
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(prompt.messages[0].icon, UserPrompt::Icon::Information);
            QCOMPARE(prompt.messages[0].title, QString("Projekt speichern"));
            QCOMPARE(prompt.messages[0].text,
                     QString("Projekt %1 kann nicht gespeichert werden, da es bereits in einer anderen Instanz oder "
                             "von einem anderen Benutzer geöffnet ist.")
                         .arg(QDir::toNativeSeparators(path)));
        }

        // A partially loaded project cannot be saved over its own file...
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
        loader.adoptLock(std::move(lock));
        loader.setPartiallyLoaded();
        prompt.files.enqueue(path);
        // A partly loaded project must not overwrite its own file, since the matrices that failed
        // to load exist nowhere else. Even a plain save therefore asks for a name, and choosing
        // the same file is refused.
        QVERIFY(!loader.save(projectObject("y"))); // save falls back to saveAs
        QCOMPARE(prompt.messages.last().text,
                 QString("Beim Öffnen von Projekt %1 konnten nicht alle Last-Matrizen geladen werden. Damit keine "
                         "Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen Verzeichnis.")
                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(markerOf(ProjectDocument::decode(contentOf(path), path)), QString("x"));
        // ...but elsewhere, and then it is a normal project again.
        prompt.files.enqueue(file("copy.kvn"));
        QVERIFY(loader.save(projectObject("y")));
        // The copy holds all that this project has, so the mark is dropped and later saves work
        // without a dialog.
        QVERIFY(!loader.isPartiallyLoaded());
        QCOMPARE(loader.projectFileName(), file("copy.kvn"));
        // The old file was released.
        ProjectFileLock again;
        // Opening with a second lock works only if the loader let go of the first file when it
        // moved to the copy.
        QCOMPARE(again.openExisting(path), ProjectFileLock::Opened);
        // Choosing the open project in Save as saves through its lock.
        prompt.files.enqueue(file("copy.kvn"));
        // A fresh lock on this file would be refused, as shown above, because the loader itself
        // holds it. Save as has to notice that and write through the lock it has.
        QVERIFY(loader.saveAs(projectObject("z")));
        QCOMPARE(markerOf(ProjectDocument::decode(contentOf(file("copy.kvn")), path)), QString("z"));
    }

    // Opening a read-only project: it opens read-only, Save asks for a name, the same file
    // gets the read-only message. Saving into a folder without write permission: the same
    // message. As root the part runs as "nobody", since permission bits do not stop root.
    void readOnlyProjectAndFolder()
    {
        const QString folder = file("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/readonly.kvn";
        QVERIFY(TestFixtures::saveProjectAs(path, projectObject("protected")));
        // The files are written first and the rights taken away afterwards, from the files to the
        // folder. In a folder with mode 0555 no new file could be made.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString unreadable = folder + "/unreadable.kvn";
        QVERIFY(TestFixtures::saveProjectAs(unreadable, projectObject("secret")));
        // Mode 0 denies reading as well, which separates this file from the merely write-protected
        // one.
        QVERIFY(::chmod(QFile::encodeName(unreadable).constData(), 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        // QTemporaryDir creates its folder for the owner alone, so another user must be let
        // through before the change of identity.
        Unprivileged::openPathFor(folder);

        ScriptedPrompt prompt;
        SaveLoader loader;
        {
            // The changed identity lasts until the end of this block. The checks and the clean-up
            // after it run with the original rights again.
            Unprivileged user;
            if (user.failed())
                QSKIP("running as root and cannot drop to an unprivileged user");
            std::unique_ptr<ProjectFileLock> lock;
            QJsonObject object;
            QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
            // Missing write permission is no failure to open: the status is Success, and the lock
            // records that the file can just be read.
            QVERIFY(lock->readOnly());
            QCOMPARE(markerOf(object), QString("protected"));
            loader.adoptLock(std::move(lock));

            const QString readOnlyText = "Projekt %1 ist schreibgeschützt. Um Änderungen zu speichern, wählen Sie "
                                         "ein anderes Verzeichnis.";
            prompt.files.enqueue(path);
            QVERIFY(!loader.save(projectObject("changed")));
            // The read-only project cannot be saved in place, so save asks for a name. Choosing
            // the same file again leads to the message instead of a second dialog.
            QCOMPARE(prompt.saveRequests.size(), 1);
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(prompt.messages[0].text, readOnlyText.arg(QDir::toNativeSeparators(path)));

            prompt.files.enqueue(folder + "/new.kvn");
            QVERIFY(!loader.saveAs(projectObject("changed")));
            QCOMPARE(prompt.messages.size(), 2);
            QCOMPARE(prompt.messages[1].title, QString("Projekt speichern"));
            QCOMPARE(prompt.messages[1].text, readOnlyText.arg(QDir::toNativeSeparators(folder + "/new.kvn")));
            QVERIFY(!QFile::exists(folder + "/new.kvn"));
            QCOMPARE(loader.projectFileName(), path); // still the read-only project

            // Neither read-write nor read-only: access denied, no lock.
            std::unique_ptr<ProjectFileLock> denied;
            QCOMPARE(loader.openProjectFile(unreadable, denied, object), SaveLoader::AccessDenied);
            QVERIFY(!denied);
            QVERIFY(object.isEmpty());
        }
        // Read after the block with the original rights, to confirm that the refused saves left
        // the content alone.
        QCOMPARE(markerOf(ProjectDocument::decode(contentOf(path), path)), QString("protected"));
        loader.closeProject();
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    // The dialogs start in an existing folder: the remembered one, else the documents
    // folder, else home. A missing folder would be proposed as a file name.
    void dialogsRememberTheirFolders()
    {
        ScriptedPrompt prompt;
        SaveLoader loader;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir(documents).removeRecursively());
        // Cancelled dialogs serve here as probes: they change nothing, but their request shows the
        // starting folder.
        QVERIFY(loader.askProjectToOpen().isEmpty());
        QCOMPARE(prompt.openRequests.last().folder, QDir::homePath());
        QCOMPARE(prompt.openRequests.last().title, QString("Projekt öffnen"));
        QCOMPARE(prompt.openRequests.last().filter, QString("Kelvane-Projekt (*.kvn);;Alle Dateien (*)"));
        QVERIFY(prompt.openRequests.last().defaultSuffix.isEmpty());
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(loader.askProjectToOpen().isEmpty());
        QCOMPARE(prompt.openRequests.last().folder, documents);

        QVERIFY(QDir().mkpath(file("sub")));
        prompt.files.enqueue(file("sub/chosen.kvn"));
        // The file need not exist. The folder of the chosen name is remembered as soon as the
        // dialog returns.
        QCOMPARE(loader.askProjectToOpen(), file("sub/chosen.kvn"));
        QVERIFY(loader.askProjectToOpen().isEmpty());
        QCOMPARE(prompt.openRequests.last().folder, file("sub"));
        QVERIFY(QDir(file("sub")).removeRecursively());
        QVERIFY(loader.askProjectToOpen().isEmpty());
        QCOMPARE(prompt.openRequests.last().folder, documents);
        // The fallback to the documents folder does not overwrite the setting, so a folder that is
        // missing for a while, such as one on a removable drive, is used again when it returns.
        QCOMPARE(QSettings("Norvik", "Kelvane").value("lastProjectOpenPath").toString(), file("sub"));

        QList<QJsonObject> list;
        QVERIFY(!loader.importLoadMatrixFiles(list));
        QCOMPARE(prompt.openRequests.last().folder, documents);
        QCOMPARE(prompt.openRequests.last().title, QString("Last-Matrix importieren"));
        QCOMPARE(prompt.openRequests.last().filter,
                 QString("Last-Matrix (*.json *.P00 *.P01 *.P10 *.P11);;Alle Dateien (*)"));
        QVERIFY(prompt.messages.isEmpty());
        prompt.fileLists.enqueue({fixture("axis.json"), fixture("axis2.P01")});
        QVERIFY(loader.importLoadMatrixFiles(list));
        // The queue is empty now, so this import is cancelled. It is made to see that the dialog
        // starts in the folder of the import before.
        QVERIFY(!loader.importLoadMatrixFiles(list));
        QCOMPARE(prompt.openRequests.last().folder, QStringLiteral(KELVANE_SAMPLE_FIXTURES));

        // Export proposes its file in the download folder, or at home without one.
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QVERIFY(QDir(downloads).removeRecursively());
        // Import and export share this setting. The import above has filled it, and the export
        // would start in the fixture folder if it were not removed.
        QSettings("Norvik", "Kelvane").remove("lastLMOpenPath");
        loader.exportLoadMatrix("axis", QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix()));
        QCOMPARE(prompt.saveRequests.last().folder, QDir::home().filePath("axis.json"));
        QCOMPARE(prompt.saveRequests.last().defaultSuffix, QString("json"));
        QDir(documents).removeRecursively();
    }

    void importSelection()
    {
        ScriptedPrompt prompt;
        SaveLoader loader;
        QList<QJsonObject> list;
        prompt.fileLists.enqueue({fixture("axis.json"), fixture("axis2.P01")});
        QVERIFY(loader.importLoadMatrixFiles(list));
        QCOMPARE(list.size(), 2);
        // The reader adds the plain file name without its folder. Export uses it later when a
        // matrix has no title.
        QCOMPARE(list[0].value("file-name").toString(), QString("axis.json"));
        QCOMPARE(list[1].value("file-name").toString(), QString("axis2.P01"));
        QVERIFY(LoadMatrixJson(list[0]).isValid());
        QVERIFY(prompt.messages.isEmpty());

        // Three files, the second not JSON: one message, none of them used.
        list.clear();
        // A selection is taken as a whole or not at all. The first file is fine, but it must not
        // reach the list once the second one fails.
        prompt.fileLists.enqueue({fixture("axis.json"), fixture("not-json.json"), fixture("axis2.P01")});
        LogCapture capture;
        QVERIFY(!loader.importLoadMatrixFiles(list));
        QVERIFY(list.isEmpty());
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages[0].icon, UserPrompt::Icon::Critical);
        QCOMPARE(prompt.messages[0].title, QString("Last-Matrix importieren"));
        QCOMPARE(prompt.messages[0].text, QString("Datei ist keine gültige Last-Matrix."));
        // The cause is logged once, for the broken file alone.
        QCOMPARE(capture.count("Failed to create JSON document from file:"), 1);
    }

    void readLoadMatrixFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("log");
        QTest::newRow("empty path") << QString() << QString();
        QTest::newRow("missing") << file("missing.json") << "Failed to open file:";
        QTest::newRow("not JSON") << fixture("not-json.json") << "Failed to create JSON document from file:";
        QTest::newRow("an array") << fixture("array.json") << "JSON is not an object in file:";
        QTest::newRow("a folder") << m_dir.path() << "Failed to open file:";
        // Opening a pipe without a writer would block the program, so it has to be refused like a
        // file that cannot be opened.
        QTest::newRow("a fifo") << file("pipe.json") << "Failed to open file:";
        QTest::newRow("too large") << file("huge.json") << "Load matrix file too large, not read:";
    }

    void readLoadMatrixFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, log);
        // The pipe is made when its row runs and is skipped if it already exists, as mkfifo fails
        // on an existing name.
        if (path.endsWith("pipe.json") && !QFile::exists(path))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        if (path.endsWith("huge.json")) {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte beyond the limit is enough. The loader must decide by the size, before it
            // reads the content into memory.
            QVERIFY(huge.resize(SaveLoader::kMaxLoadMatrixFileBytes + 1)); // sparse, costs no space
        }
        LogCapture capture;
        SaveLoader loader;
        QVERIFY(loader.readLoadMatrixFile(path).isEmpty());
        // An empty path means that nothing was chosen and passes silently; the other rows must say
        // why nothing was read.
        if (log.isEmpty())
            QVERIFY(capture.warnings().isEmpty());
        else
            QVERIFY2(capture.contains(log), qPrintable(capture.warnings().join('\n')));
        QFile::remove(file("huge.json"));
    }

    // Compares the three outcomes of the checked reader: a file that cannot be read or parsed is
    // logged, a readable one with the wrong id also brings a message, and a good one returns its
    // object with the file name added.
    void readCheckedLoadMatrixFile()
    {
        ScriptedPrompt prompt;
        SaveLoader loader;
        LogCapture capture;
        QVERIFY(loader.readCheckedLoadMatrixFile(QString()).isEmpty());
        QVERIFY(capture.contains("No load matrix path"));
        QVERIFY(loader.readCheckedLoadMatrixFile(fixture("not-json.json")).isEmpty());
        QVERIFY(capture.contains("No valid load matrix file:"));
        QVERIFY(prompt.messages.isEmpty()); // unreadable: logs only
        QVERIFY(loader.readCheckedLoadMatrixFile(fixture("other-id.json")).isEmpty());
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages[0].text, QString("Datei ist keine gültige Last-Matrix."));
        QCOMPARE(prompt.messages[0].title, QString("Last-Matrix importieren"));
        const QJsonObject ok = loader.readCheckedLoadMatrixFile(fixture("axis2.P01"));
        QCOMPARE(ok.value("file-name").toString(), QString("axis2.P01"));
        // Still the one message from the wrong id, so the successful read added none.
        QCOMPARE(prompt.messages.size(), 1);
    }

    // The proposed name comes from the title, else from the file name without its last extension,
    // else from a fixed word. Thus "axis.P01" gives "axis.json", while "dir.v2.json" keeps its
    // inner dot. The title "  . " has nothing usable left after cleaning and counts as missing.
    void exportProposals_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("reserved device name") << "COM1" << "axis.P01" << "_COM1.json";
        QTest::newRow("separators") << "a/b:c" << "axis.P01" << "a_b_c.json";
        QTest::newRow("no title") << "" << "axis.P01" << "axis.json";
        QTest::newRow("blank title") << "  . " << "dir.v2.json" << "dir.v2.json";
        QTest::newRow("neither") << "" << "" << "LoadMatrix.json";
    }

    void exportProposals()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, proposal);
        QJsonObject json = TestFixtures::loadMatrix();
        if (!fileName.isEmpty())
            json.insert("file-name", fileName);
        auto lm = QSharedPointer<LoadMatrixJson>::create(json);
        ScriptedPrompt prompt;
        SaveLoader loader;
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // The proposal falls back to the home folder when the download folder is missing, and
        // another test deletes it, so it is created here.
        QVERIFY(QDir().mkpath(downloads));
        loader.exportLoadMatrix(title, lm);
        // No answer is queued. The dialog is cancelled after its request was recorded, and nothing
        // is written.
        QCOMPARE(prompt.saveRequests.size(), 1);
        QCOMPARE(prompt.saveRequests[0].folder, QDir(downloads).filePath(proposal));
        QCOMPARE(prompt.saveRequests[0].title, QString("Last-Matrix exportieren"));
        QCOMPARE(prompt.saveRequests[0].filter, QString("Last-Matrix (*.json);;Alle Dateien (*)"));
        QVERIFY(prompt.messages.isEmpty());
    }

    void exportWritesTheMatrix()
    {
        QJsonObject json = TestFixtures::loadMatrix();
        json.insert("file-name", "axis.P01");
        auto lm = QSharedPointer<LoadMatrixJson>::create(json);
        ScriptedPrompt prompt;
        SaveLoader loader;
        // A null matrix must end the export before a dialog opens.
        loader.exportLoadMatrix("axis", QSharedPointer<LoadMatrixJson>()); // no matrix: nothing
        QVERIFY(prompt.saveRequests.isEmpty());

        const QString target = file("export/axis.json");
        QVERIFY(QDir().mkpath(file("export")));
        prompt.files.enqueue(target);
        loader.exportLoadMatrix("axis", lm);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages[0].title, QString("Last-Matrix exportiert"));
        QCOMPARE(prompt.messages[0].text, QDir::toNativeSeparators(target));
        const QByteArray text = contentOf(target);
        // Exported numbers are written with six decimals, so the ratio 4 appears as 4.000000.
        QVERIFY(text.contains("\"gear-ratio\": 4.000000"));
        // The file name is a note for the running program about where the matrix came from and
        // does not belong in the exported data.
        QVERIFY(!text.contains("file-name"));
        SaveLoader reader;
        QJsonObject back = reader.readLoadMatrixFile(target);
        json.remove("file-name");
        // The matrix itself must survive the way through the text with all its values, despite the
        // fixed number of decimals.
        QCOMPARE(back.value("load-matrix"), json.value("load-matrix"));
        QCOMPARE(QSettings("Norvik", "Kelvane").value("lastLMOpenPath").toString(), file("export"));

        // The next export starts there; a file that cannot be written gets the warning.
        const QString bad = file("export/missing/axis.json");
        // The parent folder does not exist, so the export fails when it opens the file, after the
        // dialog has been answered.
        prompt.files.enqueue(bad);
        loader.exportLoadMatrix("axis", lm);
        // The proposal joins the folder remembered from the first export with the title, not with
        // the name chosen last.
        QCOMPARE(prompt.saveRequests.last().folder, file("export/axis.json"));
        QCOMPARE(prompt.messages.size(), 2);
        QCOMPARE(prompt.messages[1].icon, UserPrompt::Icon::Warning);
        QCOMPARE(prompt.messages[1].title, QString("Last-Matrix exportieren"));
        QCOMPARE(prompt.messages[1].text, QString("Die Last-Matrix konnte nicht in die Datei %1 exportiert werden.")
                                              .arg(QDir::toNativeSeparators(bad)));
    }

    void sanitizeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Axis 3" << "Axis 3";
        // Nine forbidden characters become nine underscores, one for one; runs are not merged and
        // the length stays the same.
        QTest::newRow("forbidden") << "a/b\\c:d*e?f\"g<h>i|j" << "a_b_c_d_e_f_g_h_i_j";
        QTest::newRow("control") << QString("a\tb\nc") << "a_b_c";
        // Blanks are cut at both ends, and the mixed run of dots and blanks at the end goes as a
        // whole. Windows does not keep trailing dots and blanks in file names.
        QTest::newRow("trailing dots and blanks") << "  name. . ." << "name";
        // When cleaning leaves nothing, the caller's fallback is used, so the result is not an
        // empty name.
        QTest::newRow("only dots") << "..." << "FALLBACK";
        QTest::newRow("empty") << "" << "FALLBACK";
        QTest::newRow("reserved") << "nul" << "_nul";
        // Windows reserves device names with an extension too, so the part before the dot is what
        // gets compared, without regard to case.
        QTest::newRow("reserved with extension") << "lpt9.txt" << "_lpt9.txt";
        // Just a single digit makes a reserved port name, and in the next row CON must match the
        // whole name, not its beginning.
        QTest::newRow("not reserved") << "COM10" << "COM10";
        QTest::newRow("reserved inside") << "CONSOLE" << "CONSOLE";
    }

    void sanitizeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(SaveLoader::sanitizeFileName(name, "FALLBACK"), expected);
    }

    void samples_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        // Three languages with three samples each give nine rows. The file names are the same in
        // all languages.
        for (const char *lang : {"de", "en", "fr"}) {
            for (const char *name : {"Sample aging axis.kvn", "Sample fleet comparison.kvn", "Sample system ranges.kvn"})
                QTest::newRow(qPrintable(QString("%1/%2").arg(lang, name))) << lang << name;
        }
    }

    void samples()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        SaveLoader loader;
        const QString path = QString(":/ressources/Samples/%1/%2").arg(lang, name);
        const QJsonObject sample = loader.readSampleProject(path);
        QVERIFY(ProjectDocument::isProject(sample));
        QCOMPARE(sample.value("version").toString(), QString("V 1.1"));
        QCOMPARE(sample.value("build").toString(), QString("8.0.0.182"));
        const QJsonArray lms = sample.value("m_pLmJson").toArray();
        // The samples fill four places, and the settings run parallel to the matrices, so both
        // arrays must have the same length.
        QCOMPARE(lms.size(), 4);
        QCOMPARE(sample.value("m_pLmJsonSettings").toArray().size(), 4);
        for (const QJsonValue &v : lms) {
            LoadMatrixJson lm(v.toObject());
            QVERIFY(lm.isValid());
            QCOMPARE(lm.tCount(), 31);
            QCOMPARE(lm.nCount(), 21);
            // 30 days of 86400 seconds are 2,592,000 seconds.
            QVERIFY(lm.totalSeconds() > 30 * 86400.0); // months to years of run time
            // The duty cycle runs both ways: the axes are symmetric.
            QCOMPARE(lm.torqueAverageRelative(0), -lm.torqueAverageRelative(30));
            QCOMPARE(lm.speedAverage(0), -lm.speedAverage(20));
            QVERIFY(!lm.fileName().isEmpty());
        }
        const QJsonObject titles = sample.value("m_pTitleDescription").toObject();
        QVERIFY(!titles.value("m_pTitle").toString().isEmpty());
        QVERIFY(!titles.value("m_pDescription").toString().isEmpty());
        const QJsonObject slotSection = sample.value("m_pLMSettings").toObject();
        QCOMPARE(slotSection.value("m_LMTitle").toArray().size(), 4);
        QVERIFY(!slotSection.value("m_LMTitle").toArray().at(0).toString().isEmpty());
        // Each language has its own texts.
        if (lang != "en") {
            // The matrices have to be identical in all languages; title and description are what
            // differs. A sample changed in one language alone fails here.
            const QJsonObject english = loader.readSampleProject(QString(":/ressources/Samples/en/%1").arg(name));
            QVERIFY(english.value("m_pTitleDescription") != sample.value("m_pTitleDescription"));
            QCOMPARE(english.value("m_pLmJson"), sample.value("m_pLmJson"));
        }
    }

    void missingOrBrokenSample()
    {
        LogCapture capture;
        SaveLoader loader;
        QVERIFY(loader.readSampleProject(":/ressources/Samples/xx/none.kvn").isEmpty());
        QVERIFY(capture.contains("Failed to open file:"));
        const QString notProject = file("sample.kvn");
        // The sample reader also takes an ordinary path, so a broken sample can be tested without
        // adding one to the resources.
        QVERIFY(TestFixtures::writeBytes(notProject, ProjectDocument::encode(QJsonObject{{"id", "LoadMatrix"}})));
        QVERIFY(loader.readSampleProject(notProject).isEmpty());
        QVERIFY(capture.contains("No valid sample project:"));
    }

    // A project written by this program and one written by an independent writer of the
    // same container (Python's json and zlib) open identically.
    void independentWriterOpensIdentically()
    {
        const QJsonObject reference = projectObject("Ärger über Façaden", 3);
        const QString ours = file("ours.kvn");
        const QString theirs = file("theirs.kvn");
        const QString source = file("source.json");
        QVERIFY(TestFixtures::saveProjectAs(ours, reference));
        QVERIFY(TestFixtures::writeBytes(source, QJsonDocument(reference).toJson(QJsonDocument::Compact)));

        // Rebuilds the container without any Qt code. The text is encoded to UTF-8 before its
        // length is taken, because the prefix counts bytes and letters such as "ü" take two. '>I'
        // packs that length as four big-endian bytes, and the zlib stream follows.
        const QString script = QStringLiteral(
            "import json, struct, sys, zlib\n"
            "doc = json.load(open(sys.argv[1], encoding='utf-8'))\n"
            "text = json.dumps(doc, indent=4, sort_keys=True, ensure_ascii=False).encode('utf-8')\n"
            "open(sys.argv[2], 'wb').write(struct.pack('>I', len(text)) + zlib.compress(text, 6))\n");
        QProcess python;
        // After "-c" and the script, the source path becomes sys.argv[1] and the target
        // sys.argv[2].
        python.start(QStringLiteral(KELVANE_PYTHON), {"-c", script, source, theirs});
        // Also false when Python cannot be started, so a missing interpreter fails here and not at
        // the opening below.
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);

        ScriptedPrompt prompt;
        SaveLoader a;
        SaveLoader b;
        std::unique_ptr<ProjectFileLock> lockA;
        std::unique_ptr<ProjectFileLock> lockB;
        QJsonObject objectA;
        QJsonObject objectB;
        QCOMPARE(a.openProjectFile(ours, lockA, objectA), SaveLoader::Success);
        QCOMPARE(b.openProjectFile(theirs, lockB, objectB), SaveLoader::Success);
        QCOMPARE(objectA, reference);
        // The parsed objects are compared, not the file bytes, since the two writers may spell the
        // same number differently.
        QCOMPARE(objectB, objectA);
        QVERIFY(prompt.messages.isEmpty());
    }
};

QTEST_MAIN(TestSaveLoader)
#include "tst_saveloader.moc"
