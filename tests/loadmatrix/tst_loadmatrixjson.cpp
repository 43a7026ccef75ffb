/*
 * Checks LoadMatrixJson, the object around one load matrix document, from strict validation to the
 * figures and labels read from it. The tests start from documents built by TestFixtures, whose
 * cells count upwards row by row, change the JSON or the object and compare what the class then
 * reports. Edits and setter calls travel through the data tables as std::function columns, so one
 * test body serves many cases. Documents that fail validation are read as well, since the getters
 * have to bound themselves by the data and not rely on isValid().
 */
#include "common/numberformat.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using Edit = std::function<void(QJsonObject &)>;
// Test data is stored by meta-type, so QTest can hold the function in a column and QFETCH can hand
// it back.
Q_DECLARE_METATYPE(Edit)
using Change = std::function<void(LoadMatrixJson &)>;
// Works on the finished object instead of its JSON, for changes made through setters.
Q_DECLARE_METATYPE(Change)

namespace {

// Overwrites the cell in row t, column n. QJsonArray is a value type, so rows and row are copies:
// the row has to go back into rows and rows back into the object, or the edit is lost. Both
// indexes must exist, because operator[] does not extend the array.
void setCell(QJsonObject &o, int t, int n, const QJsonValue &value)
{
    QJsonArray rows = o.value("load-matrix").toArray();
    QJsonArray row = rows.at(t).toArray();
    row[n] = value;
    rows[t] = row;
    o.insert("load-matrix", rows);
}

// Makes an array one element longer while the bucket counts stay as they are. The array is copied
// out and stored back for the same reason as in setCell().
void appendTo(QJsonObject &o, const char *key, const QJsonValue &value)
{
    QJsonArray a = o.value(QLatin1String(key)).toArray();
    a.append(value);
    o.insert(QLatin1String(key), a);
}

} // namespace

class TestLoadMatrixJson : public QObject
{
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void missingRequiredKey_data();
    void missingRequiredKey();
    void gridBound_data();
    void gridBound();
    void mirroring();
    void mirroredChangedOnlyOnChange();
    void bucketBounds();
    void physicalValues();
    void settings_data();
    void settings();
    void setJsonResetsSettings();
    void keptFiguresFollowNewData();
    void revisionGrowsWithEveryChange_data();
    void revisionGrowsWithEveryChange();
    void unvalidatedDocumentsAreSafe_data();
    void unvalidatedDocumentsAreSafe();
    void labels();
};

// The rows bend a valid document of 3 torque and 4 speed buckets, so the last cell is (2, 3). The
// untouched fixture comes first: if it were invalid, the rows expecting false would prove nothing.
void TestLoadMatrixJson::validation_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("valid");

    QTest::newRow("fixture") << Edit([](QJsonObject &) {}) << true;
    QTest::newRow("id not LoadMatrix") << Edit([](QJsonObject &o) { o.insert("id", "Loadmatrix"); }) << false;
    QTest::newRow("id not a string") << Edit([](QJsonObject &o) { o.insert("id", 1); }) << false;
    QTest::newRow("n-average one longer") << Edit([](QJsonObject &o) { appendTo(o, "n-average", 900.0); }) << false;
    QTest::newRow("n-limits one longer") << Edit([](QJsonObject &o) { appendTo(o, "n-limits", 900.0); }) << false;
    QTest::newRow("t-limits one longer") << Edit([](QJsonObject &o) { appendTo(o, "t-limits", 3.0); }) << false;
    // The two torque arrays agree with each other at four entries here, but not with a
    // t-bucket-count of 3. Agreement among the arrays is not enough.
    QTest::newRow("t-average and t-limits one longer") << Edit([](QJsonObject &o) {
        appendTo(o, "t-limits", 3.0);
        appendTo(o, "t-average", 3.0);
    }) << false;
    // The added row has the right length of 4; only the number of rows is wrong.
    QTest::newRow("extra row") << Edit([](QJsonObject &o) {
        appendTo(o, "load-matrix", QJsonArray{1, 2, 3, 4});
    }) << false;
    // The reverse case: still three rows, but row 1 keeps three of its four cells.
    QTest::newRow("ragged row") << Edit([](QJsonObject &o) {
        QJsonArray rows = o.value("load-matrix").toArray();
        QJsonArray row = rows.at(1).toArray();
        row.removeLast();
        rows[1] = row;
        o.insert("load-matrix", rows);
    }) << false;
    QTest::newRow("row not an array") << Edit([](QJsonObject &o) {
        QJsonArray rows = o.value("load-matrix").toArray();
        rows[2] = 5;
        o.insert("load-matrix", rows);
    }) << false;
    // Counts must be JSON numbers with a whole value: text is not converted and 4.5 is not
    // rounded.
    QTest::newRow("bucket count not a number") << Edit([](QJsonObject &o) { o.insert("t-bucket-count", "3"); })
                                               << false;
    QTest::newRow("bucket count fractional") << Edit([](QJsonObject &o) { o.insert("n-bucket-count", 4.5); })
                                             << false;
    QTest::newRow("cell -1 us") << Edit([](QJsonObject &o) { setCell(o, 0, 0, -1); }) << false;
    QTest::newRow("cell 0") << Edit([](QJsonObject &o) { setCell(o, 0, 0, 0); }) << true;
    // The range includes both ends. 100 years of 365 days are 100 * 365 * 86400 s = 3.1536e9 s, or
    // 3.1536e15 us. That is below 2^53, so adding 1 still gives a different double and the next
    // row tests the exact edge.
    QTest::newRow("cell exactly 100 years") << Edit([](QJsonObject &o) { setCell(o, 2, 3, 3.1536e15); }) << true;
    QTest::newRow("cell 100 years + 1 us") << Edit([](QJsonObject &o) { setCell(o, 2, 3, 3.1536e15 + 1); })
                                           << false;
    QTest::newRow("cell a string") << Edit([](QJsonObject &o) { setCell(o, 1, 1, "12"); }) << false;
    // QJsonValue() is JSON null. The row keeps its length, so this fails on the type of the cell
    // and not on its absence.
    QTest::newRow("cell null") << Edit([](QJsonObject &o) { setCell(o, 1, 1, QJsonValue()); }) << false;
}

