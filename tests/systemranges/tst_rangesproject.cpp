#include "catalogtestsupport.h"
#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using CatalogTest::Axis;

// The system ranges inside the document controller: the sample projects, the project
// section, the gear ratio question while a project is read, mirroring and language change.
class TestRangesProject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void samplesShowAllThreeRanges_data();
    void samplesShowAllThreeRanges();
    void rangesAndMarksAreSaved();
    void gearRatioConfirmedWhileOpeningMarksModified_data();
    void gearRatioConfirmedWhileOpeningMarksModified();
    void mirroringMirrorsTheMarks();
    void languageChangeReachesTheTab();

private:
    QString writeProject(const QString &name, const QJsonObject &document);
    QTemporaryDir m_dir;
};

void TestRangesProject::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::programCatalogDir()));
}

void TestRangesProject::cleanupTestCase()
{
    CatalogTest::removeInstalledCatalogs();
}

QString TestRangesProject::writeProject(const QString &name, const QJsonObject &document)
{
    const QString path = m_dir.filePath(name);
    if (!TestFixtures::writeBytes(path, ProjectDocument::encode(document)))
        qFatal("cannot write fixture");
    return path;
}

void TestRangesProject::samplesShowAllThreeRanges_data()
{
    QTest::addColumn<QString>("path");
    for (const char *lang : {"de", "en", "fr"}) {
        for (const char *name : {"Sample aging axis.kvn", "Sample fleet comparison.kvn", "Sample system ranges.kvn"}) {
            const QString path = QStringLiteral(":/ressources/Samples/%1/%2").arg(lang, name);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(lang, name))) << path;
        }
    }
}

void TestRangesProject::samplesShowAllThreeRanges()
{
    QFETCH(QString, path);
    Kelvane k;
    k.initialize();
    k.openSampleProject(path);
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    QVERIFY(limits);
    QVERIFY(k.loadMatrix(3));
    for (size_t slot = 0; slot < 4; ++slot) {
        const HeatMapLimit *map = limits->heatMap(slot);
        QVERIFY(map);
        QVERIFY2(map->driveRangeShown() && map->motorRangeShown() && map->gearBoxRangeShown(),
                 qPrintable(QStringLiteral("slot %1").arg(slot)));
        QVERIFY(!map->driveManual() && !map->motorManual());
        const int t = map->torqueCount();
        const int n = map->speedCount();
        // Every range is a real rectangle inside the grid, not its frame.
        for (const auto &range : {map->driveTorqueIndexRange(), map->motorTorqueIndexRange(),
                                  map->gearBoxTorqueIndexRange()})
            QVERIFY(range.first > 0.0 && range.second < t && range.second - range.first > 1.0);
        for (const auto &range : {map->motorSpeedIndexRange(), map->gearBoxSpeedIndexRange()})
            QVERIFY(range.first > 0.0 && range.second < n && range.second - range.first > 1.0);
    }
    QVERIFY(!k.isModified());
}

void TestRangesProject::rangesAndMarksAreSaved()
{
    const QString path = m_dir.filePath("ranges.kvn");
    QJsonObject section;
    {
        Kelvane k;
        k.initialize();
        k.openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample system ranges.kvn"));
        LoadMatrixLimits *limits = k.loadMatrixLimits();
        limits->setLmSelectorIndex(2);
        limits->markOutOfBounds();
        limits->selectedSettings()->setCustomGearBoxTorque2(123);
        limits->updateLimits(2);
        limits->setDescription(2, QStringLiteral("Spitzen beim Anfahren"));
        k.updateModifiedState();
        QVERIFY(k.isModified());
        section = k.toJson().value("m_pLmLimit").toObject();
        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        QVERIFY(k.saveAs());
    }
    Kelvane k;
    k.initialize();
    k.openProject(path);
    QVERIFY(!k.isModified());
    QCOMPARE(k.toJson().value("m_pLmLimit").toObject(), section);
    QCOMPARE(k.loadMatrixLimits()->selectorIndex(), size_t(2));
    QCOMPARE(k.loadMatrixLimits()->heatMap(2)->gearBoxTorqueLimit(), 123.0);
    QVERIFY(k.loadMatrixLimits()->heatMap(2)->hasMarks());
}

void TestRangesProject::gearRatioConfirmedWhileOpeningMarksModified_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TestRangesProject::gearRatioConfirmedWhileOpeningMarksModified()
{
    QFETCH(bool, confirm);
    Axis axis;
    axis.gearRatio = 0;  // older firmware
    axis.gearmotorType = QStringLiteral("KG48-0120-KS071L");
    const QJsonObject document{{"id", "KelvaneProject"},
                               {"version", "V 1.1"},
                               {"m_pLmJson", QJsonArray{CatalogTest::matrixJson(axis)}},
                               {"m_pLmJsonSettings", QJsonArray{QJsonObject{{"m_mirrored", false},
                                                                           {"m_userDefinedGearRatio", -1}}}}};
    const QString path = writeProject(QStringLiteral("older-%1.kvn").arg(confirm), document);
    ScriptedPrompt prompt;
    prompt.gearRatios.enqueue({confirm, 12.5});
    {
        Kelvane k;
        k.initialize();
        k.openProject(path);
        QCOMPARE(prompt.gearRatioRequests.size(), 1);
        QCOMPARE(prompt.gearRatioRequests.first().derivedRatio, 12.0);
        QCOMPARE(k.loadMatrixLimits()->heatMap(0)->gearRatio(), confirm ? 12.5 : 12.0);
        QCOMPARE(k.isModified(), confirm);
        if (!confirm)
            return;
        // Closing asks; saving keeps the ratio, and the reopened project asks no more.
        prompt.buttons.enqueue(UserPrompt::Yes);
        QVERIFY(k.maybeSave());
        QCOMPARE(prompt.messages.size(), 1);
    }
    Kelvane reopened;
    reopened.initialize();
    reopened.openProject(path);
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    QCOMPARE(reopened.loadMatrix(0)->gearRatio(), 12.5);
    QVERIFY(!reopened.isModified());
}

void TestRangesProject::mirroringMirrorsTheMarks()
{
    Kelvane k;
    k.initialize();
    k.openSampleProject(QStringLiteral(":/ressources/Samples/en/Sample aging axis.kvn"));
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    limits->handleCellClick(0, 0);
    k.loadMatrixSettings()->setMirrored(true, 0);
    QVERIFY(limits->heatMap(0)->isChecked(30, 20));
    QVERIFY(!limits->heatMap(0)->isChecked(0, 0));
}

void TestRangesProject::languageChangeReachesTheTab()
{
    Kelvane k;
    k.initialize();
    QSignalSpy retranslate(k.loadMatrixLimits(), &LoadMatrixLimits::updateUI);
    k.changeLanguage(QStringLiteral("en"));
    QCOMPARE(retranslate.count(), 1);
}

QTEST_MAIN(TestRangesProject)
#include "tst_rangesproject.moc"
