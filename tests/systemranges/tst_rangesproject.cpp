/*
 * Drives a whole Kelvane document through the system ranges: projects are opened from the built-in
 * samples or from JSON that the tests write, changed through LoadMatrixLimits, saved and reopened.
 * State is compared at two levels, as the JSON of toJson and as what a LoadMatrixLimitsUI built on
 * the same limits shows. A ScriptedPrompt answers the questions asked on the way, so its answers
 * must be queued before the call that asks. The tests share the installed catalogs and one
 * temporary directory, while each builds its own Kelvane, which needs initialize before a project
 * is opened.
 */
#include "catalogtestsupport.h"
#include "common/utilities.h"
#include "widgets/elidedcombobox.h"
#include "widgets/numericsortproxymodel.h"
#include "widgets/singlevalueselectionview.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/rangefiguresui.h"
#include "systemranges/sizingpanelui.h"
#include "widgets/figurerowsui.h"
#include "widgets/limitedtextedit.h"
#include "testfixtures.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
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
    void samplesGiveTheVerdictsOfTheirNames_data();
    void samplesGiveTheVerdictsOfTheirNames();
    void sizingMarginsAreSaved();
    void sizingSectionStandsApart();
    void gearRatioConfirmedWhileOpeningMarksModified_data();
    void gearRatioConfirmedWhileOpeningMarksModified();
    void mirroringMirrorsTheMarks();
    void languageChangeReachesTheTab();
    void oversizedAndRaggedMatricesOpenIntoTheTab();
    void selectorOfAnEmptySlotShowsAFilledOne_data();
    void selectorOfAnEmptySlotShowsAFilledOne();
    void slotPageBuiltLaterShowsWhatChangedMeanwhile();

private:
    QString writeProject(const QString &name, const QJsonObject &document);
    // Holds the projects the tests write and is removed together with the test object. The tests
    // use different file names in it, so no test reads the project of another.
    QTemporaryDir m_dir;
};

// Qt Test runs this before the first test and skips the tests if a check here fails. Catalogs are
// therefore in place before any Kelvane is created.
void TestRangesProject::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(CatalogTest::installCatalogs(CatalogTest::programCatalogDir()));
}

void TestRangesProject::cleanupTestCase()
{
    CatalogTest::removeInstalledCatalogs();
}

// Encodes the document as the project format expects, writes it below m_dir and returns the full
// path for openProject. A failed write ends the whole run through qFatal, since QVERIFY returns
// without a value and can't be used in a function that returns a QString.
QString TestRangesProject::writeProject(const QString &name, const QJsonObject &document)
{
    const QString path = m_dir.filePath(name);
    if (!TestFixtures::writeBytes(path, ProjectDocument::encode(document)))
        qFatal("cannot write fixture");
    return path;
}

// Makes nine rows, three languages times three samples. The row "de Sample aging axis.kvn", for
// example, opens ":/ressources/Samples/de/Sample aging axis.kvn"; the spelling "ressources" is
// part of the resource path.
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
    // The last slot has to be filled, as the loop below expects a heat map in all four.
    QVERIFY(k.loadMatrix(3));
    for (size_t slot = 0; slot < 4; ++slot) {
        const HeatMapLimit *map = limits->heatMap(slot);
        QVERIFY(map);
        QVERIFY2(map->driveRangeShown() && map->motorRangeShown() && map->gearBoxRangeShown(),
                 qPrintable(QStringLiteral("slot %1").arg(slot)));
        QVERIFY(!map->driveManual() && !map->motorManual());
        // The index ranges are measured in cells and may end inside one. On a grid of 31 torque
        // rows the pair (0, 31) is the frame and fails, while (4.2, 26.8) passes: both ends lie
        // inside and the width of 22.6 is more than one cell. The drive controller is checked
        // along torque only, motor and gearbox along both axes.
        const int t = map->torqueCount();
        const int n = map->speedCount();
        // Every range is a real rectangle inside the grid, not its frame.
        for (const auto &range : {map->driveTorqueIndexRange(), map->motorTorqueIndexRange(),
                                  map->gearBoxTorqueIndexRange()})
            QVERIFY(range.first > 0.0 && range.second < t && range.second - range.first > 1.0);
        for (const auto &range : {map->motorSpeedIndexRange(), map->gearBoxSpeedIndexRange()})
            QVERIFY(range.first > 0.0 && range.second < n && range.second - range.first > 1.0);
    }
    // Opening a sample and forming its ranges must not count as an edit, or closing an untouched
    // sample would ask to save it.
    QVERIFY(!k.isModified());
}