void TestLoadMatrixJson::validation()
{
    QFETCH(Edit, edit);
    QFETCH(bool, valid);
    QJsonObject o = TestFixtures::loadMatrix(3, 4);
    edit(o);
    LoadMatrixJson lm(o);
    QCOMPARE(lm.isValid(), valid);
}

void TestLoadMatrixJson::missingRequiredKey_data()
{
    QTest::addColumn<QString>("key");
    // The key is also the row's tag, so a failure names the key concerned.
    for (const char *key : {"load-matrix", "n-average", "t-average", "n-limits", "t-limits", "t-reference",
                            "n-average-unit", "t-reference-unit", "operating-time-h", "operating-time-m",
                            "operating-time-s", "t-bucket-count", "n-bucket-count", "id"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

// Takes one key out of an otherwise valid document. Both answers are checked: hasRequiredKeys()
// has to see the gap, and isValid() has to follow it.
void TestLoadMatrixJson::missingRequiredKey()
{
    QFETCH(QString, key);
    QJsonObject o = TestFixtures::loadMatrix();
    o.remove(key);
    LoadMatrixJson lm(o);
    QVERIFY(!lm.hasRequiredKeys());
    QVERIFY(!lm.isValid());
}

// "valid" and "exceeds" are separate questions: a document can be refused for its counts and still
// show a small grid, so two rows expect false for both.
void TestLoadMatrixJson::gridBound_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("exceeds");

    const int bound = LoadMatrixJson::kMaxBucketCount;
    QTest::newRow("at the bound") << TestFixtures::loadMatrix(bound, bound, 1.0) << true << false;
    QTest::newRow("one torque bucket more") << TestFixtures::loadMatrix(bound + 1, 3) << false << true;
    QTest::newRow("one speed bucket more") << TestFixtures::loadMatrix(3, bound + 1) << false << true;
    // Unvalidated documents count by what their data backs.
    QTest::newRow("counts beyond the bound, small data")
        << TestFixtures::withCounts(TestFixtures::loadMatrix(3, 4), 1e6, 1e6) << false << false;
    // Here the counts are the smaller figure: the rows hold bound + 1 cells, yet an n-bucket-count
    // of 4 keeps the grid at 3 × 4.
    QTest::newRow("long arrays, counts within the bound")
        << TestFixtures::withCounts(TestFixtures::loadMatrix(3, bound + 1), 3, 4) << false << false;
    // Both counts lie above the bound, so the data decides. Removing one row brings the torque
    // axis back to the bound, while the rows stay one cell too long, so the speed axis alone
    // exceeds it.
    QJsonObject longRow = TestFixtures::withCounts(TestFixtures::loadMatrix(bound + 1, bound + 1), bound + 1, 1e6);
    QJsonArray rows = longRow.value("load-matrix").toArray();
    rows.removeFirst();
    longRow.insert("load-matrix", rows);  // 255 rows left, each 256 long
    QTest::newRow("rows long beyond the bound") << longRow << false << true;
}

// Counts up to the bound are accepted; one bucket more on either axis is refused, and
// documents that skip validation are measured by the grid they would show.
void TestLoadMatrixJson::gridBound()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, valid);
    QFETCH(bool, exceeds);
    const LoadMatrixJson lm(json);
    QCOMPARE(lm.isValid(), valid);
    QCOMPARE(LoadMatrixJson::exceedsGridBound(json), exceeds);
    int t = 0;
    int n = 0;
    // The static functions answer from the bare JSON and have to agree with an object built from
    // the same document.
    LoadMatrixJson::effectiveCounts(json, t, n);
    QCOMPARE(t, lm.effectiveTCount());
    QCOMPARE(n, lm.effectiveNCount());
}

