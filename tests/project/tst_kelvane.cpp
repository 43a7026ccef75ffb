/*
 * Drives the Kelvane controller through its public calls and checks what comes out: the slots, the
 * JSON document, the modified flag, the file on disk and the messages shown. A test queues its
 * answers in a ScriptedPrompt before the call that asks, then reads the recorded messages and
 * requests from the same object. Files live in a temporary folder that is made anew for each test
 * row, and the small helpers of the class write matrices and projects into it. Disk failures are
 * simulated by a FileFaults hook, which stays in force after the function that set it returns and
 * is removed in cleanup(). A controller needs initialize() before it is filled or opens a project.
 */
#include "comparison/loadmatrixcomparison.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "platform/filefaults.h"
#include "platform/projectfilelock.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "scriptedprompt.h"
#include "systemranges/loadmatrixlimits.h"
#include "testfixtures.h"
#include "viewer3d/graphmodifier.h"
#include "viewer3d/loadmatrixviewer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <numeric>
#include <memory>

// The document controller end to end: slots, import, open and save through the storage
// object, change detection. Every question is answered by a ScriptedPrompt.
class TestKelvane : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultSlotCount();
    void importPlacesInOrder_data();
    void importPlacesInOrder();
    void importStopsAtInvalidMatrix();
    void importOfUnreadableSelectionPlacesNothing();
    void untouchedProjectIsNotModified();
    void mirroringMarksModified();
    void modifiedExactlyWhenTheDocumentDiffers();
    void saveAndReopen();
    void oldVersionOpensUnmodified();
    void openingTellsEachModelOnce();
    void moreMatricesThanSlots();
    void entriesThatAreNoMatrixKeepTheirSlots_data();
    void entriesThatAreNoMatrixKeepTheirSlots();
    void openErrors_data();
    void openErrors();
    void alreadyOpen();
    void cancelInSavePromptKeepsProject();
    void maybeSaveAnswers_data();
    void maybeSaveAnswers();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void failedSaveWhenClosing_data();
    void failedSaveWhenClosing();
    void openLoadMatrixRejectsWrongId();
    void tabEnabling();

private:
    // Both writers return the full path inside the temporary folder. It is valid until cleanup()
    // removes that folder.
    QString writeMatrix(const QString &name, const QJsonObject &json = TestFixtures::loadMatrix());
    QString writeProject(const QString &name, const QJsonObject &document);
    void fill(Kelvane &k, const QList<size_t> &indices);
    // Fills slot 0, saves the project as `path`, then fills slot 1; returns the saved bytes.
    QByteArray saveThenChange(Kelvane &k, const QString &path);
    QJsonObject project(int matrices, int settings) const;

    // Shared by the helpers and the tests; replaced in init() and released in cleanup(), so no
    // path may be kept from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and again for each data row, so a row never finds
// the files of the row before it.
void TestKelvane::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Qt Test calls this after a failed row too. A QVERIFY that returns early therefore cannot leave a
// write fault active for the next test.
void TestKelvane::cleanup()
{
    FileFaults::clearHook();
    // The controllers are locals of the test functions and already destroyed here, so their
    // project files are no longer in use when the folder is deleted.
    m_dir.reset();
}

// QVERIFY returns without a value and so cannot be used in a function that returns a path; a
// fixture that cannot be written ends the whole run through qFatal() instead.
QString TestKelvane::writeMatrix(const QString &name, const QJsonObject &json)
{
    const QString path = m_dir->filePath(name);
    if (!TestFixtures::writeJson(path, json))
        qFatal("cannot write fixture");
    return path;
}

// The document goes through ProjectDocument::encode(), so the file has the form that openProject()
// reads. Tests for damaged files write raw bytes instead.
QString TestKelvane::writeProject(const QString &name, const QJsonObject &document)
{
    const QString path = m_dir->filePath(name);
    if (!TestFixtures::writeBytes(path, ProjectDocument::encode(document)))
        qFatal("cannot write fixture");
    return path;
}

// The two counts are independent, which lets a test build a project whose lists differ in length:
// project(6, 4) holds six matrices but settings for four. Titles, limits and comparisons are left
// out; a test that needs such a section inserts it.
QJsonObject TestKelvane::project(int matrices, int settings) const
{
    QJsonArray lms;
    QJsonArray lmSettings;
    // Each matrix gets another third argument, 1e6 for the first and 3e6 for the third, so that
    // the matrices can be told apart by content.
    for (int i = 0; i < matrices; ++i)
        lms.append(TestFixtures::loadMatrix(2, 2, 1e6 * (i + 1)));
    // Mirrored and the ratios 2.0, 3.0, ... serve as recognisable values: a test that reads them
    // back from a slot knows that they came from the entry with that index.
    for (int i = 0; i < settings; ++i)
        lmSettings.append(QJsonObject{{"m_mirrored", true}, {"m_userDefinedGearRatio", 2.0 + i}});
    return QJsonObject{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"build", "8.0.0.182"},
                       {"m_pLmJson", lms}, {"m_pLmJsonSettings", lmSettings}};
}

// Fills the given slots one import at a time.
void TestKelvane::fill(Kelvane &k, const QList<size_t> &indices)
{
    // A prompt of its own supplies the answers for these imports. saveThenChange() relies on that,
    // since it calls this again while its own prompt is alive.
    ScriptedPrompt prompt;
    for (size_t slot : indices) {
        // One file per call means one title dialog per call, so both queues are used up in step.
        // Slot 2 receives slot2.json with the title "Slot 2", and later checks identify a slot by
        // that file name.
        prompt.fileLists.enqueue({writeMatrix(QString("slot%1.json").arg(slot))});
        prompt.titles.enqueue({true, QString("Slot %1").arg(slot), ""});
        k.addFileLoadMatrix(slot);
    }
}

