#include "packagebytes.h"
#include "testfixtures.h"
#include "updatetestserver.h"

#include "logcapture.h"
#include "webupdate/filedownload.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kBlobSize = 300 * 1024 + 17;

// Runs a download of `url` into a buffer to its end.
struct Transfer
{
    explicit Transfer(const QUrl &url, qint64 expected = 0, qint64 maximum = 0)
    {
        download.setUrl(url, expected);
        download.setTargetBuffer(&buffer);
        download.setMaximumSize(maximum);
        QObject::connect(&download, &FileDownload::started, [this] { events << "started"; });
        QObject::connect(&download, &FileDownload::progressChanged, [this](int value) { progress << value; });
        QObject::connect(&download, &FileDownload::finished, [this] { events << "finished"; });
    }
    bool run()
    {
        if (!download.start())
            return false;
        download.waitForDone();
        return true;
    }
    FileDownload download;
    QByteArray buffer;
    QStringList events;
    QList<int> progress;
};

} // namespace

class TestFileDownload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    UpdateTestServer m_server;
    QByteArray m_blob;

    QUrl blobUrl(const QString &mode) const { return m_server.url(mode, "data").resolved(QUrl("blob.bin")); }

private slots:
    void initTestCase()
    {
        m_blob = PackageBytes::randomBytes(kBlobSize, 11);
        QVERIFY(QDir(m_root.path()).mkpath("data"));
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("data/blob.bin"), m_blob));
        QVERIFY(m_server.start(m_root.path()));
    }

    void completeReply_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("progress");
        QTest::newRow("with length") << "files" << qint64(0) << true;
        QTest::newRow("no length, size known") << "nolength" << kBlobSize << true;
        QTest::newRow("no length, size unknown") << "nolength" << qint64(0) << false;
    }
    void completeReply()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, expected);
        QFETCH(bool, progress);
        Transfer transfer(blobUrl(mode), expected);
        QVERIFY(transfer.run());
        QVERIFY(transfer.download.succeeded());
        QCOMPARE(transfer.buffer, m_blob);
        QCOMPARE(transfer.download.receivedSize(), kBlobSize);
        QCOMPARE(transfer.events, QStringList({"started", "finished"}));
        QVERIFY(!transfer.download.isRunning());
        if (progress) {
            QVERIFY(!transfer.progress.isEmpty());
            QCOMPARE(transfer.progress.last(), 100);
            QVERIFY(std::is_sorted(transfer.progress.cbegin(), transfer.progress.cend()));
            QCOMPARE(transfer.download.totalSize(), kBlobSize);
            QCOMPARE(transfer.download.percent(), 100);
        } else {
            // Nothing before the end, which reports the whole.
            for (int value : transfer.progress)
                QCOMPARE(value, 100);
        }
    }

    void intoDevice()
    {
        QBuffer device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        FileDownload download;
        download.setUrl(blobUrl("files"));
        download.setTargetDevice(&device);
        QVERIFY(download.start());
        download.waitForDone();
        QVERIFY(download.succeeded());
        QCOMPARE(device.data(), m_blob);

        // A device that takes no bytes fails the transfer.
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        download.setTargetDevice(&readOnly);
        QVERIFY(download.start());
        download.waitForDone();
        QCOMPARE(download.result(), FileDownload::Result::WriteError);
    }

    void failedReply_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<int>("result");
        const auto network = int(FileDownload::Result::NetworkError);
        QTest::newRow("not found") << m_server.url("files", "data").resolved(QUrl("missing.bin")) << qint64(0)
                                   << int(FileDownload::Result::HttpError);
        QTest::newRow("untrusted certificate")
            << m_server.untrustedUrl("files", "data").resolved(QUrl("blob.bin")) << qint64(0) << network;
        QTest::newRow("redirect to http") << blobUrl("redirect") << qint64(0) << -1;
        QTest::newRow("cut short") << blobUrl("cut") << qint64(0) << -1;
        QTest::newRow("announced too large") << blobUrl("biglength") << qint64(1 << 20)
                                             << int(FileDownload::Result::TooLarge);
        QTest::newRow("endless") << blobUrl("endless") << qint64(1 << 20) << int(FileDownload::Result::TooLarge);
        QTest::newRow("larger than allowed") << blobUrl("files") << kBlobSize - 1
                                             << int(FileDownload::Result::TooLarge);
    }
    void failedReply()
    {
        QFETCH(QUrl, url);
        QFETCH(qint64, maximum);
        QFETCH(int, result);
        LogCapture log;
        Transfer transfer(url, 0, maximum);
        QVERIFY(transfer.run());
        QVERIFY(!transfer.download.succeeded());
        if (result >= 0)
            QCOMPARE(int(transfer.download.result()), result);
        QCOMPARE(transfer.events, QStringList({"started", "finished"}));
        // An error page is not taken for the file.
        QVERIFY(!transfer.buffer.contains("not found"));
        QVERIFY(transfer.buffer.size() <= (maximum > 0 ? maximum : kBlobSize / 2));
        QVERIFY(log.contains("Download failed:"));
    }

    void stalledTransferTimesOut()
    {
        LogCapture log;
        Transfer transfer(blobUrl("stall"));
        transfer.download.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(transfer.run());
        QCOMPARE(transfer.download.result(), FileDownload::Result::NetworkError);
        QVERIFY(clock.elapsed() < 20000);
    }

    void abortMidTransfer()
    {
        Transfer transfer(blobUrl("stall"));
        QVERIFY(transfer.download.start());
        QTRY_VERIFY(transfer.download.receivedSize() > 0);
        QVERIFY(transfer.download.abort());
        QCOMPARE(transfer.download.result(), FileDownload::Result::Aborted);
        QCOMPARE(transfer.events, QStringList({"started", "finished"}));
        QVERIFY(!transfer.download.isRunning());
        QVERIFY(!transfer.download.abort());
    }

    void startConditions()
    {
        FileDownload download;
        QVERIFY(!download.start());
        QVERIFY(!download.abort());
        download.waitForDone();
        QByteArray buffer;
        download.setUrl(blobUrl("stall"));
        download.setTargetBuffer(&buffer);
        QVERIFY(download.start());
        QVERIFY(download.isRunning());
        QVERIFY(!download.start());
        QVERIFY(download.abort());
        QVERIFY(!download.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
