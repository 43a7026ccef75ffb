/*
 * Exercises ProjectFileLock, which holds a project file open against other openers while it is
 * read, written and followed across renames, and FileSystemCase, which decides whether two
 * spellings mean the same file. The tests share one temporary directory filled by initTestCase,
 * and several rely on plain.kvn keeping its content and on the folder staying in place. Results
 * are checked through the lock and also directly on disk with contentOf. Fault hook, chunk size
 * and case override outlive the test that sets them, so cleanup has to reset them.
 */
#include "logcapture.h"
#include "platform/filefaults.h"
#include "platform/filesystemcase.h"
#include "platform/projectfilelock.h"
#include "unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

class TestProjectFileLock : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Reads through a separate plain open, which works while a lock holds the file. A file that
    // cannot be opened also gives an empty array, so an empty result alone does not prove that the
    // file exists.
    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Creates the file or replaces its whole content; the bytes are flushed when f goes out of
    // scope. A failing QVERIFY returns only from this helper, so the calling test runs on although
    // the failure is recorded.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        put(file("plain.kvn"), "content");
        QVERIFY(QDir(m_dir.path()).mkdir("folder"));
        QVERIFY(::mkfifo(QFile::encodeName(file("fifo.kvn")).constData(), 0600) == 0);
    }

    void cleanup()
    {
        FileFaults::clearHook();
        FileFaults::setWriteChunkBytes(0);
        // Undecided leaves the decision to the file system again. sameFile and
        // samePathFollowsTheFileSystem depend on that for the checks they make before setting
        // their own override.
        FileSystemCase::setOverride(FileSystemCase::Undecided);
    }

    void openResults_data()
    {
        // "existing" is the result expected from openExisting, "always" the one from openAlways.
        // They differ only for the missing file, which openAlways creates; it does not create
        // missing folders.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("always");
        QTest::newRow("regular file") << "plain.kvn" << int(ProjectFileLock::Opened) << int(ProjectFileLock::Opened);
        QTest::newRow("missing file") << "missing.kvn" << int(ProjectFileLock::NotFound) << int(ProjectFileLock::Opened);
        QTest::newRow("missing folder") << "nowhere/x.kvn" << int(ProjectFileLock::NotFound)
                                        << int(ProjectFileLock::NotFound);
        QTest::newRow("below a file") << "plain.kvn/x.kvn" << int(ProjectFileLock::NotFound)
                                      << int(ProjectFileLock::NotFound);
        // 300 characters are more than the 255 bytes that common Linux file systems allow for a
        // name. No such file can exist, so the result is NotFound and not OtherError.
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << int(ProjectFileLock::NotFound)
                                       << int(ProjectFileLock::NotFound);
        QTest::newRow("a folder") << "folder" << int(ProjectFileLock::OtherError) << int(ProjectFileLock::OtherError);
        // A FIFO must neither hang the open nor pass as a project file.
        QTest::newRow("a fifo") << "fifo.kvn" << int(ProjectFileLock::OtherError) << int(ProjectFileLock::OtherError);
    }

    void openResults()
    {
        QFETCH(QString, name);
        QFETCH(int, existing);
        QFETCH(int, always);
        const QString path = file(name);
        {
            // The inner block ends the first lock before openAlways runs. If it still held the
            // file, the second open would give InUse instead of Opened.
            LogCapture log;
            ProjectFileLock lock;
            QCOMPARE(int(lock.openExisting(path)), existing);
            QCOMPARE(lock.isOpen(), existing == ProjectFileLock::Opened);
            // After a failed open the lock keeps no path, so path() does not name a file that is
            // not held.
            QCOMPARE(lock.path(), existing == ProjectFileLock::Opened ? path : QString());
            if (existing != ProjectFileLock::Opened) {
                QVERIFY(log.contains("Failed to open project file:"));
                QVERIFY(log.contains("errno:"));
            }
        }
        ProjectFileLock lock;
        QCOMPARE(int(lock.openAlways(path)), always);
        if (always == ProjectFileLock::Opened)
            QVERIFY(QFile::exists(path));
        // openAlways has just made this file in the "missing file" row. It is removed so that the
        // name is missing again for later use; in the other rows nothing is there to remove.
        QFile::remove(file("missing.kvn"));
    }

    // Only a file that openAlways made itself is removed again, and only while its name
    // still leads to it.
    void removeCreatedFile_data()
    {
        // "existed" puts a file there before the open, "replaced" swaps another one in afterwards,
        // and "removed" is whether the path must be gone at the end.
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("removed");
        QTest::newRow("made by the lock") << false << false << true;
        QTest::newRow("there before") << true << false << false;
        QTest::newRow("name now leads to another file") << false << true << false;
    }

    void removeCreatedFile()
    {
        QFETCH(bool, existed);
        QFETCH(bool, replaced);
        QFETCH(bool, removed);
        const QString path = file("created.kvn");
        QFile::remove(path);
        if (existed)
            put(path, "kept");
        ProjectFileLock lock;
        QCOMPARE(lock.openAlways(path), ProjectFileLock::Opened);
        QCOMPARE(lock.created(), !existed);
        if (replaced) {
            put(file("other.kvn"), "someone else's");
            // rename puts the other file in place of the created one in a single step. The lock
            // still holds the file it made, which has lost its name, so deleting by path would now
            // destroy someone else's file.
            QVERIFY(::rename(QFile::encodeName(file("other.kvn")).constData(), QFile::encodeName(path).constData())
                    == 0);
        }
        lock.removeCreatedFile();
        // The lock is closed and forgets that it created the file in all three rows, also when
        // nothing was deleted.
        QVERIFY(!lock.isOpen());
        QVERIFY(!lock.created());
        QCOMPARE(QFile::exists(path), !removed);
        QFile::remove(path);
    }

    // Both locks live in one process, so the exclusion has to work between two separate opens and
    // not just between programs. A refused lock object stays usable: second succeeds as soon as
    // first is closed.
    void secondOpenIsInUse()
    {
        ProjectFileLock first;
        QCOMPARE(first.openExisting(file("plain.kvn")), ProjectFileLock::Opened);
        ProjectFileLock second;
        QCOMPARE(second.openExisting(file("plain.kvn")), ProjectFileLock::InUse);
        QCOMPARE(second.openAlways(file("plain.kvn")), ProjectFileLock::InUse);
        QByteArray bytes;
        QVERIFY(first.readAll(bytes));
        QCOMPARE(bytes, QByteArray("content"));
        first.close();
        QVERIFY(!first.isOpen());
        QVERIFY(first.path().isEmpty());
        QCOMPARE(second.openExisting(file("plain.kvn")), ProjectFileLock::Opened);
    }

    void readWrite()
    {
        const QString path = file("rw.kvn");
        put(path, "a rather long previous content");
        ProjectFileLock lock;
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        QVERIFY(!lock.readOnly());
        QVERIFY(lock.writeAll("short"));
        QCOMPARE(contentOf(path), QByteArray("short")); // truncated behind the new content
        QByteArray bytes;
        QVERIFY(lock.readAll(bytes));
        QCOMPARE(bytes, QByteArray("short"));
        // Writing no bytes is a valid write that empties the file, and reading an empty file
        // succeeds too.
        QVERIFY(lock.writeAll(QByteArray()));
        QVERIFY(lock.readAll(bytes));
        QVERIFY(bytes.isEmpty());

        // A lock that was never opened refuses to read and write, so callers get false and no
        // crash.
        ProjectFileLock closed;
        QVERIFY(!closed.readAll(bytes));
        QVERIFY(!closed.writeAll("x"));
    }

    void readOnlyFallback()
    {
        const QString path = file("readonly.kvn");
        put(path, "kept");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        Unprivileged::openPathFor(m_dir.path());
        // Root may write in spite of the permission bits, so the fall back to a read-only open
        // shows only for an ordinary user. The test is skipped if the change of user fails.
        Unprivileged user;
        if (user.failed())
            QSKIP("running as root and cannot drop to an unprivileged user");
        ProjectFileLock lock;
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        QVERIFY(lock.readOnly());
        QByteArray bytes;
        QVERIFY(lock.readAll(bytes));
        QCOMPARE(bytes, QByteArray("kept"));
        LogCapture log;
        QVERIFY(!lock.writeAll("changed"));
        QVERIFY(log.entries().isEmpty()); // a read-only lock refuses silently
        // The read-only open still excludes everyone else.
        ProjectFileLock other;
        QCOMPARE(other.openExisting(path), ProjectFileLock::InUse);
        // Creating a file where it is not allowed: access denied.
        QCOMPARE(other.openAlways(file("folder/new.kvn")), ProjectFileLock::AccessDenied);
        // Closing also resets the read-only state, so it does not carry over to the next file
        // opened with the same object.
        lock.close();
        QVERIFY(!lock.readOnly());
    }

    // The expected contents show the order inside writeAll: write the new bytes from the start,
    // cut off the old tail, then sync. The old file has 26 bytes and the new content 10, so each
    // row shows how far the work got before the fault.
    void injectedFaults_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("expected");
        // A failing write leaves a torn file: half of the new bytes over the old ones.
        QTest::newRow("write") << int(FileFaults::Step::ProjectWrite) << QByteArray("NEWNE56789previousprevious");
        // All 10 new bytes are in place, but the 16 old bytes "previousprevious" still follow
        // them.
        QTest::newRow("truncate") << int(FileFaults::Step::ProjectTruncate) << QByteArray("NEWNEWNEWNpreviousprevious");
        // The content is already complete and has the right length. writeAll reports failure all
        // the same, because without the sync it is not certain that the data reached the disk.
        QTest::newRow("sync") << int(FileFaults::Step::ProjectSync) << QByteArray("NEWNEWNEWN");
    }

    void injectedFaults()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, expected);
        const QString path = file("faults.kvn");
        put(path, "0123456789previousprevious");
        ProjectFileLock lock;
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        // Only the chosen step fails, with EIO; the steps before it really run and change the
        // file. The log must carry the same errno.
        FileFaults::setHook([step](FileFaults::Step s, const QString &) { return int(s) == step ? EIO : 0; });
        LogCapture log;
        QVERIFY(!lock.writeAll("NEWNEWNEWN"));
        QVERIFY(log.contains("Failed to write project file:"));
        QVERIFY(log.contains(QStringLiteral("errno: %1").arg(EIO)));
        QCOMPARE(contentOf(path), expected);
    }

    void readFault()
    {
        ProjectFileLock lock;
        QCOMPARE(lock.openExisting(file("plain.kvn")), ProjectFileLock::Opened);
        FileFaults::setHook([](FileFaults::Step s, const QString &) {
            return s == FileFaults::Step::ProjectRead ? EIO : 0;
        });
        LogCapture log;
        // The old value shows that a failed read clears the output, so a caller who ignores the
        // result does not take earlier bytes for the file's content.
        QByteArray bytes = "stale";
        QVERIFY(!lock.readAll(bytes));
        QVERIFY(bytes.isEmpty());
        QVERIFY(log.contains("Failed to read project file:"));
    }

    void chunkedWrite()
    {
        const QString path = file("chunks.kvn");
        put(path, "");
        ProjectFileLock lock;
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        int calls = 0;
        // With at most 3 bytes per write, the 10 bytes go out as 3 + 3 + 3 + 1. The hook is asked
        // before each piece, which makes 4 calls, and the pieces must join up without gaps.
        FileFaults::setWriteChunkBytes(3);
        FileFaults::setHook([&calls](FileFaults::Step s, const QString &) {
            calls += s == FileFaults::Step::ProjectWrite;
            return 0;
        });
        QVERIFY(lock.writeAll("abcdefghij"));
        QCOMPARE(calls, 4);
        QCOMPARE(contentOf(path), QByteArray("abcdefghij"));
    }

    void sameFile()
    {
        const QString path = file("Same.kvn");
        put(path, "x");
        ProjectFileLock lock;
        QVERIFY(!lock.isSameFile(path)); // nothing open
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        QVERIFY(lock.isSameFile(path));
        // Another spelling of the same path. It resolves on disk only because initTestCase made
        // "folder".
        QVERIFY(lock.isSameFile(m_dir.path() + "/./folder/../Same.kvn"));
        QVERIFY(!lock.isSameFile(file("plain.kvn")));
        // A link to the file is the file.
        QVERIFY(QFile::link(path, file("link.kvn")));
        QVERIFY(lock.isSameFile(file("link.kvn")));
        // This file system tells letter cases apart: another spelling is another file.
        QVERIFY(FileSystemCase::isCaseSensitive(path));
        QVERIFY(!lock.isSameFile(file("same.kvn")));
        put(file("same.kvn"), "a different file");
        QVERIFY(!lock.isSameFile(file("same.kvn")));
        FileSystemCase::setOverride(FileSystemCase::Insensitive);
        // No file is called SAME.KVN on disk, so this match can come only from comparing the names
        // without regard to case.
        QVERIFY(lock.isSameFile(file("SAME.KVN")));
    }

    // Another program renames or deletes the open file, or puts another one in its place:
    // the lock no longer claims the path, only the names the file really has.
    void fileLeavesItsPath()
    {
        const QString path = file("leaving.kvn");
        const QString renamed = file("left.kvn");
        put(path, "x");
        ProjectFileLock lock;
        // Without an open file the answer is no, not an error.
        QVERIFY(!lock.isAtItsPath());
        QCOMPARE(lock.openExisting(path), ProjectFileLock::Opened);
        QVERIFY(lock.isAtItsPath());

        // Renaming changes only the name. The lock goes on holding the same file, so it must
        // recognise it under the new name and give up the old one.
        QVERIFY(QFile::rename(path, renamed));
        QVERIFY(!lock.isAtItsPath());
        QVERIFY(!lock.isSameFile(path));
        QVERIFY(lock.isSameFile(renamed));
        // Now the old path exists again but leads to a different file. Testing for existence would
        // not be enough; the identity of the file has to be compared.
        put(path, "another file under the old name");
        QVERIFY(!lock.isAtItsPath());
        QVERIFY(!lock.isSameFile(path));
        // adoptPath takes a path only if it leads to the open file. A refusal leaves the stored
        // path as it was, even though that one is out of date.
        QVERIFY(!lock.adoptPath(path));
        QCOMPARE(lock.path(), path);
        QVERIFY(lock.adoptPath(renamed));
        QCOMPARE(lock.path(), renamed);
        QVERIFY(lock.isAtItsPath());

        // A deleted file stays open until it is closed, so isOpen remains true while no path
        // counts as the file any more.
        QVERIFY(QFile::remove(renamed));
        QVERIFY(!lock.isAtItsPath());
        QVERIFY(!lock.isSameFile(renamed));
        QVERIFY(lock.isOpen());
    }

    void caseSensitivity_data()
    {
        // The type is 64 bits wide because values such as 0xff534d42 do not fit into a signed
        // 32-bit int. Undecided is for types that do not settle the question alone: FUSE, for one,
        // serves many different file systems.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<int>("verdict");
        QTest::newRow("ext4") << qint64(0xef53) << int(FileSystemCase::Sensitive);
        QTest::newRow("tmpfs") << qint64(0x01021994) << int(FileSystemCase::Sensitive);
        QTest::newRow("btrfs") << qint64(0x9123683e) << int(FileSystemCase::Sensitive);
        QTest::newRow("vfat") << qint64(0x4d44) << int(FileSystemCase::Insensitive);
        QTest::newRow("exfat") << qint64(0x2011bab0) << int(FileSystemCase::Insensitive);
        QTest::newRow("cifs") << qint64(0xff534d42) << int(FileSystemCase::Insensitive);
        QTest::newRow("smb2") << qint64(0xfe534d42) << int(FileSystemCase::Insensitive);
        QTest::newRow("fuse") << qint64(0x65735546) << int(FileSystemCase::Undecided);
        QTest::newRow("ntfs3") << qint64(0x7366746e) << int(FileSystemCase::Undecided);
    }

    // The verdict depends on the number alone, so none of these file systems has to be mounted for
    // the test.
    void caseSensitivity()
    {
        QFETCH(qint64, type);
        QFETCH(int, verdict);
        QCOMPARE(int(FileSystemCase::verdictForType(type)), verdict);
    }

    void samePathFollowsTheFileSystem()
    {
        const QString a = file("Project.kvn");
        put(a, "x");
        // Doubled slashes and ".." must not make two paths differ.
        QVERIFY(FileSystemCase::samePath(a, m_dir.path() + "//folder/../Project.kvn"));
        QVERIFY(!FileSystemCase::samePath(a, file("project.kvn")));
        // Not yet existing files are judged by their folder.
        QVERIFY(FileSystemCase::isCaseSensitive(file("folder/not-yet.kvn")));
        // Neither file exists, so there is nothing on disk to compare and the spelling decides
        // under the rule of the folder.
        QVERIFY(!FileSystemCase::samePath(file("folder/A.kvn"), file("folder/a.kvn")));
        FileSystemCase::setOverride(FileSystemCase::Insensitive);
        QVERIFY(FileSystemCase::samePath(a, file("PROJECT.kvn")));
        QVERIFY(!FileSystemCase::samePath(a, file("other.kvn")));
        // An empty path does not match a real one, even while letter case is ignored.
        QVERIFY(!FileSystemCase::samePath(a, QString()));
    }
};

QTEST_GUILESS_MAIN(TestProjectFileLock)
#include "tst_projectfilelock.moc"
