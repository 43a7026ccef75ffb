/*
 * Checks the fleet overview in a running project, from the loaded JSON up to the window. Kelvane
 * is initialised, loads a project from FleetFixture and offers its FleetOverview, whose figures,
 * trend and changed signal the first cases read directly; the later ones put a FleetOverviewUI or
 * the whole main window on top and compare what its tables, chart, clipboard and files contain.
 * The outlier factor lives in the application settings and thus outlasts a single Kelvane, so
 * cases that change it remove the key again. The expected texts are German unless a case switches
 * the language.
 */
#include "app/kelvaneui.h"
#include "app/loadmatrixmenuui.h"
#include "app/mainwindow.h"
#include "fleet/fleetchartui.h"
#include "fleet/fleetoverview.h"
#include "fleet/fleetoverviewui.h"
#include "fleet/fleettexts.h"
#include "fleet/fleetwindowui.h"
#include "fleetfixture.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/sizingtexts.h"
#include "../app/shellwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// A new object for each call, returned without a copy, which QSettings does not allow. Objects
// with the same two names see each other's values within the process, so what is written here is
// there for a Kelvane that opens the same settings.
QSettings settings()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
}

// Five machines of 100, 110, 90, 200 and 40 hours: median 100, so machine 4 lies above
// 150 h and machine 5 below 66.7 h; their other figures are the same.
QJsonObject fiveMachines()
{
    return FleetFixture::project(FleetFixture::machines({100, 110, 90, 200, 40}));
}

// The header as one line (the view puts the unit under the name).
QString headerText(const QTableView *table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal).toString().replace('\n', ' ');
}

// Compares the whole header including the unit and gives -1 when there is no such column. An index
// made with -1 is invalid and yields empty data, so a missing column shows up as a failed text
// comparison.
int columnOf(const QTableView *table, const QString &header)
{
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        if (headerText(table, c) == header)
            return c;
    }
    return -1;
}

// The rows come in the order of the view's model, so the texts follow a sort made through the
// table.
QStringList columnTexts(const QTableView *table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << table->model()->index(r, column).data().toString();
    return texts;
}

} // namespace

class TestFleetOverview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void figuresOfTheSlots();
    void outsideSharesFollowTheRanges();
    void sizingVerdicts();
    void outlierFactorSetting_data();
    void outlierFactorSetting();
    void tableAndChart();
    void copyAndSave();
    void trendTable();
    void windowFollowsTheProject();

private:
    // Exists as long as the test object and deletes its files with it. initTestCase() stops the
    // run when it could not be created.
    QTemporaryDir m_dir;
};

void TestFleetOverview::initTestCase()
{
    // Stored before the first Kelvane is made: the projects here fill up to five slots.
    settings().setValue("loadMatrixCount", 5);
    QVERIFY(m_dir.isValid());
}

void TestFleetOverview::figuresOfTheSlots()
{
    Kelvane k;
    k.initialize();
    // Connected after initialize() and before loading, so that it counts the changes the project
    // causes.
    QSignalSpy changed(k.fleetOverview(), &FleetOverview::changed);
    k.fromJson(fiveMachines());
    // A lower bound, because the number of signals per slot is not part of what is checked.
    QVERIFY(changed.count() >= 5);
    const FleetFigures fleet = k.fleetOverview()->figures();
    QCOMPARE(fleet.slotList().size(), 5);
    QCOMPARE(fleet.slotList().at(3).title, QString("Machine 4"));
    // machines() starts at day 10, so slot 3 has the 13th.
    QCOMPARE(fleet.slotList().at(3).date, QString("2024-02-13 08:30:00"));
    QCOMPARE(fleet.slotList().at(3).driveType, QString("TDC 2400"));
    QCOMPARE(fleet.slotList().at(2).values[FleetFigures::RunTime], 90.0);
    QCOMPARE(fleet.median(FleetFigures::RunTime), 100.0);
    // Both torque rows have the magnitude 330.5 Nm = 1.25 × 264.4, so every machine has this RMS
    // torque whatever its run time.
    QCOMPARE(fleet.median(FleetFigures::RmsTorque), 1.25 * 264.4);
    QCOMPARE(fleet.deviation(3, FleetFigures::RunTime), FleetFigures::Deviation::Above);
    QCOMPARE(fleet.deviation(4, FleetFigures::RunTime), FleetFigures::Deviation::Below);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!fleet.isOutlier(row));
    // Every machine is its own axis.
    QVERIFY(k.fleetOverview()->trend().isEmpty());

    // A title change is a change of the overview.
    changed.clear();
    k.loadMatrixSettings()->setTitle("Press 4", 3);
    QCOMPARE(changed.count(), 1);
    // `fleet` still holds the state before the change, so the figures are fetched anew.
    QCOMPARE(k.fleetOverview()->figures().slotList().at(3).title, QString("Press 4"));
}

