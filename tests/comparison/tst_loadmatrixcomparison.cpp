/*
 * Tests LoadMatrixComparison without a view: matrices go into slots, two selectors pick an ordered
 * pair of slots, and a click toggles a mark in the heat map of the selected pair. Results are read
 * from getters, from toJson() and from signals that QSignalSpy records, so a spy has to exist
 * before the step it watches. fill() loads slots from 0 upwards, and the selectors are moved
 * before a click, because they decide where it lands.
 */
#include "comparison/loadmatrixcomparison.h"
#include "heatmap/heatmapcomparison.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "projectview/loadmatrixsettings.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

// A grid of 3 torque by 4 speed buckets. cellStep scales the time in the cells, so matrices with
// different steps still have equal shares of their run time, and a step of 0 gives a run time of
// 0.
Matrix matrix(double cellStep = 1e6)
{
    return Matrix::create(TestFixtures::loadMatrix(3, 4, cellStep));
}

using Cell = std::pair<size_t, size_t>;

QList<Cell> pairsOf(const QSignalSpy &spy)
{
    QList<Cell> pairs;
    for (const QList<QVariant> &args : spy)
        pairs.append({args.at(0).value<size_t>(), args.at(1).value<size_t>()});
    return pairs;
}

// Builds the stored form of a pair's marks: 31 torque rows of 21 speed flags, whatever the size of
// the matrix. For example, marks({{1, 2}}) is true in row 1, column 2 and false elsewhere.
QJsonArray marks(const QList<Cell> &cells)
{
    QJsonArray outer;
    for (int t = 0; t < 31; ++t) {
        QJsonArray inner;
        for (int n = 0; n < 21; ++n)
            inner.append(cells.contains(Cell(size_t(t), size_t(n))));
        outer.append(inner);
    }
    return outer;
}

} // namespace

// The comparison tab's model with four slots.
class TestLoadMatrixComparison : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after a test function, and once per row for
    // data-driven ones, so marks, selectors and descriptions don't leak into the next case.
    void init();
    void cleanup();
    void pairsForEveryOrderedCouple();
    void oneSlotMakesNoPair();
    void selectorsChooseThePage();
    void clickTogglesAMark();
    void clicksOutsideTheGridOrPairAreIgnored();
    void resetClearsTheSelectedPairOnly();
    void mirroringClearsThePairsOfTheSlot();
    void newMatrixDropsOnlyTheMarksOfItsSlot_data();
    void newMatrixDropsOnlyTheMarksOfItsSlot();
    void zeroRunTimeGivesZeroTableValues();
    void sectionRoundTrip();
    void sectionShape();
    void readingBadSections_data();
    void readingBadSections();
    void longDescriptionsAreCut_data();
    void longDescriptionsAreCut();

private:
    void fill(int count);
    // Marks cell (torqueIndex, speedIndex) in every pair of the first `count` slots.
    void markEveryPair(size_t count, size_t torqueIndex, size_t speedIndex);
    LoadMatrixComparison *m_model = nullptr;
    LoadMatrixSettings *m_settings = nullptr;
};

void TestLoadMatrixComparison::init()
{
    // QSignalSpy keeps arguments as QVariant, and the signals carry size_t, so the type is
    // registered under that name before a spy is created.
    qRegisterMetaType<size_t>("size_t");
    m_settings = new LoadMatrixSettings(4);
    m_model = new LoadMatrixComparison(m_settings, 4);
}

void TestLoadMatrixComparison::cleanup()
{
    // The model was given the settings pointer, so it goes first and the settings outlive it.
    delete m_model;
    delete m_settings;
}

void TestLoadMatrixComparison::fill(int count)
{
    // Slot i gets a time step of 1e6 * (i + 1), for example 3e6 in slot 2, so the matrices differ
    // while their shares per cell stay equal.
    for (int i = 0; i < count; ++i)
        m_model->setLoadMatrix(matrix(1e6 * (i + 1)), size_t(i));
}