// Mirroring turns the grid by 180 degrees: (t, n) reads the stored cell (T - 1 - t, N - 1 - n).
// The fixture holds 1 to 12 s row by row, so (1, 0) reads stored (1, 3), which is 1 * 4 + 3 + 1 =
// 8 s. Cells only change places, so the total and the maximum must stay.
void TestLoadMatrixJson::mirroring()
{
    LoadMatrixJson lm(TestFixtures::loadMatrix(3, 4));
    const double total = lm.totalSeconds();
    const double largest = lm.maxCellSeconds();
    QCOMPARE(lm.cellSeconds(0, 0), 1.0);
    QCOMPARE(lm.cellSeconds(2, 3), 12.0);
    lm.setMirrored(true);
    QCOMPARE(lm.cellSeconds(0, 0), 12.0);  // the last cell of the last row
    QCOMPARE(lm.cellSeconds(2, 3), 1.0);
    QCOMPARE(lm.cellSeconds(1, 0), 8.0);   // stored (1, 3)
    QCOMPARE(lm.totalSeconds(), total);
    QCOMPARE(lm.maxCellSeconds(), largest);
    // Only cells move: bounds and averages stay as stored.
    QCOMPARE(lm.speedAverage(0), LoadMatrixJson(TestFixtures::loadMatrix(3, 4)).speedAverage(0));
    // Indexes outside the grid read 0 while mirrored too, where row 3 would map to stored row -1
    // and row -1 to stored row 3.
    QCOMPARE(lm.cellSeconds(3, 0), 0.0);
    QCOMPARE(lm.cellSeconds(0, 4), 0.0);
    QCOMPARE(lm.cellSeconds(-1, 0), 0.0);
}

// A new object is not mirrored, so setting false emits nothing. Setting true twice counts once:
// the signal reports transitions, not calls.
void TestLoadMatrixJson::mirroredChangedOnlyOnChange()
{
    LoadMatrixJson lm(TestFixtures::loadMatrix());
    QSignalSpy spy(&lm, &LoadMatrixJson::mirroredChanged);
    lm.setMirrored(false);
    QCOMPARE(spy.count(), 0);
    lm.setMirrored(true);
    lm.setMirrored(true);
    QCOMPARE(spy.count(), 1);
    lm.setMirrored(false);
    QCOMPARE(spy.count(), 2);
}