void TestFleetOverview::outsideSharesFollowTheRanges()
{
    Kelvane k;
    k.initialize();
    k.fromJson(fiveMachines());
    LoadMatrixLimits *limits = k.loadMatrixLimits();
    // Switches off all ranges first. Otherwise a range that is on after loading would supply an
    // outside share and hide the effect of the one switched on below.
    for (size_t i = 0; i < 5; ++i) {
        limits->settings(i)->setDriveLimitEnable(false);
        limits->settings(i)->setMotorLimitEnable(false);
        limits->settings(i)->setGearBoxLimitEnable(false);
        limits->updateLimits(i);
    }
    QVERIFY(!k.fleetOverview()->figures().hasFigure(FleetFigures::OutsideGearBox));
    // A gearbox range of 0 Nm leaves every cell outside.
    QSignalSpy changed(k.fleetOverview(), &FleetOverview::changed);
    LmLimitSettings *s = limits->settings(2);
    s->setGearBoxLimitId(LmLimitSettings::kManualId);
    s->setCustomGearBoxTorque2(0.0);
    // The speed limit of 4000 is far above the 375 of the cells, so that torque alone puts them
    // outside.
    s->setCustomGearBoxSpeed1(4000.0);
    s->setGearBoxLimitEnable(true);
    limits->updateLimits(2);
    QVERIFY(changed.count() >= 1);
    const FleetFigures fleet = k.fleetOverview()->figures();
    QVERIFY(fleet.hasFigure(FleetFigures::OutsideGearBox));
    QVERIFY(!fleet.hasFigure(FleetFigures::OutsideDrive));
    // All four cells have a torque of 330.5 Nm in magnitude, beyond 0 Nm, so the share is the
    // whole run time.
    QCOMPARE(fleet.slotList().at(2).values[FleetFigures::OutsideGearBox], 1.0);
    // A slot whose range is off has no share at all. 0 would claim that its run time lies within
    // the range.
    QVERIFY(std::isnan(fleet.slotList().at(1).values[FleetFigures::OutsideGearBox]));
}

void TestFleetOverview::sizingVerdicts()
{
    Kelvane k;
    k.initialize();
    k.fromJson(fiveMachines());
    QSignalSpy changed(k.fleetOverview(), &FleetOverview::changed);
    // Rates slot 1, which lets its sizing check form a verdict. The other slots stay as they were
    // loaded.
    FleetFixture::rateManually(k.loadMatrixLimits(), 1);
    QVERIFY(changed.count() >= 1);
    // Every slot shows the verdict of its axis, none where the check forms none.
    const FleetFigures fleet = k.fleetOverview()->figures();
    // Remembers whether a verdict turned up. Without it the loop would also pass if all slots had
    // None and all texts were empty.
    bool any = false;
    for (int row = 0; row < 5; ++row) {
        const SlotSizing::Verdict verdict = k.loadMatrixLimits()->sizing()->result(size_t(row)).verdict();
        any = any || verdict != SlotSizing::Verdict::None;
        QCOMPARE(fleet.slotList().at(row).verdict,
                 verdict == SlotSizing::Verdict::None ? QString() : SizingTexts::verdictText(verdict));
    }
    QVERIFY(any);
    QVERIFY(FleetTexts::fleetColumns(fleet).contains(FleetTexts::Column{FleetTexts::Column::Verdict}));
    QCOMPARE(FleetTexts::header({FleetTexts::Column::Verdict}), QString("Auslegung"));
}