void TestLoadMatrixComparison::markEveryPair(size_t count, size_t torqueIndex, size_t speedIndex)
{
    // Clicks toggle, so a second call with the same cell would take the marks off again. The loop
    // leaves the selectors on the last pair it visited, 2 and 1 for a count of 3.
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j) {
            if (i == j)
                continue;
            m_model->setLmSelector1Index(int(i));
            m_model->setLmSelector2Index(int(j));
            m_model->handleCellClick(torqueIndex, speedIndex, nullptr);
        }
    }
}

void TestLoadMatrixComparison::pairsForEveryOrderedCouple()
{
    QSignalSpy announced(m_model, &LoadMatrixComparison::addLM);
    QSignalSpy added(m_model, &LoadMatrixComparison::graphAdded);
    fill(3);
    m_model->setLoadMatrix(matrix(), 4);  // beyond the slots
    QCOMPARE(announced.count(), 3);
    // Each new slot builds its own pairs only.
    QCOMPARE(pairsOf(added), (QList<Cell>{{0, 1}, {1, 0}, {0, 2}, {1, 2}, {2, 0}, {2, 1}}));
    // Of the 16 combinations, the 3 * 2 = 6 ordered pairs of different filled slots have a heat
    // map; the diagonal and the pairs with empty slot 3 give null.
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j < 4; ++j)
            QCOMPARE(m_model->heatMap(i, j) != nullptr, i != j && i < 3 && j < 3);
    }
    HeatMapComparison *pair = m_model->heatMap(2, 0);
    QCOMPARE(pair->getLmJson(), m_model->loadMatrix(2));
    QCOMPARE(pair->getLmJson2(), m_model->loadMatrix(0));
    QVERIFY(pair->mainColor() != pair->secondColor());

    // A slot that changes its matrix is not announced again.
    m_model->setLoadMatrix(matrix(), 1);
    QCOMPARE(announced.count(), 3);
    // Both indices need their own range check: in a flat 4 by 4 layout (0, 4) would land on (1,
    // 0), which exists here, instead of giving null.
    QVERIFY(!m_model->heatMap(4, 0));
    QVERIFY(!m_model->heatMap(0, 4));
}

void TestLoadMatrixComparison::oneSlotMakesNoPair()
{
    QSignalSpy added(m_model, &LoadMatrixComparison::graphAdded);
    fill(1);
    QCOMPARE(added.count(), 0);
    QVERIFY(!m_model->heatMap(0, 0));
    QVERIFY(!m_model->hasMarks(0));
    m_model->handleCellClick(0, 0, nullptr);  // both selectors on slot 0: no pair
    m_model->resetMarked();
    QVERIFY(!m_model->hasMarks(0));
}

void TestLoadMatrixComparison::selectorsChooseThePage()
{
    // While both selectors name one slot, the second follows a newly filled slot, with or
    // without a view.
    QSignalSpy followed(m_model, &LoadMatrixComparison::changeView);
    fill(1);
    QCOMPARE(m_model->selector2Index(), size_t(0));
    // This replaces slot 0 first and then fills slots 1 and 2. Slot 1 moves the second selector
    // from 0 to 1; when slot 2 arrives the selectors already differ, so changeView is emitted just
    // once.
    fill(3);
    QCOMPARE(m_model->selector1Index(), size_t(0));
    QCOMPARE(m_model->selector2Index(), size_t(1));
    QCOMPARE(followed.count(), 1);
    QCOMPARE(followed.first().at(0).value<size_t>(), size_t(0 * 4 + 1));

    QSignalSpy view(m_model, &LoadMatrixComparison::changeView);
    QSignalSpy error(m_model, &LoadMatrixComparison::showErrorPopUp);
    m_model->setLmSelector2Index(2);
    m_model->setLmSelector1Index(1);
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.at(1).at(0).value<size_t>(), size_t(1 * 4 + 2));
    QCOMPARE(error.count(), 0);
    // Naming slot 2 twice raises the error but is not refused: the selector moves and changeView
    // is sent with page 2 * 4 + 2 = 10.
    m_model->setLmSelector1Index(2);
    QCOMPARE(error.count(), 1);
    QCOMPARE(view.last().at(0).value<size_t>(), size_t(2 * 4 + 2));
    m_model->setLmSelector1Index(-1);
    m_model->setLmSelector1Index(4);
    QCOMPARE(m_model->selector1Index(), size_t(2));
    QCOMPARE(view.count(), 3);
}