// A limit is the upper bound of its bucket, and the limit before it is the lower bound. The first
// bucket has no limit before it and takes the width of the second one. Torque limits are relative
// to t-reference, speed limits are used as stored.
void TestLoadMatrixJson::bucketBounds()
{
    QJsonObject o = TestFixtures::loadMatrix(3, 2);
    o.insert("t-reference", -264.4);  // the sign of the reference is ignored
    o.insert("t-limits", QJsonArray{-2.417, -2.25, 0.5});
    o.insert("n-limits", QJsonArray{-712.5, 0.0});
    LoadMatrixJson lm(o);
    QCOMPARE(lm.referenceTorque(), 264.4);
    // Bucket 1 is -2.25 + 2.417 = 0.167 wide, so bucket 0 starts at -2.417 - 0.167 = -2.584 times
    // the reference.
    QCOMPARE(lm.torqueLower(0), (-2.417 - (-2.25 - -2.417)) * 264.4);
    QCOMPARE(lm.torqueUpper(0), -2.417 * 264.4);
    QCOMPARE(lm.torqueLower(1), -2.417 * 264.4);
    QCOMPARE(lm.torqueUpper(2), 0.5 * 264.4);
    // The same rule for speed: the width is 0 + 712.5, so the bound is -712.5 - 712.5 = -1425.
    QCOMPARE(lm.speedLower(0), -1425.0);
    QCOMPARE(lm.speedLower(1), -712.5);
    QCOMPARE(lm.speedUpper(1), 0.0);
    // Buckets past the last one read 0 on both axes.
    QCOMPARE(lm.torqueLower(3), 0.0);
    QCOMPARE(lm.speedUpper(2), 0.0);

    // A single bucket extrapolates with 0 for the missing second limit.
    QJsonObject single = TestFixtures::loadMatrix(1, 1);
    single.insert("n-limits", QJsonArray{300.0});
    // The width is 0 - 300 = -300, so the lower bound is 300 + 300 = 600.
    QCOMPARE(LoadMatrixJson(single).speedLower(0), 600.0);
}

// Steps of 500000 us give cells of 0.5, 1, 1.5 and 2 s. Torque means are scaled, -1.5 * 10 = -15
// Nm and 0.75 * 10 = 7.5 Nm, and the maximum goes by magnitude, so the negative one wins with 15.
void TestLoadMatrixJson::physicalValues()
{
    QJsonObject o = TestFixtures::loadMatrix(2, 2, 500000);
    o.insert("t-reference", 10.0);
    o.insert("t-average", QJsonArray{-1.5, 0.75});
    o.insert("n-average", QJsonArray{-300.0, 450.0});
    LoadMatrixJson lm(o);
    QCOMPARE(lm.torqueAverage(0), -15.0);
    QCOMPARE(lm.torqueAverageRelative(1), 0.75);
    QCOMPARE(lm.maxAbsTorque(), 15.0);
    QCOMPARE(lm.maxAbsSpeed(), 450.0);
    QCOMPARE(lm.totalSeconds(), 0.5 + 1.0 + 1.5 + 2.0);
    QCOMPARE(lm.maxCellSeconds(), 2.0);
    QCOMPARE(lm.torqueUnit(), QString("Nm"));
    QCOMPARE(lm.storedGearRatio(), 4.0);
    QCOMPARE(lm.gearmotorType(), QString("TGM 40-3.2 i=4"));
    QCOMPARE(lm.fileName(), QString());
}

// A ratio of -1 stands for none set by the user. Zero, negative and text values fall back to it,
// and a mistyped m_mirrored reads as false.
void TestLoadMatrixJson::settings_data()
{
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("ratio");
    QTest::newRow("empty") << QJsonObject() << false << -1.0;
    QTest::newRow("both") << QJsonObject{{"m_mirrored", true}, {"m_userDefinedGearRatio", 12.5}} << true << 12.5;
    QTest::newRow("ratio 0") << QJsonObject{{"m_userDefinedGearRatio", 0}} << false << -1.0;
    QTest::newRow("ratio negative") << QJsonObject{{"m_userDefinedGearRatio", -3}} << false << -1.0;
    QTest::newRow("mistyped") << QJsonObject{{"m_mirrored", "yes"}, {"m_userDefinedGearRatio", "7"}} << false
                              << -1.0;
}

void TestLoadMatrixJson::settings()
{
    QFETCH(QJsonObject, settings);
    QFETCH(bool, mirrored);
    QFETCH(double, ratio);
    LoadMatrixJson lm(TestFixtures::loadMatrix());
    QSignalSpy changed(&lm, &LoadMatrixJson::dataChanged);
    lm.setSettings(settings);
    // One signal covers the whole set, and it is emitted even for an empty object.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(lm.mirrored(), mirrored);
    QCOMPARE(lm.userDefinedGearRatio(), ratio);
    // The values in force are written, so a refused ratio comes back as -1 and not as it was
    // given.
    const QJsonObject back = lm.settingsJson();
    QCOMPARE(back.value("m_mirrored").toBool(), mirrored);
    QCOMPARE(back.value("m_userDefinedGearRatio").toDouble(), ratio);
}

