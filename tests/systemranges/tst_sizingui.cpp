#include "catalogtestsupport.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/rangefiguresui.h"
#include "systemranges/sizingcandidatesui.h"
#include "systemranges/sizingmarginsui.h"
#include "systemranges/sizingpanelui.h"
#include "systemranges/sizingtexts.h"
#include "testfixtures.h"
#include "widgets/numericlineedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QtTest>

using Kind = SlotSizing::Kind;

namespace {

const QString kNone = QStringLiteral("\u2013");

// The system ranges sample (inside, at the limit, torque too high, speed too high) in the
// tab, with the program's catalogs.
struct Tab
{
    Tab()
    {
        controller.initialize();
        controller.openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample system ranges.kvn"));
        view = std::make_unique<LoadMatrixLimitsUI>(controller.loadMatrixLimits());
        view->resize(1280, 760);
        view->show();
    }
    LoadMatrixLimits *model() const { return controller.loadMatrixLimits(); }
    void select(size_t slot)
    {
        model()->setLmSelectorIndex(slot);
        view->updateLmSelector();
    }
    QString summary() const { return QTextDocumentFragment::fromHtml(view->sizingSummary()->text()).toPlainText(); }

    Kelvane controller;
    std::unique_ptr<LoadMatrixLimitsUI> view;
};

// A verdict as shown: its mark and its word (the space between them compared as any space).
QString marked(const char *word)
{
    return QStringLiteral("\u25CF ") + QString::fromUtf8(word);
}

QString spaced(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace

class TestSizingUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(CatalogTest::installCatalogs(CatalogTest::programCatalogDir())); }
    void cleanupTestCase() { CatalogTest::removeInstalledCatalogs(); }

    void panelShowsTheVerdicts_data();
    void panelShowsTheVerdicts();
    void panelFollowsTheTab();
    void marginsThroughTheDialog();
    void marginsDialogAcceptsOnlyAPair_data();
    void marginsDialogAcceptsOnlyAPair();
    void candidatesWindowFollowsTheSlot();
};

void TestSizingUI::panelShowsTheVerdicts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("peakTorque");
    QTest::addColumn<QString>("speed");
    QTest::newRow("inside") << 0 << marked("im Rahmen") << marked("im Rahmen") << marked("im Rahmen");
    QTest::newRow("at the limit") << 1 << marked("knapp") << marked("knapp") << marked("knapp");
    QTest::newRow("torque too high") << 2 << marked("überlastet") << marked("überlastet") << marked("im Rahmen");
    QTest::newRow("speed too high") << 3 << marked("überlastet") << marked("knapp") << marked("überlastet");
}

void TestSizingUI::panelShowsTheVerdicts()
{
    QFETCH(int, slot);
    QFETCH(QString, axis);
    QFETCH(QString, peakTorque);
    QFETCH(QString, speed);
    Tab tab;
    tab.select(size_t(slot));
    SizingPanelUI *panel = tab.view->sizingPanel(size_t(slot));
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->titleText(), QString("Auslegung"));
    QCOMPARE(spaced(panel->axisVerdictText()), axis);
    QCOMPARE(spaced(panel->verdictText(Kind::PeakTorque)), peakTorque);
    QCOMPARE(spaced(panel->verdictText(Kind::Speed)), speed);
    // The value is the model's utilisation in percent; its tool tip gives the formula.
    const SlotSizing &result = tab.model()->sizing()->result(size_t(slot));
    QCOMPARE(panel->valueText(Kind::MotorThermal),
             QString("%1\u00A0%").arg(result.figure(Kind::MotorThermal).utilisation * 100.0, 0, 'f', 1));
    QVERIFY(panel->toolTipText(Kind::MotorThermal).contains("M₁,eff / M₀"));
    // The same verdict beside the range switches, mark and word.
    QCOMPARE(spaced(tab.summary()), QString("Auslegung: ") + axis);
    QVERIFY(tab.view->sizingSummary()->isVisible());
}

void TestSizingUI::panelFollowsTheTab()
{
    Tab tab;
    tab.select(2);
    SizingPanelUI *panel = tab.view->sizingPanel(2);
    QTRY_VERIFY(panel->isVisible());
    // Switching the gearbox range off in the tab empties its rows and says why.
    tab.view->gearBoxCheckBox()->click();
    QCOMPARE(panel->valueText(Kind::GearBoxTorque), kNone);
    QCOMPARE(panel->verdictText(Kind::GearBoxTorque), kNone);
    QVERIFY(panel->toolTipText(Kind::GearBoxTorque).contains("Der Bereich ist ausgeschaltet."));
    // A manual drive current large enough for the peaks: the axis is no longer over.
    LmLimitSettings *s = tab.model()->settings(2);
    s->setDriveLimitId(LmLimitSettings::kManualId);
    s->setCustomDriveCurrent(50.0);
    tab.model()->updateLimits(2);
    QCOMPARE(spaced(panel->verdictText(Kind::PeakTorque)), marked("im Rahmen"));
    QCOMPARE(spaced(panel->axisVerdictText()), marked("knapp"));  // the thermal 83 % stays tight
    QCOMPARE(spaced(tab.summary()), QString("Auslegung: ") + marked("knapp"));
    // Another slot shown: the summary follows the selection.
    tab.select(0);
    QCOMPARE(spaced(tab.summary()), QString("Auslegung: ") + marked("im Rahmen"));

    // Without a load matrix there is nothing to show.
    Kelvane empty;
    empty.initialize();
    LoadMatrixLimitsUI emptyView(empty.loadMatrixLimits());
    emptyView.show();
    QVERIFY(!emptyView.sizingPanel(0)->isVisible());
    QVERIFY(!emptyView.sizingSummary()->isVisible());
}