void TestLoadMatrixComparison::clickTogglesAMark()
{
    fill(2);
    m_model->setLmSelector1Index(0);
    m_model->setLmSelector2Index(1);
    QSignalSpy added(m_model, &LoadMatrixComparison::addCheckedViewRow);
    QSignalSpy removed(m_model, &LoadMatrixComparison::removeCheckedViewRow);
    HeatMapComparison *pair = m_model->heatMap(0, 1);
    m_model->handleCellClick(2, 3, pair);
    QVERIFY(pair->isChecked(2, 3));
    QVERIFY(m_model->hasMarks(0));
    QVERIFY(m_model->hasMarks(1));
    QVERIFY(!m_model->hasMarks(2));
    QCOMPARE(added.count(), 1);
    // The row holds the two slots of the pair, the torque and speed index of the cell, the mean
    // torque and speed of its buckets, and its share of the run time in percent for the first and
    // the second matrix.
    const QList<QVariant> row = added.at(0);
    QCOMPARE(row.at(0).value<size_t>(), size_t(0));
    QCOMPARE(row.at(1).value<size_t>(), size_t(1));
    QCOMPARE(row.at(2).value<size_t>(), size_t(2));
    QCOMPARE(row.at(3).value<size_t>(), size_t(3));
    QCOMPARE(row.at(4).toDouble(), pair->getLmJson()->torqueAverage(2));
    QCOMPARE(row.at(5).toDouble(), pair->getLmJson()->speedAverage(3));
    // Cell (2, 3) is the last of twelve cells holding 1 ... 12 time steps: 12 / 78 of the run.
    QVERIFY(qAbs(row.at(6).toDouble() - 1200.0 / 78.0) < 1e-9);
    // Slot 1 holds twice the time per cell, but the factor cancels: 12 * 2e6 / (78 * 2e6) is the
    // same 15.38 percent.
    QVERIFY(qAbs(row.at(7).toDouble() - 1200.0 / 78.0) < 1e-9);

    m_model->handleCellClick(2, 3, pair);
    QVERIFY(!pair->isChecked(2, 3));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(2).value<size_t>(), size_t(2));
    QVERIFY(!m_model->hasMarks(0));
}

void TestLoadMatrixComparison::clicksOutsideTheGridOrPairAreIgnored()
{
    fill(2);
    m_model->setLmSelector2Index(1);
    QSignalSpy added(m_model, &LoadMatrixComparison::addCheckedViewRow);
    m_model->handleCellClick(3, 0, nullptr);   // torque bucket 3 of 3
    m_model->handleCellClick(0, 4, nullptr);   // speed bucket 4 of 4
    m_model->handleCellClick(40, 40, nullptr);
    QCOMPARE(added.count(), 0);
    // Selecting an empty slot takes effect. Had it been refused, the click below would mark cell
    // (0, 0) of pair (0, 1) and add a row.
    m_model->setLmSelector2Index(3);  // an empty slot
    m_model->handleCellClick(0, 0, nullptr);
    QCOMPARE(added.count(), 0);
    QVERIFY(!m_model->hasMarks(0));
}

void TestLoadMatrixComparison::resetClearsTheSelectedPairOnly()
{
    fill(2);
    m_model->setLmSelector1Index(0);
    m_model->setLmSelector2Index(1);
    m_model->handleCellClick(0, 0, nullptr);
    m_model->handleCellClick(1, 2, nullptr);
    m_model->setLmSelector1Index(1);
    m_model->setLmSelector2Index(0);
    m_model->handleCellClick(2, 2, nullptr);
    m_model->setLmSelector1Index(0);
    m_model->setLmSelector2Index(1);
    QSignalSpy removed(m_model, &LoadMatrixComparison::removeCheckedViewRow);
    m_model->resetMarked();
    QCOMPARE(pairsOf(removed), (QList<Cell>{{0, 1}, {0, 1}}));
    QVERIFY(!m_model->heatMap(0, 1)->hasMarks());
    QVERIFY(m_model->heatMap(1, 0)->isChecked(2, 2));
}