// An invalid QVariant stands for a key that is not there. Stored values outside the allowed range,
// such as 1.0 and 11.0, give the default of 1.5 and are not moved to the nearest limit.
void TestFleetOverview::outlierFactorSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("factor");
    QTest::newRow("absent") << QVariant() << 1.5;
    QTest::newRow("stored") << QVariant(2.25) << 2.25;
    // Settings kept in a text format come back as strings, so a number in text form has to be
    // accepted.
    QTest::newRow("as text") << QVariant("3") << 3.0;
    QTest::newRow("too small") << QVariant(1.0) << 1.5;
    QTest::newRow("too large") << QVariant(11.0) << 1.5;
    QTest::newRow("not a number") << QVariant("many") << 1.5;
}

void TestFleetOverview::outlierFactorSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(double, factor);
    // The key has to be set or removed before the Kelvane is made, because a stored factor is
    // expected to apply from the start. Removing it also clears what an earlier row may have left.
    if (stored.isValid())
        settings().setValue(FleetOverview::kFactorKey, stored);
    else
        settings().remove(FleetOverview::kFactorKey);
    Kelvane k;
    k.initialize();
    QCOMPARE(k.fleetOverview()->outlierFactor(), factor);

    // Set in the overview: clamped, stored for the next project and session.
    QSignalSpy changed(k.fleetOverview(), &FleetOverview::changed);
    // Unlike a stored value, a factor set here is moved to the nearest limit: 20 becomes the
    // maximum.
    k.fleetOverview()->setOutlierFactor(20.0);
    QCOMPARE(k.fleetOverview()->outlierFactor(), FleetFigures::kMaxFactor);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(settings().value(FleetOverview::kFactorKey).toDouble(), FleetFigures::kMaxFactor);
    k.newProject();
    QCOMPARE(k.fleetOverview()->outlierFactor(), FleetFigures::kMaxFactor);
    // Without this the maximum would stay in the settings and the following cases would find other
    // outliers.
    settings().remove(FleetOverview::kFactorKey);
}

void TestFleetOverview::tableAndChart()
{
    Kelvane k;
    k.initialize();
    k.fromJson(fiveMachines());
    FleetOverviewUI view(k.fleetOverview());
    view.resize(1000, 650);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableView *table = view.fleetTable();
    QCOMPARE(table->model()->rowCount(), 5);
    const int runTime = columnOf(table, "Laufzeit [h]");
    QVERIFY(runTime > 0);
    // The drive of these slots is in no catalog: its range is off, no column for it.
    QCOMPARE(columnOf(table, "Außerhalb Antriebsregler [%]"), -1);
    // The bounds are 150 and 66.7 h. A flagged cell has its mark and a no-break space before the
    // number.
    QCOMPARE(columnTexts(table, runTime), QStringList({"100.0", "110.0", "90.0", "▲\u00A0200.0", "▼\u00A040.0"}));
    // Flagged cells stand out and say why.
    const QModelIndex above = table->model()->index(3, runTime);
    QVERIFY(above.data(Qt::BackgroundRole).isValid());
    QVERIFY(!table->model()->index(0, runTime).data(Qt::BackgroundRole).isValid());
    const QString why = above.data(Qt::ToolTipRole).toString();
    // The tooltip has to name the value, the median and the factor.
    QVERIFY2(why.contains("200.0") && why.contains("100.0") && why.contains("1.5"), qPrintable(why));
    QCOMPARE(table->model()->index(4, columnOf(table, "Ausreißer")).data().toString(), QString("Laufzeit\u00A0▼"));

    // Sorted by number, not by text: 40 < 90 < 100 < 110 < 200.
    table->sortByColumn(runTime, Qt::AscendingOrder);
    // Column 0 holds the slot number, which stays with its machine when the rows move.
    QCOMPARE(columnTexts(table, 0), QStringList({"5", "3", "1", "2", "4"}));
    // The chart: a tile for every figure of the table, one bar per slot.
    const QList<FleetFigures::Figure> figures = FleetChartUI::shownFigures(view.chart()->figures());
    int figureColumns = 0;
    // Columns of figures are recognised by the unit in brackets that ends their header; number,
    // title or date have none.
    for (int c = 0; c < table->model()->columnCount(); ++c)
        figureColumns += headerText(table, c).endsWith(']') ? 1 : 0;
    // Seven figures need no range to be switched on: run time, standstill, two speeds and three
    // torques.
    QVERIFY(figures.size() >= 7);
    QCOMPARE(figures.size(), figureColumns);
    QCOMPARE(view.chart()->figures().slotList().size(), 5);
    // The bar names its slot by the row in the figures, not in the table, so 3 is machine 4
    // although the table has been sorted by now.
    const FleetChartUI::Bar bar{QRectF(), 3, FleetFigures::RunTime};
    const QString tip = FleetChartUI::barToolTip(view.chart()->figures(), bar);
    QVERIFY2(tip.startsWith("Machine 4 (4): 200.0") && tip.contains("Ausreißer"), qPrintable(tip));

    // The factor edit: a larger factor flags nothing here.
    view.factorEdit()->setValue(2.5);
    // Called directly so that the checks do not depend on when the view updates itself.
    view.refresh();
    // Row 0 is machine 5, as the sort by run time still holds. Its mark and colour are gone.
    QCOMPARE(table->model()->index(0, runTime).data().toString(), QString("40.0"));
    QVERIFY(!table->model()->index(0, runTime).data(Qt::BackgroundRole).isValid());
    QCOMPARE(k.fleetOverview()->outlierFactor(), 2.5);
    // The edit has stored 2.5 as well; it must not reach the next case.
    settings().remove(FleetOverview::kFactorKey);
}

