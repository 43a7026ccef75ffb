/*
 * Drives a whole Kelvane controller through opening, editing, mirroring, importing and saving, and
 * looks at what happens to the marks and descriptions of matrix pairs. Each test that needs a
 * project writes one with three matrices into a temporary directory and opens it. User questions
 * are answered by a ScriptedPrompt, whose answers must be queued before the call that asks; it
 * also records the requests for checking afterwards.
 */
#include "common/jsoncompare.h"
#include "comparison/loadmatrixcomparison.h"
#include "heatmap/heatmapcomparison.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The comparison inside the document controller: its project section, change detection,
// mirroring and the warning before it.
class TestComparisonProject : public QObject
{
    Q_OBJECT
private slots:
    void sectionIsReadAfterTheMatrices();
    void marksAndDescriptionsAreChanges();
    void mirrorWarningKnowsTheMarks();
    void importKeepsTheMarksOfOtherSlots_data();
    void importKeepsTheMarksOfOtherSlots();
    void languageChangeReachesTheTab();

private:
    QString writeProject(const QJsonObject &comparison);
    // Shared by the tests of this class; the directory and its files are removed with the object.
    QTemporaryDir m_dir;
};

namespace {

// Builds the stored form of a heat map's marks: 31 torque rows of 21 speed cells, with true only
// at the given place.
QJsonArray marksAt(int torqueIndex, int speedIndex)
{
    QJsonArray outer;
    for (int t = 0; t < 31; ++t) {
        QJsonArray inner;
        for (int n = 0; n < 21; ++n)
            inner.append(t == torqueIndex && n == speedIndex);
        outer.append(inner);
    }
    return outer;
}

QJsonObject pairMarks(int torqueIndex, int speedIndex)
{
    return QJsonObject{{QStringLiteral("m_checkedArray"), marksAt(torqueIndex, speedIndex)}};
}

} // namespace

// Saves a project with slots 0 to 2 filled and returns its path. An empty comparison leaves the
// section out, so a project without one can be opened too.
QString TestComparisonProject::writeProject(const QJsonObject &comparison)
{
    QJsonArray matrices;
    QJsonArray settings;
    for (int i = 0; i < 3; ++i) {
        matrices.append(TestFixtures::loadMatrix(3, 4, 1e6 * (i + 1)));
        settings.append(QJsonObject{{"m_mirrored", false}, {"m_userDefinedGearRatio", -1}});
    }
    QJsonObject project{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"build", "8.0.0.182"},
                        {"m_pLmJson", matrices}, {"m_pLmJsonSettings", settings},
                        {"m_pLMSettings", QJsonObject{{"m_LMTitle", QJsonArray{"A", "B", "C"}}}}};
    if (!comparison.isEmpty())
        project.insert(QStringLiteral("m_pLmComparison"), comparison);
    const QString path = m_dir.filePath(QStringLiteral("p%1.kvn").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!TestFixtures::writeBytes(path, ProjectDocument::encode(project)))
        qFatal("cannot write fixture");
    return path;
}

void TestComparisonProject::sectionIsReadAfterTheMatrices()
{
    // Row and column are the two slots of a pair, and 0 stands for a pair without marks. The pair
    // (0, 1) and its reverse (1, 0) carry different marks, so mixing them up would show.
    const QJsonArray pairs{QJsonArray{0, pairMarks(1, 2), 0}, QJsonArray{pairMarks(0, 0), 0, 0},
                           QJsonArray{0, 0, 0}};
    const QString path = writeProject(QJsonObject{
        {"m_pLmComparisonHeatMap", pairs},
        {"m_pCustomDescription", QJsonArray{QJsonArray{"", "A gegen B"}}},
        {"LmSelector1_Index", 1},
        {"LmSelector2_Index", 0}});
    Kelvane k;
    k.initialize();
    k.openProject(path);
    LoadMatrixComparison *comparison = k.loadMatrixComparison();
    QVERIFY(comparison);
    QVERIFY(comparison->heatMap(0, 1)->isChecked(1, 2));
    QVERIFY(comparison->heatMap(1, 0)->isChecked(0, 0));
    QVERIFY(!comparison->heatMap(2, 0)->hasMarks());
    QCOMPARE(comparison->description(0, 1), QStringLiteral("A gegen B"));
    QCOMPARE(comparison->selector1Index(), size_t(1));
    // Reading marks, descriptions and selectors must not itself count as an edit.
    QVERIFY(!k.isModified());
    const QJsonObject saved = k.toJson().value(QStringLiteral("m_pLmComparison")).toObject();
    QCOMPARE(saved.value(QStringLiteral("LmSelector1_Index")), QJsonValue(1));
    // Three rows were read but four are written, so the saved table also covers the empty slot 3.
    QCOMPARE(saved.value(QStringLiteral("m_pLmComparisonHeatMap")).toArray().size(), 4);

    // A new project drops the tab's model with the others.
    ScriptedPrompt prompt;
    k.newProject();
    // The comparison is fetched anew, as the pointer from before newProject may no longer hold.
    // The object is there, but without matrices the pair has no heat map.
    QVERIFY(k.loadMatrixComparison());
    QVERIFY(!k.loadMatrixComparison()->heatMap(0, 1));
}

