/*
 * Pins down the contract of readAtMost: it reads from the device's current position and returns at
 * most one byte more than the limit. That extra byte lets a caller tell content that is too long
 * from content that just fits, without reading the rest.
 */
#include "common/boundedread.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

class TestBoundedRead : public QObject
{
    Q_OBJECT
private slots:
    void readsUpToOneBeyondTheLimit_data();
    void readsUpToOneBeyondTheLimit();
    void hugeLimitCostsOnlyWhatIsThere();
    void startsAtTheCurrentPosition();
};

void TestBoundedRead::readsUpToOneBeyondTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("read");
    const qint64 chunk = 1 << 20;
    QTest::newRow("empty") << qint64(0) << qint64(10) << qint64(0);
    QTest::newRow("below the limit") << qint64(5) << qint64(10) << qint64(5);
    QTest::newRow("at the limit") << qint64(10) << qint64(10) << qint64(10);
    QTest::newRow("one beyond") << qint64(11) << qint64(10) << qint64(11);
    QTest::newRow("far beyond") << qint64(1000) << qint64(10) << qint64(11);
    // Even a limit of 0 reads one byte, which shows that the source is not empty.
    QTest::newRow("limit 0") << qint64(3) << qint64(0) << qint64(1);
    QTest::newRow("several chunks") << 3 * chunk + 7 << 4 * chunk << 3 * chunk + 7;
    // The result has to end at limit + 1 even where that is 6 bytes into the second mebibyte.
    QTest::newRow("limit inside a chunk") << 3 * chunk << chunk + 5 << chunk + 6;
}

void TestBoundedRead::readsUpToOneBeyondTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(qint64, read);
    QByteArray content(size, '\0');
    // Neighbouring bytes differ (3, 10, 17, ...), so a lost or repeated byte shows up, which it
    // would not among zeros.
    for (qint64 i = 0; i < size; ++i)
        content[i] = char(i * 7 + 3);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(readAtMost(buffer, limit), content.left(read));
}

void TestBoundedRead::hugeLimitCostsOnlyWhatIsThere()
{
    // A reader with a limit of hundreds of megabytes must not reserve them for a small file.
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write("\r\r\r"), qint64(3));
    // Writing left the position at the end, where there is nothing to read.
    QVERIFY(file.seek(0));
    QCOMPARE(readAtMost(file, qint64(1) << 40), QByteArray("\r\r\r"));
}

void TestBoundedRead::startsAtTheCurrentPosition()
{
    QByteArray content("0123456789");
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(4));
    // Limit 3 from position 4 takes four bytes and leaves the position at 8, so the next call gets
    // the last two.
    QCOMPARE(readAtMost(buffer, 3), QByteArray("4567"));
    QCOMPARE(readAtMost(buffer, 100), QByteArray("89"));
}

QTEST_GUILESS_MAIN(TestBoundedRead)
#include "tst_boundedread.moc"