// Changes slot 2 in one controller, saves it, and reads the file with a second one. The first
// controller is gone by then, so whatever the second shows came through the file.
void TestRangesProject::rangesAndMarksAreSaved()
{
    const QString path = m_dir.filePath("ranges.kvn");
    QJsonObject section;
    {
        Kelvane k;
        k.initialize();
        k.openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample system ranges.kvn"));
        LoadMatrixLimits *limits = k.loadMatrixLimits();
        // Selecting comes first: markOutOfBounds and selectedSettings take no slot and work on the
        // selected one. The number 2 also makes the saved selector differ from the first slot.
        limits->setLmSelectorIndex(2);
        limits->markOutOfBounds();
        limits->selectedSettings()->setCustomGearBoxTorque2(123);
        limits->updateLimits(2);
        limits->setDescription(2, QStringLiteral("Spitzen beim Anfahren"));
        k.updateModifiedState();
        QVERIFY(k.isModified());
        // Taken before saving and declared outside the block, so that it can be compared after the
        // controller that produced it is gone.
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
    // Equal sections alone would not show that a value had been left out of both, so the selector,
    // the limit of 123 and the marks are also read from the reopened model.
    QCOMPARE(k.loadMatrixLimits()->selectorIndex(), size_t(2));
    QCOMPARE(k.loadMatrixLimits()->heatMap(2)->gearBoxTorqueLimit(), 123.0);
    QVERIFY(k.loadMatrixLimits()->heatMap(2)->hasMarks());
}

void TestRangesProject::samplesGiveTheVerdictsOfTheirNames_data()
{
    QTest::addColumn<QString>("path");
    for (const char *lang : {"de", "en", "fr"})
        QTest::newRow(lang) << QStringLiteral(":/ressources/Samples/%1/Sample system ranges.kvn").arg(lang);
}

void TestRangesProject::samplesGiveTheVerdictsOfTheirNames()
{
    // Inside, at the limit, torque too high, speed too high.
    QFETCH(QString, path);
    Kelvane k;
    k.initialize();
    k.openSampleProject(path);
    const LoadMatrixSizing *sizing = k.loadMatrixLimits()->sizing();
    using Verdict = SlotSizing::Verdict;
    using Kind = SlotSizing::Kind;
    // Slots 2 and 3 are both Over as a whole, so their single figures have to tell them apart: in
    // slot 2 the peak torque is Over and the speed Within, in slot 3 the speed is Over and the
    // peak torque only Tight.
    QCOMPARE(sizing->result(0).verdict(), Verdict::Within);
    QCOMPARE(sizing->result(1).verdict(), Verdict::Tight);
    QCOMPARE(sizing->result(2).verdict(), Verdict::Over);
    QCOMPARE(sizing->result(2).figure(Kind::PeakTorque).verdict, Verdict::Over);
    QCOMPARE(sizing->result(2).figure(Kind::Speed).verdict, Verdict::Within);
    QCOMPARE(sizing->result(3).verdict(), Verdict::Over);
    QCOMPARE(sizing->result(3).figure(Kind::Speed).verdict, Verdict::Over);
    QCOMPARE(sizing->result(3).figure(Kind::PeakTorque).verdict, Verdict::Tight);
    // A verdict counts here only if all figures behind it could be formed; otherwise a slot might
    // get the expected verdict from fewer values than it should have.
    for (size_t slot = 0; slot < 4; ++slot) {
        for (const SlotSizing::Figure &f : sizing->result(slot).figures())
            QVERIFY2(f.isFormed(), qPrintable(QString("slot %1, figure %2").arg(slot).arg(int(f.kind))));
    }
}

void TestRangesProject::sizingMarginsAreSaved()
{
    const QString path = m_dir.filePath("margins.kvn");
    {
        Kelvane k;
        k.initialize();
        k.openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample system ranges.kvn"));
        QVERIFY(!k.isModified());
        // The starting margins are pinned because the next step depends on them: with 0.3 the
        // first slot's 0.39 is not oversized, with 0.4 it is, since 0.39 < 0.4. The same slot thus
        // changes its verdict through the margins alone.
        QCOMPARE(k.toJson().value("m_pLmSizing").toObject(),
                 QJsonObject({{"m_TightMargin", 0.8}, {"m_OversizedMargin", 0.3}}));
        // A thermal utilisation of 0.39 is oversized below 40 %.
        QVERIFY(k.loadMatrixLimits()->sizing()->setMargins(0.9, 0.4));
        k.updateModifiedState();
        QVERIFY(k.isModified());
        QCOMPARE(k.loadMatrixLimits()->sizing()->result(0).verdict(), SlotSizing::Verdict::Oversized);
        ScriptedPrompt prompt;
        prompt.files.enqueue(path);
        QVERIFY(k.saveAs());
    }
    Kelvane k;
    k.initialize();
    k.openProject(path);
    QVERIFY(!k.isModified());
    QCOMPARE(k.loadMatrixLimits()->sizing()->margins().tight(), 0.9);
    QCOMPARE(k.loadMatrixLimits()->sizing()->margins().oversized(), 0.4);
    // The verdict is not just a stored text: it has to follow from the margins read back, which
    // shows that the sizing is formed again with them after opening.
    QCOMPARE(k.loadMatrixLimits()->sizing()->result(0).verdict(), SlotSizing::Verdict::Oversized);
}

void TestRangesProject::sizingSectionStandsApart()
{
    // A project of an older program has no sizing section, and an older program skips it:
    // with it or without it, every other section reads and writes the same.
    Kelvane older;
    older.initialize();
    older.openSampleProject(QStringLiteral(":/ressources/Samples/en/Sample system ranges.kvn"));
    // The baseline is what the program itself writes, less the sizing section. Any later
    // difference from it comes from reading or writing and not from a hand-made document.
    QJsonObject document = older.toJson();
    document.remove("m_pLmSizing");
    // Both margins differ from the defaults of 0.8 and 0.3, so a section that was skipped and
    // replaced by defaults would be noticed.
    const QJsonObject section{{"m_TightMargin", 0.95}, {"m_OversizedMargin", 0.1}};
    QJsonObject withSection = document;
    withSection.insert("m_pLmSizing", section);

    const QString path = writeProject("with-section.kvn", withSection);
    QJsonObject reread;
    {
        Kelvane k;
        k.initialize();
        k.openProject(path);
        QVERIFY(!k.isModified());
        reread = k.toJson();
        QCOMPARE(reread.value("m_pLmSizing").toObject(), section);
        // No prompt is scripted: the project has its path from openProject, and save writes back
        // to that file, which is read again below.
        QVERIFY(k.save());
    }
    QJsonObject others = reread;
    others.remove("m_pLmSizing");
    QCOMPARE(others, document);
    // Saved back, the file holds the section as it was and the rest unchanged.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject saved = ProjectDocument::decode(file.readAll(), path);
    QCOMPARE(saved.value("m_pLmSizing").toObject(), section);
    saved.remove("m_pLmSizing");
    QCOMPARE(saved, document);

    // Without the section, the defaults, and the project is not changed by opening it.
    Kelvane k;
    k.initialize();
    k.openProject(writeProject("without-section.kvn", document));
    // Filling in the missing margins must not mark the project as modified, or each project
    // without the section would ask to be saved after merely being opened.
    QVERIFY(!k.isModified());
    QCOMPARE(k.loadMatrixLimits()->sizing()->margins(), SizingMargins());
}

void TestRangesProject::gearRatioConfirmedWhileOpeningMarksModified_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// The matrix brings a gear ratio of 0 and the settings hold -1, so the controller has to ask while
// it reads the project. It offers 12.0 as the derived ratio. The scripted answer is 12.5 so that
// the result shows which one was taken: confirming gives 12.5 and a modified project, cancelling
// gives 12.0 and an unmodified one.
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
    // A bool is written as 1 or 0, so the two rows use older-1.kvn and older-0.kvn and don't share
    // a file.
    const QString path = writeProject(QStringLiteral("older-%1.kvn").arg(confirm), document);
    ScriptedPrompt prompt;
    // Stands outside the block so that one prompt counts the requests of both controllers. The
    // cancelled row carries 12.5 as well, which must then be ignored.
    prompt.gearRatios.enqueue({confirm, 12.5});
    {
        Kelvane k;
        k.initialize();
        k.openProject(path);
        QCOMPARE(prompt.gearRatioRequests.size(), 1);
        QCOMPARE(prompt.gearRatioRequests.first().derivedRatio, 12.0);
        QCOMPARE(k.loadMatrixLimits()->heatMap(0)->gearRatio(), confirm ? 12.5 : 12.0);
        QCOMPARE(k.isModified(), confirm);
        // Nothing was modified in the cancelled row, so there is nothing to save and reopen.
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
    // Still the one request from the first opening. A second question would raise the count to 2.
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    QCOMPARE(reopened.loadMatrix(0)->gearRatio(), 12.5);
    QVERIFY(!reopened.isModified());
}

// The first sample matrix has 31 × 21 cells, and mirroring turns both axes round: torque index t
// becomes 30 - t and speed index n becomes 20 - n. The mark at (0, 0) therefore lands at (30, 20).
// The second check makes sure that it moved and was not copied.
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
    // Exactly one signal per change: none would leave the old texts standing, more would make the
    // views translate themselves repeatedly.
    QCOMPARE(retranslate.count(), 1);
}

