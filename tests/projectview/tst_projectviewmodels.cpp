/*
 * Drives the models behind the project page, partly on their own and partly through the document
 * controller. The model tests feed JSON sections or direct calls and count the signals and log
 * entries that follow. The controller tests queue answers in a scripted prompt, start an action
 * that consumes them, and then look at the models, the modified mark or the JSON. An answer
 * therefore has to be queued before the call that asks for it.
 */
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "projectview/loadbar.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Titles, descriptions, slot buttons and mirroring, as the document controller drives them.
class TestProjectViewModels : public QObject
{
    Q_OBJECT
private slots:
    void slotTitlesFromFile_data();
    void slotTitlesFromFile();
    void projectTitleIsCut();
    void loadBarFlags();
    void importStoresTitleAndDescription();
    void settingsDialogAppliesChoice();
    void mirroringBackClearsModified();
    void sectionsSurviveSaveAndOpen();
};

namespace {

// Imports one fixture matrix into slot 0 with the given title and description.
void importIntoFirstSlot(Kelvane &k, ScriptedPrompt &prompt, const QTemporaryDir &dir, const QString &name,
                         const QString &title, const QString &description = QString())
{
    const QString path = dir.filePath(name);
    // A failing check in this helper returns from the helper only; the calling test goes on with
    // an empty slot 0.
    QVERIFY(TestFixtures::writeJson(path, TestFixtures::loadMatrix()));
    prompt.fileLists.enqueue({path});
    // The three values are the confirmation, the title and the description.
    prompt.titles.enqueue({true, title, description});
    k.addFileLoadMatrix(0);
}

} // namespace

void TestProjectViewModels::slotTitlesFromFile_data()
{
    QTest::addColumn<QJsonArray>("titles");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("warnings");
    // Surplus titles are dropped without a warning; only cutting a title is logged.
    QTest::newRow("six titles for four slots")
        << QJsonArray{"a", "b", "c", "d", "e", "f"} << QStringList{"a", "b", "c", "d"} << 0;
    QTest::newRow("two titles leave the rest") << QJsonArray{"a", "b"} << QStringList{"a", "b", "old 2", "old 3"} << 0;
    // The number 1 is no string and reads as empty, which still overwrites "old 0"; slots beyond
    // the array keep their titles.
    QTest::newRow("mistyped element reads empty") << QJsonArray{1, "b"} << QStringList{"", "b", "old 2", "old 3"} << 0;
    QTest::newRow("too long is cut to 50")
        << QJsonArray{QString(60, 'x')} << QStringList{QString(50, 'x'), "old 1", "old 2", "old 3"} << 1;
}

void TestProjectViewModels::slotTitlesFromFile()
{
    QFETCH(QJsonArray, titles);
    QFETCH(QStringList, expected);
    QFETCH(int, warnings);
    LoadMatrixSettings settings(4);
    for (size_t i = 0; i < 4; ++i)
        settings.setTitle(QString("old %1").arg(i), i);
    // Attached after the "old" titles are set, so that those changes are not counted.
    QSignalSpy changed(&settings, &LoadMatrixSettings::titleDescriptionChanged);
    LogCapture log;
    settings.fromJson(QJsonObject{{"m_LMTitle", titles}, {"m_LMDescription", QJsonArray{"d0"}}});
    QStringList read;
    for (size_t i = 0; i < 4; ++i)
        read << settings.title(i);
    QCOMPARE(read, expected);
    QCOMPARE(settings.description(0), QString("d0"));
    // Six titles for four slots give 4 signals, two titles give 2, and the single description adds
    // none of its own.
    QCOMPARE(log.count("load matrix title truncated from"), warnings);
    // Every slot that was read is announced, titles without descriptions as well.
    QCOMPARE(changed.count(), int(qMin<qsizetype>(titles.size(), 4)));
    QCOMPARE(settings.title(7), QString());  // beyond the slots
}

void TestProjectViewModels::projectTitleIsCut()
{
    LoadMatrixSettings settings(4);
    TitleDescription model(&settings, 4);
    QSignalSpy changed(&model, &TitleDescription::titleDescriptionChanged);
    LogCapture log;
    model.fromJson(QJsonObject{{"m_pTitle", QString(250, 't')}, {"m_pDescription", "short"}});
    QCOMPARE(model.title().size(), 200);
    QCOMPARE(model.description(), QString("short"));
    QCOMPARE(log.count("truncated from 250 to 200 characters"), 1);
    QVERIFY(log.contains("project title"));
    // Title and description arrive together and are announced by one signal.
    QCOMPARE(changed.count(), 1);
    // A section without the keys clears the title, whereas slot titles missing from their array
    // stay as they were.
    model.fromJson(QJsonObject());
    QCOMPARE(model.title(), QString());
}

void TestProjectViewModels::loadBarFlags()
{
    LoadBar bar(4);
    // A new bar offers loading into slot 0 alone, and settings for no slot.
    QVERIFY(bar.isLoadEnabled(0));
    QVERIFY(!bar.isLoadEnabled(1));
    QVERIFY(!bar.isSettingsEnabled(0));
    QSignalSpy changed(&bar, &LoadBar::buttonsEnabledChanged);
    bar.showLoadButton(1);
    bar.enableSettings(0);
    bar.showLoadButton(9);  // ignored
    // One signal for each of the two valid calls; index 9 lies beyond the four slots and adds
    // none.
    QCOMPARE(changed.count(), 2);
    QVERIFY(bar.isLoadEnabled(1));
    QVERIFY(bar.isSettingsEnabled(0));
    QVERIFY(!bar.isSettingsEnabled(9));
}