// New data must not inherit the settings made for the matrix before it. All three settings are
// first moved away from the values expected afterwards, or the checks would pass without any
// reset.
void TestLoadMatrixJson::setJsonResetsSettings()
{
    LoadMatrixJson lm(TestFixtures::loadMatrix());
    lm.setSettings(QJsonObject{{"m_mirrored", true}, {"m_userDefinedGearRatio", 3.0}});
    lm.setAskGearRatio(false);
    // Created after setSettings(), whose own signal would otherwise be counted.
    QSignalSpy changed(&lm, &LoadMatrixJson::dataChanged);
    lm.setJson(TestFixtures::loadMatrix(2, 2));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!lm.mirrored());
    QVERIFY(lm.askGearRatio());
    QCOMPARE(lm.userDefinedGearRatio(), -1.0);
    QCOMPARE(lm.tCount(), 2);
    // Also shows that mirroring is off: a mirrored 2 × 2 grid would give 1 s here.
    QCOMPARE(lm.cellSeconds(1, 1), 4.0);
}

// The reads before setJson() matter: a figure kept from them and not dropped with the old data
// would show up in the second round.
void TestLoadMatrixJson::keptFiguresFollowNewData()
{
    LoadMatrixJson lm(TestFixtures::loadMatrix(3, 4));
    QCOMPARE(lm.totalSeconds(), 78.0);  // 1 + 2 + ... + 12
    QCOMPARE(lm.maxCellSeconds(), 12.0);
    const double torque = lm.maxAbsTorque();
    QVERIFY(torque > 0.0);
    // Steps of 5e6 us change the cells, and the tripled reference torque makes sure that the
    // largest torque differs too.
    QJsonObject larger = TestFixtures::loadMatrix(2, 2, 5e6);
    larger.insert("t-reference", larger.value("t-reference").toDouble() * 3);
    lm.setJson(larger);
    QCOMPARE(lm.totalSeconds(), 50.0);  // 5 + 10 + 15 + 20
    QCOMPARE(lm.maxCellSeconds(), 20.0);
    // A fresh object has no earlier figures to keep, so it supplies the expected value.
    QCOMPARE(lm.maxAbsTorque(), LoadMatrixJson(larger).maxAbsTorque());
    QVERIFY(lm.maxAbsTorque() != torque);
}

// The revision follows the data and the mirroring. Setting equal data again still counts as a
// change, while repeating the current mirroring or setting a gear ratio does not.
void TestLoadMatrixJson::revisionGrowsWithEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("grows");
    QTest::newRow("new data") << Change([](LoadMatrixJson &lm) { lm.setJson(TestFixtures::loadMatrix(2, 2)); })
                              << true;
    QTest::newRow("same data again") << Change([](LoadMatrixJson &lm) { lm.setJson(lm.json()); }) << true;
    QTest::newRow("mirrored") << Change([](LoadMatrixJson &lm) { lm.setMirrored(true); }) << true;
    QTest::newRow("mirroring unchanged") << Change([](LoadMatrixJson &lm) { lm.setMirrored(false); }) << false;
    QTest::newRow("settings") << Change([](LoadMatrixJson &lm) {
        lm.setSettings(QJsonObject{{"m_mirrored", true}});
    }) << true;
    QTest::newRow("gear ratio only") << Change([](LoadMatrixJson &lm) { lm.setUserDefinedGearRatio(4.0); })
                                     << false;
}

void TestLoadMatrixJson::revisionGrowsWithEveryChange()
{
    QFETCH(Change, change);
    QFETCH(bool, grows);
    LoadMatrixJson lm(TestFixtures::loadMatrix());
    const quint64 before = lm.revision();
    change(lm);
    // Any increase will do; the size of the step is not fixed.
    QCOMPARE(lm.revision() > before, grows);
}

