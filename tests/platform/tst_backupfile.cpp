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

    static mode_t modeOf(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

private slots:
    void cleanup() { FileFaults::clearHook(); }

    void folderIsPrivateAndInTheUsersCache()
    {
        const QString folder = BackupFile::folder();
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY2(folder.startsWith(cache + "/"), qPrintable(folder));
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
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        QVERIFY(BackupFile::ensureFolder(folder));
        QCOMPARE(modeOf(folder), mode_t(0700));
    }

    void refusedFolders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a folder") << "link";
        QTest::newRow("a file") << "file";
        QTest::newRow("someone else's") << "foreign";
        QTest::newRow("inside a folder anyone may change") << "shared-parent";
    }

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
            QVERIFY(::symlink(QFile::encodeName(base + "/elsewhere").constData(), name.constData()) == 0);
        } else if (kind == "file") {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == "foreign") {
            if (::geteuid() != 0)
                QSKIP("only root can create a folder that belongs to another user");
            QVERIFY(::mkdir(name.constData(), 0700) == 0);
            QVERIFY(::chown(name.constData(), 65534, 65534) == 0);
        } else {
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
        FileFaults::setHook([step](FileFaults::Step s, const QString &) { return int(s) == step ? ENOSPC : 0; });
        LogCapture capture;
        QVERIFY(!BackupFile::write(backup, "data"));
        QVERIFY(capture.contains(log));
        QVERIFY(!QFile::exists(backup)); // a torn backup is removed
    }
};

QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