using TestFixtures::raggedLoadMatrix;
using TestFixtures::withCounts;

namespace {

// Every mark of the 31 × 21 mark array set.
QJsonObject allMarks()
{
    // The outer array runs over torque and the inner one over speed. The size is that of the mark
    // array and does not depend on the load matrix in the slot.
    QJsonArray grid;
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        for (int n = 0; n < 21; ++n)
            row.append(true);
        grid.append(row);
    }
    return QJsonObject{{"m_checkedArray", grid}};
}

} // namespace

// Matrices read from a project are not validated again: the tab takes them as they come,
// with a section that marks every cell of the mark array.
void TestRangesProject::oversizedAndRaggedMatricesOpenIntoTheTab()
{
    // Each slot brings a different problem: more cells than the mark array has, a ragged matrix
    // that claims 2e9 buckets per axis, a proper 3 × 4 matrix with the same claim, and a 4 × 3
    // matrix whose torque limits fall while its reference is negative. The product of two such
    // counts, 4e18, doesn't fit in 32 bits, so claimed counts must not size a loop or a buffer as
    // they stand.
    const QJsonArray matrices{TestFixtures::loadMatrix(40, 30), withCounts(raggedLoadMatrix(), 2e9, 2e9),
                              withCounts(TestFixtures::loadMatrix(3, 4), 2e9, 2e9),
                              [] {
                                  QJsonObject o = TestFixtures::loadMatrix(4, 3);
                                  o.insert("t-limits", QJsonArray{2.5, 1.25, 0.5, 0.25});
                                  o.insert("t-reference", -264.4);
                                  return o;
                              }()};
    const QJsonObject section{{"m_pLmLimitHeatMap", QJsonArray{allMarks(), allMarks(), allMarks(), allMarks()}},
                              {"m_pLmSelector", 1}};
    const QJsonObject document{{"id", "KelvaneProject"},
                               {"version", "V 1.1"},
                               {"m_pLmJson", matrices},
                               {"m_pLmLimit", section}};
    const QString path = writeProject(QStringLiteral("oversized.kvn"), document);
    // The grids expected from these matrices. 40 × 30 is cut to the 31 × 21 of the mark array, and
    // the ragged matrix ends at the same bound. The third stays at 3 × 4 despite its claim of 2e9,
    // so the cells present limit the grid too.
    const int torqueCells[] = {31, 31, 3, 4};
    const int speedCells[] = {21, 21, 4, 3};

    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openProject(path);
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    QCOMPARE(limits->selectorIndex(), size_t(1));
    // A view built after the project was read lists every marked cell of each grid, and
    // only those.
    LoadMatrixLimitsUI view(limits);
    for (size_t slot = 0; slot < 4; ++slot) {
        const HeatMapLimit *map = limits->heatMap(slot);
        QVERIFY(map);
        QCOMPARE(map->torqueCount(), torqueCells[slot]);
        QCOMPARE(map->speedCount(), speedCells[slot]);
        const SingleValueSelectionView *table = view.table(slot);
        // All 651 marks of the array are set, but the table may list just those inside the grid:
        // 651 rows for slot 0 and 12 for the 3 × 4 matrix in slot 2.
        QCOMPARE(table->rowCount(), torqueCells[slot] * speedCells[slot]);
        for (int row = 0; row < table->rowCount(); ++row) {
            // Columns 0 and 1 hold the torque and speed index. They are read as raw numbers,
            // because the displayed text may be formatted. The comparison is unsigned, so a
            // negative index turned into a huge value would fail as well.
            const QStandardItemModel *model = table->model();
            QVERIFY(model->item(row, 0)->data(NumericSortProxyModel::RawValueRole).toULongLong()
                    < qulonglong(torqueCells[slot]));
            QVERIFY(model->item(row, 1)->data(NumericSortProxyModel::RawValueRole).toULongLong()
                    < qulonglong(speedCells[slot]));
        }
    }

    for (size_t slot = 0; slot < 4; ++slot) {
        // The calls below without a slot number work on the selected slot, so the selector has to
        // move before the marks are cleared and the settings are fetched.
        limits->setLmSelectorIndex(slot);
        const int t = torqueCells[slot];
        const int n = speedCells[slot];
        limits->resetMarked();
        QCOMPARE(view.table(slot)->rowCount(), 0);
        LmLimitSettings *s = limits->selectedSettings();
        s->setDriveLimitId(LmLimitSettings::kManualId);
        s->setMotorLimitId(LmLimitSettings::kManualId);
        s->setCustomMotorTorque1(40);
        s->setCustomMotorCurrent(40);
        s->setCustomMotorSpeed1(1200);
        s->setCustomDriveCurrent(60);
        s->setCustomGearBoxTorque2(150);
        s->setCustomGearBoxSpeed1(800);
        s->setDriveLimitEnable(true);
        s->setMotorLimitEnable(true);
        s->setGearBoxLimitEnable(true);
        // Brings the new settings into the slot's heat map. It has to run before markOutOfBounds,
        // which marks cells by the limits held there.
        limits->updateLimits(slot);
        limits->markOutOfBounds();
        // How many cells lie outside differs from grid to grid, so only the upper bound is
        // checked, such as 12 rows for 3 × 4 cells.
        QVERIFY(view.table(slot)->rowCount() <= t * n);

        // The item of the slot draws its grid and frames and hits its far corner.
        HeatMapLimitUI *item = view.heatMapItem(slot);
        QVERIFY(item);
        // Fixes the scale before the size is read, so that the image matches the layout that gets
        // painted. The extra pixel makes up for a fraction lost when the size is rounded.
        item->setLayoutScale(1.0);
        QImage image(item->boundingRect().size().toSize() + QSize(1, 1), QImage::Format_RGB32);
        QPainter painter(&image);
        item->paint(&painter, nullptr, nullptr);
        painter.end();
        // Widened by a millionth on each side, so that a frame lying on the grid's edge does not
        // fail through rounding.
        const QRectF grid = item->geometry().grid.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (const LimitOverlayItem &overlay : item->overlays())
            QVERIFY2(grid.contains(overlay.rect.topLeft()) && grid.contains(overlay.rect.bottomRight()),
                     qPrintable(QStringLiteral("slot %1, %2").arg(slot).arg(overlay.label)));
        // Turns the last cell into a point and back: with 31 × 21 cells the centre of (30, 20)
        // must give (30, 20) again. The centre of row 31, one past the end, must hit no cell.
        const auto far = item->cellAt(item->cellRect(t - 1, n - 1).center());
        QVERIFY(far);
        QCOMPARE(*far, std::make_pair(t - 1, n - 1));
        QVERIFY(!item->cellAt(item->cellRect(t, n - 1).center()));
        // Two clicks are sent, one on the last cell and one on the row past the end. The first
        // toggles a mark, so the table grows or shrinks by one row depending on whether the cell
        // was marked before; hence the absolute value. If the second counted too, the difference
        // would not be 1.
        const int before = view.table(slot)->rowCount();
        emit item->cellClicked(size_t(t - 1), size_t(n - 1));
        emit item->cellClicked(size_t(t), size_t(n - 1));
        QCOMPARE(std::abs(view.table(slot)->rowCount() - before), 1);
    }

    // The documents and the mark arrays are kept as they came.
    const QJsonObject saved = k.toJson();
    // The bounds apply to what the tab shows and not to what is stored: the claimed count of 2e9
    // is written back, and each mark array keeps its 31 × 21 entries even where the grid is only 3
    // × 4.
    QCOMPARE(saved.value("m_pLmJson").toArray().at(1).toObject().value("t-bucket-count").toDouble(), 2e9);
    const QJsonArray heatMaps = saved.value("m_pLmLimit").toObject().value("m_pLmLimitHeatMap").toArray();
    QCOMPARE(heatMaps.size(), 4);
    for (const QJsonValue &heatMap : heatMaps) {
        const QJsonArray marks = heatMap.toObject().value("m_checkedArray").toArray();
        QCOMPARE(marks.size(), 31);
        QCOMPARE(marks.at(30).toArray().size(), 21);
    }
}