// Leaves the controller with a project file that holds slot 0 only and a document that also has
// slot 1. A failed save can then be recognised in two ways: the file still equals the returned
// bytes, and the project is still modified.
QByteArray TestKelvane::saveThenChange(Kelvane &k, const QString &path)
{
    fill(k, {0});
    ScriptedPrompt prompt;
    prompt.files.enqueue(path);
    if (!k.saveAs())
        qFatal("cannot save the project");
    QFile saved(path);
    const QByteArray bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    fill(k, {1});
    // Checked here because the callers test that a failed save keeps the project modified, which
    // would show nothing if it had not been modified before.
    if (!k.isModified())
        qFatal("the project is not modified");
    return bytes;
}

// Other tests write the slots 0 to 3 and "% 4" directly, so they depend on this default. The log
// is captured before the count is read, so that a complaint raised by the reading is seen.
void TestKelvane::defaultSlotCount()
{
    LogCapture log;
    QCOMPARE(Kelvane::loadMatrixCount(), size_t(4));
    QCOMPARE(log.count("invalid registry value"), 0);
}

void TestKelvane::importPlacesInOrder_data()
{
    QTest::addColumn<QList<size_t>>("filled");
    QTest::addColumn<size_t>("button");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("cancelAt");  // title dialog that is cancelled, -1 for none
    QTest::addColumn<QStringList>("expected");  // file name per slot after the import

    // The first file takes the slot of the button even if it is filled, so f0.json replaces
    // slot0.json. The others go to the next free slots: f1.json passes over slot 1 and lands in
    // slot 2, f2.json in slot 3.
    QTest::newRow("three files on slot 0 with 0 and 1 filled")
        << QList<size_t>{0, 1} << size_t(0) << 3 << -1 << QStringList{"f0.json", "slot1.json", "f1.json", "f2.json"};
    // Slot 3 takes f0.json and nothing is left for f1.json. The import does not wrap round to
    // lower slots, and the test also expects no message.
    QTest::newRow("two files on the last slot")
        << QList<size_t>{0, 1, 2} << size_t(3) << 2 << -1
        << QStringList{"slot0.json", "slot1.json", "slot2.json", "f0.json"};
    // Cancelling a title ends the import but keeps what is already placed: f0.json stays in slot
    // 0, and f2.json is not placed although an accepted title is waiting for it.
    QTest::newRow("second title cancelled")
        << QList<size_t>{} << size_t(0) << 3 << 1 << QStringList{"f0.json", "", "", ""};
    QTest::newRow("first title cancelled") << QList<size_t>{} << size_t(0) << 2 << 0 << QStringList{"", "", "", ""};
}

// The slots in "filled" are set first, then all files are passed in one selection to the button's
// slot.
void TestKelvane::importPlacesInOrder()
{
    QFETCH(QList<size_t>, filled);
    QFETCH(size_t, button);
    QFETCH(int, files);
    QFETCH(int, cancelAt);
    QFETCH(QStringList, expected);

    Kelvane k;
    k.initialize();
    fill(k, filled);

    ScriptedPrompt prompt;
    QStringList chosen;
    for (int i = 0; i < files; ++i) {
        chosen << writeMatrix(QString("f%1.json").arg(i));
        // A title is accepted unless its index equals cancelAt; with -1 no index matches and all
        // are accepted.
        prompt.titles.enqueue({i != cancelAt, QString("Title %1").arg(i), ""});
    }
    prompt.fileLists.enqueue(chosen);
    k.addFileLoadMatrix(button);

    QVERIFY(prompt.messages.isEmpty());
    for (size_t i = 0; i < 4; ++i) {
        const auto lm = k.loadMatrix(i);
        // An empty slot has no matrix object, so it is mapped to an empty name, as the expected
        // list writes it.
        const QString name = lm ? lm->fileName() : QString();
        QCOMPARE(name, expected.at(int(i)));
    }
    // The project is new and unsaved, so any filled slot makes it modified. When the first title
    // is cancelled nothing was placed, and the flag must stay clear.
    const QStringList empty{"", "", "", ""};
    QCOMPARE(k.isModified(), expected != empty);
}

// All three files are readable JSON, but the second is no valid matrix. What was placed before it
// stays, and the files after it are not tried.
void TestKelvane::importStopsAtInvalidMatrix()
{
    Kelvane k;
    k.initialize();
    QJsonObject bad = TestFixtures::loadMatrix();
    bad.insert("n-average", QJsonArray{1, 2, 3, 4, 5});
    ScriptedPrompt prompt;
    prompt.fileLists.enqueue({writeMatrix("a.json"), writeMatrix("b.json", bad), writeMatrix("c.json")});
    prompt.titles.enqueue({true, "A", ""});
    // Queued so that an import running on past b.json would find an answer and place c.json, which
    // the checks on slots 1 and 2 would then catch.
    prompt.titles.enqueue({true, "C", ""});
    LogCapture log;
    k.addFileLoadMatrix(0);
    QCOMPARE(prompt.messageTexts(), QStringList{"Datei ist keine gültige Last-Matrix."});
    QCOMPARE(prompt.messages.first().title, QString("Last-Matrix importieren"));
    QVERIFY(log.contains("Invalid load matrix passed"));
    QCOMPARE(k.loadMatrix(0)->fileName(), QString("a.json"));
    QVERIFY(!k.loadMatrix(1));
    QVERIFY(!k.loadMatrix(2));
}