void TestLoadMatrixComparison::mirroringClearsThePairsOfTheSlot()
{
    fill(3);
    markEveryPair(3, 1, 1);
    QSignalSpy removed(m_model, &LoadMatrixComparison::removeCheckedViewRow);
    QSignalSpy updated(m_model->heatMap(0, 1), &HeatMapObject::dataUpdated);
    m_model->updateMirrored(1);
    // The signals come partner by partner: slot 0 gives (0, 1) and (1, 0), slot 2 gives (2, 1) and
    // (1, 2). The comparison is exact, so a changed loop order fails here too.
    QCOMPARE(pairsOf(removed), (QList<Cell>{{0, 1}, {1, 0}, {2, 1}, {1, 2}}));
    QVERIFY(updated.count() >= 1);
    QVERIFY(!m_model->hasMarks(1));
    QVERIFY(m_model->heatMap(0, 2)->isChecked(1, 1));
    QVERIFY(m_model->heatMap(2, 0)->isChecked(1, 1));
    m_model->updateMirrored(7);
}

void TestLoadMatrixComparison::newMatrixDropsOnlyTheMarksOfItsSlot_data()
{
    QTest::addColumn<size_t>("slot");
    // This list is compared in order with graphAdded, so its pairs are sorted by first slot and
    // then by second; the order in "kept" doesn't matter.
    QTest::addColumn<QList<Cell>>("rebuilt");
    QTest::addColumn<QList<Cell>>("kept");
    // Slots 0 to 2 hold matrices, every pair a mark.
    QTest::newRow("empty slot filled") << size_t(3) << QList<Cell>{{0, 3}, {1, 3}, {2, 3}, {3, 0}, {3, 1}, {3, 2}}
                                       << QList<Cell>{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}};
    QTest::newRow("middle slot replaced") << size_t(1) << QList<Cell>{{0, 1}, {1, 0}, {1, 2}, {2, 1}}
                                          << QList<Cell>{{0, 2}, {2, 0}};
    QTest::newRow("first slot replaced") << size_t(0) << QList<Cell>{{0, 1}, {0, 2}, {1, 0}, {2, 0}}
                                         << QList<Cell>{{1, 2}, {2, 1}};
}

void TestLoadMatrixComparison::newMatrixDropsOnlyTheMarksOfItsSlot()
{
    QFETCH(size_t, slot);
    QFETCH(QList<Cell>, rebuilt);
    QFETCH(QList<Cell>, kept);
    fill(3);
    markEveryPair(3, 1, 2);
    // Remembers the heat map objects by address, so that a rebuilt pair with copied marks wouldn't
    // pass as untouched.
    QMap<Cell, HeatMapComparison *> before;
    for (const Cell &p : kept)
        before.insert(p, m_model->heatMap(p.first, p.second));
    QSignalSpy added(m_model, &LoadMatrixComparison::graphAdded);
    QSignalSpy removed(m_model, &LoadMatrixComparison::removeCheckedViewRow);
    m_model->setLoadMatrix(matrix(5e6), slot);
    QCOMPARE(pairsOf(added), rebuilt);
    for (const Cell &p : rebuilt)
        QVERIFY(!m_model->heatMap(p.first, p.second)->hasMarks());
    for (const Cell &p : kept) {
        // The same heat map, still comparing the same matrices, with its mark.
        QCOMPARE(m_model->heatMap(p.first, p.second), before.value(p));
        QVERIFY(m_model->heatMap(p.first, p.second)->isChecked(1, 2));
    }
    // Dropped marks are not announced one by one: graphAdded stands for a fresh pair without
    // marks, and a view has to empty its table on that signal.
    QCOMPARE(removed.count(), 0);
    const QJsonArray saved = m_model->toJson().value(QStringLiteral("m_pLmComparisonHeatMap")).toArray();
    const QJsonObject oneMark{{QStringLiteral("m_checkedArray"), marks({{1, 2}})}};
    for (const Cell &p : kept)
        QCOMPARE(saved.at(qsizetype(p.first)).toArray().at(qsizetype(p.second)).toObject(), oneMark);
}

