/*
 * Checks that backups are kept in a private folder under the user's cache and that unsuitable
 * folders and symbolic links are turned down. Most tests prepare a folder inside a temporary
 * directory, pass it to ensureFolder and then use write, exists and read on a path below it. The
 * modes are read back from disk with lstat instead of being taken from BackupFile. The first test
 * and writeFaults work in the real BackupFile::folder(), so their files must not stay behind.
 */
#include "logcapture.h"
#include "platform/backupfile.h"
#include "platform/filefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// The private folder of the project backups.
class TestBackupFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // lstat judges a symbolic link itself, not its target. A path that cannot be examined gives 0,
    // which matches neither 0700 nor 0600, so a missing file fails the comparison. The mask 07777
    // keeps the setuid, setgid and sticky bits, so a leftover special bit fails it too.
    static mode_t modeOf(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

private slots:
    // Qt Test runs this after every test function and data row, even a failed one, so a hook set
    // by writeFaults cannot reach the next row.
    void cleanup() { FileFaults::clearHook(); }

    void folderIsPrivateAndInTheUsersCache()
    {
        const QString folder = BackupFile::folder();
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY2(folder.startsWith(cache + "/"), qPrintable(folder));
        // Other users can usually create entries in the shared temporary folder, so one of them
        // could make the backup folder first.
        QVERIFY(!folder.startsWith(QDir::tempPath()));
        QVERIFY(BackupFile::ensureFolder(folder));
        QCOMPARE(modeOf(folder), mode_t(0700));

        const QString path = folder + "/kvn_test.bak";
        QVERIFY(BackupFile::write(path, "previous content"));
        QCOMPARE(modeOf(path), mode_t(0600));
        QVERIFY(BackupFile::exists(path));
        QByteArray bytes;
        QVERIFY(BackupFile::read(path, bytes));
        QCOMPARE(bytes, QByteArray("previous content"));
        QVERIFY(BackupFile::remove(path));
        QVERIFY(!BackupFile::exists(path));
    }

    void tooOpenOwnFolderIsTightened()
    {
        const QString folder = m_dir.filePath("open");
        QVERIFY(QDir().mkpath(folder));
        // The mode is set with chmod because the umask would cut it down at creation. A folder of
        // the user's own is repaired from 0777 to 0700, while the cases in refusedFolders are
        // turned down.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        QVERIFY(BackupFile::ensureFolder(folder));
        QCOMPARE(modeOf(folder), mode_t(0700));
    }

    // With user-private groups the umask is 002: the folders made for the backups stay
    // private all the same, and a group-writable parent of the user's own is accepted.
    void groupWritableUmask_data()
    {
        QTest::addColumn<QString>("parentMode"); // "made here" or an octal mode
        QTest::newRow("folders made by the program") << "made here";
        QTest::newRow("own parent, group-writable") << "775";
        QTest::newRow("own parent, sticky and shared") << "1777";
    }

    void groupWritableUmask()
    {
        QFETCH(QString, parentMode);
        // Each row gets its own tree, for example "umask-own-parent,-group-writable". The "made
        // here" row needs this, because its parent folders must not exist yet.
        const QString base = m_dir.filePath("umask-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        const QString parent = base + "/cache/Kelvane";
        const QString folder = parent + "/backup";
        const mode_t previous = ::umask(002);
        if (parentMode != "made here") {
            QVERIFY(QDir().mkpath(parent));
            // The text is read as octal, so "1777" gives rwx for everyone plus the sticky bit.
            // chmod ignores the umask set above.
            QVERIFY(::chmod(QFile::encodeName(parent).constData(), mode_t(parentMode.toUInt(nullptr, 8))) == 0);
        }
        LogCapture log;
        // The results are kept in variables and checked after the umask is restored: a failing
        // QVERIFY returns at once and would leave 002 in force for the whole process.
        const bool sound = BackupFile::ensureFolder(folder);
        const bool written = sound && BackupFile::write(folder + "/kvn_umask.bak", "previous content");
        ::umask(previous);
        QVERIFY2(sound, qPrintable(log.warnings().join('\n')));
        QVERIFY(written);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(folder + "/kvn_umask.bak"), mode_t(0600));
        // ensureFolder also creates missing parents, and those have to be private as well, not
        // only the last folder.
        if (parentMode == "made here") {
            QCOMPARE(modeOf(parent), mode_t(0700));
            QCOMPARE(modeOf(base + "/cache"), mode_t(0700));
        }
        QVERIFY(BackupFile::exists(folder + "/kvn_umask.bak"));
    }

    void refusedFolders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a folder") << "link";
        QTest::newRow("a file") << "file";
        QTest::newRow("someone else's") << "foreign";
        QTest::newRow("inside a folder anyone may change") << "shared-parent";
    }

    // Each row must end the same way: ensureFolder refuses and logs it, and write, exists and read
    // also fail by themselves when a caller carries on after the refusal.
    void refusedFolders()
    {
        QFETCH(QString, kind);
        const QString base = m_dir.filePath(kind);
        QVERIFY(QDir().mkpath(base));
        const QString folder = base + "/backup";
        const QByteArray name = QFile::encodeName(folder);
        if (kind == "link") {
            // Someone points the backup folder elsewhere to collect or plant backups.
            QVERIFY(QDir().mkpath(base + "/elsewhere"));
            // The target is an ordinary folder of the user's own, so the link alone is the reason
            // for the refusal.
            QVERIFY(::symlink(QFile::encodeName(base + "/elsewhere").constData(), name.constData()) == 0);
        } else if (kind == "file") {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == "foreign") {
            if (::geteuid() != 0)
                QSKIP("only root can create a folder that belongs to another user");
            QVERIFY(::mkdir(name.constData(), 0700) == 0);
            // The mode 0700 is already right, which leaves the owner as the only thing wrong.
            QVERIFY(::chown(name.constData(), 65534, 65534) == 0);
        } else {
            // There is no sticky bit here, so anyone could rename or replace the backup folder
            // inside. The 1777 parent in groupWritableUmask is accepted.
            QVERIFY(::chmod(QFile::encodeName(base).constData(), 0777) == 0);
        }

        LogCapture log;
        QVERIFY(!BackupFile::ensureFolder(folder));
        QVERIFY(log.contains("Backup folder refused"));
        const QString backup = folder + "/kvn_x.bak";
        QVERIFY(!BackupFile::write(backup, "data"));
        QVERIFY(log.contains("Failed to open backup file:"));
        QVERIFY(!BackupFile::exists(backup));
        QByteArray bytes;
        QVERIFY(!BackupFile::read(backup, bytes));
        if (kind == "link")
            QVERIFY(QDir(base + "/elsewhere").isEmpty());
    }

    // Here the folder is sound and the backup's own name is the link. Writing must leave the
    // target's content alone, and exists and read must not accept the link either.
    void plantedLinkIsNotFollowed()
    {
        const QString folder = m_dir.filePath("own");
        QVERIFY(BackupFile::ensureFolder(folder));
        const QString target = m_dir.filePath("victim.txt");
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("untouched");
        t.close();
        const QString backup = folder + "/kvn_link.bak";
        QVERIFY(QFile::link(target, backup));
        LogCapture log;
        QVERIFY(!BackupFile::write(backup, "overwritten"));
        QVERIFY(!BackupFile::exists(backup));
        QByteArray bytes;
        QVERIFY(!BackupFile::read(backup, bytes));
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), QByteArray("untouched"));
    }

    void writeFaults_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("log");
        QTest::newRow("open") << int(FileFaults::Step::BackupOpen) << "Failed to open backup file:";
        QTest::newRow("write") << int(FileFaults::Step::BackupWrite) << "Failed to write backup file:";
        QTest::newRow("sync") << int(FileFaults::Step::BackupSync) << "Failed to write backup file:";
    }

    void writeFaults()
    {
        QFETCH(int, step);
        QFETCH(QString, log);
        const QString backup = BackupFile::folder() + "/kvn_fault.bak";
        // The hook returns the errno to inject, or 0 to let a step go on. It captures step by
        // value because it stays set until cleanup, after this function has returned.
        FileFaults::setHook([step](FileFaults::Step s, const QString &) { return int(s) == step ? ENOSPC : 0; });
        LogCapture capture;
        QVERIFY(!BackupFile::write(backup, "data"));
        QVERIFY(capture.contains(log));
        QVERIFY(!QFile::exists(backup)); // a torn backup is removed
    }
};

QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