void TestSizingUI::marginsThroughTheDialog()
{
    Tab tab;
    SizingPanelUI *panel = tab.view->sizingPanel(0);
    ScriptedPrompt prompt;
    // Cancelled: nothing changes.
    prompt.sizingMargins.enqueue({false, 0.9, 0.5});
    panel->marginsButton()->click();
    QCOMPARE(prompt.sizingMarginsRequests.size(), 1);
    QCOMPARE(prompt.sizingMarginsRequests.at(0).tight, 0.8);
    QCOMPARE(prompt.sizingMarginsRequests.at(0).oversized, 0.3);
    QCOMPARE(tab.model()->sizing()->margins(), SizingMargins());
    // Accepted: every slot is judged anew, the "Inside" axis (thermal 39 %) oversized.
    prompt.sizingMargins.enqueue({true, 0.9, 0.5});
    panel->marginsButton()->click();
    QCOMPARE(tab.model()->sizing()->margins().tight(), 0.9);
    QCOMPARE(spaced(panel->axisVerdictText()), marked("überdimensioniert"));
    QCOMPARE(spaced(tab.view->sizingPanel(1)->verdictText(Kind::PeakTorque)), marked("knapp"));  // 96 % above 90 %
    tab.controller.updateModifiedState();
    QVERIFY(tab.controller.isModified());
}

void TestSizingUI::marginsDialogAcceptsOnlyAPair_data()
{
    QTest::addColumn<QString>("tight");
    QTest::addColumn<QString>("oversized");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<bool>("hint");
    QTest::newRow("defaults") << "80" << "30" << true << false;
    QTest::newRow("with a decimal") << "92.5" << "12.5" << true << false;
    QTest::newRow("tight at 100 %") << "100" << "99" << true << false;
    QTest::newRow("crossed") << "40" << "60" << false << true;
    QTest::newRow("equal") << "50" << "50" << false << true;
    QTest::newRow("tight beyond its range") << "120" << "30" << false << false;
    QTest::newRow("oversized empty") << "80" << "" << false << false;
    QTest::newRow("not a number") << "viel" << "30" << false << false;
}

void TestSizingUI::marginsDialogAcceptsOnlyAPair()
{
    QFETCH(QString, tight);
    QFETCH(QString, oversized);
    QFETCH(bool, acceptable);
    QFETCH(bool, hint);
    SizingMarginsUI dialog(0.8, 0.3);
    QCOMPARE(dialog.tightEdit()->text(), QString("80"));
    QCOMPARE(dialog.oversizedEdit()->text(), QString("30"));
    dialog.tightEdit()->setText(tight);
    dialog.oversizedEdit()->setText(oversized);
    QCOMPARE(dialog.isAcceptable(), acceptable);
    QCOMPARE(dialog.okButton()->isEnabled(), acceptable);
    const QLabel *shown = nullptr;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().contains("muss unter"))
            shown = label;
    }
    QCOMPARE(shown != nullptr, hint);
    if (acceptable) {
        QCOMPARE(dialog.tight(), tight.toDouble() / 100.0);
        QCOMPARE(dialog.oversized(), oversized.toDouble() / 100.0);
    }
}

void TestSizingUI::candidatesWindowFollowsTheSlot()
{
    Tab tab;
    tab.select(0);
    tab.view->sizingPanel(0)->candidatesButton()->click();
    SizingCandidatesUI *window = tab.view->candidatesWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(window->windowTitle().endsWith("Innerhalb"));
    // "Inside": KS071L and VD4A08 are among the fitting, marked as configured.
    const auto configured = [](const QList<QStringList> &rows) {
        QStringList names;
        for (const QStringList &row : rows) {
            if (row.last() == "eingestellt")
                names << row.first();
        }
        return names;
    };
    QCOMPARE(configured(window->motorRows()), QStringList{"KS071L"});
    QCOMPARE(configured(window->driveRows()), QStringList{"VD4 A08"});
    QVERIFY(window->motorText().contains("i = 12"));
    QVERIFY(window->driveText().contains("4 kHz"));

    // The slot shown follows the selector; "Torque too high" lists only the largest motor.
    tab.select(2);
    QCOMPARE(window->slot(), size_t(2));
    QCOMPARE(window->motorRows().size(), 1);
    QCOMPARE(window->motorRows().first().first(), QString("KS100L"));

    // A range change of the slot shown is followed: at 16 kHz no drive of the family carries
    // its 11.8 A (13.5 A at most).
    QCOMPARE(window->driveRows().size(), 2);
    LmLimitSettings *s = tab.model()->settings(2);
    s->setDriveLimitId(16);
    tab.model()->updateLimits(2);
    QVERIFY(window->driveRows().isEmpty());
    QCOMPARE(window->driveText(), QString("Kein Antriebsregler dieser Familie trägt diese Last."));

    // No motor can be chosen for a load of no run time: the window says why.
    QJsonObject idle = TestFixtures::loadMatrix(3, 4, 0.0);
    tab.model()->setLoadMatrix(2, QSharedPointer<LoadMatrixJson>::create(idle));
    QVERIFY(window->motorRows().isEmpty());
    QCOMPARE(window->motorText(), QString("Keine Auswahl möglich: ") + SizingTexts::reasonText(SlotSizing::Missing::NoRunTime));
}

QTEST_MAIN(TestSizingUI)
#include "tst_sizingui.moc"