// Two of the four slots are filled. Selector 1 names a filled one and is kept; 3 is a valid but
// empty slot and 4 is past the last index, and both fall back to slot 0.
void TestRangesProject::selectorOfAnEmptySlotShowsAFilledOne_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("shown");
    QTest::newRow("filled slot") << 1 << 1;
    QTest::newRow("empty slot") << 3 << 0;
    QTest::newRow("beyond the slots") << 4 << 0;
}

// A project of two load matrices in four slots names the slot the tab shows: selector,
// heat map page, table page, the selector frame's colour and the range check boxes all
// show the same filled slot.
void TestRangesProject::selectorOfAnEmptySlotShowsAFilledOne()
{
    QFETCH(int, selector);
    QFETCH(int, shown);
    const QJsonObject document{{"id", "KelvaneProject"},
                               {"version", "V 1.1"},
                               {"m_pLmJson", QJsonArray{TestFixtures::loadMatrix(3, 4), TestFixtures::loadMatrix(3, 4)}},
                               {"m_pLMSettings", QJsonObject{{"m_LMTitle", QJsonArray{"A", "B"}}}},
                               {"m_pLmLimit", QJsonObject{{"m_pLmSelector", selector}}}};
    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openProject(writeProject(QStringLiteral("selector%1.kvn").arg(selector), document));
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    QCOMPARE(limits->selectorIndex(), size_t(shown));
    // Replacing an unusable selector while reading is not an edit by the user, so the project
    // stays unmodified.
    QVERIFY(!k.isModified());
    LoadMatrixLimitsUI view(limits);
    QCOMPARE(view.selector()->currentIndex(), shown);
    QCOMPARE(view.viewStack()->currentIndex(), shown);
    QCOMPARE(view.pageStack()->currentIndex(), shown);
    QVERIFY(view.selectorFrame()->styleSheet().contains(slotColor(size_t(shown)).name(), Qt::CaseInsensitive));
    QVERIFY(view.driveCheckBox()->isEnabled());
    QVERIFY(view.heatMapItem(size_t(shown)));
}