void TestLoadMatrixComparison::zeroRunTimeGivesZeroTableValues()
{
    // A step of 0 makes the cell time and the run time 0, so a plain division would be 0 / 0,
    // which is NaN. The first share has to be 0.0, while the second matrix keeps its real share.
    m_model->setLoadMatrix(matrix(0.0), 0);
    m_model->setLoadMatrix(matrix(), 1);
    m_model->setLmSelector2Index(1);
    QSignalSpy added(m_model, &LoadMatrixComparison::addCheckedViewRow);
    m_model->handleCellClick(1, 1, nullptr);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(6).toDouble(), 0.0);
    QVERIFY(added.at(0).at(7).toDouble() > 0.0);
}

void TestLoadMatrixComparison::sectionRoundTrip()
{
    fill(3);
    m_model->setLmSelector1Index(2);
    m_model->setLmSelector2Index(0);
    m_model->handleCellClick(1, 3, nullptr);
    m_model->handleCellClick(0, 0, nullptr);
    m_model->setDescription(2, 0, QStringLiteral("Zwei gegen null"));
    m_model->setDescription(1, 1, QStringLiteral("never stored"));
    const QJsonObject section = m_model->toJson();

    LoadMatrixSettings settings(4);
    LoadMatrixComparison other(&settings, 4);
    // The matrices are set before fromJson(), since marks of a pair without a heat map have
    // nowhere to go and would be lost.
    for (int i = 0; i < 3; ++i)
        other.setLoadMatrix(m_model->loadMatrix(size_t(i)), size_t(i));
    QSignalSpy rows(&other, &LoadMatrixComparison::addCheckedViewRow);
    QSignalSpy descriptions(&other, &LoadMatrixComparison::descriptionChanged);
    QSignalSpy selectors(&other, &LoadMatrixComparison::updateLMSelectors);
    other.fromJson(section);
    QCOMPARE(other.toJson(), section);
    QCOMPARE(other.selector1Index(), size_t(2));
    QCOMPARE(other.selector2Index(), size_t(0));
    QCOMPARE(other.description(2, 0), QStringLiteral("Zwei gegen null"));
    QVERIFY(other.description(1, 1).isEmpty());
    QCOMPARE(rows.count(), 2);
    // 4 * 3 = 12 ordered pairs, including those with the empty slot 3, are announced without
    // needing a heat map.
    QCOMPARE(descriptions.count(), 12);  // every pair of the 4 slots
    QCOMPARE(selectors.count(), 1);
    QVERIFY(other.heatMap(2, 0)->isChecked(1, 3));
}

void TestLoadMatrixComparison::sectionShape()
{
    fill(2);
    const QJsonObject section = m_model->toJson();
    const QJsonArray heatMaps = section.value(QStringLiteral("m_pLmComparisonHeatMap")).toArray();
    const QJsonArray descriptions = section.value(QStringLiteral("m_pCustomDescription")).toArray();
    QCOMPARE(heatMaps.size(), 4);
    QCOMPARE(descriptions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(heatMaps.at(i).toArray().size(), 4);
        QCOMPARE(descriptions.at(i).toArray().size(), 4);
        for (int j = 0; j < 4; ++j) {
            // Both tables are written at the full 4 by 4 size, so positions match slot numbers. A
            // place without a heat map holds the number 0, and a pair without text holds an empty
            // string.
            const bool exists = i != j && i < 2 && j < 2;
            QCOMPARE(heatMaps.at(i).toArray().at(j).isObject(), exists);
            if (!exists)
                QCOMPARE(heatMaps.at(i).toArray().at(j), QJsonValue(0));
            QCOMPARE(descriptions.at(i).toArray().at(j), QJsonValue(QString()));
        }
    }
    QCOMPARE(heatMaps.at(0).toArray().at(1).toObject().value(QStringLiteral("m_checkedArray")).toArray().size(), 31);
    QCOMPARE(section.value(QStringLiteral("LmSelector1_Index")), QJsonValue(0));
}