// Unlike an invalid matrix, a file that is not JSON rejects the whole selection. Even a.json,
// which comes before it, is not placed.
void TestKelvane::importOfUnreadableSelectionPlacesNothing()
{
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    const QString notJson = m_dir->filePath("b.json");
    QVERIFY(TestFixtures::writeBytes(notJson, "this is not json"));
    prompt.fileLists.enqueue({writeMatrix("a.json"), notJson, writeMatrix("c.json")});
    k.addFileLoadMatrix(0);
    QCOMPARE(prompt.messages.size(), 1);
    // No title was asked for, so the bad file is noticed before the first matrix is offered to the
    // user.
    QVERIFY(prompt.titleRequests.isEmpty());
    QVERIFY(!k.loadMatrix(0));
    QVERIFY(!k.isModified());
}

void TestKelvane::untouchedProjectIsNotModified()
{
    Kelvane k;
    // The comparable document is empty until initialize() has run; afterwards even a project
    // without matrices has content.
    QVERIFY(k.comparableJson().isEmpty());  // before initialisation
    k.initialize();
    QVERIFY(!k.comparableJson().isEmpty());
    QVERIFY(!k.isModified());
    QCOMPARE(k.projectTabText(), QString("Projekt"));
    // Version and build are kept out of the comparison. A file written by another version would
    // otherwise count as modified as soon as it is opened, see oldVersionOpensUnmodified().
    QVERIFY(!k.comparableJson().contains("version"));
    QVERIFY(!k.comparableJson().contains("build"));
    QVERIFY(k.maybeSave());  // nothing to ask
}

// The flag follows the content, not the fact that something was touched: mirroring and mirroring
// back ends at the saved state and clears it again.
void TestKelvane::mirroringMarksModified()
{
    Kelvane k;
    k.initialize();
    fill(k, {0});
    ScriptedPrompt prompt;
    prompt.files.enqueue(m_dir->filePath("m.kvn"));
    QVERIFY(k.saveAs());
    QVERIFY(!k.isModified());
    // Attached after the save, so that the changes of the flag during filling and saving are not
    // counted. The two expected signals are one for setting and one for clearing.
    QSignalSpy modified(&k, &Kelvane::modifiedChanged);
    k.loadMatrix(0)->setMirrored(true);
    k.updateModifiedState();
    QVERIFY(k.isModified());
    QCOMPARE(k.projectTabText(), QString("Projekt*"));
    k.loadMatrix(0)->setMirrored(false);
    k.updateModifiedState();
    QVERIFY(!k.isModified());
    QCOMPARE(modified.count(), 2);
}

// The check after every click compares only what changed since the snapshot; its answer
// must still be that of comparing the whole document with a copy that shares nothing.
void TestKelvane::modifiedExactlyWhenTheDocumentDiffers()
{
    Kelvane k;
    k.initialize();
    // With all four slots filled, every slot index and every pair of slots used by the edits below
    // has a model to act on.
    fill(k, {0, 1, 2, 3});
    ScriptedPrompt prompt;
    prompt.files.enqueue(m_dir->filePath("edits.kvn"));
    QVERIFY(k.saveAs());
    QVERIFY(!k.isModified());
    // Writing the document to text and parsing it again yields a copy with no shared data, so the
    // comparison below has to look at the values themselves.
    const QJsonObject saved =
        QJsonDocument::fromJson(QJsonDocument(k.comparableJson()).toJson(QJsonDocument::Compact)).object();

    // Each edit flips between two values, so a run of them leaves some parts changed and
    // brings others back to their saved state.
    const QList<std::function<void(int)>> edits = {
        [&](int r) { HeatMapComparison *m = k.loadMatrixComparison()->heatMap(r % 4, (r + 1) % 4);
                     // The two sides of the pair always differ: r = 3 gives the pair (3, 0) and
                     // cell (1, 1). The cell is toggled, so the same edit a second time restores
                     // it.
                     m->setChecked(r % 2, 1, !m->isChecked(r % 2, 1)); },
        [&](int r) { HeatMapLimit *m = k.loadMatrixLimits()->heatMap(r % 4);
                     // For r = 5 this toggles cell (1, 2) of slot 1.
                     m->setChecked(1, r % 3, !m->isChecked(1, r % 3)); },
        [&](int r) { k.titleDescription()->setTitle(r % 2 ? QStringLiteral("Axes") : QString()); },
        [&](int r) { k.loadMatrixSettings()->setDescription(r % 2 ? QStringLiteral("new") : QString(), r % 4); },
        [&](int r) { k.loadMatrixComparison()->setDescription(1, 2, r % 2 ? QStringLiteral("pair") : QString()); },
        [&](int r) { k.loadMatrixLimits()->setDescription(r % 4, r % 2 ? QStringLiteral("ranges") : QString()); },
        [&](int r) { k.loadMatrix(r % 4)->setUserDefinedGearRatio(r % 2 ? 7.5 : -1); },
        [&](int r) { k.loadMatrixLimits()->setLmSelectorIndex(r % 2); },
    };
    // A fixed seed gives the same sequence of edits on each run, so a failure can be repeated.
    QRandomGenerator random(16);
    int modified = 0;
    for (int step = 0; step < 400; ++step) {
        // The first draw picks the edit, the second gives r from 0 to 7, enough for "r % 4" to
        // reach all slots and for "r % 2" to take both values.
        edits.at(int(random.bounded(quint32(edits.size()))))(int(random.bounded(8u)));
        k.updateModifiedState();
        const bool differs = k.comparableJson() != saved;
        // Compared after each step rather than at the end, so the first edit that makes the flag
        // and the document disagree stops the test.
        QCOMPARE(k.isModified(), differs);
        modified += differs;
    }
    // Both answers must have occurred. A run that was modified at every step, or at none, would
    // also pass with a flag that never changes.
    QVERIFY(modified > 0 && modified < 400);
}

