/*
 * Checks the project container format from both ends: a document is encoded, its bytes are
 * inspected, and the bytes are decoded again, whole or damaged. The container is a four-byte
 * big-endian length of the JSON text followed by a zlib stream. Failure is signalled by an empty
 * result plus a logged warning, so the negative tests check both. Qt Test runs a slot once for
 * each row that the slot of the same name ending in _data adds.
 */
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "project/projectdocument.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <QtTest>

class TestProjectDocument : public QObject
{
    Q_OBJECT
private slots:
    void containerLayout();
    void roundTrip();
    void damagedContainers_data();
    void damagedContainers();
    void decodeLogs_data();
    void decodeLogs();
    void projectId_data();
    void projectId();
};

namespace {

// The keys are listed out of alphabetical order on purpose, so that the sorting check in
// containerLayout means something.
QJsonObject sampleDocument()
{
    return QJsonObject{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"b", QJsonArray{1, 2}}, {"a", "x"}};
}

// Puts a chosen length in front of a stream, so prefix and data can disagree. A length of 10 gives
// the bytes 00 00 00 0A.
QByteArray withPrefix(quint32 length, const QByteArray &stream)
{
    QByteArray out(4, '\0');
    qToBigEndian(length, reinterpret_cast<uchar *>(out.data()));
    return out + stream;
}

} // namespace

void TestProjectDocument::containerLayout()
{
    const QJsonObject doc = sampleDocument();
    const QByteArray container = ProjectDocument::encode(doc);
    const QByteArray json = QJsonDocument(doc).toJson(QJsonDocument::Indented);
    // The prefix counts the uncompressed JSON bytes, not the compressed ones that follow it.
    QCOMPARE(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(container.constData())), quint32(json.size()));
    // 0x78 0x9C is the zlib header for a 32 KiB window and the default compression level.
    QCOMPARE(uchar(container.at(4)), uchar(0x78));
    QCOMPARE(uchar(container.at(5)), uchar(0x9C));
    // Indented, keys sorted.
    QVERIFY(json.indexOf("\"a\"") < json.indexOf("\"b\""));
    QVERIFY(json.startsWith("{\n    \""));
}

void TestProjectDocument::roundTrip()
{
    QJsonObject doc = sampleDocument();
    QCOMPARE(ProjectDocument::decode(ProjectDocument::encode(doc), "x.kvn"), doc);
    const int bound = LoadMatrixJson::kMaxBucketCount;
    // The matrix has the largest allowed size in both directions. The empty object and the number
    // 7 are no matrices and must come back unchanged.
    doc.insert("m_pLmJson", QJsonArray{TestFixtures::loadMatrix(bound, bound), QJsonObject(), 7});
    QCOMPARE(ProjectDocument::decode(ProjectDocument::encode(doc), "x.kvn"), doc);
    doc = sampleDocument();
    QCOMPARE(ProjectDocument::uncompress(ProjectDocument::encode(doc)),
             QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

void TestProjectDocument::damagedContainers_data()
{
    QTest::addColumn<QByteArray>("container");
    const QByteArray good = ProjectDocument::encode(sampleDocument());
    const QByteArray stream = good.mid(4);
    // The true length is read back here so that the rows below can miss it by exactly one.
    const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(good.constData()));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes") << good.left(3);
    QTest::newRow("prefix only") << good.left(4);
    QTest::newRow("truncated to half") << good.left(good.size() / 2);
    QTest::newRow("prefix too large for the data") << withPrefix(0x7FFFFFFF, stream);
    QTest::newRow("prefix above the cap") << withPrefix(ProjectDocument::kMaxJsonBytes + 1, QByteArray(1 << 20, 'x'));
    // The stream itself is intact in this row and the next; an inexact length alone must be enough
    // to refuse it.
    QTest::newRow("prefix one too large") << withPrefix(length + 1, stream);
    QTest::newRow("prefix one too small") << withPrefix(length - 1, stream);
    QTest::newRow("zero prefix") << withPrefix(0, stream);
    QTest::newRow("not zlib") << withPrefix(10, "plain text, not a stream");
    QByteArray flipped = good;
    // XOR with a non-zero value is sure to change the byte, and the last four bytes of a zlib
    // stream are its Adler-32 checksum.
    flipped[good.size() - 1] = char(flipped.at(good.size() - 1) ^ 0x55);  // breaks the checksum
    QTest::newRow("bad checksum") << flipped;
}

void TestProjectDocument::damagedContainers()
{
    QFETCH(QByteArray, container);
    QVERIFY(ProjectDocument::uncompress(container).isEmpty());
    LogCapture log;
    QVERIFY(ProjectDocument::decode(container, "bad.kvn").isEmpty());
    QVERIFY(log.contains("Failed to decompress data from file:"));
}

void TestProjectDocument::decodeLogs_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("logged");
    QTest::newRow("not JSON") << QByteArray("{ nope") << "Failed to create JSON document from file:";
    QTest::newRow("array") << QByteArray("[1, 2]") << "JSON is not an object in file:";
    const int beyond = LoadMatrixJson::kMaxBucketCount + 1;
    const QJsonObject large{{"id", "KelvaneProject"}, {"m_pLmJson", QJsonArray{TestFixtures::loadMatrix(beyond, 2)}}};
    // This is well-formed JSON with 100 nested arrays inside an object, so it is the depth that
    // gets it refused, with the same message as a syntax error.
    QTest::newRow("nested deeper than a document may")
        << QByteArray("{\"id\": \"KelvaneProject\", \"x\": " + QByteArray(100, '[') + QByteArray(100, ']') + "}")
        << "Failed to create JSON document from file:";
    QTest::newRow("matrix beyond the grid bound")
        << QJsonDocument(large).toJson() << "Load matrix with more buckets than allowed in file:";
}

void TestProjectDocument::decodeLogs()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, logged);
    LogCapture log;
    // qCompress writes the same layout of length prefix and zlib stream, so the container is
    // accepted and the failure comes from the JSON inside.
    QVERIFY(ProjectDocument::decode(qCompress(json), "p.kvn").isEmpty());
    QVERIFY(log.contains(logged));
    QVERIFY(log.contains("p.kvn"));
}

void TestProjectDocument::projectId_data()
{
    QTest::addColumn<QJsonValue>("id");
    QTest::addColumn<bool>("project");
    QTest::newRow("KelvaneProject") << QJsonValue("KelvaneProject") << true;
    QTest::newRow("number 1") << QJsonValue(1) << false;
    QTest::newRow("LoadMatrix") << QJsonValue("LoadMatrix") << false;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("other case") << QJsonValue("kelvaneproject") << false;
}

void TestProjectDocument::projectId()
{
    QFETCH(QJsonValue, id);
    QFETCH(bool, project);
    QJsonObject doc{{"version", "1.0"}};
    // The absent row leaves the key out altogether instead of storing a value for it.
    if (!id.isUndefined())
        doc.insert("id", id);
    QCOMPARE(ProjectDocument::isProject(doc), project);
}

QTEST_GUILESS_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"