void TestFleetOverview::copyAndSave()
{
    Kelvane k;
    k.initialize();
    k.fromJson(fiveMachines());
    FleetOverviewUI view(k.fleetOverview());
    // Descending by run time puts machine 4 with 200 h first and machine 5 with 40 h last, which
    // differs from the slot order and so shows that the copy follows the view.
    view.fleetTable()->sortByColumn(columnOf(view.fleetTable(), "Laufzeit [h]"), Qt::DescendingOrder);
    view.copyButton()->click();
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.at(0).startsWith("Nr.,Last-Matrix,Datum,Antriebsregler,Motor,Auslegung,Laufzeit [h],"),
             qPrintable(lines.at(0)));
    // In the order shown, plain numbers.
    QVERIFY2(lines.at(1).startsWith("4,Machine 4,2024-02-13 08:30:00,TDC 2400,TSM 40-3.2,") && lines.at(1).contains(",200.000,"),
             qPrintable(lines.at(1)));
    QVERIFY(lines.at(5).startsWith("5,"));

    // Answers the file dialog in place of a user. It has to exist, with a path queued, before the
    // click, as the click asks for the file name.
    ScriptedPrompt prompt;
    // Given without a suffix: the file is expected under the name with .csv added.
    const QString path = m_dir.filePath("fleet");
    prompt.files.enqueue(path);
    view.saveButton()->click();
    QCOMPARE(prompt.saveRequests.size(), 1);
    QCOMPARE(prompt.saveRequests.first().defaultSuffix, QString("csv"));
    QFile file(path + ".csv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Clipboard and file must carry the same text, umlauts included, so the bytes are read back as
    // UTF-8.
    QCOMPARE(QString::fromUtf8(file.readAll()), copied);
}