// Three controllers use the same file in turn. The inner blocks destroy the first two, so neither
// still holds the project when the next one opens it.
void TestKelvane::saveAndReopen()
{
    const QString path = m_dir->filePath("saved.kvn");
    {
        Kelvane k;
        k.initialize();
        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        QVERIFY(k.saveAs());
        QCOMPARE(k.windowTitle(), "tst_kelvane - " + path);
    }
    {
        Kelvane k;
        k.initialize();
        k.openProject(path);
        QCOMPARE(k.saveLoader()->projectFileName(), path);
        // Empty slots at the end are not written: a project with four empty slots stores an empty
        // list.
        QCOMPARE(k.toJson().value("m_pLmJson").toArray().size(), 0);
        QVERIFY(!k.isModified());
        fill(k, {0, 1});
        QVERIFY(k.isModified());
        // No prompt is scripted for this save. The file name is known from opening the project, so
        // save() needs no dialog.
        QVERIFY(k.save());
        QVERIFY(!k.isModified());
    }
    Kelvane k;
    k.initialize();
    k.openProject(path);
    // The name of the imported file is stored with the project, since this controller has only
    // read the .kvn file and never seen slot1.json.
    QCOMPARE(k.loadMatrix(1)->fileName(), QString("slot1.json"));
    QVERIFY(k.hasSecondLoadMatrix());
    QVERIFY(!k.isModified());
}

// A project fills every slot first and then tells each model once: one fill of the 3D
// series, one refresh of the project view, and each comparison pair built once.
void TestKelvane::openingTellsEachModelOnce()
{
    // The expected numbers are derived from the slot count, so the test does not depend on there
    // being four slots.
    const size_t count = Kelvane::loadMatrixCount();
    const QString path = writeProject("full.kvn", project(int(count), 0));
    Kelvane k;
    k.initialize();
    QList<std::vector<size_t>> shown, refreshed;
    int shownOne = 0, refreshedOne = 0;
    QList<QPair<size_t, size_t>> pairs;
    // The counters are connected inside the handler of createNew, so they see what the opening
    // does to the models from that signal on.
    connect(&k, &Kelvane::createNew, this, [&] {
        GraphModifier *modifier = k.loadMatrixViewer()->modifier();
        connect(modifier, &GraphModifier::showLoadMatrices, this, [&](const std::vector<size_t> &i) { shown << i; });
        connect(modifier, &GraphModifier::showLoadMatrix, this, [&] { ++shownOne; });
        TitleDescription *view = k.titleDescription();
        connect(view, &TitleDescription::updateLoadMatrices, this, [&](const std::vector<size_t> &i) { refreshed << i; });
        connect(view, &TitleDescription::updateLoadMatrix, this, [&] { ++refreshedOne; });
        connect(k.loadMatrixComparison(), &LoadMatrixComparison::graphAdded, this,
                [&](size_t i, size_t j) { pairs << qMakePair(i, j); });
    });
    k.openProject(path);
    QVERIFY(!k.isModified());

    std::vector<size_t> all(count);
    std::iota(all.begin(), all.end(), size_t(0));
    // Placed, then shown as the project's 3D section says (all, as it has none).
    QCOMPARE(shown, (QList<std::vector<size_t>>{all, all}));
    // The signal for a single matrix must stay silent: the series are filled through the list
    // signal alone.
    QCOMPARE(shownOne, 0);
    QCOMPARE(refreshed, QList<std::vector<size_t>>{all});
    // The slot settings tell the project view of each slot before it holds the matrix.
    QCOMPARE(refreshedOne, int(count));
    // Pairs are ordered, (0, 1) and (1, 0) both count, so four slots give 4 * 3 = 12.
    QCOMPARE(pairs.size(), int(count * (count - 1)));
    // The right total alone could hide a pair built twice and another left out. With no pair
    // repeated and none joining a slot to itself, that cannot happen.
    for (const auto &pair : pairs) {
        QVERIFY(pair.first != pair.second);
        QCOMPARE(pairs.count(pair), 1);
    }
    // As after the slots' one-by-one import: the newly filled second slot is the other side.
    QCOMPARE(k.loadMatrixComparison()->selector1Index(), size_t(0));
    QCOMPARE(k.loadMatrixComparison()->selector2Index(), size_t(1));
}

// An older document opens without a question and takes its settings along. It is written with the
// current version from then on, yet does not count as modified.
void TestKelvane::oldVersionOpensUnmodified()
{
    QJsonObject doc = project(1, 1);
    doc.insert("version", "1.0");
    doc.remove("build");
    const QString path = writeProject("old.kvn", doc);
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    k.openProject(path);
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(k.loadMatrix(0));
    // Both values come from the first settings entry that project(1, 1) writes: mirrored, ratio
    // 2.0.
    QVERIFY(k.loadMatrix(0)->mirrored());
    QCOMPARE(k.loadMatrix(0)->userDefinedGearRatio(), 2.0);
    QVERIFY(!k.isModified());
    QCOMPARE(k.toJson().value("version").toString(), QString("V 1.1"));
}

