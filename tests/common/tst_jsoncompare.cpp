/*
 * Checks jsonEquals against Qt's own comparison, and jsonSharesData against values whose sharing
 * is known. One table pairs JSON texts and parses both sides afresh, so the expected answer comes
 * from Qt's operator== and is not written down by hand. A second test builds copies, rebuilt
 * documents and edited copies, where the two sides have data in common and a comparison could
 * wrongly stop early.
 */
#include "common/jsoncompare.h"

#include <QJsonDocument>
#include <QtTest>

// jsonEquals answers as Qt's operator== does, whatever the two values share.
class TestJsonCompare : public QObject
{
    Q_OBJECT
private slots:
    void sameAnswerAsQt_data();
    void sameAnswerAsQt();
    void sharedPartsAndChangedCopies();
};

namespace {

QJsonValue parse(const char *text)
{
    // The brackets turn a bare scalar such as 1 into a document with an array at the top, from
    // which element 0 is taken back.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

void TestJsonCompare::sameAnswerAsQt_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    const char *values[] = {
        "null", "true", "false", "0", "1", "1.0", "-0.0", "1e300", "2147483648", "9007199254740993",
        "\"\"", "\"a\"", "\"A\"", "\"\\u00e9\"", "[]", "{}", "[1]", "[1.0]", "[[]]", "[null]", "[1,2]", "[2,1]",
        "{\"a\":1}", "{\"a\":1.0}", "{\"b\":1}", "{\"a\":1,\"b\":2}", "{\"b\":2,\"a\":1}", "{\"a\":[1,{\"c\":true}]}",
        "{\"a\":[1,{\"c\":false}]}", "{\"a\":{}}", "{\"a\":[]}", "{\"a\":null}", "[[1,2],[3,4]]", "[[1,2],[3,5]]",
        "{\"a\":1,\"a\":2}", "{\"a\":2}", "{\"a\":\"x\"}", "{\"a\":\"y\"}", "[\"x\",1]", "[\"y\",1]",
    };
    for (const char *a : values) {
        // The full product holds both orders of a pair and each text against itself, among them
        // look-alikes such as 1 and 1.0 or an object with a repeated key.
        for (const char *b : values)
            QTest::newRow(qPrintable(QStringLiteral("%1 | %2").arg(a, b))) << QString(a) << QString(b);
    }
}

void TestJsonCompare::sameAnswerAsQt()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    const QJsonValue a = parse(qPrintable(left));
    const QJsonValue b = parse(qPrintable(right));
    QCOMPARE(jsonEquals(a, b), a == b);
    QCOMPARE(jsonEquals(b, a), b == a);
    QVERIFY(jsonEquals(a, a));
}

void TestJsonCompare::sharedPartsAndChangedCopies()
{
    const QJsonObject big = parse("{\"rows\":[[true,false],[false,true]],\"n\":1}").toObject();
    QJsonObject document{{"maps", QJsonArray{big, big}}, {"title", "x"}};

    // A copy shares everything; a rebuilt copy shares only its parts.
    const QJsonObject copy = document;
    QVERIFY(jsonSharesData(copy, document));
    const QJsonObject rebuilt{{"maps", QJsonArray{big, big}}, {"title", "x"}};
    QVERIFY(!jsonSharesData(rebuilt, document));
    QVERIFY(jsonEquals(rebuilt, document));
    QVERIFY(jsonSharesData(rebuilt.value("maps").toArray().at(1).toObject(), big));

    // Changing a copy detaches it from what it shared: the change is seen.
    QJsonObject changed = big;
    // rows is a value of its own, so the edit reaches changed only through the insert.
    QJsonArray rows = changed.value("rows").toArray();
    rows.replace(0, QJsonArray{true, true});
    changed.insert("rows", rows);
    QVERIFY(!jsonSharesData(changed, big));
    // Only the second element differs, in rows[0][1]: false in big, true in changed. The
    // comparison has to go on past the shared first element to find it.
    const QJsonObject withChange{{"maps", QJsonArray{big, changed}}, {"title", "x"}};
    QVERIFY(!jsonEquals(withChange, document));
    QVERIFY(!jsonEquals(document, withChange));

    // Equal content without shared data, and empty containers.
    const QJsonObject parsed = QJsonDocument::fromJson(QJsonDocument(document).toJson()).object();
    QVERIFY(!jsonSharesData(parsed, document));
    QVERIFY(jsonEquals(parsed, document));
    QVERIFY(jsonEquals(QJsonObject(), QJsonObject()));
    QVERIFY(jsonEquals(QJsonArray(), QJsonArray()));
    QVERIFY(!jsonEquals(QJsonObject(), big));
}

QTEST_GUILESS_MAIN(TestJsonCompare)
#include "tst_jsoncompare.moc"