void TestComparisonProject::marksAndDescriptionsAreChanges()
{
    Kelvane k;
    k.initialize();
    k.openProject(writeProject(QJsonObject()));
    QVERIFY(!k.isModified());
    LoadMatrixComparison *comparison = k.loadMatrixComparison();
    const int opened = int(comparison->selector2Index());
    comparison->setLmSelector2Index(2);
    // A click toggles the cell of the pair now selected, so the second click below has to come
    // before the selector is set back.
    comparison->handleCellClick(2, 3, nullptr);
    k.updateModifiedState();
    QVERIFY(k.isModified());
    comparison->handleCellClick(2, 3, nullptr);
    // The selector is stored in the project as well, so it returns to its opened value before the
    // comparison with the saved state.
    comparison->setLmSelector2Index(opened);
    k.updateModifiedState();
    // The state follows the content, not the fact that something was edited: with the mark gone
    // again, the project counts as unchanged.
    QVERIFY(!k.isModified());
    comparison->setDescription(2, 0, QStringLiteral("neu"));
    k.updateModifiedState();
    QVERIFY(k.isModified());
}

void TestComparisonProject::mirrorWarningKnowsTheMarks()
{
    Kelvane k;
    k.initialize();
    // Only row 0 is given: pair (0, 1) touches slot 1, pair (0, 2) does not.
    k.openProject(writeProject(QJsonObject{
        {"m_pLmComparisonHeatMap", QJsonArray{QJsonArray{0, pairMarks(1, 1), pairMarks(2, 2)}}}}));
    LoadMatrixComparison *comparison = k.loadMatrixComparison();
    QVERIFY(comparison->hasMarks(1));

    // The object is not passed to the controller, yet receives its questions, so it must exist
    // before the call.
    ScriptedPrompt prompt;
    prompt.settings.enqueue({true, true, QStringLiteral("B"), QString()});
    k.editLoadMatrixSettings(1);
    QCOMPARE(prompt.settingsRequests.size(), 1);
    // The flag describes the moment of asking: the marks were still there and are cleared only by
    // the mirroring that follows.
    QVERIFY(prompt.settingsRequests.at(0).hasComparisonMarks);
    QVERIFY(k.loadMatrix(1)->mirrored());
    // Mirroring slot 1 cleared its pairs; the pair of slots 0 and 2 keeps its mark.
    QVERIFY(!comparison->hasMarks(1));
    QVERIFY(comparison->heatMap(0, 2)->isChecked(2, 2));

    prompt.settings.enqueue({false, false, QString(), QString()});
    k.editLoadMatrixSettings(1);
    // The second request finds no marks on slot 1, so it no longer has anything to warn about. The
    // list keeps the first request at index 0.
    QVERIFY(!prompt.settingsRequests.at(1).hasComparisonMarks);
}

using Pair = std::pair<int, int>;
// Lets the list serve as a test data column. The alias Pair keeps the comma of the pair type out
// of the macro argument, where it would split it in two.
Q_DECLARE_METATYPE(QList<Pair>)