// The first four of six matrices are loaded. The project is then marked as partially loaded,
// because saving it over its own file would lose the other two.
void TestKelvane::moreMatricesThanSlots()
{
    const QString path = writeProject("six.kvn", project(6, 4));
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    LogCapture log;
    k.openProject(path);
    for (size_t i = 0; i < 4; ++i) {
        QVERIFY(k.loadMatrix(i));
        QVERIFY(k.loadMatrix(i)->mirrored());
    }
    QVERIFY(log.contains("project contains 6 load matrices, only 4 loaded"));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().icon, UserPrompt::Icon::Warning);
    QVERIFY(prompt.messages.first().text.startsWith("Das Projekt enthält 6 Last-Matrizen"));
    QVERIFY(prompt.messages.first().text.contains("ist auf 4 begrenzt"));
    QVERIFY(k.saveLoader()->isPartiallyLoaded());

    // Saving over the file is refused: the save dialog comes, and the same file is declined.
    prompt.messages.clear();
    prompt.files.enqueue(path);
    QVERIFY(!k.save());
    QCOMPARE(prompt.saveRequests.size(), 1);
    QCOMPARE(prompt.messages.size(), 1);
    // Read from the disk and not from the controller, since the two matrices that found no slot
    // exist only in the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject onDisk = ProjectDocument::decode(file.readAll(), path);
    QCOMPARE(onDisk.value("m_pLmJson").toArray().size(), 6);
}

// Each row puts a value that is no matrix into the second place. In the last row the third matrix
// is removed as well, which checks that an empty entry at the end is kept and not cut off like an
// unused slot.
void TestKelvane::entriesThatAreNoMatrixKeepTheirSlots_data()
{
    QTest::addColumn<QJsonValue>("entry");  // slot 1 of a three-matrix project
    QTest::addColumn<bool>("last");         // the entry is the last one of the file
    QTest::newRow("empty object") << QJsonValue(QJsonObject()) << false;
    QTest::newRow("number") << QJsonValue(5) << false;
    QTest::newRow("array") << QJsonValue(QJsonArray{1, 2}) << false;
    QTest::newRow("empty object at the end") << QJsonValue(QJsonObject()) << true;
}

// Hostile or damaged entries of "m_pLmJson" must neither crash nor move the matrices after
// them into other slots (away from their titles) when the project is saved again.
void TestKelvane::entriesThatAreNoMatrixKeepTheirSlots()
{
    QFETCH(QJsonValue, entry);
    QFETCH(bool, last);
    QJsonObject doc = project(3, 3);
    // toArray() returns a copy, so the changed list has to be inserted into the document again
    // below.
    QJsonArray lms = doc.value("m_pLmJson").toArray();
    lms[1] = entry;
    if (last)
        lms.removeLast();
    doc.insert("m_pLmJson", lms);
    // Titles belong to slots by index. If the third matrix moved into the second slot, it would
    // appear under "b" instead of "c".
    doc.insert("m_pLMSettings", QJsonObject{{"m_LMTitle", QJsonArray{"a", "b", "c"}}});
    const QString path = writeProject("holes.kvn", doc);
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    k.openProject(path);
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(!k.isModified());
    // The slot does hold a matrix object, but an empty one. That differs from an unused slot,
    // where loadMatrix() gives null, and it is what keeps the place in the list when the project
    // is written.
    QVERIFY(k.loadMatrix(1));
    QVERIFY(k.loadMatrix(1)->isEmpty());
    QCOMPARE(k.loadMatrix(1)->totalSeconds(), 0.0);

    const QJsonArray written = k.toJson().value("m_pLmJson").toArray();
    const QJsonArray writtenSettings = k.toJson().value("m_pLmJsonSettings").toArray();
    // Matrices and settings are matched by index, so both lists must have the same length, with
    // the empty entry counted in each.
    QCOMPARE(writtenSettings.size(), written.size());
    QCOMPARE(written.size(), lms.size());
    QCOMPARE(written.at(1).toObject(), QJsonObject());
    if (!last) {
        QCOMPARE(written.at(2).toObject(), lms.at(2).toObject());
        QCOMPARE(k.loadMatrixSettings()->title(2), QString("c"));
    }

    // The models place the slot as filled (a range heat map, comparison pairs): every
    // section reads back after a save as it was written.
    const QJsonObject before = k.comparableJson();
    // The empty matrix has a range map of its own: three maps for three entries, two in the row
    // where the entry is the last one.
    QCOMPARE(before.value("m_pLmLimit").toObject().value("m_pLmLimitHeatMap").toArray().size(), lms.size());
    QVERIFY(before.value("m_pLmComparison").toObject().value("m_pLmComparisonHeatMap").toArray().at(0).toArray().at(1).isObject());
    prompt.files.enqueue(m_dir->filePath("holes-saved.kvn"));
    QVERIFY(k.saveAs());
    k.saveLoader()->closeProject();  // releases the file
    Kelvane reopened;
    reopened.initialize();
    reopened.openProject(m_dir->filePath("holes-saved.kvn"));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(!reopened.isModified());
    QCOMPARE(reopened.comparableJson(), before);
}

// "%1" in the expected text stands for the path, which is known only when the test runs.
void TestKelvane::openErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    // Empty content means that the test writes no file at all.
    QTest::newRow("missing") << "missing.kvn" << QByteArray() << "Projekt %1 wurde nicht gefunden.";
    QTest::newRow("garbage") << "garbage.kvn" << QByteArray("garbage") << "Die Datei %1 ist keine gültige Projektdatei (*.kvn).";
    // The file is encoded as a project would be, but the document inside is a single load matrix.
    QTest::newRow("a load matrix")
        << "lm.kvn" << ProjectDocument::encode(TestFixtures::loadMatrix())
        << "Die Datei %1 ist keine gültige Projektdatei (*.kvn).";
    // One bucket above the limit, in the second matrix only. The first one is valid, so the row
    // shows that a single oversized matrix rejects the whole project, whereas an entry that is no
    // matrix merely leaves its slot empty.
    const int beyond = LoadMatrixJson::kMaxBucketCount + 1;
    QTest::newRow("a matrix of more buckets than allowed")
        << "large.kvn"
        << ProjectDocument::encode(QJsonObject{
               {"id", "KelvaneProject"},
               {"m_pLmJson", QJsonArray{TestFixtures::loadMatrix(), TestFixtures::loadMatrix(3, beyond)}}})
        << "Die Datei %1 ist keine gültige Projektdatei (*.kvn).";
}

