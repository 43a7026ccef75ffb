#include "platform/filemanager.h"

#include "logcapture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>
#include <QtTest>

// Runs on a private session bus, where the test itself plays the file manager.
class StandInFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> calls;
    QStringList startupIds;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        calls.append(uris);
        startupIds.append(startupId);
    }
};

class TestFileManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_openedFolders;

    // Shows `path` and waits for the answer.
    bool show(const QString &path)
    {
        bool answered = false;
        bool result = false;
        // The callback writes to locals of this function, so a timeout must not simply return: a
        // late answer would then reach dead variables. qFatal ends the program instead. While
        // waiting, qWaitFor runs the event loop that delivers the D-Bus messages.
        FileManager::showFile(path, this, [&](bool shown) {
            answered = true;
            result = shown;
        });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qFatal("no answer from showFile");
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        FileManager::setFolderOpener([this](const QString &folder) {
            m_openedFolders.append(folder);
            return true;
        });
    }

    void cleanupTestCase()
    {
        FileManager::setFolderOpener(nullptr);
    }

    void init()
    {
        m_openedFolders.clear();
    }

    void showsTheFileSelected()
    {
        QDBusConnection standInBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in");
        QVERIFY(standInBus.isConnected());
        StandInFileManager standIn;
        // The object is registered before the service name, so whoever sees the name also finds
        // the object.
        QVERIFY(standInBus.registerObject("/org/freedesktop/FileManager1", &standIn, QDBusConnection::ExportAllSlots));
        QVERIFY(standInBus.registerService("org.freedesktop.FileManager1"));

        // These characters have a meaning in a URI and must be escaped: "#" becomes %23, a space
        // %20 and "%" %25. The file need not exist.
        const QString path = m_dir.filePath("a folder/#Setup 100%.exe");
        QVERIFY(show(path));
        QCOMPARE(standIn.calls.size(), 1);
        QCOMPARE(standIn.calls.first().size(), 1);
        const QUrl uri(standIn.calls.first().first());
        QCOMPARE(uri.scheme(), QString("file"));
        QCOMPARE(uri.toLocalFile(), path);
        QVERIFY(standIn.calls.first().first().contains("%23Setup%20100%25.exe"));
        QVERIFY(m_openedFolders.isEmpty());

        standInBus.unregisterService("org.freedesktop.FileManager1");
        standInBus.unregisterObject("/org/freedesktop/FileManager1");
        QDBusConnection::disconnectFromBus("stand-in");
    }

    void opensTheFolderWithoutFileManager()
    {
        LogCapture log;
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.FileManager1"));
        const QString path = m_dir.filePath("Setup.exe");
        // The answer is false although the folder opener returned true: it tells whether the file
        // manager showed the file, not whether a folder was opened.
        QVERIFY(!show(path));
        QCOMPARE(m_openedFolders, QStringList{m_dir.path()});
        QVERIFY(log.contains("File manager did not answer:"));
    }
};

QTEST_GUILESS_MAIN(TestFileManager)
#include "tst_filemanager.moc"