void TestComparisonProject::importKeepsTheMarksOfOtherSlots_data()
{
    QTest::addColumn<QList<Pair>>("marked");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QList<Pair>>("kept");
    // Slot 1 is part of (0, 1) but not of (2, 0), so replacing slot 1 leaves just the second pair
    // marked.
    const QList<Pair> marked{{0, 1}, {2, 0}};
    QTest::newRow("empty slot, no question") << marked << 3 << int(UserPrompt::NoButton) << false << true << marked;
    QTest::newRow("slot with marks, replaced")
        << marked << 1 << int(UserPrompt::Ok) << true << true << QList<Pair>{{2, 0}};
    QTest::newRow("slot with marks, cancelled") << marked << 1 << int(UserPrompt::Cancel) << true << false << marked;
    // Slot 2 holds a matrix, but without marks on its pairs there is nothing to lose and no
    // question comes.
    QTest::newRow("slot without marks, no question")
        << QList<Pair>{{0, 1}} << 2 << int(UserPrompt::NoButton) << false << true << QList<Pair>{{0, 1}};
}

// Three slots filled and some pairs marked; a load matrix is imported with the slot's
// button. Only the pairs of that slot start afresh, and only after the user agreed.
void TestComparisonProject::importKeepsTheMarksOfOtherSlots()
{
    QFETCH(QList<Pair>, marked);
    QFETCH(int, slot);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QFETCH(QList<Pair>, kept);
    QJsonArray pairs;
    for (int i = 0; i < 3; ++i) {
        QJsonArray row;
        for (int j = 0; j < 3; ++j)
            row.append(marked.contains(Pair(i, j)) ? QJsonValue(pairMarks(i + 1, j)) : QJsonValue(0));
        pairs.append(row);
    }
    Kelvane k;
    k.initialize();
    k.openProject(writeProject(QJsonObject{{"m_pLmComparisonHeatMap", pairs}}));
    // Taken from the opened model and not from the file, as the model may write the section in a
    // fuller form than it read.
    const QJsonObject before = k.loadMatrixComparison()->toJson();

    const QString file = m_dir.filePath(QStringLiteral("new.json"));
    QVERIFY(TestFixtures::writeJson(file, TestFixtures::loadMatrix(3, 4, 9e6)));
    ScriptedPrompt prompt;
    prompt.fileLists.enqueue({file});
    // NoButton queues no answer; the message count below then has to be zero.
    if (answer != UserPrompt::NoButton)
        prompt.buttons.enqueue(UserPrompt::Button(answer));
    // Queued in each case, also where the import is cancelled and the title must not be asked for.
    prompt.titles.enqueue({true, QStringLiteral("Neu"), QString()});
    k.addFileLoadMatrix(size_t(slot));

    QCOMPARE(prompt.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(prompt.messages.at(0).title, QStringLiteral("Last-Matrix ersetzen"));
        QCOMPARE(prompt.messages.at(0).icon, UserPrompt::Icon::Warning);
        QCOMPARE(prompt.messages.at(0).defaultButton, UserPrompt::Cancel);
    }
    // The title is asked only for a matrix that goes in.
    QCOMPARE(prompt.titleRequests.size(), replaced ? 1 : 0);
    QVERIFY(k.loadMatrix(size_t(slot)));
    // The imported matrix is built with 9e6, the old ones with 1e6 to 3e6, so the total tells
    // which of them is in the slot.
    QCOMPARE(k.loadMatrix(size_t(slot))->totalSeconds() == 9.0 * 78.0, replaced);
    LoadMatrixComparison *comparison = k.loadMatrixComparison();
    for (const Pair &p : marked) {
        HeatMapComparison *heatMap = comparison->heatMap(size_t(p.first), size_t(p.second));
        // Looks at the cell marked above: (1, 1) for pair (0, 1) and (3, 0) for pair (2, 0).
        // Differing cells keep one pair's marks from passing for another's.
        QCOMPARE(heatMap->isChecked(p.first + 1, p.second), kept.contains(p));
    }
    if (!replaced) {
        // After a refusal the section must be unchanged as a whole, not just in the marked cells.
        QVERIFY(jsonEquals(comparison->toJson(), before));
        QVERIFY(!k.isModified());
    }
}

void TestComparisonProject::languageChangeReachesTheTab()
{
    Kelvane k;
    k.initialize();
    // The spy has to be connected before the language changes, or the signal would be missed.
    QSignalSpy retranslated(k.loadMatrixComparison(), &LoadMatrixComparison::updateUI);
    k.changeLanguage(QStringLiteral("en"));
    QCOMPARE(retranslated.count(), 1);
    // Goes back to German, as the import test compares a German message title.
    k.changeLanguage(QStringLiteral("de"));
}

QTEST_MAIN(TestComparisonProject)
#include "tst_comparisonproject.moc"