// A failed opening must leave the current project as it was, unsaved changes included.
void TestKelvane::openErrors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    const QString path = m_dir->filePath(file);
    if (!content.isEmpty())
        QVERIFY(TestFixtures::writeBytes(path, content));
    Kelvane k;
    k.initialize();
    // Makes the project modified, so that a question about saving could come up at all.
    fill(k, {0});
    const QJsonObject before = k.comparableJson();
    ScriptedPrompt prompt;
    k.openProject(path);
    // The one message is the error. The question whether to save the current project is not asked
    // for a file that cannot be opened.
    QCOMPARE(prompt.messages.size(), 1);
    QVERIFY2(prompt.messages.first().text.startsWith(text.arg(QDir::toNativeSeparators(path))),
             qPrintable(prompt.messages.first().text));
    QCOMPARE(prompt.messages.first().title, QString("Projekt öffnen"));
    QCOMPARE(k.comparableJson(), before);
    QVERIFY(k.isModified());
}

// The prompt is created after the first opening, so it records the second one alone. That one is
// answered with an information and not a warning.
void TestKelvane::alreadyOpen()
{
    const QString path = writeProject("open.kvn", project(1, 1));
    Kelvane k;
    k.initialize();
    k.openProject(path);
    ScriptedPrompt prompt;
    k.openProject(path);
    QCOMPARE(prompt.messageTexts(),
             QStringList{QString("Projekt %1 ist bereits geöffnet.").arg(QDir::toNativeSeparators(path))});
    QCOMPARE(prompt.messages.first().icon, UserPrompt::Icon::Information);
}

// The other file is valid and gets opened before the question about the current project is asked.
// Cancelling therefore has to undo that opening as well as keep the slots.
void TestKelvane::cancelInSavePromptKeepsProject()
{
    const QString other = writeProject("other.kvn", project(2, 2));
    Kelvane k;
    k.initialize();
    fill(k, {0});
    ScriptedPrompt prompt;
    prompt.buttons.enqueue(UserPrompt::Cancel);
    k.openProject(other);
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().title, QString("Projekt wurde geändert"));
    QCOMPARE(prompt.messages.first().defaultButton, UserPrompt::Cancel);
    QCOMPARE(k.loadMatrix(0)->fileName(), QString("slot0.json"));
    QVERIFY(!k.loadMatrix(1));
    // The current project was never saved, so its file name must still be empty and not that of
    // the file just declined.
    QVERIFY(k.saveLoader()->projectFileName().isEmpty());
    // The newly opened file was released again.
    ProjectFileLock lock;
    // The controller is still alive here, so this lock can be had only if cancelling gave the file
    // free.
    QCOMPARE(lock.openExisting(other), ProjectFileLock::Opened);
}

// "result" tells whether the caller may go on, "saved" whether a file was written. Closing the box
// without a button counts as cancelling, and "no" goes on without saving.
void TestKelvane::maybeSaveAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no") << int(UserPrompt::No) << true << false;
    QTest::newRow("cancel") << int(UserPrompt::Cancel) << false << false;
    QTest::newRow("closed") << int(UserPrompt::NoButton) << false << false;
    QTest::newRow("yes") << int(UserPrompt::Yes) << true << true;
}

void TestKelvane::maybeSaveAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(bool, saved);
    Kelvane k;
    k.initialize();
    fill(k, {0});
    ScriptedPrompt prompt;
    prompt.buttons.enqueue(UserPrompt::Button(answer));
    const QString path = m_dir->filePath("asked.kvn");
    // The project has no file yet, so "yes" leads to the save dialog, which takes this name. For
    // the other answers it stays in the queue unused.
    prompt.files.enqueue(path);
    QCOMPARE(k.maybeSave(), result);
    QCOMPARE(QFile::exists(path), saved);
    // Answering "no" does not clear the flag; only a completed save does.
    QCOMPARE(k.isModified(), !saved);
}