void TestLoadMatrixComparison::readingBadSections_data()
{
    QTest::addColumn<QJsonObject>("section");
    QTest::addColumn<int>("selector1");
    QTest::addColumn<int>("selector2");
    QTest::addColumn<int>("rows");
    QJsonArray pairs;
    // Six rows of six for a model with four slots, so the section also names pairs beyond the
    // slots. Cell (20, 20) fits the 31 by 21 storage but not the 3 by 4 grid, which leaves (0, 0)
    // and (2, 3) to restore.
    for (int i = 0; i < 6; ++i) {
        QJsonArray row;
        for (int j = 0; j < 6; ++j)
            row.append(QJsonObject{{QStringLiteral("m_checkedArray"), marks({{0, 0}, {2, 3}, {20, 20}})}});
        pairs.append(row);
    }
    QTest::newRow("pairs of empty and missing slots")
        << QJsonObject{{QStringLiteral("m_pLmComparisonHeatMap"), pairs},
                       {QStringLiteral("LmSelector1_Index"), 1},
                       {QStringLiteral("LmSelector2_Index"), 0}}
        << 1 << 0 << 2 * 2;  // pairs (0, 1) and (1, 0), two cells each inside the grid
    // The test starts with the selectors on 0 and 1, so the expected 0 for the second one shows
    // that an unusable value falls back to the first slot instead of keeping the choice.
    QTest::newRow("selectors naming empty slots or none")
        << QJsonObject{{QStringLiteral("LmSelector1_Index"), 3}, {QStringLiteral("LmSelector2_Index"), -2}} << 0 << 0
        << 0;
    QTest::newRow("selectors beyond the slots")
        << QJsonObject{{QStringLiteral("LmSelector1_Index"), 99}, {QStringLiteral("LmSelector2_Index"), "1"}} << 0 << 0
        << 0;
    QTest::newRow("missing selectors keep the choice") << QJsonObject() << 0 << 1 << 0;
    QTest::newRow("wrong types")
        << QJsonObject{{QStringLiteral("m_pLmComparisonHeatMap"), QJsonArray{3, QJsonArray{0, "x", QJsonArray()}}},
                       {QStringLiteral("m_pCustomDescription"), QJsonArray{QJsonArray{1, 2}, "text"}}}
        << 0 << 1 << 0;
}

void TestLoadMatrixComparison::readingBadSections()
{
    QFETCH(QJsonObject, section);
    QFETCH(int, selector1);
    QFETCH(int, selector2);
    QFETCH(int, rows);
    fill(2);
    m_model->setLmSelector2Index(1);
    QSignalSpy added(m_model, &LoadMatrixComparison::addCheckedViewRow);
    m_model->fromJson(section);
    QCOMPARE(m_model->selector1Index(), size_t(selector1));
    QCOMPARE(m_model->selector2Index(), size_t(selector2));
    QCOMPARE(added.count(), rows);
    QVERIFY(!m_model->heatMap(2, 0));
    QVERIFY(m_model->description(0, 1).isEmpty());
}

void TestLoadMatrixComparison::longDescriptionsAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("12000 characters") << QString(12000, QLatin1Char('a')) << 10000;
    // Lengths count UTF-16 units. The emoji takes units 9999 and 10000, so a plain cut at 10000
    // would keep half of it; the text has to end at 9999 instead.
    QTest::newRow("a surrogate pair on the edge")
        << QString(9999, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QStringLiteral("tail") << 9999;
    QTest::newRow("exactly the limit") << QString(10000, QLatin1Char('b')) << 10000;
}

void TestLoadMatrixComparison::longDescriptionsAreCut()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    fill(2);
    const QJsonObject section{{QStringLiteral("m_pCustomDescription"), QJsonArray{QJsonArray{"diagonal", text}}}};
    LogCapture log;
    m_model->fromJson(section);
    QCOMPARE(m_model->description(0, 1).size(), length);
    QCOMPARE(m_model->description(0, 1), text.left(length));
    QVERIFY(m_model->description(0, 0).isEmpty());
    // The message names the limit, not the resulting length: the surrogate row logs 10005 to 10000
    // although 9999 units remain. A text of exactly 10000 logs no such message.
    const bool cut = length < text.size();
    QCOMPARE(log.contains(QStringLiteral("comparison description truncated from %1 to 10000 characters").arg(text.size())),
             cut);
    // Typed text is held to the same limit.
    m_model->setDescription(1, 0, text);
    QCOMPARE(m_model->description(1, 0).size(), length);
}

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it is
// included after it; without that the program doesn't link.
QTEST_MAIN(TestLoadMatrixComparison)
#include "tst_loadmatrixcomparison.moc"