void TestProjectViewModels::importStoresTitleAndDescription()
{
    QTemporaryDir dir;
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    importIntoFirstSlot(k, prompt, dir, "axis.P01", "Hub axis", "after gearbox change");
    QCOMPARE(k.loadMatrixSettings()->title(0), QString("Hub axis"));
    QCOMPARE(k.loadMatrixSettings()->description(0), QString("after gearbox change"));
    QCOMPARE(k.titleDescription()->slotTitle(0), QString("Hub axis"));
    // Compares the shared pointers, so the page model must hold the controller's own matrix and
    // not an equal copy.
    QCOMPARE(k.titleDescription()->loadMatrix(0), k.loadMatrix(0));
    QVERIFY(k.loadBar()->isSettingsEnabled(0));
    // Filling slot 0 opens the next slot only: slot 1 can be loaded, slot 2 has to wait until slot
    // 1 is filled.
    QVERIFY(k.loadBar()->isLoadEnabled(1));
    QVERIFY(!k.loadBar()->isLoadEnabled(2));
    QVERIFY(k.isModified());
}

void TestProjectViewModels::settingsDialogAppliesChoice()
{
    QTemporaryDir dir;
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    importIntoFirstSlot(k, prompt, dir, "a.json", "A", "first");

    k.editLoadMatrixSettings(1);  // an empty slot has no settings
    QVERIFY(prompt.settingsRequests.isEmpty());

    // The leading false is a cancelled dialog, so the mirroring and both texts after it must have
    // no effect.
    prompt.settings.enqueue({false, true, "ignored", "ignored"});
    k.editLoadMatrixSettings(0);
    QCOMPARE(prompt.settingsRequests.size(), 1);
    // The dialog is opened with the slot's current values, not with blank fields.
    QCOMPARE(prompt.settingsRequests.first().title, QString("A"));
    QCOMPARE(prompt.settingsRequests.first().description, QString("first"));
    QVERIFY(!prompt.settingsRequests.first().mirrored);
    QCOMPARE(k.loadMatrixSettings()->title(0), QString("A"));

    prompt.settings.enqueue({true, true, "B", "second"});
    k.editLoadMatrixSettings(0);
    QVERIFY(k.loadMatrix(0)->mirrored());
    QCOMPARE(k.loadMatrixSettings()->title(0), QString("B"));
    QCOMPARE(k.loadMatrixSettings()->description(0), QString("second"));
}

void TestProjectViewModels::mirroringBackClearsModified()
{
    QTemporaryDir dir;
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    importIntoFirstSlot(k, prompt, dir, "a.json", "A");
    prompt.files.enqueue(dir.filePath("p.kvn"));
    QVERIFY(k.saveAs());
    QCOMPARE(k.projectTabText(), QString("Projekt"));

    // Title and description equal those of the import, so the mirroring alone makes the project
    // differ from the saved one.
    prompt.settings.enqueue({true, true, "A", ""});
    k.editLoadMatrixSettings(0);
    QCOMPARE(k.projectTabText(), QString("Projekt*"));
    // Back to the saved state: the mark follows a comparison of content, as a flag set at each
    // edit would stay.
    prompt.settings.enqueue({true, false, "A", ""});
    k.editLoadMatrixSettings(0);
    QCOMPARE(k.projectTabText(), QString("Projekt"));
}

void TestProjectViewModels::sectionsSurviveSaveAndOpen()
{
    QTemporaryDir dir;
    const QString project = dir.filePath("p.kvn");
    // Declared outside the block because it has to outlive the first controller, which is
    // destroyed before the second opens the file.
    QJsonObject written;
    {
        Kelvane k;
        k.initialize();
        ScriptedPrompt prompt;
        importIntoFirstSlot(k, prompt, dir, "a.json", "Axis", "Slot text");
        // The dash outside ASCII and the line break below check that the file keeps the encoding
        // and the escapes.
        k.titleDescription()->setTitle(QString::fromUtf8("Presse 3 – Hubachse"));
        k.titleDescription()->setDescription("Line 1\nLine 2");
        prompt.files.enqueue(project);
        QVERIFY(k.saveAs());
        written = k.comparableJson();
        const QJsonArray titles = written.value("m_pLMSettings").toObject().value("m_LMTitle").toArray();
        // All four slots are written although only slot 0 is filled, so a title's position in the
        // array is its slot index.
        QCOMPARE(titles.size(), 4);
    }
    Kelvane k;
    k.initialize();
    k.openProject(project);
    // Compares the whole document, so a section lost or altered on the way through the file shows
    // up here.
    QCOMPARE(k.comparableJson(), written);
    QVERIFY(!k.isModified());
    QCOMPARE(k.titleDescription()->title(), QString::fromUtf8("Presse 3 – Hubachse"));
    QCOMPARE(k.loadMatrixSettings()->description(0), QString("Slot text"));
}

QTEST_MAIN(TestProjectViewModels)
#include "tst_projectviewmodels.moc"