namespace {

// Writing a new content into the files named fails with `error`, as on a full disk, where
// putting the previous content back into its place still works: of the writes into such a
// file the first, third, ... fail. Other files are written.
void failWritesInto(const QStringList &paths, int error)
{
    // The hook runs long after this function has returned, so the counters are held by a shared
    // pointer that the hook keeps alive. Copies of the hook share the same counts.
    auto counts = std::make_shared<QHash<QString, int>>();
    FileFaults::setHook([paths, error, counts](FileFaults::Step step, const QString &path) {
        // Returning 0 lets a step go ahead, another value makes it fail with that error. Paths are
        // compared as strings, so they must be spelled as the save passes them on.
        if (step != FileFaults::Step::ProjectWrite || !paths.contains(path))
            return 0;
        // Counted per file: write 1 fails, write 2, which puts the old content back, succeeds, and
        // write 3, the next attempt to save, fails again.
        return ++(*counts)[path] % 2 == 1 ? error : 0;
    });
}

// A missing file and an empty one both give an empty array. failedSaveIsReported() uses this for
// the deleted file.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString failedWriteText(const QString &path, const QString &reason)
{
    // Both values are filled in by one call of arg(), so a "%1" or "%2" inside the path is not
    // taken for a placeholder.
    return QString("Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

// A save command whose write fails says so, with the file and the system's reason, and
// the project stays open and modified; the file keeps what it held.
void TestKelvane::failedSaveIsReported_data()
{
    // The command decides which call is made and which file is made to fail; the error is the
    // errno value that the hook returns.
    QTest::addColumn<QString>("command"); // "save", "save as" or "save after the file was deleted"
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("save, disk full") << "save" << int(ENOSPC)
                                     << "Auf dem Datenträger ist nicht genügend Speicherplatz frei.";
    QTest::newRow("save, quota") << "save" << int(EDQUOT) << "Ihr Speicherkontingent auf dem Datenträger ist erschöpft.";
    // For an error without a sentence of its own the message falls back to the number and the
    // symbol, here 18 and EXDEV.
    QTest::newRow("save, an error without a text") << "save" << int(EXDEV) << "Systemfehler 18 (EXDEV).";
    QTest::newRow("save as, input/output error")
        << "save as" << int(EIO) << "Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.";
    QTest::newRow("deleted, then disk full") << "save after the file was deleted" << int(ENOSPC)
                                             << "Auf dem Datenträger ist nicht genügend Speicherplatz frei.";
}

void TestKelvane::failedSaveIsReported()
{
    QFETCH(QString, command);
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath("project.kvn");
    const QString other = m_dir->filePath("other.kvn");
    Kelvane k;
    k.initialize();
    const QByteArray before = saveThenChange(k, path);
    // With its file gone the project can no longer be saved in place: save() shows a message first
    // and then asks for a name.
    if (command == "save after the file was deleted")
        QVERIFY(QFile::remove(path));

    ScriptedPrompt prompt;
    const QString target = command == "save as" ? other : path;
    // Used by "save as" and by the save after the deletion. A plain save knows its file and leaves
    // this name in the queue.
    prompt.files.enqueue(target);
    failWritesInto({target}, error);
    LogCapture log;
    QVERIFY(!(command == "save as" ? k.saveAs() : k.save()));
    QVERIFY(log.contains("Failed to write project file:"));
    const UserPrompt::Message &shown = prompt.messages.last();
    // After the deletion there are two messages, the one about the missing file and the failure.
    // In the other rows the failure is the only one, so it is the last one in each case.
    QCOMPARE(prompt.messages.size(), command == "save after the file was deleted" ? 2 : 1);
    QCOMPARE(shown.icon, UserPrompt::Icon::Warning);
    QCOMPARE(shown.title, QString("Projekt speichern"));
    QCOMPARE(shown.text, failedWriteText(target, reason));
    QCOMPARE(shown.informativeText, QString("Das Projekt bleibt geöffnet und ist nicht gespeichert."));
    QCOMPARE(shown.buttons, UserPrompt::Buttons(UserPrompt::Ok));
    QVERIFY(k.isModified());
    // A failed "save as" must not switch the project to the new name, and the check on the other
    // file below shows that it leaves nothing behind there.
    QCOMPARE(k.saveLoader()->projectFileName(), path);
    QCOMPARE(contentOf(path), command == "save after the file was deleted" ? QByteArray() : before);
    QVERIFY(!QFile::exists(other));

    // Once the disk takes it again, the same command saves, with no warning of a failure.
    FileFaults::clearHook();
    // "shown" refers into this list and must not be used from here on.
    prompt.messages.clear();
    // Drops the name that a plain save left unused, so that each command starts its second attempt
    // with exactly one name.
    prompt.files.clear();
    prompt.files.enqueue(target);
    QVERIFY(command == "save as" ? k.saveAs() : k.save());
    // Other messages are allowed, because the save after the deletion may report the missing file
    // again.
    for (const UserPrompt::Message &message : prompt.messages)
        QVERIFY2(!message.text.startsWith("Das Projekt konnte nicht"), qPrintable(message.text));
    QVERIFY(!k.isModified());
}

// Closing (or replacing) a modified project whose save fails: the warning offers to save
// under another name, to discard the changes or to stay.
void TestKelvane::failedSaveWhenClosing_data()
{
    // Each answer belongs to one warning, and each name to one save dialog opened from a warning.
    // "closes" is the expected result of maybeSave().
    QTest::addColumn<QList<int>>("answers"); // to the warnings, in order
    QTest::addColumn<QStringList>("names");  // chosen in the save dialogs after the first
    QTest::addColumn<bool>("otherFails");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("savedElsewhere");
    const int save = UserPrompt::Save;
    const int discard = UserPrompt::Discard;
    const int cancel = UserPrompt::Cancel;
    QTest::newRow("discard") << QList<int>{discard} << QStringList() << false << true << false;
    QTest::newRow("stay") << QList<int>{cancel} << QStringList() << false << false << false;
    QTest::newRow("box closed") << QList<int>{int(UserPrompt::NoButton)} << QStringList() << false << false << false;
    QTest::newRow("saved elsewhere") << QList<int>{save} << QStringList{"other"} << false << true << true;
    // The user chooses to save elsewhere, but no name is queued, so the dialog counts as
    // cancelled. That means staying with the project, with no second warning.
    QTest::newRow("save dialog cancelled") << QList<int>{save} << QStringList() << false << false << false;
    // Two answers for two warnings: the first is about the project file, the second about the
    // other name, which fails as well.
    QTest::newRow("elsewhere fails too, then discard")
        << QList<int>{save, discard} << QStringList{"other"} << true << true << false;
    QTest::newRow("elsewhere fails too, then stay")
        << QList<int>{save, cancel} << QStringList{"other"} << true << false << false;
}

void TestKelvane::failedSaveWhenClosing()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, names);
    QFETCH(bool, otherFails);
    QFETCH(bool, closes);
    QFETCH(bool, savedElsewhere);
    const QString path = m_dir->filePath("project.kvn");
    const QString other = m_dir->filePath("other.kvn");
    Kelvane k;
    k.initialize();
    const QByteArray before = saveThenChange(k, path);

    ScriptedPrompt prompt;
    // The first answer goes to the question whether to save; the ones queued after it go to the
    // warnings.
    prompt.buttons.enqueue(UserPrompt::Yes); // "Sollen die Änderungen … gespeichert werden?"
    for (int answer : answers)
        prompt.buttons.enqueue(UserPrompt::Button(answer));
    for (const QString &name : names)
        prompt.files.enqueue(m_dir->filePath(name + ".kvn"));
    failWritesInto(otherFails ? QStringList{path, other} : QStringList{path}, ENOSPC);
    QCOMPARE(k.maybeSave(), closes);

    // One question plus one warning per answer: "save, discard" gives three messages.
    QCOMPARE(prompt.messages.size(), 1 + answers.size());
    QCOMPARE(prompt.messages[0].title, QString("Projekt wurde geändert"));
    for (int i = 1; i < prompt.messages.size(); ++i) {
        const UserPrompt::Message &shown = prompt.messages[i];
        QCOMPARE(shown.icon, UserPrompt::Icon::Warning);
        QCOMPARE(shown.title, QString("Projekt speichern"));
        // The first warning names the project's own file. A later one can only come from the save
        // under the other name, so it names that file.
        QCOMPARE(shown.text, failedWriteText(i == 1 ? path : other,
                                             "Auf dem Datenträger ist nicht genügend Speicherplatz frei."));
        QCOMPARE(shown.informativeText,
                 QString("Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen speichern, die "
                         "Änderungen verwerfen oder zum Projekt zurückkehren."));
        QCOMPARE(shown.buttons, UserPrompt::Save | UserPrompt::Discard | UserPrompt::Cancel);
        QCOMPARE(shown.defaultButton, UserPrompt::Save);
        const QList<QPair<UserPrompt::Button, QString>> texts{{UserPrompt::Save, "Speichern unter…"},
                                                              {UserPrompt::Discard, "Änderungen verwerfen"},
                                                              {UserPrompt::Cancel, "Zurück zum Projekt"}};
        QCOMPARE(shown.buttonTexts, texts);
    }
    // The old file keeps its content in every row, also when the project was saved elsewhere.
    QCOMPARE(contentOf(path), before);
    QCOMPARE(QFile::exists(other), savedElsewhere);
    // Discarding lets the project close but leaves the flag set. Only the save under the other
    // name clears it, and only then does the project take over that name.
    QCOMPARE(k.isModified(), !savedElsewhere);
    QCOMPARE(k.saveLoader()->projectFileName(), savedElsewhere ? other : path);
}

// Three unusable files are opened directly into slot 0. A wrong id and a missing field give the
// same message, whereas text that is not JSON gives none.
void TestKelvane::openLoadMatrixRejectsWrongId()
{
    QJsonObject other = TestFixtures::loadMatrix();
    other.insert("id", "SomethingElse");
    Kelvane k;
    k.initialize();
    ScriptedPrompt prompt;
    k.openLoadMatrix(writeMatrix("other.json", other), 0);
    QCOMPARE(prompt.messageTexts(), QStringList{"Datei ist keine gültige Last-Matrix."});
    QVERIFY(!k.loadMatrix(0));

    prompt.messages.clear();
    // The id is right this time, but a required field is missing, so the content is checked as
    // well as the id.
    QJsonObject invalid = TestFixtures::loadMatrix();
    invalid.remove("t-reference");
    k.openLoadMatrix(writeMatrix("invalid.json", invalid), 0);
    QCOMPARE(prompt.messageTexts(), QStringList{"Datei ist keine gültige Last-Matrix."});
    QVERIFY(prompt.titleRequests.isEmpty());

    prompt.messages.clear();
    QVERIFY(TestFixtures::writeBytes(m_dir->filePath("broken.json"), "{"));
    k.openLoadMatrix(m_dir->filePath("broken.json"), 0);
    QVERIFY(prompt.messages.isEmpty());  // only logged

    // A slot beyond the last one is no slot: no title dialog for a matrix that cannot go in.
    k.openLoadMatrix(writeMatrix("valid.json"), Kelvane::loadMatrixCount());
    // The recorded title requests were not cleared in between, so this covers all the calls above
    // too.
    QVERIFY(prompt.titleRequests.isEmpty());
    QVERIFY(prompt.messages.isEmpty());
}

// The signal carries the index of the next slot to offer, so filling slot 0 reports 1.
void TestKelvane::tabEnabling()
{
    Kelvane k;
    k.initialize();
    QSignalSpy next(&k, &Kelvane::showLoadMatrix);
    fill(k, {0});
    QVERIFY(k.hasLoadMatrix());
    QVERIFY(!k.hasSecondLoadMatrix());
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.first().first().value<size_t>(), size_t(1));
    // Slots 1 and 2 add one signal each and slot 3 adds none, which makes three with the one from
    // slot 0.
    fill(k, {1, 2, 3});
    QVERIFY(k.hasSecondLoadMatrix());
    QCOMPARE(next.count(), 3);  // the last slot offers no next one
    ScriptedPrompt prompt;
    // The project is modified, so newProject() asks whether to save it. "No" lets it go on and
    // empty the slots.
    prompt.buttons.enqueue(UserPrompt::No);
    k.newProject();
    QVERIFY(!k.hasLoadMatrix());
}

QTEST_MAIN(TestKelvane)
#include "tst_kelvane.moc"
