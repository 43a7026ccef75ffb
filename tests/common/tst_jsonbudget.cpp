#include "common/jsonbudget.h"
#include "loadmatrix/loadmatrixjson.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QByteArray repeated(const QByteArray &open, const QByteArray &item, qint64 count, const QByteArray &close)
{
    QByteArray text = open;
    text.reserve(open.size() + item.size() * count + close.size());
    for (qint64 i = 0; i < count; ++i)
        text += item;
    return text + close;
}

// `count` items inside one array, separated by commas.
QByteArray arrayOf(const QByteArray &item, qint64 count)
{
    QByteArray text = repeated("[", item + ',', count, "]");
    if (count > 0)
        text.remove(text.size() - 2, 1);  // the last comma
    return text;
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TestJsonBudget : public QObject
{
    Q_OBJECT
private slots:
    void counting_data();
    void counting();
    void defaultBounds_data();
    void defaultBounds();
    void largestSoundProjectFits();
};

void TestJsonBudget::counting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("values");  // as counted: empty arrays and objects hold one
    QTest::addColumn<qint64>("containers");
    QTest::addColumn<int>("depth");

    QTest::newRow("scalars") << QByteArray("[1e5, -2, true, null, false]") << qint64(6) << qint64(1) << 1;
    QTest::newRow("keys count as values") << QByteArray("{\"a\": 1, \"b\": {\"c\": 2}}") << qint64(7) << qint64(2) << 2;
    QTest::newRow("empty containers") << QByteArray("[[], {}, [[]]]") << qint64(8) << qint64(5) << 3;
    // Brackets, quotes and backslashes inside texts are text.
    QTest::newRow("structure inside a text") << QByteArray(R"(["[[{{", "\"[{", "]]"])") << qint64(4)
                                             << qint64(1) << 1;
    // An escaped backslash ends before the quote: the array after it counts.
    QTest::newRow("escaped backslash before a quote") << QByteArray(R"(["a\\", [1], "\\\"]"])") << qint64(5)
                                                      << qint64(2) << 2;
    QTest::newRow("unicode escapes and bytes beyond ASCII")
        << QByteArray("[\"\\u005b\xc3\xa4\", \"\xff\"]") << qint64(3) << qint64(1) << 1;
    QTest::newRow("closing without opening") << QByteArray("]]][") << qint64(2) << qint64(1) << 1;
    QTest::newRow("unterminated text") << QByteArray("[\"[[[") << qint64(2) << qint64(1) << 1;
    // Long enough for the scan's 16-byte steps, with texts that end inside and beyond them.
    QTest::newRow("texts across steps")
        << QByteArray(R"({"key with [brackets], and: more": [1, 2, "a \" long, text: [{", 3], "b": [[4]]})") << qint64(11)
        << qint64(4) << 3;
    QTest::newRow("empty") << QByteArray() << qint64(1) << qint64(0) << 0;
}

// Each text fits a budget of exactly what it holds, and one less of any kind refuses it.
void TestJsonBudget::counting()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, values);
    QFETCH(qint64, containers);
    QFETCH(int, depth);
    QVERIFY(JsonBudget(values, containers, depth).admits(text));
    if (values > 0)
        QVERIFY(!JsonBudget(values - 1, containers, depth).admits(text));
    if (containers > 0)
        QVERIFY(!JsonBudget(values, containers - 1, depth).admits(text));
    if (depth > 0)
        QVERIFY(!JsonBudget(values, containers, depth - 1).admits(text));
}

void TestJsonBudget::defaultBounds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("admitted");
    const qint64 values = JsonBudget::kMaxValues;
    const qint64 containers = JsonBudget::kMaxContainers;
    // The array itself is one value.
    QTest::newRow("values at the bound") << arrayOf("0", values - 1) << true;
    QTest::newRow("one value more") << arrayOf("0", values) << false;
    QTest::newRow("texts count") << arrayOf("\"\"", values) << false;
    QTest::newRow("containers at the bound") << arrayOf("[]", containers - 1) << true;
    QTest::newRow("one-element rows beyond the bound") << arrayOf("[0]", containers) << false;
    QTest::newRow("nesting at the bound") << nested(JsonBudget::kMaxDepth) << true;
    QTest::newRow("one level deeper") << nested(JsonBudget::kMaxDepth + 1) << false;
    QTest::newRow("a megabyte text") << "[\"" + QByteArray(1 << 20, '[') + "\"]" << true;
}

void TestJsonBudget::defaultBounds()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, admitted);
    QCOMPARE(JsonBudget().admits(text), admitted);
}

// Ten slots of the largest grid with the marks of every range and comparison heat map, as
// the program writes them, stay well inside the bounds.
void TestJsonBudget::largestSoundProjectFits()
{
    const int bound = LoadMatrixJson::kMaxBucketCount;
    QJsonArray marks;
    for (int t = 0; t < 31; ++t)
        marks.append(QJsonArray::fromVariantList(QVariantList(21, true)));
    const QJsonObject heatMap{{"m_checkedArray", marks}};
    QJsonArray matrices;
    QJsonArray limits;
    QJsonArray pairs;
    for (int i = 0; i < 10; ++i) {
        matrices.append(TestFixtures::loadMatrix(bound, bound));
        limits.append(heatMap);
        QJsonArray row;
        for (int j = 0; j < 10; ++j)
            row.append(i == j ? QJsonValue(0) : QJsonValue(heatMap));
        pairs.append(row);
    }
    const QJsonObject project{{"id", "KelvaneProject"},
                              {"m_pLmJson", matrices},
                              {"m_pLmLimit", QJsonObject{{"m_pLmLimitHeatMap", limits}}},
                              {"m_pLmComparison", QJsonObject{{"m_pLmComparisonHeatMap", pairs}}}};
    const QByteArray text = QJsonDocument(project).toJson(QJsonDocument::Indented);
    QVERIFY(JsonBudget().admits(text));
    // With a margin: a fifth of the bounds would still hold it.
    QVERIFY(JsonBudget(JsonBudget::kMaxValues / 5, JsonBudget::kMaxContainers / 5, JsonBudget::kMaxDepth / 5)
                .admits(text));
}

QTEST_GUILESS_MAIN(TestJsonBudget)
#include "tst_jsonbudget.moc"