namespace {

// The marked cells a table lists, as (torque index, speed index).
QSet<std::pair<qulonglong, qulonglong>> tableCells(const SingleValueSelectionView *table)
{
    // A set, because the order of the rows doesn't matter when the cells are compared with those
    // of the heat map.
    QSet<std::pair<qulonglong, qulonglong>> cells;
    const QStandardItemModel *model = table->model();
    for (int row = 0; row < table->rowCount(); ++row)
        cells.insert({model->item(row, 0)->data(NumericSortProxyModel::RawValueRole).toULongLong(),
                      model->item(row, 1)->data(NumericSortProxyModel::RawValueRole).toULongLong()});
    return cells;
}

QStringList tableTexts(const SingleValueSelectionView *table)
{
    // Headers first, then the cells row by row. Unlike the cells of tableCells, the texts keep
    // their order, so two tables with the same rows in a different order do not compare equal.
    QStringList texts;
    const QStandardItemModel *model = table->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << table->headerText(column);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->item(row, column)->text();
    }
    return texts;
}

// Flattens what one slot's page shows into a list: table, figures, sizing, description and the
// labels drawn on the heat map. Two views can then be compared in one step, and a missing row
// shows up as a difference. The page of the slot must exist, as its parts are used without a null
// check.
QStringList pageTexts(const LoadMatrixLimitsUI &view, size_t slot)
{
    QStringList texts = tableTexts(view.table(slot));
    const FigureRowsUI *rows = view.figures(slot)->panel();
    texts << rows->titleText();
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << rows->labelText(row) << rows->valueText(row);
    const SizingPanelUI *sizing = view.sizingPanel(slot);
    texts << sizing->titleText() << sizing->axisVerdictText();
    for (size_t kind = 0; kind < SlotSizing::kKindCount; ++kind) {
        texts << sizing->valueText(SlotSizing::Kind(kind)) << sizing->verdictText(SlotSizing::Kind(kind))
              << sizing->toolTipText(SlotSizing::Kind(kind));
    }
    texts << view.descriptionEdit(slot)->toPlainText() << view.descriptionEdit(slot)->placeholderText();
    for (const LimitOverlayItem &overlay : view.heatMapItem(slot)->overlays())
        texts << overlay.label;
    return texts;
}

} // namespace