void TestFleetOverview::trendTable()
{
    QList<FleetFixture::Recording> recordings = FleetFixture::machines({100, 110});
    // A copy of machine 1 with its serial numbers, which is what links the two recordings. Only
    // hours, title and date change.
    FleetFixture::Recording later = recordings.first();
    later.hours = {30, 30, 25, 35};
    later.title = "Machine 1, later";
    later.date = "2024-05-10 08:30:00";
    FleetFixture::Recording reset = recordings.at(1);
    // 4 h in all after 110 h before, so every cell falls from 27.5 h to 1 h.
    reset.hours = {1, 1, 1, 1};
    reset.title = "Machine 2, new module";
    reset.date = "2024-06-11 08:30:00";
    recordings << later << reset;
    Kelvane k;
    k.initialize();
    k.fromJson(FleetFixture::project(recordings));
    FleetOverviewUI view(k.fleetOverview());
    view.show();
    QTableView *trend = view.trendTable();
    QVERIFY(trend->isVisible());
    QVERIFY(!view.emptyTrendLabel()->isVisible());
    // Slots 0 and 2 form one step, slots 1 and 3 the other; the rows follow the earlier slot.
    QCOMPARE(trend->model()->rowCount(), 2);
    QCOMPARE(trend->model()->index(0, 1).data().toString(), QString("Machine 1 (2024-02-10)"));
    QCOMPARE(trend->model()->index(0, 2).data().toString(), QString("Machine 1, later (2024-05-10)"));
    // 25 h each before, 30 30 25 35 after: 20 h of use, 5 + 5 of them at standstill.
    QCOMPARE(trend->model()->index(0, columnOf(trend, "Laufzeit [h]")).data().toString(), QString("20.0"));
    // Speed bucket 0 consists of the cells (0,0) and (1,0), which grew by 5 h and 0 h: 5 of 20 h
    // are 25.0 %.
    QCOMPARE(trend->model()->index(0, columnOf(trend, "Stillstand [%]")).data().toString(), QString("25.0"));
    // The new module counts from 0: reported, no figures.
    QCOMPARE(trend->model()->index(1, columnOf(trend, "Laufzeit [h]")).data().toString(), QString("-106.0"));
    QCOMPARE(trend->model()->index(1, columnOf(trend, "Effektivmoment [Nm]")).data().toString(), QString("\u2013"));
    QVERIFY(trend->model()->index(1, columnOf(trend, "Bemerkung")).data().toString().contains("Zähler"));
    const QStringList csv = view.trendCsv().split('\n', Qt::SkipEmptyParts);
    // The header and the two steps.
    QCOMPARE(csv.size(), 3);
    QVERIFY2(csv.at(1).contains(",20.000,25.000,"), qPrintable(csv.at(1)));

    // Five machines with their own serial numbers give no step, so the label takes the place of
    // the table.
    Kelvane single;
    single.initialize();
    single.fromJson(fiveMachines());
    FleetOverviewUI none(single.fleetOverview());
    none.show();
    QVERIFY(!none.trendTable()->isVisible());
    QVERIFY(none.emptyTrendLabel()->isVisible());
}

void TestFleetOverview::windowFollowsTheProject()
{
    // Declared before the window so that it is destroyed after it and can answer for as long as
    // the window exists.
    ScriptedPrompt prompt;  // the changes are never saved
    prompt.buttons << UserPrompt::No << UserPrompt::No;
    ShellWindow w;
    w.window->show();
    w.controller->fromJson(fiveMachines());
    // The menu entry opens the window beside the main window.
    QMenu *menu = w.ui->loadMatrixMenu()->menu();
    // Brings the entries up to date with the project just loaded, as their enabled state is read
    // next.
    w.ui->loadMatrixMenu()->updateEntries();
    // The overview is expected as the last entry of the menu. The text is compared first, so that
    // an entry added behind it is noticed here and not triggered by mistake.
    QAction *entry = menu->actions().last();
    QCOMPARE(entry->text(), QString("&Flottenübersicht…"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    FleetWindowUI *window = w.ui->fleetWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Flottenübersicht"));
    QCOMPARE(window->overview()->fleetTable()->model()->rowCount(), 5);

    // Another project: the window shows its fleet, in the language chosen.
    w.controller->changeLanguage("en_EN");
    // The window that is already open changes its title and headers; it is not opened again.
    QCOMPARE(window->windowTitle(), QString("Fleet overview"));
    QVERIFY(columnOf(window->overview()->fleetTable(), "Run time [h]") > 0);
    w.controller->newProject();
    // The window stays and still has an overview after the project was replaced, now with an empty
    // table.
    QVERIFY(window->overview());
    QCOMPARE(window->overview()->fleetTable()->model()->rowCount(), 0);
    w.controller->fromJson(FleetFixture::project(FleetFixture::machines({10, 20})));
    // Waits for the table, which may follow the new project only after events have been processed.
    QTRY_COMPARE(window->overview()->fleetTable()->model()->rowCount(), 2);
    QVERIFY(columnOf(window->overview()->fleetTable(), "Run time [h]") > 0);
    // Back to the language in which the other expected texts are written.
    w.controller->changeLanguage("de_DE");

    // An empty project offers no overview.
    w.controller->newProject();
    // The entry was enabled before; its state is brought up to date before it is read.
    w.ui->loadMatrixMenu()->updateEntries();
    QVERIFY(!menu->actions().last()->isEnabled());
}

QTEST_MAIN(TestFleetOverview)
#include "tst_fleetoverview.moc"