void TestLoadMatrixJson::unvalidatedDocumentsAreSafe_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("largest");

    QTest::newRow("empty object") << QJsonObject() << 0.0 << 0.0;
    QJsonObject ragged = TestFixtures::loadMatrix(3, 4);
    // The rows add 1, 0 and 1 + 2 + 3 + 4 s. Missing cells read 0.
    ragged.insert("load-matrix", QJsonArray{QJsonArray{1e6}, QJsonArray{}, QJsonArray{1e6, 2e6, 3e6, 4e6, 5e6}});
    QTest::newRow("ragged rows") << ragged << 11.0 << 4.0;  // the fifth column lies beyond N
    QJsonObject huge = TestFixtures::loadMatrix(2, 2);
    // Total and maximum stay those of the four real cells, 1 + 2 + 3 + 4 = 10 s and 4 s, because
    // the data limits the sum and not the stated counts.
    huge.insert("t-bucket-count", 2000000000);
    huge.insert("n-bucket-count", 2000000000);
    QTest::newRow("counts far beyond the data") << huge << 10.0 << 4.0;
    QJsonObject mistyped = TestFixtures::loadMatrix(2, 2);
    mistyped.insert("load-matrix", "not a matrix");
    mistyped.insert("t-average", 5);
    mistyped.insert("n-limits", QJsonObject{{"a", 1}});
    QTest::newRow("mistyped arrays") << mistyped << 0.0 << 0.0;
    QJsonObject negative = TestFixtures::loadMatrix(2, 2);
    negative.insert("t-bucket-count", -2);
    QTest::newRow("negative count") << negative << 0.0 << 0.0;
    QJsonObject cells = TestFixtures::loadMatrix(2, 2);
    // Text, true and null read as 0, which leaves the single cell of 2 s.
    cells.insert("load-matrix", QJsonArray{QJsonArray{"x", true}, QJsonArray{QJsonValue(), 2e6}});
    QTest::newRow("mistyped cells") << cells << 2.0 << 2.0;
    // The sum keeps the sign, -1 + 0 = -1 s, while the maximum does not fall below the 0 of the
    // missing cell.
    QJsonObject below = TestFixtures::loadMatrix(1, 2);
    below.insert("load-matrix", QJsonArray{QJsonArray{-1e6}});
    QTest::newRow("negative cell, missing cell reads 0") << below << -1.0 << 0.0;
}

// Runs plain and mirrored, since mirroring counts from the far end, where an oversized count would
// point past the arrays. Getter calls without a comparison only have to return, for indexes from
// -1 to one past the end.
void TestLoadMatrixJson::unvalidatedDocumentsAreSafe()
{
    QFETCH(QJsonObject, json);
    QFETCH(double, total);
    QFETCH(double, largest);
    for (bool mirrored : {false, true}) {
        LoadMatrixJson lm(json);
        lm.setMirrored(mirrored);
        QCOMPARE(lm.totalSeconds(), total);
        // Without the cap, stated counts of 2000000000 could keep the nested loops running
        // practically for ever.
        const int t = qMin(lm.tCount(), 40);
        const int n = qMin(lm.nCount(), 40);
        for (int i = -1; i <= t; ++i) {
            for (int j = -1; j <= n; ++j) {
                lm.cellSeconds(i, j);
                lm.torqueLower(i);
                lm.torqueUpper(i);
                lm.speedLower(j);
                lm.speedUpper(j);
                lm.speedAverage(j);
                lm.torqueAverage(i);
            }
        }
        // Reaches the far corner, which the capped loops miss when the counts are large.
        lm.cellSeconds(lm.tCount() - 1, lm.nCount() - 1);
        lm.maxAbsTorque();
        lm.maxAbsSpeed();
        QCOMPARE(lm.maxCellSeconds(), largest);
        lm.torqueLabels();
        QVERIFY(!lm.isValid());
    }
}

// Labels are the bucket means with one decimal, torque multiplied by the reference: -1.25 * 2 =
// -2.5 and 0.5 * 2 = 1.0. The text entry gets no label and one log message, so the list is shorter
// than the bucket count.
void TestLoadMatrixJson::labels()
{
    QJsonObject o = TestFixtures::loadMatrix(3, 3);
    o.insert("t-reference", 2.0);
    o.insert("t-average", QJsonArray{-1.25, "x", 0.5});
    o.insert("n-average", QJsonArray{-712.5, 0.0, 1234.56});
    LoadMatrixJson lm(o);
    LogCapture log;
    // As the inputs read them: the system locale without group separators.
    const QLocale locale = numberLocale();
    QCOMPARE(lm.torqueLabels(), QStringList({locale.toString(-2.5, 'f', 1), locale.toString(1.0, 'f', 1)}));
    QCOMPARE(log.count("Value is not Double"), 1);
    QCOMPARE(lm.speedLabels(), QStringList({locale.toString(-712.5, 'f', 1), locale.toString(0.0, 'f', 1),
                                            locale.toString(1234.56, 'f', 1)}));
}

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestLoadMatrixJson)
#include "tst_loadmatrixjson.moc"