// The tab builds the page of the slot shown; another slot's page is built when that slot is
// first shown and then shows what happened to the slot meanwhile: marks and a description
// read from a project section, ranges changed, the load matrix mirrored, another language.
void TestRangesProject::slotPageBuiltLaterShowsWhatChangedMeanwhile()
{
    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample system ranges.kvn"));
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    // Selected before the view is built, so that the view starts with the page of slot 0 and
    // leaves slot 2 for later.
    limits->setLmSelectorIndex(0);
    LoadMatrixLimitsUI view(limits);
    const size_t later = 2;
    QVERIFY(qobject_cast<QSplitter *>(view.pageStack()->widget(0)));
    QVERIFY(qobject_cast<HeatMapView *>(view.viewStack()->widget(0)));
    // A built slot has a QSplitter in the page stack and a HeatMapView in the view stack. The cast
    // gives null for any other widget, so this holds while neither stack has the real page of the
    // slot.
    const auto unbuilt = [&view, later] {
        return !qobject_cast<QSplitter *>(view.pageStack()->widget(int(later)))
               && !qobject_cast<HeatMapView *>(view.viewStack()->widget(int(later)));
    };
    QVERIFY(unbuilt());

    QJsonObject section = limits->toJson();
    QJsonArray grid;
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        // Three marks in an uneven pattern, so that mirroring can't map it onto itself. On a full
        // 31 × 21 grid (0, 0), (1, 2) and (3, 1) become (30, 20), (29, 18) and (27, 19).
        for (int n = 0; n < 21; ++n)
            row.append((t == 0 && n == 0) || (t == 1 && n == 2) || (t == 3 && n == 1));
        grid.append(row);
    }
    QJsonArray maps = section.value("m_pLmLimitHeatMap").toArray();
    maps[int(later)] = QJsonObject{{"m_checkedArray", grid}};
    // value() returned a copy of the array, so the changed one has to be put back into the
    // section. The descriptions below need the same.
    section["m_pLmLimitHeatMap"] = maps;
    QJsonArray descriptions = section.value("m_pCustomDescription").toArray();
    descriptions[int(later)] = QStringLiteral("Achse mit Überlast");
    section["m_pCustomDescription"] = descriptions;
    // Read before the settings are changed and the matrix is mirrored: the section carries ranges
    // of its own that would replace the new ones, and the marks have to be there to be mirrored.
    limits->fromJson(section);
    LmLimitSettings *s = limits->settings(later);
    s->setCustomGearBoxTorque2(150);
    s->setCustomGearBoxSpeed1(800);
    s->setGearBoxLimitEnable(true);
    s->setDriveLimitEnable(false);
    limits->updateLimits(later);
    k.loadMatrixSettings()->setMirrored(true, later);
    k.changeLanguage(QStringLiteral("en"));
    // None of these changes may build the page; only showing the slot does.
    QVERIFY(unbuilt());

    // Goes through the combo box, as a user would, so the path from the selector to the model and
    // both stacks is tested as well.
    view.selector()->setCurrentIndex(int(later));
    QCOMPARE(view.viewStack()->currentIndex(), int(later));
    QCOMPARE(view.pageStack()->currentIndex(), int(later));
    QVERIFY(!unbuilt());
    // The marks, mirrored, as the heat map holds them.
    const HeatMapLimit *map = limits->heatMap(later);
    QSet<std::pair<qulonglong, qulonglong>> marked;
    for (int t = 0; t < map->torqueCount(); ++t) {
        for (int n = 0; n < map->speedCount(); ++n) {
            if (map->isChecked(t, n))
                marked.insert({qulonglong(t), qulonglong(n)});
        }
    }
    // All three marks must have survived, and the one from (0, 0) must have moved. Without these
    // checks the comparison with the table would also pass for a heat map that had lost its marks
    // or was never mirrored.
    QCOMPARE(marked.size(), 3);
    QVERIFY(!marked.contains({0, 0}));
    QCOMPARE(tableCells(view.table(later)), marked);
    QCOMPARE(view.descriptionEdit(later)->toPlainText(), QStringLiteral("Achse mit Überlast"));
    // The ranges.
    QCOMPARE(view.heatMapItem(later)->limitData(), map);
    QVERIFY(map->gearBoxEnabled());
    QCOMPARE(map->gearBoxTorqueLimit(), 150.0);
    QVERIFY(view.gearBoxCheckBox()->isChecked());
    QVERIFY(!view.driveCheckBox()->isChecked());
    // The language.
    QCOMPARE(view.table(later)->headerText(2), QStringLiteral("Torque"));
    QCOMPARE(view.descriptionEdit(later)->placeholderText(), QStringLiteral("Enter a description here"));
    // Everything else as on the page of a tab built now.
    LoadMatrixLimitsUI fresh(limits);
    // The fresh view is built while slot 2 is selected, so it has that page from the start and in
    // the current state. Equal texts mean that the page built late missed nothing.
    QCOMPARE(pageTexts(view, later), pageTexts(fresh, later));
    k.changeLanguage(QStringLiteral("de"));
}

// Q_OBJECT is used in a .cpp here, so the moc file has to be included at the end, after the class
// is defined.
QTEST_MAIN(TestRangesProject)
#include "tst_rangesproject.moc"
